<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Opslaan als</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>V/N</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 is opgeslagen, maar niet alle metagegevens van de foto zijn behouden: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Gesplitst</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Voor</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 is beschadigd (%2): de foto wordt getoond voor zover hij gelezen kon worden.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Beschadigde foto</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 is beschadigd: een deel van het beeld kon niet worden gelezen en is opgevuld. Toch opslaan?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Kleurweergaveprofiel</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Kleurmodi</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Speciaal</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Filmkorrel</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Kleurendiafilm</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Kleurennegatieffilm</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Zwart-witfilm</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Film met crossprocessing</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Hoog contrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Middelhoog contrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Middellaag contrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Laag contrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Hoge verzadiging</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Middelhoge verzadiging</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Middellage verzadiging</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Lage verzadiging</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Zwart-wit</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Tonen - IJzersulfaat</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Tonen - Goud</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Tonen - Seleen</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Tonen - Sepia terra</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Tonen - Sepia goud</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Tonen - Sepia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Geen korrel</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Huidig kleurprofiel</translation>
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
        <translation>Sterkte</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Filmformaat</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Automatisch</translation>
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
        <translation>4×5 inch</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Of</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Sleep je foto's hierheen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Aanpassen aan venster</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Voor / na</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact opnemen met klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Batchverwerking...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Je wijzigingen gaan verloren als je ze niet opslaat.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Je wijzigingen aan %1 foto's gaan verloren als je ze niet opslaat.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Gesplitste weergave</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Filmvoorbeelden</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>Er loopt nog een batchverwerking. Stoppen en Tintreel afsluiten?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Alle films</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Warm portret</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Krachtige dia</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Klassiek zwart-wit</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Sepia-afdruk</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Zachte crossprocessing</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>De look van deze foto bewaren als voorinstelling</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Ingebouwde voorinstelling</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Voorinstellingsbestanden overgeslagen omdat ze niet gelezen konden worden: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Naam van de voorinstelling:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>De naam van een voorinstelling moet 1 tot 80 tekens lang zijn.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Voorinstelling opslaan</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>"%1" is de naam van een ingebouwde voorinstelling. Kies een andere naam.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Er bestaat al een voorinstelling met de naam "%1". De look ervan vervangen?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>De voorinstelling kon niet worden gewijzigd: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Naam van voorinstelling wijzigen</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Voorinstelling "%1" verwijderen?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Voorinstelling exporteren</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Voorinstelling importeren</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel-voorinstellingen (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>De voorinstelling kon niet worden geëxporteerd: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>De voorinstelling kon niet worden geïmporteerd: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>%1 wordt opgeslagen…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Batchverwerking</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Metagegevens van de foto's behouden (camera, datum, plaats, trefwoorden)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Foto's:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Toegevoegd aan elke naam:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>De look van de getoonde foto</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Alle foto's in de filmstrip (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>De geselecteerde foto's (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Bijvoorbeeld: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Map voor de batchverwerking</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: het bestand zou een van de foto's overschrijven</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: het bestand %2 zou dat van een andere foto overschrijven</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 van de te schrijven bestanden bestaan al:
%2
Deze overschrijven, of die foto's overslaan?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Alles overschrijven</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>De map "%1" kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Bezig met %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: geschreven, maar %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%1 van %2 foto's geschreven.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 overgeslagen omdat hun bestanden al bestaan.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Geannuleerd: %1 foto's niet verwerkt.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Stoppen na de foto's die nu worden verwerkt…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>lezen mislukt: de JPEG heeft meer dan %1 scans</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>lezen mislukt: de PNG eindigt midden in de beeldgegevens</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>lezen mislukt: een PNG-chunk is langer dan het bestand</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>lezen mislukt: de %1-chunk van de PNG is beschadigd (de controlesom klopt niet)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>lezen mislukt: een TIFF-tegel of -strook is groter dan %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>lezen mislukt: de TIFF-structuur is beschadigd (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>lezen mislukt: onverwachte fout</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>een map, geen afbeelding</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>geen afbeelding, of van een type dat niet gelezen kan worden</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>geen CMYK-JPEG</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>geen afbeeldingsdirectory</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>niet genoeg geheugen voor de afbeelding</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>niet genoeg geheugen om met lezen te beginnen</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 pixels is meer dan de %3 megapixels die een afbeelding mag hebben</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>het bestand is groter dan de %1 GiB die een RAW-bestand mag hebben</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>onverwachte fout</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw is gestopt bij dit bestand: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw kan dit RAW-bestand niet ontwikkelen: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>het hulpproces van LibRaw kan niet worden gestart: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>het hulpproces had meer dan %1 s processortijd nodig</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>het hulpproces deed een systeemaanroep die zijn sandbox verbiedt</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>het hulpproces is beëindigd met status %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>het hulpproces gaf een onleesbaar antwoord of is geforceerd beëindigd</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>het hulpproces kreeg een verzoek dat het niet kan lezen</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>het hulpproces leverde geen volledige afbeelding op</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>de opcodelijst van het bestand kondigt meer opcodes aan dan het bestand bevat</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>geen RAW-bestand, of te kort om er een te zijn</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>het ingesloten voorbeeld kan niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>het bestand eindigt vóór de sensorgegevens</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>het bestand bevat geen sensorgegevens</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>de sensorgegevens houden te vroeg op</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>geen afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>gegevens beschadigd op positie %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>niet genoeg geheugen voor de PNG-encoder</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>het kleurprofiel kon niet worden ingesloten</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>de metagegevens konden niet worden geschreven</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>een XMP-pakket van %1 MB is overgeslagen</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>het uitvoerbestand zou het invoerbestand overschrijven</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>niet genoeg geheugen om de filmlook toe te passen</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>de filmengine heeft de afbeelding geweigerd (code %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>niet alle metagegevens van de foto zijn behouden: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>de naam van een voorinstelling moet 1 tot 80 tekens lang zijn</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>een andere voorinstelling heet al &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>geen van je eigen voorinstellingen heet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>geen voorinstelling heet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>&quot;%1&quot; is een ingebouwde voorinstelling</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>groter dan een voorinstelling mag zijn (%1 bytes)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>geen JSON-tekst (%1 bij byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>geen JSON-object</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>geen lookvoorinstelling van Tintreel (het veld &quot;%1&quot; ontbreekt)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>gemaakt met een nieuwere versie van Tintreel (voorinstellingsversie %1; deze versie leest tot en met %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>&quot;%1&quot; is geen naam van 1 tot %2 tekens</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; moet %2 zijn</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>een geheel getal van %1 tot en met %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>de naam van een van de 28 films, of &quot;none&quot;</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>&quot;film&quot;, &quot;none&quot; of een korrel van 1 tot en met %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>&quot;picture&quot; of een getal van %1 tot en met %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>&quot;none&quot;, &quot;35mm&quot;, &quot;6x6&quot; of &quot;4x5&quot;</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>de map kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>lezen mislukt: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>schrijven mislukt: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschadigd: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
