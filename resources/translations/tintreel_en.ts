<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>B/A</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>Pix</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>After</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 is damaged (%2): it is shown as far as it could be read.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Damaged photo</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 is damaged: part of the picture could not be read and was filled in. Save it anyway?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Color Rendition Profile</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Color Modes</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Film Grain</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Color Positive Film</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Color Negative Film</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Black and White Film</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Cross Processed Film</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>High Contrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Medium High Contrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Medium Low Contrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Low Contrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>High Saturation</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Medium High Saturation</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Medium Low Saturation</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Low Saturation</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Black and White</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Toning - Ferric Sulfate</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Toning - Gold</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Toning - Selenium</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Toning - Sepia Terra</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Toning - Sepia Gold</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Toning - Sepia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>No Grain</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Current Color Profile</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_1</source>
        <translation>Kodak Ektachrome 100VS</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_2</source>
        <translation>Kodak Ektachrome 25</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_3</source>
        <translation>Kodak Ektachrome 64</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_4</source>
        <translation>Kodak Ektachrome 200</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_5</source>
        <translation>Fuji Astia 100F</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_6</source>
        <translation>Fuji Provia 100F</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_7</source>
        <translation>Fuji Velvia 50</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_8</source>
        <translation>Generic Fuji Astia 100VS</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_9</source>
        <translation>Generic Kodak Ektachrome 100VS</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_10</source>
        <translation>Generic Kodak Ektachrome 64</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_11</source>
        <translation>Generic Fuji Provia 100F</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_12</source>
        <translation>Generic Fuji Velvia 100</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_1</source>
        <translation>Kodak Portra 160NC</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_2</source>
        <translation>Kodak Portra 160VC</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_3</source>
        <translation>Fuji Superia Reala 100</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_4</source>
        <translation>Fuji Superia X-tra 800</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGATIVE_FILM_5</source>
        <translation>Fuji Superia HG 1600</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_1</source>
        <translation>Kodak BW 400CN</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_2</source>
        <translation>Kodak Tri-X 400</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_3</source>
        <translation>Kodak T-Max 3200</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_4</source>
        <translation>Fuji Neopan Acros 100</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_5</source>
        <translation>Ilford Pan F Plus 50</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_6</source>
        <translation>Ilford XP2</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_7</source>
        <translation>Ilford Delta 400</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_8</source>
        <translation>Ilford HP5 Plus 400</translation>
    </message>
    <message>
        <source>IDS_COLOR_BW_FILM_9</source>
        <translation>Ilford HPS 800</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM_1</source>
        <translation>Kodak Elite 100</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM_2</source>
        <translation>Fuji Superia 200</translation>
    </message>
    <message>
        <source>IDS_STRENGTH</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Film Format</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>IDS_FORMAT_35MM</source>
        <translation>35 mm</translation>
    </message>
    <message>
        <source>IDS_FORMAT_6X6</source>
        <translation>6×6 cm</translation>
    </message>
    <message>
        <source>IDS_FORMAT_4X5</source>
        <translation>4×5 in</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Drag your photos here</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>View</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Fit In</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Before / After</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online Help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Product FAQ</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact Customer Service</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>About</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Batch...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Your changes will be lost if you don’t save them.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Don't Save</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>The changes to %1 photos will be lost if you don’t save them.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Split View</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Film Previews</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>A batch is still running. Stop it and close Tintreel?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>All films</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Warm Portrait</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Punchy Slide</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Classic Black and White</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Sepia Print</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Gentle Cross Process</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Keep the look of this photo as a preset</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>More</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Built-in preset</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Preset files skipped because they could not be read: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Name of the preset:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>A preset's name has 1 to 80 characters.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Save Preset</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>"%1" is the name of a built-in preset. Please choose another name.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>A preset named "%1" exists. Replace its look?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>The preset could not be changed: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Rename Preset</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Delete the preset "%1"?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Export Preset</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Import Preset</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel presets (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>The preset could not be exported: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>The preset could not be imported: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Saving %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Keep the photos' metadata (camera, date, place, keywords)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Photos:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Added to each name:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>The look of the photo on show</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>All photos in the strip (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>The selected photos (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>For example: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Folder for the Batch</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: its file would overwrite one of the photos</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: its file %2 would overwrite another photo's</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 of the files to write exist already:
%2
Overwrite them, or skip those photos?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Overwrite All</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Skip Them</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>The folder "%1" cannot be made.</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Working on %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: written, but %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%1 of %2 photos written.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 skipped because their files exist already.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Cancelled: %1 photos not done.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Stopping after the photos in progress…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>cannot read: the JPEG has more than %1 scans</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>cannot read: the PNG ends inside its image data</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>cannot read: a PNG chunk is longer than the file</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>cannot read: a TIFF tile or strip is larger than %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>cannot read: the TIFF structure is damaged (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>cannot read: unexpected failure</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>a folder, not a picture</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>not a picture, or of a type that cannot be read</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>not a CMYK JPEG</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>no picture directory</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>not enough memory for the picture</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>not enough memory to start reading it</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 x %2 pixels is more than the %3 megapixels a picture may have</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>the file is larger than the %1 GiB a RAW file may have</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>unexpected failure</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw stopped on this file: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw cannot develop this RAW file: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>LibRaw&apos;s helper process cannot start: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>it took more than %1 s of processor time</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>it made a system call its sandbox forbids</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>its helper process ended with status %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>its helper process gave an unreadable answer or was killed</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>its helper process got a request it cannot read</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>its helper process handed back no complete picture</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>its opcode list announces more opcodes than the file holds</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>not a RAW file, or too short to be one</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>the embedded preview cannot be decoded</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>the file ends before its sensor data</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>the file holds no sensor data</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>the sensor data ends early</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>no picture size</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>data corrupted at %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>not enough memory for the PNG encoder</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>the colour profile could not be embedded</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>the metadata could not be written</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>an XMP packet of %1 MB was skipped</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>the output would overwrite the input</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>not enough memory to apply the film look</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>the film engine refused the picture (code %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>not all of the photo&apos;s metadata was kept: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>a preset&apos;s name has 1 to 80 characters</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>another preset is named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>no preset of your own is named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>no preset is named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>&quot;%1&quot; is a built-in preset</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>larger than a preset can be (%1 bytes)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>not JSON text (%1 at byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>not a Tintreel look preset (no &quot;%1&quot; version)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>made by a newer Tintreel (preset version %1; this one reads up to %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>&quot;%1&quot; is not a name of 1 to %2 characters</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; is not %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>the name of one of the 28 films, or none</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>film, none or a grain from 1 to %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>picture or a number from %1 to %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>none, 35mm, 6x6 or 4x5</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>the folder cannot be made</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>cannot read: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>cannot write: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>damaged: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
