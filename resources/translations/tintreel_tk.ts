<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>IQAdjustingFrame</name>
    <message>
        <source>IDS_SAVE</source>
        <translation>Farklı Kaydet</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Ö/S</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but not all of the photo&apos;s metadata was kept: %2</source>
        <translation>%1 kaydedildi, ancak fotoğrafın tüm meta verileri korunamadı: %2</translation>
    </message>
    <message>
        <source>IDS_CANNOT_READ</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>IDS_SPLIT</source>
        <translation>Bölünmüş</translation>
    </message>
    <message>
        <source>IDS_LABEL_BEFORE</source>
        <translation>Önce</translation>
    </message>
    <message>
        <source>IDS_LABEL_AFTER</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>IDS_PHOTO_DAMAGED</source>
        <translation>%1 hasarlı (%2): okunabildiği kadarıyla gösteriliyor.</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_TITLE</source>
        <translation>Hasarlı fotoğraf</translation>
    </message>
    <message>
        <source>IDS_SAVE_DAMAGED_QUESTION</source>
        <translation>%1 hasarlı: resmin bir kısmı okunamadı ve dolduruldu. Yine de kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>IQFilmProcessingFrame</name>
    <message>
        <source>IDS_COLOR_RENDITION_PROFILE</source>
        <translation>Renk Aktarım Profili</translation>
    </message>
    <message>
        <source>IDS_COLOR_MODES</source>
        <translation>Renk Modları</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>IDS_SPECIAL</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>IDS_FILMGRAIN</source>
        <translation>Film Greni</translation>
    </message>
    <message>
        <source>IDS_INTENSITY</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>IDS_SIZE</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>IDS_ORIGINAL</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>IDS_COLOR_POSITIVE_FILM</source>
        <translation>Renkli Pozitif Film</translation>
    </message>
    <message>
        <source>IDS_COLOR_NEGETIVE_FILM</source>
        <translation>Renkli Negatif Film</translation>
    </message>
    <message>
        <source>IDS_BLACK_AND_WHITE_FILM</source>
        <translation>Siyah Beyaz Film</translation>
    </message>
    <message>
        <source>IDS_CROSS_PROCESSD_FILM</source>
        <translation>Çapraz Banyolu Film</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_HIGH</source>
        <translation>Yüksek Kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_HIGH</source>
        <translation>Orta-Yüksek Kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_MEDIUM_LOW</source>
        <translation>Orta-Düşük Kontrast</translation>
    </message>
    <message>
        <source>IDS_CONTRAST_LOW</source>
        <translation>Düşük Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION_HIGH</source>
        <translation>Yüksek Doygunluk</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_HIGH</source>
        <translation>Orta-Yüksek Doygunluk</translation>
    </message>
    <message>
        <source>IDS_SATURATION_MEDIUM_LOW</source>
        <translation>Orta-Düşük Doygunluk</translation>
    </message>
    <message>
        <source>IDS_SATURATION_LOW</source>
        <translation>Düşük Doygunluk</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_1</source>
        <translation>Siyah Beyaz</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_2</source>
        <translation>Tonlama - Demir Sülfat</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_3</source>
        <translation>Tonlama - Altın</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_4</source>
        <translation>Tonlama - Selenyum</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_5</source>
        <translation>Tonlama - Sepya Terra</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_6</source>
        <translation>Tonlama - Sepya Altın</translation>
    </message>
    <message>
        <source>IDS_SPECIAL_7</source>
        <translation>Tonlama - Sepya</translation>
    </message>
    <message>
        <source>IDS_GRAIN_1</source>
        <translation>Gren Yok</translation>
    </message>
    <message>
        <source>IDS_GRAIN_2</source>
        <translation>Geçerli Renk Profili</translation>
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
        <translation>Etki gücü</translation>
    </message>
    <message>
        <source>IDS_FILM_FORMAT</source>
        <translation>Film formatı</translation>
    </message>
    <message>
        <source>IDS_FORMAT_AUTOMATIC</source>
        <translation>Otomatik</translation>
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
        <translation>4×5 inç</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Veya</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Fotoğraflarınızı buraya sürükleyin</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Gerçek Boyut</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Pencereye Sığdır</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>IDS_BEFORE_AFTER</source>
        <translation>Önce / Sonra</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Kullanıcı Kılavuzu</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ürünle İlgili Sık Sorulan Sorular</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Müşteri Hizmetleriyle İletişime Geçin</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>IDS_BATCH</source>
        <translation>Toplu İşlem...</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Değişikliklerinizi kaydetmezseniz kaybolacaktır.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>IDS_UNDO</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>IDS_REDO</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT_MANY</source>
        <translation>%1 fotoğraftaki değişikliklerinizi kaydetmezseniz kaybolacaktır.</translation>
    </message>
    <message>
        <source>IDS_SPLIT_VIEW</source>
        <translation>Bölünmüş görünüm</translation>
    </message>
    <message>
        <source>IDS_LOOKS_BROWSER</source>
        <translation>Film önizlemeleri</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOP_QUESTION</source>
        <translation>Bir toplu işlem hâlâ çalışıyor. Durdurulup Tintreel kapatılsın mı?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Dosya Aç</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosya Kaydet</translation>
    </message>
