<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>حفظ باسم</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>ق/ب</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>تم حفظ %1، لكن تعذّر الاحتفاظ بكل البيانات الوصفية للصورة: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>قبل</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>بعد</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>الصورة %1 تالفة (%2): تُعرض بقدر ما أمكن قراءته منها.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>صورة تالفة</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>الصورة %1 تالفة: تعذّرت قراءة جزء منها فتمّ ملؤه. هل تريد حفظها على أي حال؟</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>ملف تعريف تجسيد الألوان</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>أوضاع الألوان</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>التشبّع</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>تأثيرات خاصة</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>حبيبات الفيلم</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>فيلم شرائح ملوّن</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>فيلم سالب ملوّن</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>فيلم أبيض وأسود</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>فيلم بمعالجة متقاطعة</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>تباين عالٍ</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>تباين متوسط إلى عالٍ</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>تباين متوسط إلى منخفض</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>تباين منخفض</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>تشبّع عالٍ</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>تشبّع متوسط إلى عالٍ</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>تشبّع متوسط إلى منخفض</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>تشبّع منخفض</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>أبيض وأسود</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>تلوين بكبريتات الحديديك</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>تلوين بالذهب</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>تلوين بالسيلينيوم</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>تلوين بالسيبيا - ترابي</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>تلوين بالسيبيا - ذهبي</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>تلوين بالسيبيا</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>بدون حبيبات</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>ملف تعريف الألوان الحالي</translation>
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
        <translation>قوة التأثير</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>مقاس الفيلم</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>IDS_FORMAT_35MM</source>
        <translation>35 مم</translation>
    </message>
    <message>
        <source>IDS_FORMAT_6X6</source>
        <translation>6×6 سم</translation>
    </message>
    <message>
        <source>IDS_FORMAT_4X5</source>
        <translation>4×5 بوصة</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>اسحب صورك إلى هنا</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>ملاءمة للنافذة</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>قبل / بعد</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>دليل المستخدم</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>الأسئلة الشائعة حول المنتج</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>الاتصال بخدمة العملاء</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>معالجة مجمّعة...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>ستفقد تغييراتك إذا لم تحفظها.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>ستفقد تغييراتك على الصور (%1) إذا لم تحفظها.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>عرض مقسّم</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>معاينات الأفلام</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>لا تزال معالجة مجمّعة قيد التشغيل. هل تريد إيقافها وإغلاق Tintreel؟</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>جميع الأفلام</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>بورتريه دافئ</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>شريحة زاهية</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>أبيض وأسود كلاسيكي</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>طبعة سيبيا</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>معالجة متقاطعة ناعمة</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>حفظ…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>الاحتفاظ بمظهر هذه الصورة كإعداد مسبق</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>إعادة تسمية…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>إعداد مسبق مضمّن</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>تم تخطي ملفات الإعدادات المسبقة التي تعذّرت قراءتها: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>اسم الإعداد المسبق:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>يجب أن يتكون اسم الإعداد المسبق من 1 إلى 80 حرفًا.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>حفظ الإعداد المسبق</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>الاسم "%1" محجوز لإعداد مسبق مضمّن. يُرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>يوجد إعداد مسبق باسم "%1". هل تريد استبدال مظهره؟</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>تعذّر تغيير الإعداد المسبق: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>إعادة تسمية الإعداد المسبق</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>هل تريد حذف الإعداد المسبق "%1"؟</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>تصدير الإعداد المسبق</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>استيراد إعداد مسبق</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>إعدادات Tintreel المسبقة (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>تعذّر تصدير الإعداد المسبق: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>تعذّر استيراد الإعداد المسبق: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>جارٍ حفظ %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>معالجة مجمّعة</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>الاحتفاظ بالبيانات الوصفية للصور (الكاميرا، التاريخ، المكان، الكلمات المفتاحية)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>المظهر:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>الصور:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>يُضاف إلى كل اسم:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>مظهر الصورة المعروضة</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>جميع الصور في الشريط (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>الصور المحددة (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>مثال: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>مجلد المعالجة المجمّعة</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: سيحلّ ملفها محل إحدى الصور</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: سيحلّ ملفها %2 محل ملف صورة أخرى</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>بعض الملفات المطلوب كتابتها موجودة بالفعل (%1):
%2
هل تريد استبدالها أم تخطي هذه الصور؟</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>استبدال الكل</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>تخطيها</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>تعذّر إنشاء المجلد "%1".</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>جارٍ معالجة %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: تمت الكتابة، لكن %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>تمت كتابة الصور: %1 من %2.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>الصور التي تم تخطيها لأن ملفاتها موجودة بالفعل: %1.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>تم الإلغاء. الصور التي لم تتم معالجتها: %1.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>جارٍ الإيقاف بعد انتهاء الصور قيد المعالجة…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>تعذّرت القراءة: عدد عمليات المسح في ملف JPEG يتجاوز %1</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>تعذّرت القراءة: ينتهي ملف PNG في منتصف بيانات الصورة</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>تعذّرت القراءة: إحدى كتل PNG أطول من الملف</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>تعذّرت القراءة: الكتلة %1 في ملف PNG تالفة (مجموع التحقق غير مطابق)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>تعذّرت القراءة: إحدى بلاطات أو شرائط TIFF أكبر من %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>تعذّرت القراءة: بنية ملف TIFF تالفة (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>تعذّرت القراءة: فشل غير متوقع</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>مجلد وليس صورة</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>ليس صورة، أو من نوع لا يمكن قراءته</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>ليس ملف JPEG بنظام CMYK</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>لا يوجد دليل للصورة</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>لا تكفي الذاكرة للصورة</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>لا تكفي الذاكرة لبدء القراءة</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>أبعاد %1 × %2 بكسل تتجاوز الحد الأقصى للصورة وهو %3 ميغابكسل</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>حجم الملف يتجاوز الحد الأقصى لملف RAW وهو %1 GiB</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>فشل غير متوقع</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>توقفت LibRaw عند هذا الملف: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>لا تستطيع LibRaw معالجة ملف RAW هذا: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>تعذّر تشغيل العملية المساعدة الخاصة بـ LibRaw: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>استغرقت العملية المساعدة أكثر من %1 ثانية من وقت المعالج</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>أجرت العملية المساعدة استدعاء نظام تمنعه بيئة العزل الخاصة بها</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>انتهت العملية المساعدة بالحالة %1</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>أعطت العملية المساعدة ردًا غير مقروء أو أُنهيت قسرًا</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>تلقّت العملية المساعدة طلبًا لا يمكنها قراءته</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>لم تُعِد العملية المساعدة صورة كاملة</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>تُعلن قائمة opcodes في الملف عن عدد منها أكبر مما يحتويه الملف</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>ليس ملف RAW، أو أقصر من أن يكون كذلك</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>تعذّر فك ترميز المعاينة المضمّنة</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>ينتهي الملف قبل بيانات المستشعر</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>لا يحتوي الملف على بيانات مستشعر</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>تنتهي بيانات المستشعر قبل أوانها</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>لا يوجد حجم للصورة</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>بيانات تالفة عند الموضع %1</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>لا تكفي الذاكرة لمُرمِّز PNG</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>تعذّر تضمين ملف تعريف الألوان</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>تعذّرت كتابة البيانات الوصفية</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>تم تخطي حزمة XMP حجمها %1 MB</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>سيحلّ ملف الإخراج محل ملف الإدخال</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>لا تكفي الذاكرة لتطبيق مظهر الفيلم</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>رفض محرك الفيلم الصورة (الرمز %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>تعذّر الاحتفاظ بكل البيانات الوصفية للصورة: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>يجب أن يتكون اسم الإعداد المسبق من 1 إلى 80 حرفًا</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>يوجد إعداد مسبق آخر باسم &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>لا يوجد بين إعداداتك المسبقة إعداد باسم &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>لا يوجد إعداد مسبق باسم &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>الإعداد المسبق &quot;%1&quot; مضمّن</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>أكبر مما يمكن أن يكون عليه الإعداد المسبق (%1 بايت)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>ليس نص JSON (%1 عند البايت %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ليس كائن JSON</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>ليس إعدادًا مسبقًا لمظهر Tintreel (الحقل &quot;%1&quot; غير موجود)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>أُنشئ بإصدار أحدث من Tintreel (إصدار الإعداد المسبق %1؛ وهذا الإصدار يقرأ حتى %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>الحقل &quot;%1&quot; ليس اسمًا من 1 إلى %2 حرفًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>القيمة المقبولة للحقل &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>عدد صحيح من %1 إلى %2</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>اسم أحد الأفلام الـ28، أو &quot;none&quot;</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>&quot;film&quot; أو &quot;none&quot; أو درجة حبيبات من 1 إلى %1</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>&quot;picture&quot; أو رقم من %1 إلى %2</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>&quot;none&quot; أو &quot;35mm&quot; أو &quot;6x6&quot; أو &quot;4x5&quot;</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>تعذّرت القراءة: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>تعذّرت الكتابة: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>الصورة تالفة: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
