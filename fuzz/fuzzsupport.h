#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: the application object some of the code needs, and the input's
// bytes as a file, for the readers that take a path.

// Creates the application object once, on the offscreen platform.
void ensureGuiApplication();

// Reads the input's bytes one at a time from the front; zero once they run out.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : data(data), size(size) { }
    uint8_t takeByte() { return offset < size ? data[offset++] : 0; }
    QByteArray rest() const
    {
        return QByteArray(reinterpret_cast<const char *>(data + offset), int(size - offset));
    }

private:
    const uint8_t *data;
    size_t size;
    size_t offset = 0;
};

// Writes bytes to a file of this process in the temporary folder, under a name with suffix,
// replacing what the last input left there; returns its path.
QString writeInputFile(const QByteArray &bytes, const char *suffix);

#endif // FUZZSUPPORT_H