</context>
<context>
    <name>IQLooksBrowser</name>
    <message>
        <source>IDS_ALL_FILMS</source>
        <translation>Tüm filmler</translation>
    </message>
</context>
<context>
    <name>IQPresetsBox</name>
    <message>
        <source>IDS_PRESETS</source>
        <translation>Hazır Ayarlar</translation>
    </message>
    <message>
        <source>IDS_PRESET_WARM_PORTRAIT</source>
        <translation>Sıcak Portre</translation>
    </message>
    <message>
        <source>IDS_PRESET_PUNCHY_SLIDE</source>
        <translation>Canlı Slayt</translation>
    </message>
    <message>
        <source>IDS_PRESET_CLASSIC_BW</source>
        <translation>Klasik Siyah Beyaz</translation>
    </message>
    <message>
        <source>IDS_PRESET_SEPIA_PRINT</source>
        <translation>Sepya Baskı</translation>
    </message>
    <message>
        <source>IDS_PRESET_GENTLE_CROSS</source>
        <translation>Yumuşak Çapraz Banyo</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TIP</source>
        <translation>Bu fotoğrafın görünümünü hazır ayar olarak kaydedin</translation>
    </message>
    <message>
        <source>IDS_PRESET_ACTIONS</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET</source>
        <translation>Yeniden Adlandır…</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET</source>
        <translation>Dışa Aktar…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET</source>
        <translation>İçe Aktar…</translation>
    </message>
    <message>
        <source>IDS_BUILT_IN_PRESET</source>
        <translation>Yerleşik hazır ayar</translation>
    </message>
    <message>
        <source>IDS_PRESETS_SKIPPED</source>
        <translation>Okunamadığı için atlanan hazır ayar dosyaları: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_PROMPT</source>
        <translation>Hazır ayarın adı:</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_INVALID</source>
        <translation>Hazır ayar adı 1 ile 80 karakter arasında olmalıdır.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PRESET_TITLE</source>
        <translation>Hazır Ayarı Kaydet</translation>
    </message>
    <message>
        <source>IDS_PRESET_NAME_BUILT_IN</source>
        <translation>"%1" yerleşik bir hazır ayarın adıdır. Lütfen başka bir ad seçin.</translation>
    </message>
    <message>
        <source>IDS_PRESET_REPLACE</source>
        <translation>"%1" adlı bir hazır ayar zaten var. Görünümü değiştirilsin mi?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_KEPT</source>
        <translation>Hazır ayar değiştirilemedi: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME_PRESET_TITLE</source>
        <translation>Hazır Ayarı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>IDS_DELETE_PRESET_QUESTION</source>
        <translation>"%1" hazır ayarı silinsin mi?</translation>
    </message>
    <message>
        <source>IDS_EXPORT_PRESET_TITLE</source>
        <translation>Hazır Ayarı Dışa Aktar</translation>
    </message>
    <message>
        <source>IDS_IMPORT_PRESET_TITLE</source>
        <translation>Hazır Ayarı İçe Aktar</translation>
    </message>
    <message>
        <source>IDS_PRESET_FILTER</source>
        <translation>Tintreel hazır ayarları (*.json)</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_EXPORTED</source>
        <translation>Hazır ayar dışa aktarılamadı: %1</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_IMPORTED</source>
        <translation>Hazır ayar içe aktarılamadı: %1</translation>
    </message>
