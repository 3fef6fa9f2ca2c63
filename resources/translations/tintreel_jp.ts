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
        <translation>処理前 / 処理後</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>ユーザーガイド</translation>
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
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>読み込めません: JPEG のスキャン数が %1 を超えています</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>読み込めません: PNG が画像データの途中で終わっています</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>読み込めません: PNG のチャンクがファイルより長くなっています</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>読み込めません: PNG の %1 チャンクが破損しています（チェックサムが一致しません）</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>読み込めません: TIFF のタイルまたはストリップが %1 MB を超えています</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>読み込めません: TIFF の構造が破損しています（%1）</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>読み込めません: 予期しないエラーが発生しました</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>画像ではなくフォルダーです</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>画像ではないか、読み込めない種類のファイルです</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>CMYK の JPEG ではありません</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>画像ディレクトリがありません</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>画像に必要なメモリが足りません</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>読み込みを開始するためのメモリが足りません</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 ピクセルは、画像の上限である %3 メガピクセルを超えています</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>ファイルが RAW ファイルの上限である %1 GiB を超えています</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>予期しないエラーが発生しました</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw がこのファイルの処理中に停止しました: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw はこの RAW ファイルを現像できません: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>LibRaw のヘルパープロセスを起動できません: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>ヘルパープロセスのプロセッサー時間が %1 秒を超えました</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>ヘルパープロセスが、サンドボックスで禁止されているシステムコールを実行しました</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>ヘルパープロセスがステータス %1 で終了しました</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>ヘルパープロセスの応答を読み取れないか、プロセスが強制終了されました</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>ヘルパープロセスが、読み取れない要求を受け取りました</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>ヘルパープロセスから完全な画像が返されませんでした</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>ファイルのオペコードリストが、ファイル内の実際の数より多くのオペコードを示しています</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>RAW ファイルではないか、RAW ファイルとしては短すぎます</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>埋め込みプレビューをデコードできません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>センサーデータの前でファイルが終わっています</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>ファイルにセンサーデータがありません</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>センサーデータが途中で終わっています</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>画像サイズがありません</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>位置 %1 でデータが破損しています</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>PNG エンコーダーに必要なメモリが足りません</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>カラープロファイルを埋め込めませんでした</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>メタデータを書き込めませんでした</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>%1 MB の XMP パケットをスキップしました</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>出力ファイルが入力ファイルを上書きしてしまいます</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>フィルムの仕上がりを適用するためのメモリが足りません</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>フィルムエンジンが画像を受け付けませんでした（コード %1）</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>写真のメタデータの一部を保持できませんでした: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>プリセット名は 1～80 文字にする必要があります</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>「%1」という名前のプリセットがすでにあります</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>「%1」という名前の自作プリセットはありません</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>「%1」という名前のプリセットはありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>「%1」は組み込みプリセットです</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>プリセットとして大きすぎます（%1 バイト）</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>JSON テキストではありません（%2 バイト目: %1）</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>Tintreel の仕上がりプリセットではありません（「%1」項目がありません）</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>新しいバージョンの Tintreel で作成されています（プリセットのバージョン %1、このバージョンが読めるのは %2 まで）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>「%1」が 1～%2 文字の名前ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>「%1」には %2を指定してください</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1～%2 の整数</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>28 種類のフィルムのいずれかの名前、または「none」</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>「film」、「none」、または 1～%1 の粒子</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>「picture」、または %1～%2 の数値</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>「none」、「35mm」、「6x6」、「4x5」のいずれか</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>破損しています: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
