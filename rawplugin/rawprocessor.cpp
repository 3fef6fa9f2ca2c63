/*
 * Implements RawProcessor's two checks by reading LibRaw's internal unpacker state after a file is
 * opened. Each check answers true when there is nothing to check, so a file is refused only on a
 * positive mismatch.
 */
#include "rawprocessor.h"

#include <cstring>

namespace {

constexpr qint64 SMALLEST_OPCODE_BYTES = 16;

} // namespace

bool RawProcessor::opcodeListFitsIn(const QByteArray &file)
{
    libraw_decoder_info_t decoder {};
    if (get_decoder_info(&decoder) != LIBRAW_SUCCESS || !decoder.decoder_name
        || std::strcmp(decoder.decoder_name, "lossy_dng_load_raw()") != 0)
        return true;
    const qint64 listAt = libraw_internal_data.unpacker_data.meta_offset;
    if (listAt <= 0)
        return true;
    // The four-byte count must itself lie inside the file.
    if (listAt + 4 > file.size())
        return false;
    // Big-endian, as LibRaw reads it.
    const auto *count = reinterpret_cast<const uchar *>(file.constData() + listAt);
    const qint64 opcodes = qint64(count[0]) << 24 | count[1] << 16 | count[2] << 8 | count[3];
    // The count is widened to 64 bits, so the product cannot overflow. For example, a count of
    // 1000 needs 16000 bytes after the count, more than a 13 KB file holds.
    return opcodes * SMALLEST_OPCODE_BYTES <= file.size() - listAt - 4;
}

bool RawProcessor::sensorDataFitsIn(qint64 fileSize) const
{
    const INT64 offset = libraw_internal_data.unpacker_data.data_offset;
    const INT64 size = libraw_internal_data.unpacker_data.data_size;
    if (offset <= 0)
        return true;
    if (offset >= fileSize)
        return false;
    return size <= 0 || offset + size <= fileSize;
}
