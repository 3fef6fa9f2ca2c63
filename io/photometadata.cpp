#include "photometadata.h"

#include "librarymessages.h"
#include "pngrawprofile.h"

#include <QFile>
#include <QMutex>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iterator>
#include <mutex>

// exiv2 0.27's interface hands out std::auto_ptr, which C++17 deprecates; this file is where
// it is taken.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>

struct PhotoMetadata::Blocks
{
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    // A JPEG's, PNG's or WebP's maker notes are written again by exiv2 wherever they go; those
    // of a TIFF-structured or RAW file hold offsets into it.
    bool makerNotesMovable = false;
};

namespace {

// No real photo carries an XMP packet near this size; a larger one is a fault or an attack.
constexpr std::size_t MAX_XMP_BYTES = 16u << 20;

// Tags of the main image directory that describe how the old file stored its pixels or point
// at parts of it: strips, tiles, sample layout, an embedded preview, a colour description of
// the old encoding, and blocks (XMP, IPTC, Photoshop resources, the ICC profile) that travel
// separately.
constexpr std::uint16_t IMAGE_LAYOUT_TAGS[] = {
    0x00fe, 0x00ff, 0x0100, 0x0101, 0x0102, 0x0103, 0x0106, 0x0107, 0x010a, 0x0111,
    0x0115, 0x0116, 0x0117, 0x011c, 0x012d, 0x013d, 0x013e, 0x013f, 0x0140, 0x0142,
    0x0143, 0x0144, 0x0145, 0x014a, 0x0152, 0x0153, 0x0201, 0x0202, 0x0211, 0x0212,
    0x0213, 0x0214, 0x02bc, 0x828d, 0x828e, 0x83bb, 0x8649, 0x8773,
};

// The range of the DNG tags: sensor calibration, linearisation, crop of the raw data, private
// data that points into the file. A few of them name the camera and lens and are kept.
constexpr std::uint16_t DNG_TAGS_FIRST = 0xc612;
constexpr std::uint16_t DNG_TAGS_LAST = 0xcdff;
constexpr std::uint16_t DNG_CAMERA_TAGS[] = {
    0xc614, // UniqueCameraModel
    0xc615, // LocalizedCameraModel
    0xc62f, // CameraSerialNumber
    0xc630, // LensInfo
    0xc68b, // OriginalRawFileName
};

constexpr std::uint16_t COMPRESSED_BITS_PER_PIXEL = 0x9102;
constexpr std::uint16_t MAKER_NOTE = 0x927c;

// The XMP properties that describe the old file rather than the photo.
const char *const XMP_LAYOUT_KEYS[] = {
    "Xmp.tiff.ImageWidth",
    "Xmp.tiff.ImageLength",
    "Xmp.tiff.BitsPerSample",
    "Xmp.tiff.Compression",
    "Xmp.tiff.PhotometricInterpretation",
    "Xmp.tiff.SamplesPerPixel",
    "Xmp.tiff.PlanarConfiguration",
    "Xmp.tiff.YCbCrSubSampling",
    "Xmp.tiff.YCbCrPositioning",
    "Xmp.photoshop.ICCProfile",
    "Xmp.exif.ColorSpace",
    "Xmp.dc.format",
};

template <std::size_t N>
bool listed(const std::uint16_t (&tags)[N], std::uint16_t tag)
{
    return std::find(std::begin(tags), std::end(tags), tag) != std::end(tags);
}

void exivLock(void *mutex, bool lock)
{
    if (lock)
        static_cast<QMutex *>(mutex)->lock();
    else
        static_cast<QMutex *>(mutex)->unlock();
}

// exiv2's prefixes of the namespaces photos use.
const char *const XMP_PREFIXES[] = {
    "xmp",          "xmpRights", "xmpMM",          "xmpBJ",  "xmpTPg",
    "xmpDM",        "xmpG",      "xmpGImg",        "dc",     "photoshop",
    "crs",          "tiff",      "exif",           "exifEX", "aux",
    "Iptc4xmpCore", "iptcExt",   "plus",           "mwg-rs", "mwg-kw",
    "lr",           "digiKam",   "MicrosoftPhoto", "stDim",  "stEvt",
    "stRef",        "stVer",     "stJob",          "stArea", "pdf",
};

// The XMP toolkit writes a namespace with the prefix it met first in the process: a photo whose
// packet says "xap" for the basic namespace would make every later export say so too, and the
// bytes of an export would depend on which photos were read before it. Registered first, the
// standard prefixes hold.
void registerStandardPrefixes()
{
    for (const char *prefix : XMP_PREFIXES) {
        try {
            Exiv2::XmpProperties::registerNs(Exiv2::XmpProperties::ns(prefix), prefix);
        } catch (const std::exception &) {
            // A prefix this exiv2 does not know is simply not pinned.
        }
    }
}

// The XMP toolkit must be started once, before threads use it, and told how to lock.
void prepareExiv2()
{
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        routeLibraryMessages();
        static QMutex xmpMutex;
        Exiv2::XmpParser::initialize(exivLock, &xmpMutex);
        registerStandardPrefixes();
        Exiv2::enableBMFF(true);
    });
}

