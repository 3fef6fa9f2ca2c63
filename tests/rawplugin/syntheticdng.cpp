/*
 * Assembles a little-endian TIFF-structured DNG in memory. Fields are packed into Field values,
 * grouped in Directory objects, placed by layOut and written out by SyntheticDng::build. layOut
 * first sizes the directories with zero offsets and then rebuilds them with the real ones. The
 * file runs: header, raw directory, optional preview directory, preview data, a pad byte to even,
 * raw samples. rawDataOffset reruns the same layout, so it matches build's bytes.
 */
#include "syntheticdng.h"

#include "rawtestfiles.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// TIFF field type codes; a Field's value must hold exactly count items of its type's size.
enum FieldType : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4, SRational = 10 };

// Byte order mark, the number 42 and the offset of the first directory.
constexpr int TIFF_HEADER_BYTES = 8;
// Tag, type, count, then four bytes holding either the value itself or the offset of its bytes.
constexpr int IFD_ENTRY_BYTES = 12;
constexpr quint16 PHOTOMETRIC_RGB = 2;
constexpr quint16 PHOTOMETRIC_YCBCR = 6;
constexpr quint16 PHOTOMETRIC_CFA = 32803;
constexpr quint16 COMPRESSION_NONE = 1;
constexpr quint16 COMPRESSION_JPEG = 7;
constexpr quint16 ILLUMINANT_D65 = 21;
constexpr quint16 WHITE_LEVEL = 4095;

// Low byte first, matching the "II" byte order build writes.
void put16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8));
}

void put32(QByteArray &bytes, quint32 value)
{
    put16(bytes, quint16(value & 0xffff));
    put16(bytes, quint16(value >> 16));
}

struct Field
{
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value;
};

Field shorts(quint16 tag, std::initializer_list<quint16> values)
{
    Field field { tag, Short, quint32(values.size()), QByteArray() };
    for (quint16 value : values)
        put16(field.value, value);
    return field;
}

Field longs(quint16 tag, std::initializer_list<quint32> values)
{
    Field field { tag, Long, quint32(values.size()), QByteArray() };
    for (quint32 value : values)
        put32(field.value, value);
    return field;
}

Field bytes(quint16 tag, std::initializer_list<quint8> values)
{
    Field field { tag, Byte, quint32(values.size()), QByteArray() };
    for (quint8 value : values)
        field.value.append(char(value));
    return field;
}

Field ascii(quint16 tag, const char *text)
{
    const QByteArray value = QByteArray(text) + '\0';
    // The count includes the terminating NUL: "Synthetic" gives count 10.
    return Field { tag, Ascii, quint32(value.size()), value };
}

// Numerators over a common denominator.
Field srationals(quint16 tag, std::initializer_list<qint32> numerators, qint32 denominator)
{
    // Each rational takes eight bytes, numerator then denominator, so nine values go out of line
    // as 72 bytes.
    Field field { tag, SRational, quint32(numerators.size()), QByteArray() };
    for (qint32 numerator : numerators) {
        put32(field.value, quint32(numerator));
        put32(field.value, quint32(denominator));
    }
    return field;
}

// One image file directory: its fields, then the values too long to sit in their entries.
class Directory
{
public:
    void add(const Field &field) { fields.push_back(field); }

    int size() const
    {
        // Entry count, entry table and next-directory offset, then the out-of-line values: three
        // inline fields give 2 + 36 + 4 = 42 bytes.
        int total = 2 + int(fields.size()) * IFD_ENTRY_BYTES + 4;
        for (const Field &field : fields)
            total += outOfLineBytes(field);
        return total;
    }

