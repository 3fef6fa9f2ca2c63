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
        <translation>Online help</translation>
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
</TS>
