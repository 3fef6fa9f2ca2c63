<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>另存新檔</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>前/後</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 已儲存，但未能保留相片的全部中繼資料：%2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>處理前</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>處理後</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 已損毀（%2）：僅顯示可讀取的部分。</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>損毀的相片</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 已損毀：部分影像無法讀取，已予以填補。仍要儲存嗎？</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>色彩呈現描述檔</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>特殊效果</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>底片顆粒</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>原圖</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>彩色正片</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>彩色負片</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>黑白底片</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>交叉沖洗底片</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>高對比</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>中高對比</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>中低對比</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>低對比</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>高飽和度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>中高飽和度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>中低飽和度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>低飽和度</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>調色 - 硫酸鐵</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>調色 - 金</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>調色 - 硒</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>調色 - 土棕褐</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>調色 - 金棕褐</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>調色 - 棕褐</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>無顆粒</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>目前的色彩描述檔</translation>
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
        <translation>效果強度</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>底片片幅</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>IDS_FORMAT_35MM</source>
        <translation>35 公釐</translation>
    </message>
    <message>
        <source>IDS_FORMAT_6X6</source>
        <translation>6×6 公分</translation>
    </message>
    <message>
        <source>IDS_FORMAT_4X5</source>
        <translation>4×5 英吋</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>將相片拖曳到這裡</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>處理前 / 處理後</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>使用手冊</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>產品常見問題</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>批次處理...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>若不儲存，您所做的變更將會遺失。</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>不要儲存</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>若不儲存，您對 %1 張相片所做的變更將會遺失。</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>分割檢視</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>底片預覽</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>批次處理仍在執行中。要停止並關閉 Tintreel 嗎？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>全部底片</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>暖調人像</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>鮮豔正片</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>經典黑白</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>棕褐色相片</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>柔和交叉沖洗</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>儲存…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>將這張相片的效果儲存為預設集</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>重新命名…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>匯入…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>內建預設集</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>下列預設集檔案無法讀取，已略過：%1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>預設集名稱：</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>預設集名稱須為 1 到 80 個字元。</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>儲存預設集</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>「%1」是內建預設集的名稱。請改用其他名稱。</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>已有名為「%1」的預設集。要取代它的效果嗎？</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>無法變更預設集：%1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>重新命名預設集</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>要刪除預設集「%1」嗎？</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>匯出預設集</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>匯入預設集</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel 預設集 (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>無法匯出預設集：%1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>無法匯入預設集：%1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>正在儲存 %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>批次處理</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>保留相片的中繼資料（相機、日期、地點、關鍵字）</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>效果：</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>相片：</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>資料夾：</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>附加到每個檔名：</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>目前顯示相片的效果</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>底片列中的所有相片（%1）</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>選取的相片（%1）</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>範例：%1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>批次處理資料夾</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1：其檔案會覆寫其中一張相片</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1：其檔案 %2 會覆寫另一張相片的檔案</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>要寫入的檔案中有 %1 個已存在：
%2
要覆寫這些檔案，還是略過這些相片？</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>全部覆寫</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>正在處理 %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1：已寫入，但 %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>已寫入 %1 張相片（共 %2 張）。</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>有 %1 張相片因檔案已存在而略過。</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>已取消：%1 張相片未處理。</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>將在處理中的相片完成後停止…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>無法讀取：JPEG 的掃描次數超過 %1 次</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>無法讀取：PNG 在影像資料中途結束</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>無法讀取：某個 PNG 區塊比檔案還長</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>無法讀取：PNG 的 %1 區塊已損毀（檢查碼不符）</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>無法讀取：某個 TIFF 圖塊或條帶大於 %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>無法讀取：TIFF 結構已損毀（%1）</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>無法讀取：發生非預期的錯誤</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>這是資料夾，不是影像</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>檔案是空的</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>不是影像，或屬於無法讀取的類型</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>不是 CMYK JPEG</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>沒有影像目錄</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>記憶體不足，無法容納影像</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>記憶體不足，無法開始讀取</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 像素超過影像允許的 %3 百萬像素</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>檔案大於 RAW 檔允許的 %1 GiB</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>發生非預期的錯誤</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw 處理此檔案時中止：%1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw 無法顯影此 RAW 檔：%1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>LibRaw 的輔助程序無法啟動：%1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>輔助程序使用的處理器時間超過 %1 秒</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>輔助程序進行了其沙箱禁止的系統呼叫</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>輔助程序以狀態 %1 結束</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>輔助程序傳回無法讀取的回應，或已被強制終止</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>輔助程序收到它無法讀取的要求</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>輔助程序未傳回完整的影像</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>檔案的 opcode 清單宣告的 opcode 數量多於檔案實際所含</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>不是 RAW 檔，或太短，不可能是 RAW 檔</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>無法解碼內嵌的預覽影像</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>檔案在感光元件資料之前就已結束</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>檔案不含感光元件資料</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>感光元件資料提前結束</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>沒有影像尺寸</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>資料在位置 %1 處損毀</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>記憶體不足，無法執行 PNG 編碼器</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>無法內嵌色彩描述檔</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>無法寫入中繼資料</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>已略過一個 %1 MB 的 XMP 封包</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>輸出檔案會覆寫輸入檔案</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>記憶體不足，無法套用底片效果</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>底片引擎拒絕了該影像（代碼 %1）</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>未能保留相片的全部中繼資料：%1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>預設集名稱須為 1 到 80 個字元</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>已有另一個預設集名為「%1」</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>您自己的預設集中沒有名為「%1」的預設集</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>沒有名為「%1」的預設集</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>「%1」是內建預設集</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>超過預設集允許的大小（%1 位元組）</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>不是 JSON 文字（第 %2 位元組：%1）</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>不是 JSON 物件</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>不是 Tintreel 效果預設集（沒有「%1」欄位）</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>由較新版本的 Tintreel 建立（預設集版本 %1；此版本最高只能讀取 %2）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>「%1」不是 1 到 %2 個字元的名稱</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>「%1」應為 %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 到 %2 之間的整數</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>28 種底片之一的名稱，或「none」</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>「film」、「none」或 1 到 %1 之間的顆粒</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>「picture」或 %1 到 %2 之間的數字</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>「none」、「35mm」、「6x6」或「4x5」</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>無法建立資料夾</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>無法寫入：%1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>已損毀：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
</TS>
