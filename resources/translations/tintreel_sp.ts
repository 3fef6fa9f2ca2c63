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
        <translation>Ayuda en línea</translation>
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
</TS>
