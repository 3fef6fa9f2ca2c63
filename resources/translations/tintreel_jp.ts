<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>名前を付けて保存</translation>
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
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 を保存しましたが、写真のメタデータの一部を保持できませんでした: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>処理前</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>処理後</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 は破損しています（%2）：読み取れた範囲で表示しています。</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>破損した写真</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 は破損しています：画像の一部を読み取れず、補われています。それでも保存しますか？</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>色再現プロファイル</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>特殊効果</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>フィルム粒子</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>カラーリバーサルフィルム</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>カラーネガフィルム</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>白黒フィルム</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>クロスプロセス フィルム</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>高コントラスト</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>やや高コントラスト</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>やや低コントラスト</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>低コントラスト</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>高彩度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>やや高彩度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>やや低彩度</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>低彩度</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>白黒</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>調色 - 硫酸鉄</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>調色 - 金</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>調色 - セレン</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>調色 - セピア テラ</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>調色 - セピア ゴールド</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>調色 - セピア</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>粒子なし</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>現在のカラープロファイル</translation>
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
        <translation>効果の強さ</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>フィルムフォーマット</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>IDS_FORMAT_35MM</source>
        <translation>35mm</translation>
    </message>
    <message>
        <source>IDS_FORMAT_6X6</source>
        <translation>6×6cm</translation>
    </message>
    <message>
        <source>IDS_FORMAT_4X5</source>
        <translation>4×5インチ</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>または</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>ここに写真をドラッグしてください</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>補正前 / 補正後</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>製品に関するよくある質問</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>カスタマーサービスへのお問い合わせ</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>一括処理...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>保存しないと、変更内容は失われます。</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>保存しないと、%1 枚の写真の変更内容は失われます。</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>分割表示</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>フィルムプレビュー</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>一括処理がまだ実行中です。停止して Tintreel を終了しますか？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>すべてのフィルム</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>暖色ポートレート</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>ビビッド リバーサル</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>クラシック白黒</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>セピア プリント</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>ソフト クロスプロセス</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>この写真の仕上がりをプリセットとして保存</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>書き出し…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>読み込み…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>組み込みプリセット</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>次のプリセットファイルは読み込めなかったため、スキップしました: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>プリセット名:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>プリセット名は 1～80 文字で指定してください。</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>「%1」は組み込みプリセットの名前です。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>「%1」という名前のプリセットはすでに存在します。仕上がりを置き換えますか？</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>プリセットを変更できませんでした: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>プリセット名を変更</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>プリセット「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>プリセットを書き出す</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>プリセットを読み込む</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel プリセット (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>プリセットを書き出せませんでした: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>プリセットを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>%1 を保存しています…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>写真のメタデータ（カメラ、日付、場所、キーワード）を保持する</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>画質:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>仕上がり:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>写真:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>各ファイル名に追加:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>表示中の写真の仕上がり</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>フィルムストリップのすべての写真（%1 枚）</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>選択した写真（%1 枚）</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>一括処理の保存先フォルダー</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: 書き出すファイルが元の写真のいずれかを上書きしてしまいます</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: 書き出すファイル %2 が別の写真のファイルを上書きしてしまいます</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>書き出すファイルのうち %1 個が既に存在します:
%2
上書きしますか？それともこれらの写真をスキップしますか？</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>すべて上書き</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>フォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>%1 を処理しています…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: 書き出しましたが、%2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%2 枚中 %1 枚の写真を書き出しました。</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>ファイルが既に存在するため、%1 枚をスキップしました。</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>キャンセルしました: %1 枚の写真が未処理です。</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>処理中の写真が終わり次第停止します…</translation>
    </message>
</context>
</TS>
