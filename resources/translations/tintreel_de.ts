<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Speichern unter</translation>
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
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 wurde gespeichert, aber nicht alle Metadaten des Fotos wurden übernommen: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 ist beschädigt (%2): Es wird gezeigt, soweit es gelesen werden konnte.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Beschädigtes Foto</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 ist beschädigt: Ein Teil des Bildes konnte nicht gelesen werden und wurde aufgefüllt. Trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Farbwiedergabeprofil</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Farbmodi</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Farbdiafilm</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Farbnegativfilm</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Schwarzweißfilm</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Cross-entwickelter Film</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Mittelhoher Kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Mittelniedriger Kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Niedriger Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Hohe Sättigung</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Mittelhohe Sättigung</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Mittelniedrige Sättigung</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Niedrige Sättigung</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Tonung - Eisensulfat</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Tonung - Gold</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Tonung - Selen</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Tonung - Sepia Terra</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Tonung - Sepia-Gold</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Tonung - Sepia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Kein Korn</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Aktuelles Farbprofil</translation>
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
        <translation>Stärke</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Filmformat</translation>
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
        <translation>4×5 Zoll</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Ziehen Sie Ihre Fotos hierher</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>In Fenster einpassen</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Vorher / Nachher</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Produkt-FAQ</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kundendienst kontaktieren</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Ihre Änderungen an %1 Fotos gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Geteilte Ansicht</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Filmvorschau</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>Eine Stapelverarbeitung läuft noch. Abbrechen und Tintreel beenden?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Alle Filme</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Warmes Porträt</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Knackiges Dia</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Klassisches Schwarzweiß</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Sepia-Abzug</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Sanfte Cross-Entwicklung</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Den Look dieses Fotos als Vorgabe speichern</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Integrierte Vorgabe</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Nicht lesbare Vorgabedateien wurden übersprungen: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Name der Vorgabe:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>Der Name einer Vorgabe muss 1 bis 80 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>„%1“ ist der Name einer integrierten Vorgabe. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Es gibt bereits eine Vorgabe namens „%1“. Soll deren Look ersetzt werden?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Die Vorgabe konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Vorgabe umbenennen</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Vorgabe „%1“ löschen?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Vorgabe exportieren</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Vorgabe importieren</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel-Vorgaben (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Die Vorgabe konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Die Vorgabe konnte nicht importiert werden: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>%1 wird gespeichert…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Metadaten der Fotos beibehalten (Kamera, Datum, Ort, Stichwörter)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Qualität:</translation>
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
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>An jeden Dateinamen angehängt:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>Der Look des angezeigten Fotos</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Alle Fotos im Filmstreifen (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>Die ausgewählten Fotos (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Ordner für die Stapelverarbeitung</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: Die Datei würde eines der Fotos überschreiben</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: Die Datei %2 würde die eines anderen Fotos überschreiben</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 der zu schreibenden Dateien existieren bereits:
%2
Sollen sie überschrieben oder diese Fotos übersprungen werden?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Alle überschreiben</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>%1 wird verarbeitet…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: geschrieben, aber %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%1 von %2 Fotos geschrieben.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 übersprungen, da ihre Dateien bereits existieren.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Abgebrochen: %1 Fotos nicht verarbeitet.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Wird angehalten, sobald die laufenden Fotos fertig sind…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>Lesen nicht möglich: das JPEG hat mehr als %1 Scans</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>Lesen nicht möglich: das PNG endet mitten in seinen Bilddaten</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>Lesen nicht möglich: ein PNG-Chunk ist länger als die Datei</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>Lesen nicht möglich: der %1-Chunk des PNG ist beschädigt (seine Prüfsumme stimmt nicht)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>Lesen nicht möglich: eine TIFF-Kachel oder ein TIFF-Streifen ist größer als %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>Lesen nicht möglich: die TIFF-Struktur ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>Lesen nicht möglich: unerwarteter Fehler</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>ein Ordner, kein Bild</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>kein Bild oder ein Dateityp, der nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>kein CMYK-JPEG</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>kein Bildverzeichnis</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>nicht genug Speicher für das Bild</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>nicht genug Speicher, um mit dem Lesen zu beginnen</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 Pixel sind mehr als die %3 Megapixel, die ein Bild haben darf</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>die Datei ist größer als die %1 GiB, die eine RAW-Datei haben darf</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>unerwarteter Fehler</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw hat bei dieser Datei abgebrochen: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw kann diese RAW-Datei nicht entwickeln: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>der Hilfsprozess von LibRaw kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>der Hilfsprozess hat mehr als %1 s Prozessorzeit gebraucht</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>der Hilfsprozess hat einen Systemaufruf gemacht, den seine Sandbox verbietet</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>der Hilfsprozess hat mit Status %1 geendet</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>der Hilfsprozess hat eine unlesbare Antwort gegeben oder wurde beendet</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>der Hilfsprozess hat eine Anfrage erhalten, die er nicht lesen kann</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>der Hilfsprozess hat kein vollständiges Bild zurückgegeben</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>die Opcode-Liste der Datei kündigt mehr Opcodes an, als die Datei enthält</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>keine RAW-Datei oder zu kurz für eine</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>die eingebettete Vorschau kann nicht dekodiert werden</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>die Datei endet vor ihren Sensordaten</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>die Datei enthält keine Sensordaten</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>die Sensordaten enden zu früh</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>keine Bildgröße</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>Daten an Position %1 beschädigt</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>nicht genug Speicher für den PNG-Encoder</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>das Farbprofil konnte nicht eingebettet werden</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>die Metadaten konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>ein XMP-Paket von %1 MB wurde übersprungen</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>die Ausgabedatei würde die Eingabedatei überschreiben</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>nicht genug Speicher, um den Film-Look anzuwenden</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>die Film-Engine hat das Bild abgelehnt (Code %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>nicht alle Metadaten des Fotos wurden übernommen: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>der Name einer Vorgabe muss 1 bis 80 Zeichen lang sein</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>eine andere Vorgabe heißt bereits „%1“</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>keine eigene Vorgabe heißt „%1“</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>keine Vorgabe heißt „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>„%1“ ist eine integrierte Vorgabe</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>größer, als eine Vorgabe sein darf (%1 Byte)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>kein JSON-Text (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>keine Look-Vorgabe von Tintreel (die Angabe „%1“ fehlt)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>mit einem neueren Tintreel erstellt (Vorgabenversion %1; dieses liest bis Version %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>„%1“ ist kein Name mit 1 bis %2 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>„%1“ muss %2 sein</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>der Name eines der 28 Filme oder „none“</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>„film“, „none“ oder eine Körnung von 1 bis %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>„picture“ oder eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>„none“, „35mm“, „6x6“ oder „4x5“</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>Lesen nicht möglich: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
