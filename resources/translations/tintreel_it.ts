<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Salva con nome</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>P/D</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 è stato salvato, ma non tutti i metadati della foto sono stati mantenuti: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Diviso</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 è danneggiata (%2): viene mostrata per quanto è stato possibile leggerla.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Foto danneggiata</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 è danneggiata: una parte dell&apos;immagine non è stata letta ed è stata riempita. Salvarla comunque?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Profilo di resa cromatica</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Speciale</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Grana della pellicola</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Pellicola diapositiva a colori</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Pellicola negativa a colori</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Pellicola in bianco e nero</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Pellicola a sviluppo incrociato</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Contrasto alto</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Contrasto medio-alto</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Contrasto medio-basso</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Contrasto basso</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Saturazione alta</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Saturazione medio-alta</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Saturazione medio-bassa</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Saturazione bassa</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Viraggio - Solfato ferrico</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Viraggio - Oro</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Viraggio - Selenio</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Viraggio - Seppia terra</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Viraggio - Seppia oro</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Viraggio - Seppia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Nessuna grana</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Profilo colore attuale</translation>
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
        <translation>Forza</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Formato pellicola</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Automatico</translation>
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
        <translation>4×5 pollici</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Oppure</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Trascina qui le tue foto</translation>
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
        <translation>Apri</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Prima / Dopo</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guida in linea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Domande frequenti sul prodotto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatta l'assistenza clienti</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Elaborazione in batch...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Se non le salvi, le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Se non le salvi, le modifiche a %1 foto andranno perse.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Vista divisa</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Anteprima pellicole</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>È ancora in corso un'elaborazione in batch. Vuoi interromperla e chiudere Tintreel?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Tutte le pellicole</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Ritratto caldo</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Diapositiva vivace</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Bianco e nero classico</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Stampa seppia</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Sviluppo incrociato delicato</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Salva l'aspetto di questa foto come preset</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Preset integrato</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>File di preset ignorati perché non è stato possibile leggerli: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Nome del preset:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>Il nome di un preset deve contenere da 1 a 80 caratteri.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>"%1" è il nome di un preset integrato. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Esiste già un preset denominato "%1". Vuoi sostituirne l'aspetto?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Impossibile modificare il preset: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Rinomina preset</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Vuoi eliminare il preset "%1"?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Preset di Tintreel (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Impossibile esportare il preset: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Impossibile importare il preset: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Salvataggio di %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Elaborazione in batch</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Mantieni i metadati delle foto (fotocamera, data, luogo, parole chiave)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Aspetto:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Foto:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Aggiunto a ogni nome:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>L'aspetto della foto visualizzata</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Tutte le foto della striscia (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>Le foto selezionate (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Esempio: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Cartella per l'elaborazione in batch</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: il suo file sovrascriverebbe una delle foto</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: il suo file %2 sovrascriverebbe quello di un'altra foto</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 dei file da scrivere esistono già:
%2
Vuoi sovrascriverli o saltare quelle foto?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Sovrascrivi tutti</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>Impossibile creare la cartella "%1".</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Elaborazione di %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: scritto, ma %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%1 foto su %2 scritte.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 saltate perché i loro file esistono già.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Annullato: %1 foto non elaborate.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Interruzione dopo le foto in corso…</translation>
    </message>
</context>
</TS>
