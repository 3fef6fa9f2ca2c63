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
        <translation>Hjelp på nett</translation>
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
</TS>
