<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Av/Ap</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 a été enregistré, mais les métadonnées de la photo n&apos;ont pas toutes été conservées : %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 est endommagée (%2) : elle est affichée dans la mesure où elle a pu être lue.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Photo endommagée</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 est endommagée : une partie de l&apos;image n&apos;a pas pu être lue et a été comblée. L&apos;enregistrer quand même ?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Profil de rendu des couleurs</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Modes de couleur</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Spécial</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Grain du film</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Film inversible couleur</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Film négatif couleur</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Film noir et blanc</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Film en traitement croisé</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Contraste assez élevé</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Contraste assez faible</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Contraste faible</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Saturation élevée</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Saturation assez élevée</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Saturation assez faible</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Saturation faible</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Virage - Sulfate ferrique</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Virage - Or</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Virage - Sélénium</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Virage - Sépia terre</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Virage - Sépia or</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Virage - Sépia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Sans grain</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Profil de couleur actuel</translation>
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
        <translation>Force</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Format de film</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Automatique</translation>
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
        <translation>4×5 pouces</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Faites glisser vos photos ici</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Avant / Après</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>FAQ du produit</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contacter le service client</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Les modifications apportées à %1 photos seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Vue partagée</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Aperçu des films</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>Un traitement par lots est encore en cours. L’arrêter et quitter Tintreel ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Tous les films</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Portrait chaud</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Diapositive éclatante</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Noir et blanc classique</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Tirage sépia</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Traitement croisé doux</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Conserver le rendu de cette photo comme préréglage</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Préréglage intégré</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Fichiers de préréglages ignorés car ils n’ont pas pu être lus : %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Nom du préréglage :</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>Le nom d’un préréglage doit comporter de 1 à 80 caractères.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>« %1 » est le nom d’un préréglage intégré. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Un préréglage nommé « %1 » existe déjà. Remplacer son rendu ?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Le préréglage n’a pas pu être modifié : %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Importer un préréglage</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Préréglages Tintreel (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Le préréglage n’a pas pu être exporté : %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Le préréglage n’a pas pu être importé : %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Enregistrement de %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Conserver les métadonnées des photos (appareil, date, lieu, mots-clés)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Rendu :</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Photos :</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Ajouté à chaque nom :</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>Le rendu de la photo affichée</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Toutes les photos du bandeau (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>Les photos sélectionnées (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Exemple : %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Dossier du traitement par lots</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1 : son fichier écraserait l’une des photos</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1 : son fichier %2 écraserait celui d’une autre photo</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>%1 des fichiers à écrire existent déjà :
%2
Les écraser, ou ignorer ces photos ?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Tout écraser</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Les ignorer</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Traitement de %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1 : écrit, mais %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%1 photos écrites sur %2.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 photos ignorées car leurs fichiers existent déjà.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Annulé : %1 photos non traitées.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Arrêt après les photos en cours…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>lecture impossible : le JPEG comporte plus de %1 passes</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>lecture impossible : le PNG se termine au milieu de ses données d’image</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>lecture impossible : un bloc PNG est plus long que le fichier</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>lecture impossible : le bloc %1 du PNG est endommagé (sa somme de contrôle ne correspond pas)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>lecture impossible : une tuile ou une bande TIFF dépasse %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>lecture impossible : la structure TIFF est endommagée (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>lecture impossible : échec inattendu</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>un dossier, pas une image</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>pas une image, ou d’un type qui ne peut pas être lu</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>pas un JPEG CMYK</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>aucun répertoire d’image</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>mémoire insuffisante pour l’image</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>mémoire insuffisante pour commencer la lecture</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 pixels dépassent les %3 mégapixels qu’une image peut avoir</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>le fichier dépasse les %1 GiB qu’un fichier RAW peut avoir</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>échec inattendu</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw s’est arrêté sur ce fichier : %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw ne peut pas développer ce fichier RAW : %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>le processus auxiliaire de LibRaw ne peut pas démarrer : %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>le processus auxiliaire a consommé plus de %1 s de temps processeur</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>le processus auxiliaire a fait un appel système que son bac à sable interdit</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>le processus auxiliaire s’est terminé avec le statut %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>le processus auxiliaire a donné une réponse illisible ou a été arrêté de force</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>le processus auxiliaire a reçu une requête qu’il ne peut pas lire</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>le processus auxiliaire n’a renvoyé aucune image complète</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>la liste d’opcodes du fichier annonce plus d’opcodes que le fichier n’en contient</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>pas un fichier RAW, ou trop court pour en être un</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>l’aperçu intégré ne peut pas être décodé</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>le fichier se termine avant ses données de capteur</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>le fichier ne contient aucune donnée de capteur</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>les données de capteur s’arrêtent trop tôt</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>aucune taille d’image</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>données corrompues à la position %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>mémoire insuffisante pour l’encodeur PNG</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>le profil colorimétrique n’a pas pu être incorporé</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>les métadonnées n’ont pas pu être écrites</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>un paquet XMP de %1 MB a été ignoré</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>le fichier de sortie écraserait le fichier d’origine</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>mémoire insuffisante pour appliquer le rendu du film</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>le moteur de film a refusé l’image (code %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>les métadonnées de la photo n’ont pas toutes été conservées : %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>le nom d’un préréglage doit comporter de 1 à 80 caractères</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>un autre préréglage s’appelle déjà « %1 »</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>aucun de vos préréglages ne s’appelle « %1 »</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>aucun préréglage ne s’appelle « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>« %1 » est un préréglage intégré</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>plus grand qu’un préréglage ne peut l’être (%1 octets)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>pas du texte JSON (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>pas un préréglage de rendu Tintreel (pas de champ « %1 »)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>créé par un Tintreel plus récent (version de préréglage %1 ; celui-ci lit jusqu’à la %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>« %1 » n’est pas un nom de 1 à %2 caractères</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>« %1 » doit être %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>le nom de l’un des 28 films, ou « none »</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>« film », « none » ou un grain de 1 à %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>« picture » ou un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>« none », « 35mm », « 6x6 » ou « 4x5 »</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>lecture impossible : %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>écriture impossible : %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>photo endommagée : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
</TS>
