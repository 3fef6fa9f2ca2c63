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
        <translation>Guida utente</translation>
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
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>impossibile leggere: il JPEG ha più di %1 scansioni</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>impossibile leggere: il PNG termina a metà dei dati dell&apos;immagine</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>impossibile leggere: un blocco PNG è più lungo del file</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>impossibile leggere: il blocco %1 del PNG è danneggiato (la somma di controllo non corrisponde)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>impossibile leggere: una tessera o una striscia TIFF supera %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>impossibile leggere: la struttura del TIFF è danneggiata (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>impossibile leggere: errore imprevisto</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>una cartella, non un&apos;immagine</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>non è un&apos;immagine, o è di un tipo che non può essere letto</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>non è un JPEG CMYK</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>nessuna directory dell&apos;immagine</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memoria insufficiente per l&apos;immagine</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>memoria insufficiente per iniziare a leggerla</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 pixel superano i %3 megapixel che un&apos;immagine può avere</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>il file supera i %1 GiB che un file RAW può avere</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>errore imprevisto</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw ha interrotto l&apos;elaborazione di questo file: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw non riesce a sviluppare questo file RAW: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>impossibile avviare il processo ausiliario di LibRaw: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>il processo ausiliario ha usato più di %1 s di tempo del processore</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>il processo ausiliario ha eseguito una chiamata di sistema vietata dalla sua sandbox</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>il processo ausiliario è terminato con lo stato %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>il processo ausiliario ha dato una risposta illeggibile o è stato terminato</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>il processo ausiliario ha ricevuto una richiesta che non riesce a leggere</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>il processo ausiliario non ha restituito un&apos;immagine completa</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>l&apos;elenco di opcode del file annuncia più opcode di quanti il file ne contenga</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>non è un file RAW, o è troppo corto per esserlo</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>l&apos;anteprima incorporata non può essere decodificata</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>il file termina prima dei dati del sensore</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>il file non contiene dati del sensore</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>i dati del sensore terminano troppo presto</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>nessuna dimensione dell&apos;immagine</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>dati danneggiati alla posizione %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>memoria insufficiente per il codificatore PNG</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>non è stato possibile incorporare il profilo colore</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>non è stato possibile scrivere i metadati</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>un pacchetto XMP di %1 MB è stato ignorato</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>il file di uscita sovrascriverebbe quello di partenza</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>memoria insufficiente per applicare l&apos;aspetto della pellicola</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>il motore della pellicola ha rifiutato l&apos;immagine (codice %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>non tutti i metadati della foto sono stati mantenuti: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>il nome di un preset deve contenere da 1 a 80 caratteri</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>un altro preset si chiama già &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>nessuno dei tuoi preset si chiama &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>nessun preset si chiama &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>&quot;%1&quot; è un preset integrato</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>più grande di quanto possa essere un preset (%1 byte)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>non è testo JSON (%1 al byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>non è un preset di aspetto di Tintreel (manca il campo &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>creato da una versione più recente di Tintreel (versione del preset %1; questa legge fino alla %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>&quot;%1&quot; non è un nome da 1 a %2 caratteri</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; deve essere %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>il nome di una delle 28 pellicole, o &quot;none&quot;</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>&quot;film&quot;, &quot;none&quot; o una grana da 1 a %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>&quot;picture&quot; o un numero da %1 a %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>&quot;none&quot;, &quot;35mm&quot;, &quot;6x6&quot; o &quot;4x5&quot;</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>non è possibile creare la cartella</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>foto danneggiata: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