    QByteArray serialise(quint32 at, quint32 next) const
    {
        // TIFF wants entries in ascending tag order; sorting a copy makes the order of add calls
        // irrelevant.
        std::vector<Field> sorted = fields;
        std::sort(sorted.begin(), sorted.end(),
                  [](const Field &a, const Field &b) { return a.tag < b.tag; });
        QByteArray entries;
        QByteArray values;
        // The value block starts right after the entry table and the next-directory offset.
        const quint32 valuesAt = at + 2 + quint32(sorted.size()) * IFD_ENTRY_BYTES + 4;
        put16(entries, quint16(sorted.size()));
        for (const Field &field : sorted) {
            put16(entries, field.tag);
            put16(entries, field.type);
            put32(entries, field.count);
            if (outOfLineBytes(field) == 0) {
                // Short values are padded with zeros to four bytes: a single Short takes two bytes
                // plus two zeros.
                entries.append(field.value.leftJustified(4, '\0'));
            } else {
                // Each value is padded to even length, so offsets stay even whenever the directory
                // itself starts on an even offset.
                put32(entries, valuesAt + quint32(values.size()));
                values.append(field.value.leftJustified(outOfLineBytes(field), '\0'));
            }
        }
        put32(entries, next);
        return entries + values;
    }

private:
    // Values of more than four bytes go after the entries, on even offsets.
    static int outOfLineBytes(const Field &field)
    {
        const int size = field.value.size();
        // Five bytes round up to six; 72 bytes stay 72.
        return size <= 4 ? 0 : size + (size & 1);
    }

    std::vector<Field> fields;
};

QByteArray encodedPreview(const SyntheticDng &dng)
{
    // A non-null previewBytes is used as is, even when it is empty.
    if (!dng.previewBytes.isNull())
        return dng.previewBytes;
    if (dng.previewAsJpeg)
        return jpegBytes(dng.preview);
    // Rows are copied at three bytes per pixel so that scanline padding in the QImage does not
    // reach the file.
    const QImage rgb = dng.preview.convertToFormat(QImage::Format_RGB888);
    QByteArray samples;
    for (int y = 0; y < rgb.height(); ++y)
        samples.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    return samples;
}

// A diagonal ramp through the colour filter array, so that development has detail to work on.
QByteArray rawSamples(int width, int height)
{
    QByteArray samples;
    samples.reserve(width * height * 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row and column parity pick the channel: even/even is red, mixed parity green and
            // odd/odd blue, matching the RGGB pattern.
            const int channel = (y & 1) + (x & 1); // 0 red, 1 green, 2 blue
            // Rises from 0 at the top left: for 96 by 64 the bottom-right pixel gets 158 * 4095 /
            // 160 = 4043. Scaling by (channel + 2) / 4 then halves red, takes three quarters of
            // green and keeps blue whole, so no sample exceeds WHITE_LEVEL.
            const int ramp = (x + y) * WHITE_LEVEL / (width + height);
            put16(samples, quint16((ramp * (channel + 2)) / 4));
        }
    }
    return samples;
}

Directory rawDirectory(const SyntheticDng &dng, quint32 rawOffset)
{
    // Two bytes per 16-bit sample.
    const quint32 rawBytes = quint32(dng.width) * quint32(dng.height) * 2;
    Directory ifd;
    ifd.add(longs(254, { 0 })); // NewSubfileType: the main image
    ifd.add(longs(256, { quint32(dng.width) }));
    ifd.add(longs(257, { quint32(dng.height) }));
    ifd.add(shorts(258, { 16 }));
    ifd.add(shorts(259, { COMPRESSION_NONE }));
    ifd.add(shorts(262, { PHOTOMETRIC_CFA }));
    ifd.add(ascii(271, "Tintreel"));
    ifd.add(ascii(272, "Synthetic"));
    // A single strip: its offset, RowsPerStrip equal to the height, and a byte count covering all
    // samples.
    ifd.add(longs(273, { rawOffset }));
    ifd.add(shorts(274, { quint16(dng.orientation) }));
    ifd.add(shorts(277, { 1 }));
    ifd.add(longs(278, { quint32(dng.height) }));
    ifd.add(longs(279, { rawBytes }));
    ifd.add(shorts(33421, { 2, 2 })); // CFARepeatPatternDim
    ifd.add(bytes(33422, { 0, 1, 1, 2 })); // CFAPattern: RGGB
    ifd.add(bytes(50706, { 1, 4, 0, 0 })); // DNGVersion
    ifd.add(ascii(50708, "Tintreel Synthetic"));
    ifd.add(shorts(50717, { WHITE_LEVEL }));
    ifd.add(srationals(50721, { 10000, 0, 0, 0, 10000, 0, 0, 0, 10000 }, 10000)); // ColorMatrix1
    ifd.add(srationals(50728, { 1, 1, 1 }, 1)); // AsShotNeutral
    ifd.add(shorts(50778, { ILLUMINANT_D65 }));
    // ActiveArea is top, left, bottom, right with an exclusive bottom and right, while QRect's
    // bottom() and right() are inclusive: QRect(2, 4, 90, 60) gives 4, 2, 64, 92.
    if (!dng.activeArea.isEmpty()) {
        const QRect area = dng.activeArea;
        ifd.add(longs(50829,
                      { quint32(area.top()), quint32(area.left()), quint32(area.bottom() + 1),
                        quint32(area.right() + 1) }));
    }
    return ifd;
}

