#ifndef IQBGRDATA_H
#define IQBGRDATA_H

// A heap picture of three bytes per pixel, blue, green, red, rows top to bottom, each row
// padded to a multiple of 4 bytes. When the pixels cannot be allocated `data` is null: every
// user tests it before touching the pixels.
class IQBGRData
{
public:
    IQBGRData(int width, int height);
    virtual ~IQBGRData();

    IQBGRData(const IQBGRData &) = delete;
    IQBGRData &operator=(const IQBGRData &) = delete;

    // A deep copy; its `data` is null when the copy cannot be allocated.
    virtual IQBGRData *clone() const;

    // Row length in bytes, padded to 4; 0 when a row would not fit in an int.
    static int bytesPerLineFor(int width);

    unsigned char *data;
    int width;
    int height;
    int bytesPerLine;
};

#endif // IQBGRDATA_H
