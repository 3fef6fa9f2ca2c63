<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Lagre som</translation>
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
        <translation>piksler</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive til %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 ble lagret, men ikke alle bildets metadata ble beholdt: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>Kan ikke lese %1: %2</translation>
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
        <translation>Etter</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 er skadet (%2): det vises så langt det kunne leses.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Skadet bilde</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 er skadet: en del av bildet kunne ikke leses og er fylt ut. Lagre likevel?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Fargegjengivelsesprofil</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Fargemoduser</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Metning</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Spesial</translation>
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
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Fargediasfilm</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Fargenegativfilm</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Svart-hvitt-film</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Kryssfremkalt film</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Høy kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Middels høy kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Middels lav kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Lav kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Høy metning</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Middels høy metning</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Middels lav metning</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Lav metning</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Svart-hvitt</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Toning - Jernsulfat</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Toning - Gull</translation>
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
        <translation>Toning - Sepia gull</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Toning - Sepia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Uten korn</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Gjeldende fargeprofil</translation>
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
        <translation>Importer</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Eller</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Dra bildene dine hit</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Lagre som...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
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
        <translation>Tilpass til vinduet</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Før / Etter</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Brukerveiledning</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanlige spørsmål om produktet</translation>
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
        <translation>Satsvis behandling...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Endringene dine går tapt hvis du ikke lagrer dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Ikke lagre</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Endringene dine i %1 bilder går tapt hvis du ikke lagrer dem.</translation>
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
        <translation>En satsvis behandling kjører fortsatt. Vil du stoppe den og avslutte Tintreel?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Alle filmer</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Forhåndsinnstillinger</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Varmt portrett</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Kraftig dias</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Klassisk svart-hvitt</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Sepiakopi</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Mild kryssfremkalling</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Lagre…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Lagre looken til dette bildet som en forhåndsinnstilling</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Gi nytt navn…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Eksporter…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Innebygd forhåndsinnstilling</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Forhåndsinnstillingsfiler ble hoppet over fordi de ikke kunne leses: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Navn på forhåndsinnstillingen:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>Navnet på en forhåndsinnstilling må ha 1 til 80 tegn.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Lagre forhåndsinnstilling</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>«%1» er navnet på en innebygd forhåndsinnstilling. Velg et annet navn.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Det finnes allerede en forhåndsinnstilling med navnet «%1». Vil du erstatte looken?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Forhåndsinnstillingen kunne ikke endres: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Gi nytt navn til forhåndsinnstilling</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Vil du slette forhåndsinnstillingen «%1»?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Eksporter forhåndsinnstilling</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Importer forhåndsinnstilling</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel-forhåndsinnstillinger (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Forhåndsinnstillingen kunne ikke eksporteres: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Forhåndsinnstillingen kunne ikke importeres: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Lagrer %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Satsvis behandling</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Velg…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Behold bildenes metadata (kamera, dato, sted, nøkkelord)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Lukk</translation>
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
        <translation>Bilder:</translation>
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
        <translation>Legges til hvert navn:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>Looken til bildet som vises</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Alle bilder i filmstripen (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>De valgte bildene (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Eksempel: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Mappe for satsvis behandling</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: filen ville overskrive ett av bildene</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: filen %2 ville overskrive filen til et annet bilde</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 av filene som skal skrives, finnes allerede:
%2
Vil du overskrive dem eller hoppe over disse bildene?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Overskriv alle</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>Mappen «%1» kan ikke opprettes.</translation>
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
        <translation>%1 av %2 bilder skrevet.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 hoppet over fordi filene deres finnes allerede.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Avbrutt: %1 bilder ble ikke behandlet.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Stopper etter bildene som er under behandling…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>kan ikke leses: JPEG-filen har mer enn %1 skanninger</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>kan ikke leses: PNG-filen slutter midt i bildedataene</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>kan ikke leses: en PNG-chunk er lengre enn filen</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>kan ikke leses: PNG-filens %1-chunk er skadet (kontrollsummen stemmer ikke)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>kan ikke leses: en TIFF-flis eller -stripe er større enn %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>kan ikke leses: TIFF-strukturen er skadet (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>kan ikke leses: uventet feil</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>en mappe, ikke et bilde</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>filen ble ikke funnet</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>ikke et bilde, eller av en type som ikke kan leses</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>ikke en CMYK-JPEG</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>ingen bildekatalog</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>ikke nok minne til bildet</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>ikke nok minne til å begynne å lese det</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 piksler er mer enn de %3 megapikslene et bilde kan ha</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>filen er større enn de %1 GiB en RAW-fil kan ha</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>uventet feil</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw stoppet på denne filen: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw kan ikke fremkalle denne RAW-filen: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>hjelpeprosessen til LibRaw kan ikke startes: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>hjelpeprosessen brukte mer enn %1 s prosessortid</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>hjelpeprosessen gjorde et systemkall som sandkassen dens forbyr</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>hjelpeprosessen avsluttet med status %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>hjelpeprosessen ga et uleselig svar eller ble drept</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>hjelpeprosessen fikk en forespørsel den ikke kan lese</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>hjelpeprosessen leverte ikke noe fullstendig bilde</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>filens opcode-liste oppgir flere opcoder enn filen inneholder</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>ikke en RAW-fil, eller for kort til å være en</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>den innebygde forhåndsvisningen kan ikke dekodes</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>filen kan ikke leses</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>filen slutter før sensordataene</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>filen inneholder ingen sensordata</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>sensordataene slutter for tidlig</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>ingen bildestørrelse</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>data skadet ved posisjon %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>ikke nok minne til PNG-koderen</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>fargeprofilen kunne ikke bygges inn</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>metadataene kunne ikke skrives</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>en XMP-pakke på %1 MB ble hoppet over</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>utdatafilen ville overskrive inndatafilen</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>ikke nok minne til å bruke filmlooken</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>filmmotoren avviste bildet (kode %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>ikke alle bildets metadata ble beholdt: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>navnet på en forhåndsinnstilling må ha 1 til 80 tegn</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>en annen forhåndsinnstilling heter allerede «%1»</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>ingen av dine egne forhåndsinnstillinger heter «%1»</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>ingen forhåndsinnstilling heter «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>«%1» er en innebygd forhåndsinnstilling</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>større enn en forhåndsinnstilling kan være (%1 byte)</translation>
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
        <translation>ikke en Tintreel-lookforhåndsinnstilling (feltet «%1» mangler)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>laget av en nyere versjon av Tintreel (forhåndsinnstillingsversjon %1; denne leser opp til %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>«%1» er ikke et navn på 1 til %2 tegn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>«%1» må være %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>et heltall fra %1 til %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>navnet på en av de 28 filmene, eller «none»</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>«film», «none» eller et korn fra 1 til %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>«picture» eller et tall fra %1 til %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>«none», «35mm», «6x6» eller «4x5»</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>mappen kan ikke opprettes</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan ikke leses: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>skadet: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
