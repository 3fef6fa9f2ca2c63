<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>前/后</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 已保存，但未能保留照片的全部元数据：%2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>处理前</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>处理后</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 已损坏（%2）：仅显示能够读取的部分。</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>损坏的照片</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 已损坏：部分图像无法读取，已被填充。仍要保存吗？</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>色彩还原配置文件</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>特殊效果</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>胶片颗粒</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>彩色反转片</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>彩色负片</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>黑白胶片</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>交叉冲洗胶片</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>高对比度</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>中高对比度</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>中低对比度</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>低对比度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>高饱和度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>中高饱和度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>中低饱和度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>低饱和度</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>调色 - 硫酸铁</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>调色 - 金</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>调色 - 硒</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>调色 - 土棕褐</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>调色 - 金棕褐</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>调色 - 棕褐</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>无颗粒</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>当前色彩配置文件</translation>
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
        <translation>效果强度</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>胶片画幅</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>IDS_FORMAT_35MM</source>
        <translation>35 毫米</translation>
    </message>
    <message>
        <source>IDS_FORMAT_6X6</source>
        <translation>6×6 厘米</translation>
    </message>
    <message>
        <source>IDS_FORMAT_4X5</source>
        <translation>4×5 英寸</translation>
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
        <translation>导入</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>将照片拖到此处</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>处理前 / 处理后</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>产品常见问题</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>联系客服</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>批处理...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>如果不保存，您的更改将会丢失。</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>如果不保存，您对 %1 张照片的更改将会丢失。</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>分屏对比</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>胶片预览</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>批处理仍在运行。要停止并关闭 Tintreel 吗？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>全部胶片</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>暖调人像</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>鲜艳反转片</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>经典黑白</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>棕褐色照片</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>柔和交叉冲洗</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>将这张照片的效果保存为预设</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>内置预设</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>以下预设文件无法读取，已跳过：%1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>预设名称：</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>预设名称须为 1 到 80 个字符。</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>“%1”是内置预设的名称。请另选一个名称。</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>已存在名为“%1”的预设。要替换其效果吗？</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>无法更改预设：%1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>重命名预设</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>要删除预设“%1”吗？</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>导出预设</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel 预设 (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>无法导出预设：%1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>无法导入预设：%1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>正在保存 %1…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>批处理</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>保留照片的元数据（相机、日期、地点、关键字）</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>效果：</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>照片：</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>附加到每个文件名：</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>当前显示照片的效果</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>胶片栏中的全部照片（%1）</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>选中的照片（%1）</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>示例：%1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>批处理文件夹</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1：其文件会覆盖其中一张照片</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1：其文件 %2 会覆盖另一张照片的文件</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>有 %1 个要写入的文件已存在：
%2
要覆盖这些文件，还是跳过这些照片？</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>全部覆盖</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>正在处理 %1…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1：已写入，但 %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>已写入 %1 张照片（共 %2 张）。</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>%1 张照片因文件已存在而跳过。</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>已取消：%1 张照片未处理。</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>正在处理的照片完成后将停止…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>无法读取：JPEG 的扫描数超过 %1 个</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>无法读取：PNG 在图像数据中途结束</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>无法读取：某个 PNG 数据块比文件还长</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>无法读取：PNG 的 %1 数据块已损坏（校验和不匹配）</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>无法读取：某个 TIFF 图块或条带大于 %1 MB</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>无法读取：TIFF 结构已损坏（%1）</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>无法读取：意外失败</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>这是文件夹，不是图像</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>不是图像，或属于无法读取的类型</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>不是 CMYK JPEG</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>没有图像目录</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>内存不足，无法容纳该图像</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>内存不足，无法开始读取</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 像素超过了图像允许的 %3 百万像素</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>文件大于 RAW 文件允许的 %1 GiB</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>意外失败</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw 处理此文件时中止：%1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw 无法显影此 RAW 文件：%1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>LibRaw 的辅助进程无法启动：%1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>辅助进程占用的处理器时间超过 %1 秒</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>辅助进程进行了其沙箱禁止的系统调用</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>辅助进程以状态 %1 结束</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>辅助进程给出了无法读取的应答，或已被强行终止</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>辅助进程收到了它无法读取的请求</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>辅助进程未返回完整的图像</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>文件的操作码列表声明的操作码多于文件实际包含的数量</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>不是 RAW 文件，或太短，不可能是 RAW 文件</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>无法解码内嵌的预览图</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>文件在传感器数据之前就已结束</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>文件不含传感器数据</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>传感器数据提前结束</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>没有图像尺寸</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>数据在位置 %1 处损坏</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>内存不足，无法运行 PNG 编码器</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>无法嵌入色彩配置文件</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>无法写入元数据</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>已跳过一个 %1 MB 的 XMP 数据包</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>输出文件会覆盖输入文件</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>内存不足，无法应用胶片效果</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>胶片引擎拒绝了该图像（代码 %1）</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>未能保留照片的全部元数据：%1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>预设名称须为 1 到 80 个字符</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>已有另一个预设名为“%1”</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>您自己的预设中没有名为“%1”的预设</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>没有名为“%1”的预设</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>“%1”是内置预设</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>超过了预设允许的大小（%1 字节）</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>不是 JSON 文本（第 %2 字节处：%1）</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>不是 JSON 对象</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>不是 Tintreel 效果预设（没有“%1”字段）</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>由较新版本的 Tintreel 创建（预设版本 %1；此版本最高只能读取 %2）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>“%1”不是 1 到 %2 个字符的名称</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>“%1”应为 %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>28 种胶片之一的名称，或“none”</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>“film”、“none”或 1 到 %1 之间的颗粒</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>“picture”或 %1 到 %2 之间的数字</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>“none”、“35mm”、“6x6”或“4x5”</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>无法写入：%1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>已损坏：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
</TS>
