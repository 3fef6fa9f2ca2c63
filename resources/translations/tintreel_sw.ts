<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Spara som</translation>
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
        <translation>pixlar</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Det gick inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 sparades, men inte all metadata i fotot kunde behållas: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>Det gick inte att läsa %1: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Delad</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Före</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Efter</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 är skadad (%2): den visas så långt den kunde läsas.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Skadat foto</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 är skadad: en del av bilden kunde inte läsas och har fyllts i. Spara ändå?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Färgåtergivningsprofil</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Färglägen</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Mättnad</translation>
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
        <translation>Storlek</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Färgdiafilm</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Färgnegativ film</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Svartvit film</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Korsframkallad film</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Hög kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Medelhög kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Medellåg kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Låg kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Hög mättnad</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Medelhög mättnad</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Medellåg mättnad</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Låg mättnad</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Svartvitt</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Tonning – järnsulfat</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Tonning – guld</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Tonning – selen</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Tonning – sepia terra</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Tonning – sepia guld</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Tonning – sepia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Inget korn</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Aktuell färgprofil</translation>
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
        <translation>Styrka</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Filmformat</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Automatiskt</translation>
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
        <translation>4×5 tum</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Eller</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Dra dina foton hit</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Faktisk storlek</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Anpassa till fönstret</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Före / efter</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Användarhandbok</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanliga frågor om produkten</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakta kundtjänst</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Batchbearbetning...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Dina ändringar går förlorade om du inte sparar dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Spara inte</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Dina ändringar i %1 foton går förlorade om du inte sparar dem.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Delad vy</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Förhandsvisning av filmer</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>En batchbearbetning pågår fortfarande. Vill du stoppa den och avsluta Tintreel?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Alla filmer</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Varmt porträtt</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Slagkraftig dia</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Klassiskt svartvitt</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Sepiakopia</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Mjuk korsframkallning</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Spara…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Spara looken för det här fotot som en förinställning</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Byt namn…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Exportera…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Importera…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Inbyggd förinställning</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Förinställningsfiler som inte kunde läsas hoppades över: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Förinställningens namn:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>En förinställnings namn ska ha 1 till 80 tecken.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Spara förinställning</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>”%1” är namnet på en inbyggd förinställning. Välj ett annat namn.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Det finns redan en förinställning med namnet ”%1”. Vill du ersätta dess look?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Det gick inte att ändra förinställningen: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Byt namn på förinställning</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Vill du ta bort förinställningen ”%1”?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Exportera förinställning</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Importera förinställning</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel-förinställningar (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Det gick inte att exportera förinställningen: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Det gick inte att importera förinställningen: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Sparar %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Batchbearbetning</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Välj…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Behåll fotonas metadata (kamera, datum, plats, nyckelord)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Avbryt</translation>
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
        <translation>Foton:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Mapp:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Läggs till i varje namn:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>Looken för fotot som visas</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Alla foton i filmremsan (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>De markerade fotona (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Exempel: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Mapp för batchbearbetningen</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: filen skulle skriva över ett av fotona</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: filen %2 skulle skriva över ett annat fotos fil</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 av filerna som ska skrivas finns redan:
%2
Vill du skriva över dem eller hoppa över de fotona?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Skriv över alla</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>Det gick inte att skapa mappen ”%1”.</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Bearbetar %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: skrevs, men %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%1 av %2 foton skrevs.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 hoppades över eftersom filerna redan finns.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Avbrutet: %1 foton blev inte klara.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Stoppar efter fotona som bearbetas…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>kan inte läsas: JPEG-filen har fler än %1 skanningar</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>kan inte läsas: PNG-filen tar slut mitt i bilddata</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>kan inte läsas: ett PNG-block är längre än filen</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>kan inte läsas: PNG-filens %1-block är skadat (kontrollsumman stämmer inte)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>kan inte läsas: en TIFF-ruta eller -remsa är större än %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>kan inte läsas: TIFF-strukturen är skadad (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>kan inte läsas: oväntat fel</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>en mapp, inte en bild</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>filen hittades inte</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>inte en bild, eller av en typ som inte kan läsas</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>inte en CMYK-JPEG</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>ingen bildkatalog</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>inte tillräckligt med minne för bilden</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>inte tillräckligt med minne för att börja läsa den</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 pixlar är mer än de %3 megapixlar en bild får ha</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>filen är större än de %1 GiB en RAW-fil får ha</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>oväntat fel</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw stannade på den här filen: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw kan inte framkalla den här RAW-filen: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>LibRaws hjälpprocess kan inte startas: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>hjälpprocessen använde mer än %1 s processortid</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>hjälpprocessen gjorde ett systemanrop som dess sandlåda förbjuder</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>hjälpprocessen avslutades med status %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>hjälpprocessen gav ett oläsbart svar eller dödades</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>hjälpprocessen fick en begäran som den inte kan läsa</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>hjälpprocessen lämnade inte tillbaka någon fullständig bild</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>filens opcode-lista anger fler opcodes än filen innehåller</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>inte en RAW-fil, eller för kort för att vara en</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>den inbäddade förhandsvisningen kan inte avkodas</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>filen kan inte läsas</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>filen tar slut före sina sensordata</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>filen innehåller inga sensordata</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>sensordata tar slut för tidigt</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>ingen bildstorlek</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>data skadade vid position %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>inte tillräckligt med minne för PNG-kodaren</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>färgprofilen kunde inte bäddas in</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>metadata kunde inte skrivas</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>ett XMP-paket på %1 MB hoppades över</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>utdatafilen skulle skriva över indatafilen</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>inte tillräckligt med minne för att tillämpa filmlooken</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>filmmotorn avvisade bilden (kod %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>inte all metadata i fotot kunde behållas: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>en förinställnings namn ska ha 1 till 80 tecken</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>en annan förinställning heter redan ”%1”</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>ingen av dina egna förinställningar heter ”%1”</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>ingen förinställning heter ”%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>”%1” är en inbyggd förinställning</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>större än en förinställning får vara (%1 byte)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>inte JSON-text (%1 vid byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>inte ett JSON-objekt</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>inte en lookförinställning från Tintreel (fältet ”%1” saknas)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>skapad av en nyare version av Tintreel (förinställningsversion %1; den här versionen läser upp till %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>”%1” är inte ett namn på 1 till %2 tecken</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>”%1” måste vara %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>ett heltal från %1 till %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>namnet på en av de 28 filmerna, eller ”none”</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>”film”, ”none” eller ett korn från 1 till %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>”picture” eller ett tal från %1 till %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>”none”, ”35mm”, ”6x6” eller ”4x5”</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>mappen kan inte skapas</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan inte läsas: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>kan inte skrivas: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>skadad: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
