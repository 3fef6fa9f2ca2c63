#ifndef RAWPROCESSOR_H
#define RAWPROCESSOR_H

#include <libraw/libraw.h>

#include <QByteArray>

// LibRaw with the checks of an opened file that need its internal reading state: what the file
// announces against what it holds, before LibRaw acts on the announcement.
class RawProcessor : public LibRaw
{
public:
    RawProcessor() : LibRaw(LIBRAW_OPTIONS_NONE) { }

    // A lossy DNG may carry an opcode list that LibRaw walks before its tiles: a count, then
    // that many opcodes of at least 16 bytes each. LibRaw takes the count as it stands, and a
    // count the file cannot hold sets it reading past the end billions of times (34 s for a
    // 13 KB file, and more for a larger announced picture). False for such a file.
    bool opcodeListFitsIn(const QByteArray &file);

    // Where LibRaw will read the sensor data from, as it found it while identifying the file:
    // false when that place begins, or (where LibRaw knows the length) ends, past the end of
    // the file. LibRaw 0.20 does not check: it decodes what is missing as zeros or as whatever
    // its reader returns past the end, a full-size picture of stripes or noise.
    bool sensorDataFitsIn(qint64 fileSize) const;
};

#endif // RAWPROCESSOR_H