</context>
<context>
    <name>IQSaveQueue</name>
    <message>
        <source>IDS_SAVING</source>
        <translation>%1 kaydediliyor…</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>IDS_BATCH_TITLE</source>
        <translation>Toplu İşlem</translation>
    </message>
    <message>
        <source>IDS_BATCH_CHOOSE_FOLDER</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>IDS_BATCH_KEEP_METADATA</source>
        <translation>Fotoğrafların meta verilerini koru (fotoğraf makinesi, tarih, yer, anahtar sözcükler)</translation>
    </message>
    <message>
        <source>IDS_BATCH_START</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>IDS_BATCH_CLOSE</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>IDS_BATCH_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_BATCH_QUALITY</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK</source>
        <translation>Görünüm:</translation>
    </message>
    <message>
        <source>IDS_BATCH_PHOTOS</source>
        <translation>Fotoğraflar:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>IDS_BATCH_FORMAT</source>
        <translation>Biçim:</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUFFIX</source>
        <translation>Her dosya adına eklenecek:</translation>
    </message>
    <message>
        <source>IDS_BATCH_LOOK_ON_SHOW</source>
        <translation>Gösterilen fotoğrafın görünümü</translation>
    </message>
    <message>
        <source>IDS_BATCH_ALL_PHOTOS</source>
        <translation>Film şeridindeki tüm fotoğraflar (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_SELECTED_PHOTOS</source>
        <translation>Seçili fotoğraflar (%1)</translation>
    </message>
    <message>
        <source>IDS_BATCH_EXAMPLE</source>
        <translation>Örnek: %1</translation>
    </message>
    <message>
        <source>IDS_BATCH_FOLDER_TITLE</source>
        <translation>Toplu İşlem Klasörü</translation>
    </message>
    <message>
        <source>IDS_BATCH_WOULD_OVERWRITE_PHOTO</source>
        <translation>%1: dosyası fotoğraflardan birinin üzerine yazacaktı</translation>
    </message>
    <message>
        <source>IDS_BATCH_SAME_OUTPUT</source>
        <translation>%1: %2 dosyası başka bir fotoğrafın dosyasının üzerine yazacaktı</translation>
    </message>
    <message>
        <source>IDS_BATCH_FILES_EXIST</source>
        <translation>Yazılacak dosyalardan %1 tanesi zaten var:
%2
Üzerlerine yazılsın mı, yoksa bu fotoğraflar atlansın mı?</translation>
    </message>
    <message>
        <source>IDS_BATCH_OVERWRITE_ALL</source>
        <translation>Tümünün Üzerine Yaz</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIP_EXISTING</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>IDS_BATCH_NO_FOLDER</source>
        <translation>"%1" klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>IDS_BATCH_WRITING</source>
        <translation>%1 işleniyor…</translation>
    </message>
    <message>
        <source>IDS_BATCH_WARNING</source>
        <translation>%1: yazıldı, ancak %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_FAILED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_BATCH_SUMMARY</source>
        <translation>%2 fotoğraftan %1 tanesi yazıldı.</translation>
    </message>
    <message>
        <source>IDS_BATCH_SKIPPED</source>
        <translation>Dosyaları zaten var olduğu için %1 fotoğraf atlandı.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPED</source>
        <translation>İptal edildi: %1 fotoğraf işlenmedi.</translation>
    </message>
    <message>
        <source>IDS_BATCH_STOPPING</source>
        <translation>İşlenmekte olan fotoğraflar bitince durdurulacak…</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot read: the JPEG has more than %1 scans</source>
        <translation>okunamıyor: JPEG %1 taramadan fazlasını içeriyor</translation>
    </message>
    <message>
        <source>cannot read: the PNG ends inside its image data</source>
        <translation>okunamıyor: PNG, görüntü verilerinin ortasında bitiyor</translation>
    </message>
    <message>
        <source>cannot read: a PNG chunk is longer than the file</source>
        <translation>okunamıyor: bir PNG parçası dosyadan daha uzun</translation>
    </message>
    <message>
        <source>cannot read: the PNG&apos;s %1 chunk is damaged (its checksum does not match)</source>
        <translation>okunamıyor: PNG&apos;nin %1 parçası hasarlı (sağlama toplamı tutmuyor)</translation>
    </message>
    <message>
        <source>cannot read: a TIFF tile or strip is larger than %1 MB</source>
        <translation>okunamıyor: bir TIFF döşemesi veya şeridi %1 MB sınırını aşıyor</translation>
    </message>
    <message>
        <source>cannot read: the TIFF structure is damaged (%1)</source>
        <translation>okunamıyor: TIFF yapısı hasarlı (%1)</translation>
    </message>
    <message>
        <source>cannot read: unexpected failure</source>
        <translation>okunamıyor: beklenmeyen hata</translation>
    </message>
    <message>
        <source>a folder, not a picture</source>
        <translation>bir klasör, resim değil</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>dosya bulunamadı</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>not a picture, or of a type that cannot be read</source>
        <translation>resim değil veya okunamayan bir türde</translation>
    </message>
    <message>
        <source>not a CMYK JPEG</source>
        <translation>CMYK JPEG değil</translation>
    </message>
    <message>
        <source>no picture directory</source>
        <translation>resim dizini yok</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>resim için yeterli bellek yok</translation>
    </message>
    <message>
        <source>not enough memory to start reading it</source>
        <translation>okumaya başlamak için yeterli bellek yok</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels a picture may have</source>
        <translation>%1 × %2 piksel, bir resmin sahip olabileceği %3 megapikselden fazla</translation>
    </message>
    <message>
        <source>the file is larger than the %1 GiB a RAW file may have</source>
        <translation>dosya, bir RAW dosyası için izin verilen %1 GiB sınırını aşıyor</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>beklenmeyen hata</translation>
    </message>
    <message>
        <source>LibRaw stopped on this file: %1</source>
        <translation>LibRaw bu dosyada durdu: %1</translation>
    </message>
    <message>
        <source>LibRaw cannot develop this RAW file: %1</source>
        <translation>LibRaw bu RAW dosyasını işleyemiyor: %1</translation>
    </message>
    <message>
        <source>LibRaw&apos;s helper process cannot start: %1</source>
        <translation>LibRaw&apos;ın yardımcı süreci başlatılamıyor: %1</translation>
    </message>
    <message>
        <source>it took more than %1 s of processor time</source>
        <translation>yardımcı süreç %1 saniyeden fazla işlemci zamanı kullandı</translation>
    </message>
    <message>
        <source>it made a system call its sandbox forbids</source>
        <translation>yardımcı süreç, korumalı alanının yasakladığı bir sistem çağrısı yaptı</translation>
    </message>
    <message>
        <source>its helper process ended with status %1</source>
        <translation>yardımcı süreç %1 durumuyla sona erdi</translation>
    </message>
    <message>
        <source>its helper process gave an unreadable answer or was killed</source>
        <translation>yardımcı süreç okunamayan bir yanıt verdi veya zorla sonlandırıldı</translation>
    </message>
    <message>
        <source>its helper process got a request it cannot read</source>
        <translation>yardımcı süreç okuyamadığı bir istek aldı</translation>
    </message>
    <message>
        <source>its helper process handed back no complete picture</source>
        <translation>yardımcı süreç eksiksiz bir resim döndürmedi</translation>
    </message>
    <message>
        <source>its opcode list announces more opcodes than the file holds</source>
        <translation>dosyanın opcode listesi, dosyada bulunandan daha fazla opcode bildiriyor</translation>
    </message>
    <message>
        <source>not a RAW file, or too short to be one</source>
        <translation>RAW dosyası değil veya RAW dosyası olamayacak kadar kısa</translation>
    </message>
    <message>
        <source>the embedded preview cannot be decoded</source>
        <translation>gömülü önizlemenin kodu çözülemiyor</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>dosya okunamıyor</translation>
    </message>
    <message>
        <source>the file ends before its sensor data</source>
        <translation>dosya, sensör verilerinden önce bitiyor</translation>
    </message>
    <message>
        <source>the file holds no sensor data</source>
        <translation>dosyada sensör verisi yok</translation>
    </message>
    <message>
        <source>the sensor data ends early</source>
        <translation>sensör verileri erken bitiyor</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>resim boyutu yok</translation>
    </message>
    <message>
        <source>data corrupted at %1</source>
        <translation>%1 konumunda veriler bozuk</translation>
    </message>
    <message>
        <source>not enough memory for the PNG encoder</source>
        <translation>PNG kodlayıcı için yeterli bellek yok</translation>
    </message>
    <message>
        <source>the colour profile could not be embedded</source>
        <translation>renk profili gömülemedi</translation>
    </message>
    <message>
        <source>the metadata could not be written</source>
        <translation>meta veriler yazılamadı</translation>
    </message>
    <message>
        <source>an XMP packet of %1 MB was skipped</source>
        <translation>%1 MB boyutunda bir XMP paketi atlandı</translation>
    </message>
    <message>
        <source>the output would overwrite the input</source>
        <translation>çıktı dosyası girdi dosyasının üzerine yazacaktı</translation>
    </message>
    <message>
        <source>not enough memory to apply the film look</source>
        <translation>film görünümünü uygulamak için yeterli bellek yok</translation>
    </message>
    <message>
        <source>the film engine refused the picture (code %1)</source>
        <translation>film motoru resmi reddetti (kod %1)</translation>
    </message>
    <message>
        <source>not all of the photo&apos;s metadata was kept: %1</source>
        <translation>fotoğrafın tüm meta verileri korunamadı: %1</translation>
    </message>
    <message>
        <source>a preset&apos;s name has 1 to 80 characters</source>
        <translation>hazır ayar adı 1 ile 80 karakter arasında olmalıdır</translation>
    </message>
    <message>
        <source>another preset is named &quot;%1&quot;</source>
        <translation>&quot;%1&quot; adlı başka bir hazır ayar zaten var</translation>
    </message>
    <message>
        <source>no preset of your own is named &quot;%1&quot;</source>
        <translation>kendi hazır ayarlarınız arasında &quot;%1&quot; adlı bir ayar yok</translation>
    </message>
    <message>
        <source>no preset is named &quot;%1&quot;</source>
        <translation>&quot;%1&quot; adlı bir hazır ayar yok</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a built-in preset</source>
        <translation>&quot;%1&quot; yerleşik bir hazır ayardır</translation>
    </message>
    <message>
        <source>larger than a preset can be (%1 bytes)</source>
        <translation>bir hazır ayarın olabileceğinden büyük (%1 bayt)</translation>
    </message>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>JSON metni değil (bayt %2: %1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON nesnesi değil</translation>
    </message>
    <message>
        <source>not a Tintreel look preset (no &quot;%1&quot; version)</source>
        <translation>Tintreel görünüm hazır ayarı değil (&quot;%1&quot; alanı yok)</translation>
    </message>
    <message>
        <source>made by a newer Tintreel (preset version %1; this one reads up to %2)</source>
        <translation>daha yeni bir Tintreel sürümüyle oluşturulmuş (hazır ayar sürümü %1; bu sürüm en fazla %2 sürümünü okuyabilir)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name of 1 to %2 characters</source>
        <translation>&quot;%1&quot;, 1 ile %2 karakter arasında bir ad değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; değeri %2 olmalıdır</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 ile %2 arasında bir tam sayı</translation>
    </message>
    <message>
        <source>the name of one of the 28 films, or none</source>
        <translation>28 filmden birinin adı veya &quot;none&quot;</translation>
    </message>
    <message>
        <source>film, none or a grain from 1 to %1</source>
        <translation>&quot;film&quot;, &quot;none&quot; veya 1 ile %1 arasında bir gren</translation>
    </message>
    <message>
        <source>picture or a number from %1 to %2</source>
        <translation>&quot;picture&quot; veya %1 ile %2 arasında bir sayı</translation>
    </message>
    <message>
        <source>none, 35mm, 6x6 or 4x5</source>
        <translation>&quot;none&quot;, &quot;35mm&quot;, &quot;6x6&quot; veya &quot;4x5&quot;</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>okunamıyor: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>yazılamıyor: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>hasarlı: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
