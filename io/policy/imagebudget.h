#ifndef IMAGEBUDGET_H
#define IMAGEBUDGET_H

#include <QSize>
#include <QString>

// Qt 5 has no allocation limit of its own: a file of a few hundred bytes can announce a
// picture of tens of gigabytes, and the reader would try to allocate it. Every picture read
// checks the announced size before decoding and the decoded size after. The budget leaves
// room above the largest camera sensors (about 151 megapixels).
constexpr qint64 IMAGE_PIXEL_BUDGET = 200'000'000;

// Camera RAW files are read whole into memory before decoding; a larger file is refused
// before it is read.
constexpr qint64 RAW_FILE_BYTES_CAP = qint64(1) << 30;

inline bool withinPixelBudget(qint64 width, qint64 height)
{
    return width >= 0 && height >= 0 && width * height <= IMAGE_PIXEL_BUDGET;
}

inline bool withinPixelBudget(const QSize &size)
{
    return withinPixelBudget(size.width(), size.height());
}

// The reason given for a picture over the budget.
inline QString pixelBudgetError(qint64 width, qint64 height)
{
    return QStringLiteral("%1 x %2 pixels is more than the %3 megapixels a picture may have")
        .arg(width)
        .arg(height)
        .arg(IMAGE_PIXEL_BUDGET / 1'000'000);
}

// The reason given for a RAW file over the size cap.
inline QString rawFileOverCapError()
{
    return QStringLiteral("the file is larger than the %1 GiB a RAW file may have")
        .arg(RAW_FILE_BYTES_CAP >> 30);
}

#endif // IMAGEBUDGET_H
