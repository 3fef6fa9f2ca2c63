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
        <translation>通用 Fuji Astia 100VS</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_9</source>
        <translation>通用 Kodak Ektachrome 100VS</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_10</source>
        <translation>通用 Kodak Ektachrome 64</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_11</source>
        <translation>通用 Fuji Provia 100F</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM_12</source>
        <translation>通用 Fuji Velvia 100</translation>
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
        <translation>在线帮助</translation>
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
</TS>