Directory previewDirectory(const SyntheticDng &dng, quint32 previewOffset, quint32 previewBytes)
{
    Directory ifd;
    ifd.add(longs(254, { 1 })); // NewSubfileType: reduced-resolution copy
    ifd.add(longs(256, { quint32(dng.preview.width()) }));
    ifd.add(longs(257, { quint32(dng.preview.height()) }));
    ifd.add(shorts(258, { 8, 8, 8 }));
    // A JPEG preview is declared YCbCr; raw RGB samples are declared RGB, three 8-bit samples per
    // pixel.
    ifd.add(shorts(259, { dng.previewAsJpeg ? COMPRESSION_JPEG : COMPRESSION_NONE }));
    ifd.add(shorts(262, { dng.previewAsJpeg ? PHOTOMETRIC_YCBCR : PHOTOMETRIC_RGB }));
    ifd.add(longs(273, { previewOffset }));
    ifd.add(shorts(277, { 3 }));
    ifd.add(longs(278, { quint32(dng.preview.height()) }));
    ifd.add(longs(279, { previewBytes }));
    ifd.add(shorts(284, { 1 })); // PlanarConfiguration: interleaved
    return ifd;
}

struct Layout
{
    Directory raw;
    Directory preview;
    bool withPreviewDirectory = false;
    QByteArray previewData;
    quint32 previewAt = 0;
    quint32 rawAt = 0;
};

// Directory sizes do not depend on the offsets they hold, so a first pass with zero offsets
// places everything: header, raw directory, preview directory, preview data, raw samples.
Layout layOut(const SyntheticDng &dng)
{
    Layout layout;
    // The preview directory follows the preview image alone; previewBytes matters only when an
    // image is set.
    layout.previewData = dng.preview.isNull() ? QByteArray() : encodedPreview(dng);
    layout.withPreviewDirectory = !dng.preview.isNull();
    const quint32 previewBytes = quint32(layout.previewData.size());
    // Offsets are fixed-size four-byte values, so zero offsets give the same sizes as the real
    // ones.
    const int rawSize = rawDirectory(dng, 0).size();
    const int previewSize = layout.withPreviewDirectory
        ? previewDirectory(dng, 0, previewBytes).size()
        : 0;
    // Header, raw directory and preview directory are all of even size, so previewAt is even.
    layout.previewAt = quint32(TIFF_HEADER_BYTES + rawSize + previewSize);
    // Padding an odd preview to even length matches the pad byte build appends, so rawAt is where
    // the samples really land.
    layout.rawAt = layout.previewAt + previewBytes + (previewBytes & 1);
    layout.raw = rawDirectory(dng, layout.rawAt);
    if (layout.withPreviewDirectory)
        layout.preview = previewDirectory(dng, layout.previewAt, previewBytes);
    return layout;
}

} // namespace

QByteArray SyntheticDng::build() const
{
    const Layout layout = layOut(*this);
    const quint32 rawIfdAt = TIFF_HEADER_BYTES;
    // The preview directory follows the raw one directly; a next offset of 0 ends the chain.
    const quint32 previewIfdAt = layout.withPreviewDirectory ? rawIfdAt + quint32(layout.raw.size())
                                                             : 0;

    QByteArray file("II");
    put16(file, 42);
    put32(file, rawIfdAt);
    file += layout.raw.serialise(rawIfdAt, previewIfdAt);
    if (layout.withPreviewDirectory)
        file += layout.preview.serialise(previewIfdAt, 0);
    file += layout.previewData;
    if (file.size() & 1)
        file.append('\0');
    // Without samples the file ends after the preview, while StripByteCounts still announces width
    // * height * 2 bytes.
    if (withRawData)
        file += rawSamples(width, height);
    return file;
}

qint64 SyntheticDng::rawDataOffset() const
{
    // Recomputes the whole layout, preview encoding included.
    return layOut(*this).rawAt;
}
