<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Gem som</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>F/E</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 blev gemt, men ikke alle fotoets metadata blev bevaret: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>Kan ikke læse %1: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Delt</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Før</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Efter</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 er beskadiget (%2): det vises, så langt det kunne læses.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Beskadiget foto</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 er beskadiget: en del af billedet kunne ikke læses og er udfyldt. Gem det alligevel?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Farvegengivelsesprofil</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Farvetilstande</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Mætning</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Farvediasfilm</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Farvenegativfilm</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Sort-hvid-film</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Krydsfremkaldt film</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Høj kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Middelhøj kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Middellav kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Lav kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Høj mætning</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Middelhøj mætning</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Middellav mætning</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Lav mætning</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Sort-hvid</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Toning - Ferrisulfat</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Toning - Guld</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Toning - Selen</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Toning - Sepia terra</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Toning - Sepia guld</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Toning - Sepia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Intet korn</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Aktuel farveprofil</translation>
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
        <translation>Styrke</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Filmformat</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Automatisk</translation>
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
        <translation>4×5 tommer</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Ramme</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Eller</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Træk dine fotos hertil</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Faktisk størrelse</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Tilpas til vindue</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Før / efter</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stillede spørgsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Batchbehandling...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Dine ændringer går tabt, hvis du ikke gemmer dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Gem ikke</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Dine ændringer i %1 fotos går tabt, hvis du ikke gemmer dem.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Delt visning</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Filmforhåndsvisning</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>En batchbehandling kører stadig. Vil du stoppe den og lukke Tintreel?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Alle film</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Forudindstillinger</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Varmt portræt</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Kraftigt dias</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Klassisk sort-hvid</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Sepia-aftryk</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Blid krydsfremkaldelse</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Gem…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Gem dette fotos look som en forudindstilling</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Omdøb…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Eksportér…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Importér…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Indbygget forudindstilling</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Forudindstillingsfiler blev sprunget over, fordi de ikke kunne læses: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Navn på forudindstillingen:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>Navnet på en forudindstilling skal være på 1 til 80 tegn.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Gem forudindstilling</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>"%1" er navnet på en indbygget forudindstilling. Vælg et andet navn.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Der findes allerede en forudindstilling med navnet "%1". Vil du erstatte dens look?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Forudindstillingen kunne ikke ændres: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Omdøb forudindstilling</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Vil du slette forudindstillingen "%1"?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Eksportér forudindstilling</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Importér forudindstilling</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel-forudindstillinger (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Forudindstillingen kunne ikke eksporteres: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Forudindstillingen kunne ikke importeres: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Gemmer %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Batchbehandling</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Vælg…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Bevar fotoenes metadata (kamera, dato, sted, nøgleord)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Føjes til hvert navn:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>Det viste fotos look</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Alle fotos i filmstrimlen (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>De valgte fotos (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Eksempel: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Mappe til batchbehandlingen</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: filen ville overskrive et af fotoene</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: filen %2 ville overskrive et andet fotos fil</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 af de filer, der skal skrives, findes allerede:
%2
Vil du overskrive dem eller springe disse fotos over?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Overskriv alle</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>Mappen "%1" kan ikke oprettes.</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Behandler %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: skrevet, men %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%1 af %2 fotos skrevet.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 sprunget over, fordi deres filer allerede findes.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Annulleret: %1 fotos blev ikke behandlet.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Stopper efter de fotos, der er i gang…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>kan ikke læses: JPEG-filen har mere end %1 scanninger</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>kan ikke læses: PNG-filen slutter midt i sine billeddata</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>kan ikke læses: en PNG-chunk er længere end filen</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>kan ikke læses: PNG-filens %1-chunk er beskadiget (kontrolsummen passer ikke)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>kan ikke læses: en TIFF-flise eller -strimmel er større end %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>kan ikke læses: TIFF-strukturen er beskadiget (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>kan ikke læses: uventet fejl</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>en mappe, ikke et billede</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>filen blev ikke fundet</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>ikke et billede eller af en type, der ikke kan læses</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>ikke en CMYK-JPEG</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>intet billedkatalog</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>ikke nok hukommelse til billedet</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>ikke nok hukommelse til at begynde at læse den</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 pixel er mere end de %3 megapixel, et billede må have</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>filen er større end de %1 GiB, en RAW-fil må fylde</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>uventet fejl</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw stoppede ved denne fil: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw kan ikke fremkalde denne RAW-fil: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>LibRaws hjælpeproces kan ikke startes: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>hjælpeprocessen brugte mere end %1 s processortid</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>hjælpeprocessen foretog et systemkald, som dens sandkasse forbyder</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>hjælpeprocessen sluttede med status %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>hjælpeprocessen gav et ulæseligt svar eller blev dræbt</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>hjælpeprocessen fik en forespørgsel, den ikke kan læse</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>hjælpeprocessen returnerede ikke et komplet billede</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>filens opcode-liste angiver flere opcodes, end filen indeholder</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>ikke en RAW-fil eller for kort til at være en</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>den indlejrede forhåndsvisning kan ikke afkodes</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>filen kan ikke læses</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>filen slutter før sine sensordata</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>filen indeholder ingen sensordata</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>sensordataene slutter for tidligt</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>ingen billedstørrelse</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>data beskadiget ved position %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>ikke nok hukommelse til PNG-koderen</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>farveprofilen kunne ikke indlejres</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>metadataene kunne ikke skrives</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>en XMP-pakke på %1 MB blev sprunget over</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>outputfilen ville overskrive inputfilen</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>ikke nok hukommelse til at anvende filmlooket</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>filmmotoren afviste billedet (kode %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>ikke alle fotoets metadata blev bevaret: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>navnet på en forudindstilling skal være på 1 til 80 tegn</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>en anden forudindstilling hedder allerede &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>ingen af dine egne forudindstillinger hedder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>ingen forudindstilling hedder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>&quot;%1&quot; er en indbygget forudindstilling</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>større end en forudindstilling må være (%1 byte)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>ikke JSON-tekst (%1 ved byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ikke et JSON-objekt</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>ikke en Tintreel-lookforudindstilling (feltet &quot;%1&quot; mangler)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>lavet af en nyere version af Tintreel (forudindstillingsversion %1; denne læser op til %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>&quot;%1&quot; er ikke et navn på 1 til %2 tegn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; skal være %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>et heltal fra %1 til %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>navnet på en af de 28 film eller &quot;none&quot;</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>&quot;film&quot;, &quot;none&quot; eller et korn fra 1 til %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>&quot;picture&quot; eller et tal fra %1 til %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>&quot;none&quot;, &quot;35mm&quot;, &quot;6x6&quot; eller &quot;4x5&quot;</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>mappen kan ikke oprettes</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan ikke læses: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beskadiget: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
