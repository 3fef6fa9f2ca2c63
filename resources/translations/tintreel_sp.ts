<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>A/D</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 se ha guardado, pero no se han conservado todos los metadatos de la foto: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Dividido</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 está dañada (%2): se muestra hasta donde se pudo leer.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Foto dañada</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 está dañada: una parte de la imagen no se pudo leer y se ha rellenado. ¿Guardarla de todos modos?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Perfil de reproducción del color</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Modos de color</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Grano de película</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Película diapositiva en color</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Película negativa en color</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Película en blanco y negro</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Película con proceso cruzado</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Contraste alto</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Contraste medio-alto</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Contraste medio-bajo</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Contraste bajo</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Saturación alta</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Saturación media-alta</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Saturación media-baja</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Saturación baja</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Virado - Sulfato férrico</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Virado - Oro</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Virado - Selenio</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Virado - Sepia terra</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Virado - Sepia oro</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Virado - Sepia</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Sin grano</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Perfil de color actual</translation>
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
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Formato de película</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Automático</translation>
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
        <translation>4×5 pulgadas</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Arrastre sus fotos aquí</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Antes / Después</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Preguntas frecuentes sobre el producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar con atención al cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Procesamiento por lotes...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Si no guarda los cambios, se perderán.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Si no guarda los cambios en %1 fotos, se perderán.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Vista dividida</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Vista previa de películas</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>Todavía hay un procesamiento por lotes en curso. ¿Desea detenerlo y cerrar Tintreel?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Todas las películas</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Retrato cálido</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Diapositiva intensa</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Blanco y negro clásico</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Copia en sepia</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Proceso cruzado suave</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Guardar el aspecto de esta foto como preajuste</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Preajuste integrado</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Se omitieron archivos de preajustes que no se pudieron leer: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>El nombre de un preajuste debe tener entre 1 y 80 caracteres.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>"%1" es el nombre de un preajuste integrado. Elija otro nombre.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Ya existe un preajuste llamado "%1". ¿Desea reemplazar su aspecto?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>No se pudo cambiar el preajuste: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Cambiar nombre del preajuste</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>¿Desea eliminar el preajuste "%1"?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Exportar preajuste</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Importar preajuste</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Preajustes de Tintreel (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>No se pudo exportar el preajuste: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>No se pudo importar el preajuste: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Guardando %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Conservar los metadatos de las fotos (cámara, fecha, lugar, palabras clave)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Aspecto:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Añadido a cada nombre:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>El aspecto de la foto mostrada</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Todas las fotos de la tira (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>Las fotos seleccionadas (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Por ejemplo: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Carpeta para el procesamiento por lotes</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: su archivo sobrescribiría una de las fotos</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: su archivo %2 sobrescribiría el de otra foto</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>Ya existen %1 de los archivos que se van a escribir:
%2
¿Desea sobrescribirlos u omitir esas fotos?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Sobrescribir todo</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Omitirlas</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>No se puede crear la carpeta "%1".</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Procesando %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: se ha escrito, pero %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>Se han escrito %1 de %2 fotos.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>Se omitieron %1 porque sus archivos ya existen.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Cancelado: %1 fotos sin procesar.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Deteniendo después de las fotos en curso…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>no se puede leer: el JPEG tiene más de %1 escaneos</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>no se puede leer: el PNG termina en mitad de sus datos de imagen</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>no se puede leer: un bloque PNG es más largo que el archivo</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>no se puede leer: el bloque %1 del PNG está dañado (su suma de comprobación no coincide)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>no se puede leer: un mosaico o una franja TIFF supera los %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>no se puede leer: la estructura TIFF está dañada (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>no se puede leer: error inesperado</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>una carpeta, no una imagen</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>no se encontró el archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>no es una imagen, o es de un tipo que no se puede leer</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>no es un JPEG CMYK</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>no hay directorio de imagen</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>no hay memoria suficiente para empezar a leerla</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 píxeles superan los %3 megapíxeles que puede tener una imagen</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>el archivo supera los %1 GiB que puede tener un archivo RAW</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>error inesperado</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw se detuvo con este archivo: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw no puede revelar este archivo RAW: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>no se puede iniciar el proceso auxiliar de LibRaw: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>el proceso auxiliar consumió más de %1 s de tiempo de procesador</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>el proceso auxiliar hizo una llamada al sistema que su entorno aislado prohíbe</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>el proceso auxiliar terminó con el estado %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>el proceso auxiliar dio una respuesta ilegible o se forzó su cierre</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>el proceso auxiliar recibió una solicitud que no puede leer</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>el proceso auxiliar no devolvió ninguna imagen completa</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>la lista de opcodes del archivo anuncia más opcodes de los que contiene el archivo</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>no es un archivo RAW, o es demasiado corto para serlo</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>no se puede descodificar la vista previa incrustada</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>el archivo termina antes de sus datos del sensor</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>el archivo no contiene datos del sensor</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>los datos del sensor terminan antes de tiempo</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>no hay tamaño de imagen</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>datos dañados en la posición %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>no hay memoria suficiente para el codificador PNG</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>no se pudo incrustar el perfil de color</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>no se pudieron escribir los metadatos</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>se omitió un paquete XMP de %1 MB</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>el archivo de salida sobrescribiría el de entrada</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>no hay memoria suficiente para aplicar el aspecto de película</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>el motor de película rechazó la imagen (código %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>no se han conservado todos los metadatos de la foto: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>el nombre de un preajuste debe tener entre 1 y 80 caracteres</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>ya hay otro preajuste llamado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>ninguno de sus preajustes se llama &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>ningún preajuste se llama &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>&quot;%1&quot; es un preajuste integrado</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>mayor de lo que puede ser un preajuste (%1 bytes)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>no es texto JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>no es un preajuste de aspecto de Tintreel (no tiene el campo &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>creado por una versión más reciente de Tintreel (versión del preajuste %1; esta lee hasta la %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>&quot;%1&quot; no es un nombre de 1 a %2 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; debe ser %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>el nombre de una de las 28 películas, o &quot;none&quot;</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>&quot;film&quot;, &quot;none&quot; o un grano de 1 a %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>&quot;picture&quot; o un número de %1 a %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>&quot;none&quot;, &quot;35mm&quot;, &quot;6x6&quot; o &quot;4x5&quot;</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>foto dañada: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
