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
        <translation>Çevrimiçi Yardım</translation>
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
</TS>
