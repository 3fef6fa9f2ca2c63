<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Αποθήκευση ως</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Π/Μ</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>Το %1 αποθηκεύτηκε, αλλά δεν διατηρήθηκαν όλα τα μεταδεδομένα της φωτογραφίας: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Διαίρεση</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Πριν</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Μετά</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>Το %1 είναι κατεστραμμένο (%2): εμφανίζεται όσο μπόρεσε να διαβαστεί.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Κατεστραμμένη φωτογραφία</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>Το %1 είναι κατεστραμμένο: ένα μέρος της εικόνας δεν διαβάστηκε και συμπληρώθηκε. Να αποθηκευτεί παρ&apos; όλα αυτά;</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Προφίλ απόδοσης χρωμάτων</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Χρωματικές λειτουργίες</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Αντίθεση</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Κορεσμός</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Ειδικά εφέ</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Κόκκος φιλμ</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Πρωτότυπο</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Έγχρωμο φιλμ σλάιντ</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Έγχρωμο αρνητικό φιλμ</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Ασπρόμαυρο φιλμ</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Φιλμ με διασταυρούμενη εμφάνιση</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Υψηλή αντίθεση</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Μέτρια έως υψηλή αντίθεση</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Μέτρια έως χαμηλή αντίθεση</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Χαμηλή αντίθεση</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Υψηλός κορεσμός</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Μέτριος έως υψηλός κορεσμός</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Μέτριος έως χαμηλός κορεσμός</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Χαμηλός κορεσμός</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Ασπρόμαυρο</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Τονισμός - Θειικός σίδηρος</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Τονισμός - Χρυσός</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Τονισμός - Σελήνιο</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Τονισμός - Γήινη σέπια</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Τονισμός - Χρυσή σέπια</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Τονισμός - Σέπια</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Χωρίς κόκκο</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Τρέχον προφίλ χρωμάτων</translation>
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
        <translation>Ισχύς</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Μέγεθος φιλμ</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Αυτόματα</translation>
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
        <translation>4×5 ίντσες</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Πλαίσιο</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Ή</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Σύρετε τις φωτογραφίες σας εδώ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Πριν / Μετά</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Οδηγός χρήσης</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Συχνές ερωτήσεις για το προϊόν</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Μαζική επεξεργασία...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Οι αλλαγές σας θα χαθούν αν δεν τις αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Χωρίς αποθήκευση</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Οι αλλαγές σας σε %1 φωτογραφίες θα χαθούν αν δεν τις αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Διαιρεμένη προβολή</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Προεπισκόπηση φιλμ</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>Μια μαζική επεξεργασία εκτελείται ακόμη. Να διακοπεί και να κλείσει το Tintreel;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Όλα τα φιλμ</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Ζεστό πορτρέτο</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Ζωντανό σλάιντ</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Κλασικό ασπρόμαυρο</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Τύπωμα σέπια</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Ήπια διασταυρούμενη εμφάνιση</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Αποθήκευση…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Διατήρηση του στυλ αυτής της φωτογραφίας ως προεπιλογής</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Μετονομασία…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Εξαγωγή…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Εισαγωγή…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Ενσωματωμένη προεπιλογή</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Παραλείφθηκαν αρχεία προεπιλογών που δεν ήταν δυνατό να διαβαστούν: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Όνομα της προεπιλογής:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>Το όνομα μιας προεπιλογής πρέπει να έχει από 1 έως 80 χαρακτήρες.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Αποθήκευση προεπιλογής</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>Το «%1» είναι το όνομα μιας ενσωματωμένης προεπιλογής. Επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Υπάρχει ήδη προεπιλογή με το όνομα «%1». Να αντικατασταθεί το στυλ της;</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Δεν ήταν δυνατή η αλλαγή της προεπιλογής: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Μετονομασία προεπιλογής</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Διαγραφή της προεπιλογής «%1»;</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Εξαγωγή προεπιλογής</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Εισαγωγή προεπιλογής</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Προεπιλογές Tintreel (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή της προεπιλογής: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Δεν ήταν δυνατή η εισαγωγή της προεπιλογής: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Αποθήκευση %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Μαζική επεξεργασία</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Επιλογή…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Διατήρηση των μεταδεδομένων των φωτογραφιών (φωτογραφική μηχανή, ημερομηνία, τοποθεσία, λέξεις-κλειδιά)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Στυλ:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Φωτογραφίες:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Φάκελος:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Μορφή:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Προστίθεται σε κάθε όνομα:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>Το στυλ της φωτογραφίας που εμφανίζεται</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Όλες οι φωτογραφίες της λωρίδας (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>Οι επιλεγμένες φωτογραφίες (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Για παράδειγμα: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Φάκελος για τη μαζική επεξεργασία</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: το νέο αρχείο θα αντικαθιστούσε μία από τις φωτογραφίες</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: το νέο αρχείο %2 θα αντικαθιστούσε το αρχείο άλλης φωτογραφίας</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 από τα αρχεία προς εγγραφή υπάρχουν ήδη:
%2
Να αντικατασταθούν ή να παραλειφθούν αυτές οι φωτογραφίες;</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου «%1».</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Επεξεργασία %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: γράφτηκε, αλλά %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>Γράφτηκαν %1 από %2 φωτογραφίες.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>Παραλείφθηκαν %1 επειδή τα αρχεία τους υπάρχουν ήδη.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Ακυρώθηκε: %1 φωτογραφίες δεν ολοκληρώθηκαν.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Διακοπή μετά τις φωτογραφίες που βρίσκονται σε επεξεργασία…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>δεν είναι δυνατή η ανάγνωση: το JPEG έχει περισσότερες από %1 σαρώσεις</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>δεν είναι δυνατή η ανάγνωση: το PNG τελειώνει στη μέση των δεδομένων εικόνας του</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>δεν είναι δυνατή η ανάγνωση: ένα τμήμα του PNG είναι μεγαλύτερο από το αρχείο</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>δεν είναι δυνατή η ανάγνωση: το τμήμα %1 του PNG είναι κατεστραμμένο (το άθροισμα ελέγχου δεν ταιριάζει)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>δεν είναι δυνατή η ανάγνωση: ένα πλακίδιο ή μια λωρίδα του TIFF ξεπερνά τα %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>δεν είναι δυνατή η ανάγνωση: η δομή του TIFF είναι κατεστραμμένη (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>δεν είναι δυνατή η ανάγνωση: απρόσμενη αποτυχία</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>φάκελος, όχι εικόνα</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>το αρχείο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>δεν είναι εικόνα ή είναι τύπου που δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>δεν είναι JPEG CMYK</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>δεν υπάρχει κατάλογος εικόνας</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>δεν υπάρχει αρκετή μνήμη για την εικόνα</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>δεν υπάρχει αρκετή μνήμη για να ξεκινήσει η ανάγνωση</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>τα %1 × %2 pixel ξεπερνούν τα %3 megapixel που επιτρέπονται σε μια εικόνα</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>το αρχείο ξεπερνά τα %1 GiB που επιτρέπονται σε ένα αρχείο RAW</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>απρόσμενη αποτυχία</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>το LibRaw σταμάτησε σε αυτό το αρχείο: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>το LibRaw δεν μπορεί να εμφανίσει αυτό το αρχείο RAW: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>η βοηθητική διεργασία του LibRaw δεν μπορεί να ξεκινήσει: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>η βοηθητική διεργασία χρειάστηκε πάνω από %1 s χρόνου επεξεργαστή</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>η βοηθητική διεργασία έκανε μια κλήση συστήματος που απαγορεύει το απομονωμένο περιβάλλον της</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>η βοηθητική διεργασία τερματίστηκε με κατάσταση %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>η βοηθητική διεργασία έδωσε μη αναγνώσιμη απάντηση ή τερματίστηκε βίαια</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>η βοηθητική διεργασία έλαβε ένα αίτημα που δεν μπορεί να διαβάσει</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>η βοηθητική διεργασία δεν επέστρεψε πλήρη εικόνα</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>η λίστα opcode του αρχείου δηλώνει περισσότερα opcode από όσα περιέχει το αρχείο</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>δεν είναι αρχείο RAW ή είναι πολύ μικρό για να είναι</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>η ενσωματωμένη προεπισκόπηση δεν μπορεί να αποκωδικοποιηθεί</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>το αρχείο δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>το αρχείο τελειώνει πριν από τα δεδομένα αισθητήρα του</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>το αρχείο δεν περιέχει δεδομένα αισθητήρα</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>τα δεδομένα αισθητήρα τελειώνουν πρόωρα</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>δεν υπάρχει μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>κατεστραμμένα δεδομένα στη θέση %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>δεν υπάρχει αρκετή μνήμη για τον κωδικοποιητή PNG</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>δεν ήταν δυνατή η ενσωμάτωση του προφίλ χρωμάτων</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>δεν ήταν δυνατή η εγγραφή των μεταδεδομένων</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>παραλείφθηκε ένα πακέτο XMP μεγέθους %1 MB</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>το αρχείο εξόδου θα αντικαθιστούσε το αρχείο εισόδου</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>δεν υπάρχει αρκετή μνήμη για την εφαρμογή του στυλ φιλμ</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>η μηχανή φιλμ απέρριψε την εικόνα (κωδικός %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>δεν διατηρήθηκαν όλα τα μεταδεδομένα της φωτογραφίας: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>το όνομα μιας προεπιλογής πρέπει να έχει από 1 έως 80 χαρακτήρες</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>μια άλλη προεπιλογή ονομάζεται ήδη «%1»</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>καμία δική σας προεπιλογή δεν ονομάζεται «%1»</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>καμία προεπιλογή δεν ονομάζεται «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>η «%1» είναι ενσωματωμένη προεπιλογή</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>μεγαλύτερο από όσο μπορεί να είναι μια προεπιλογή (%1 byte)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>δεν είναι κείμενο JSON (%1 στο byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>δεν είναι αντικείμενο JSON</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>δεν είναι προεπιλογή στυλ του Tintreel (λείπει το πεδίο «%1»)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>δημιουργήθηκε από νεότερη έκδοση του Tintreel (έκδοση προεπιλογής %1· αυτή η έκδοση διαβάζει έως την %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>το «%1» δεν είναι όνομα από 1 έως %2 χαρακτήρες</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>το «%1» πρέπει να είναι %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>ακέραιος αριθμός από %1 έως %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>το όνομα ενός από τα 28 φιλμ ή «none»</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>«film», «none» ή κόκκος από 1 έως %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>«picture» ή αριθμός από %1 έως %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>«none», «35mm», «6x6» ή «4x5»</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>δεν είναι δυνατή η δημιουργία του φακέλου</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>δεν είναι δυνατή η ανάγνωση: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>δεν είναι δυνατή η εγγραφή: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>κατεστραμμένο: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
