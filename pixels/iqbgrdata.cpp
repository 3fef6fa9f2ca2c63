/*
 * Gives IQBGRData its malloc'd pixels, frees them, deep-copies them and pads row lengths; a zero
 * size or an unaddressable row leaves `data` null.
 */
#include "iqbgrdata.h"

#include <cstdlib>
#include <climits>
#include <cstdint>
#include <cstring>

IQBGRData::IQBGRData(int width, int height)
    : data(nullptr)
    , width(width > 0 ? width : 0)
    , height(height > 0 ? height : 0)
    , bytesPerLine(bytesPerLineFor(this->width))
{
    const size_t bytes = size_t(bytesPerLine) * size_t(this->height);
    // A width or height of zero, or a row length of 0, allocates nothing and leaves `data` null.
    if (bytesPerLine > 0 && bytes > 0)
        data = static_cast<unsigned char *>(malloc(bytes));
}

IQBGRData::~IQBGRData()
{
    free(data);
}

IQBGRData *IQBGRData::clone() const
{
    IQBGRData *copy = new IQBGRData(width, height);
    if (copy->data && data)
        memcpy(copy->data, data, size_t(bytesPerLine) * size_t(height));
    return copy;
}

int IQBGRData::bytesPerLineFor(int width)
{
    // Rounds 24 bits a pixel up to whole 32-bit words: width 5 gives (120 + 31) / 32 * 4 = 16
    // bytes for 15 used.
    const int64_t bytes = (int64_t(width) * 24 + 31) / 32 * 4;
    // A row that does not fit the int fields cannot be addressed: 0 marks it impossible.
    return bytes <= INT_MAX ? int(bytes) : 0;
}