QString exivReason(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what()).trimmed();
}

int orientationOf(const Exiv2::ExifData &exif)
{
    const auto found = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    if (found == exif.end() || found->count() == 0)
        return 1;
    const long value = found->toLong();
    return value >= 1 && value <= 8 ? int(value) : 1;
}

bool isMakerNoteGroup(const std::string &group)
{
    return group == "MakerNote" || Exiv2::ExifTags::isMakerGroup(group);
}

bool keptGroup(const std::string &group, bool makerNotesMovable)
{
    if (group == "Image" || group == "Photo" || group == "GPSInfo" || group == "Iop")
        return true;
    return makerNotesMovable && isMakerNoteGroup(group);
}

bool names(const std::string &name, const char *part)
{
    return name.find(part) != std::string::npos;
}

// A maker note may carry the camera's own preview of the unprocessed picture, or point to one
// (exiv2's NikonPreview group and Nikon3.Preview, Olympus' ThumbnailImage, Pentax' and Sony's
// PreviewImage tags): it goes with the other thumbnails, or a viewer would show the old picture
// for the new one.
bool isMakerNotePreview(const std::string &group, const std::string &tagName)
{
    return names(group, "Preview") || names(group, "Thumbnail") || names(tagName, "Preview")
        || names(tagName, "Thumbnail");
}

bool describesOldFile(const Exiv2::Exifdatum &datum, bool makerNotesMovable)
{
    const std::string group = datum.groupName();
    if (!keptGroup(group, makerNotesMovable))
        return true;
    if (isMakerNoteGroup(group) && isMakerNotePreview(group, datum.tagName()))
        return true;
    const std::uint16_t tag = datum.tag();
    if (group == "Image") {
        if (listed(IMAGE_LAYOUT_TAGS, tag))
            return true;
        return tag >= DNG_TAGS_FIRST && tag <= DNG_TAGS_LAST && !listed(DNG_CAMERA_TAGS, tag);
    }
    if (group == "Photo")
        return tag == COMPRESSED_BITS_PER_PIXEL || (tag == MAKER_NOTE && !makerNotesMovable);
    return false;
}

Exiv2::ExifData exifForExport(const PhotoMetadata::Blocks &blocks, const QSize &size)
{
    Exiv2::ExifData exif;
    for (const Exiv2::Exifdatum &datum : blocks.exif) {
        if (!describesOldFile(datum, blocks.makerNotesMovable))
            exif.add(datum);
    }
    exif["Exif.Image.Orientation"] = std::uint16_t(1);
    exif["Exif.Image.Software"] = softwareName().toStdString();
    exif["Exif.Photo.PixelXDimension"] = std::uint32_t(size.width());
    exif["Exif.Photo.PixelYDimension"] = std::uint32_t(size.height());
    exif["Exif.Photo.ColorSpace"] = std::uint16_t(1); // sRGB
    const auto interoperability = exif.findKey(Exiv2::ExifKey("Exif.Iop.InteroperabilityIndex"));
    if (interoperability != exif.end())
        interoperability->setValue("R98"); // the sRGB rule set
    return exif;
}

bool isThumbnail(const Exiv2::Xmpdatum &datum)
{
    return datum.key().rfind("Xmp.xmp.Thumbnails", 0) == 0;
}

