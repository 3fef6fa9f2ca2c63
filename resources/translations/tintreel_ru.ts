<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Д/П</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 сохранён, но не все метаданные фотографии удалось сохранить: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>До</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>После</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>Файл %1 повреждён (%2): он показан настолько, насколько удалось его прочитать.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Повреждённое фото</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>Файл %1 повреждён: часть изображения не удалось прочитать, она заполнена. Всё равно сохранить?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Профиль цветопередачи</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Цветовые режимы</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Специальные</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Зерно плёнки</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Цветная обращаемая плёнка</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Цветная негативная плёнка</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Чёрно-белая плёнка</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Плёнка с кросс-процессом</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Высокий контраст</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Контраст выше среднего</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Контраст ниже среднего</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Низкий контраст</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Высокая насыщенность</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Насыщенность выше среднего</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Насыщенность ниже среднего</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Низкая насыщенность</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Чёрно-белое</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Тонирование — сульфат железа</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Тонирование — золото</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Тонирование — селен</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Тонирование — сепия терра</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Тонирование — золотистая сепия</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Тонирование — сепия</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Без зерна</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Текущий цветовой профиль</translation>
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
        <translation>Сила эффекта</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Формат плёнки</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>IDS_FORMAT_35MM</source>
        <translation>35 мм</translation>
    </message>
    <message>
        <source>IDS_FORMAT_6X6</source>
        <translation>6×6 см</translation>
    </message>
    <message>
        <source>IDS_FORMAT_4X5</source>
        <translation>4×5 дюйма</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Или</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Перетащите фотографии сюда</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>До / после</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Часто задаваемые вопросы о продукте</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Связаться со службой поддержки</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Пакетная обработка...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>Если не сохранить изменения в фотографиях (%1), они будут потеряны.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Разделённый вид</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Предпросмотр плёнок</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>Пакетная обработка ещё выполняется. Остановить её и закрыть Tintreel?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Все плёнки</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Тёплый портрет</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Сочный слайд</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Классическое чёрно-белое</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Отпечаток в сепии</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Мягкий кросс-процесс</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Сохранить стиль этой фотографии как пресет</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Встроенный пресет</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Пропущены файлы пресетов, которые не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Имя пресета:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>Имя пресета должно содержать от 1 до 80 символов.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Сохранить пресет</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>«%1» — имя встроенного пресета. Выберите другое имя.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>Пресет с именем «%1» уже существует. Заменить его стиль?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Не удалось изменить пресет: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Переименовать пресет</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>Удалить пресет «%1»?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Экспортировать пресет</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Импортировать пресет</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Пресеты Tintreel (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Не удалось экспортировать пресет: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Не удалось импортировать пресет: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>Сохранение %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Сохранять метаданные фотографий (камера, дата, место, ключевые слова)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Стиль:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Фотографии:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Добавляется к каждому имени:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>Стиль отображаемой фотографии</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Все фотографии на ленте (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>Выбранные фотографии (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Папка для пакетной обработки</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: новый файл перезаписал бы одну из фотографий</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: новый файл %2 перезаписал бы файл другой фотографии</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>Некоторые из записываемых файлов уже существуют (%1):
%2
Перезаписать их или пропустить эти фотографии?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Перезаписать все</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>Не удаётся создать папку «%1».</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>Обработка %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: файл записан, но %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>Записано фотографий: %1 из %2.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>Пропущено, так как файлы уже существуют: %1.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>Отменено. Не обработано фотографий: %1.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>Остановка после обработки текущих фотографий…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>чтение невозможно: в JPEG больше %1 сканов</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>чтение невозможно: PNG обрывается посреди данных изображения</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>чтение невозможно: блок PNG длиннее самого файла</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>чтение невозможно: блок %1 в PNG повреждён (контрольная сумма не совпадает)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>чтение невозможно: тайл или полоса TIFF больше %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>чтение невозможно: структура TIFF повреждена (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>чтение невозможно: непредвиденная ошибка</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>это папка, а не изображение</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>это не изображение, или его тип не поддерживается для чтения</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>это не JPEG в CMYK</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>нет каталога изображения</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>недостаточно памяти для изображения</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>недостаточно памяти, чтобы начать чтение</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>размер %1 × %2 пикс. превышает допустимые для изображения %3 Мпикс.</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>файл больше допустимых для RAW-файла %1 GiB</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>непредвиденная ошибка</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw прервала обработку этого файла: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw не может проявить этот RAW-файл: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>не удаётся запустить вспомогательный процесс LibRaw: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>вспомогательный процесс израсходовал более %1 с процессорного времени</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>вспомогательный процесс сделал системный вызов, запрещённый его песочницей</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>вспомогательный процесс завершился с кодом %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>вспомогательный процесс дал нечитаемый ответ или был принудительно завершён</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>вспомогательный процесс получил запрос, который не может прочитать</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>вспомогательный процесс не вернул полного изображения</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>список опкодов файла объявляет больше опкодов, чем есть в файле</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>это не RAW-файл, или он слишком короткий для RAW-файла</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>встроенное превью не удаётся декодировать</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>файл заканчивается раньше данных сенсора</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>в файле нет данных сенсора</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>данные сенсора обрываются раньше времени</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>не указан размер изображения</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>данные повреждены в позиции %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>недостаточно памяти для кодировщика PNG</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>не удалось встроить цветовой профиль</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>не удалось записать метаданные</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>пропущен пакет XMP размером %1 MB</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>выходной файл перезаписал бы исходный</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>недостаточно памяти, чтобы применить стиль плёнки</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>движок плёнки отклонил изображение (код %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>не все метаданные фотографии удалось сохранить: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>имя пресета должно содержать от 1 до 80 символов</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>другой пресет уже называется «%1»</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>среди ваших пресетов нет пресета «%1»</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>нет пресета с именем «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>«%1» — встроенный пресет</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>больше допустимого размера пресета (%1 байт)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>это не текст JSON (%1, байт %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>это не объект JSON</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>это не пресет стиля Tintreel (нет поля «%1»)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>создан более новой версией Tintreel (версия пресета %1; эта версия читает до %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>«%1» — не имя длиной от 1 до %2 символов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>в поле «%1» ожидается %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>название одной из 28 плёнок или «none»</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>«film», «none» или зерно от 1 до %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>«picture» или число от %1 до %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>«none», «35mm», «6x6» или «4x5»</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>не удаётся создать папку</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>чтение невозможно: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>запись невозможна: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>файл повреждён: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