Exiv2::XmpData xmpForExport(const PhotoMetadata::Blocks &blocks, const QSize &size)
{
    Exiv2::XmpData xmp;
    for (const Exiv2::Xmpdatum &datum : blocks.xmp) {
        const std::string key = datum.key();
        const bool layout = std::find(std::begin(XMP_LAYOUT_KEYS), std::end(XMP_LAYOUT_KEYS), key)
            != std::end(XMP_LAYOUT_KEYS);
        if (!layout && !isThumbnail(datum))
            xmp.add(datum);
    }
    if (xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")) != xmp.end())
        xmp["Xmp.tiff.Orientation"] = "1";
    if (xmp.findKey(Exiv2::XmpKey("Xmp.exif.PixelXDimension")) != xmp.end()) {
        xmp["Xmp.exif.PixelXDimension"] = std::to_string(size.width());
        xmp["Xmp.exif.PixelYDimension"] = std::to_string(size.height());
    }
    return xmp;
}

bool movableMakerNotes(int imageType)
{
    return imageType == Exiv2::ImageType::jpeg || imageType == Exiv2::ImageType::png
        || imageType == Exiv2::ImageType::webp;
}

// What exiv2 said at error level: an entry or a directory of the block was dropped or cut. A
// pointer of 0 is TIFF's way of saying there is no directory, which cameras write: nothing is
// lost there.
QString firstError(const QStringList &said)
{
    for (const QString &line : said) {
        if (line.startsWith(QLatin1String(EXIV2_ERROR_PREFIX))
            && !line.contains(QLatin1String("pointer 0 is out of bounds")))
            return line.mid(int(std::strlen(EXIV2_ERROR_PREFIX)));
    }
    return QString();
}

// A PNG's Exif block that exiv2 dropped whole ("Failed to decode Exif metadata", or an exception
// over damaged hexadecimal), read tag by tag as far as it goes. The problem is kept only when
// nothing could be read back, or exiv2 gave up on the file.
Exiv2::ExifData exifAsFarAsItGoes(const QString &path, const QStringList &said, QString *problem)
{
    Exiv2::ExifData exif;
    const QByteArray bytes = exifOfPngRawProfile(path);
    if (!bytes.isEmpty()) {
        try {
            Exiv2::ExifParser::decode(exif,
                                      reinterpret_cast<const Exiv2::byte *>(bytes.constData()),
                                      uint32_t(bytes.size()));
        } catch (const std::exception &) {
            exif.clear();
        }
    }
    if (exif.empty() && problem->isEmpty()) {
        for (const QString &line : said) {
            if (line.contains(QLatin1String("Failed to decode Exif")))
                *problem = line.mid(line.indexOf(QLatin1String(": ")) + 2);
        }
    }
    return exif;
}

QByteArray profileOf(Exiv2::Image &image)
{
    if (!image.iccProfileDefined())
        return QByteArray();
    const Exiv2::DataBuf *bytes = image.iccProfile();
    return QByteArray(reinterpret_cast<const char *>(bytes->pData_), int(bytes->size_));
}

} // namespace

PhotoMetadata::PhotoMetadata() = default;

PhotoMetadata PhotoMetadata::read(const QString &path)
{
    PhotoMetadata metadata;
    try {
        prepareExiv2();
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            std::string(QFile::encodeName(path).constData()), false);
        const PictureReadingScope reading;
        try {
            image->readMetadata();
        } catch (const Exiv2::AnyError &error) {
            // What exiv2 gave up on may still hold a readable Exif block.
            metadata.readProblem = exivReason(error);
        }
        auto blocks = std::make_shared<Blocks>();
        blocks->exif = image->exifData();
        if (blocks->exif.empty() && image->imageType() == Exiv2::ImageType::png)
            blocks->exif = exifAsFarAsItGoes(path, reading.warnings(), &metadata.readProblem);
        if (metadata.readProblem.isEmpty())
            metadata.readProblem = firstError(reading.warnings());
        blocks->iptc = image->iptcData();
        if (image->xmpPacket().size() <= MAX_XMP_BYTES)
            blocks->xmp = image->xmpData();
        else
            metadata.readProblem = QStringLiteral("an XMP packet of %1 MB was skipped")
                                       .arg(image->xmpPacket().size() >> 20);
        blocks->makerNotesMovable = movableMakerNotes(image->imageType());
        metadata.exifOrientation = orientationOf(blocks->exif);
        metadata.profile = profileOf(*image);
        metadata.blocks = std::move(blocks);
    } catch (const Exiv2::AnyError &error) {
        // A type exiv2 does not know (BMP, say) carries nothing it could read: not a problem.
        if (error.code() != Exiv2::kerFileContainsUnknownImageType)
            metadata.readProblem = exivReason(error);
    } catch (const std::exception &error) {
        metadata.readProblem = exivReason(error);
    } catch (...) {
        metadata.readProblem = QStringLiteral("unexpected failure");
    }
    return metadata;
}

bool PhotoMetadata::isEmpty() const
{
    return !blocks || (blocks->exif.empty() && blocks->iptc.empty() && blocks->xmp.empty());
}

QString PhotoMetadata::writeInto(QByteArray *encoded, const QSize &size) const
{
    if (isEmpty())
        return QString();
    try {
        prepareExiv2();
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte *>(encoded->constData()), long(encoded->size()));
        // Keeps what the encoder wrote, its colour profile among it.
        image->readMetadata();
        image->setExifData(exifForExport(*blocks, size));
        image->setIptcData(blocks->iptc);
        image->setXmpData(xmpForExport(*blocks, size));
        image->writeMetadata();
        Exiv2::BasicIo &io = image->io();
        const long written = io.size();
        if (io.open() != 0 || written <= 0)
            return QStringLiteral("the metadata could not be written");
        const QByteArray bytes(reinterpret_cast<const char *>(io.mmap()), int(written));
        io.munmap();
        io.close();
        *encoded = bytes;
        return QString();
    } catch (const std::exception &error) {
        return exivReason(error);
    } catch (...) {
        return QStringLiteral("unexpected failure");
    }
}

QString softwareName()
{
    return QStringLiteral("Tintreel " TINTREEL_VERSION);
}
