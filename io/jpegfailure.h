#ifndef JPEGFAILURE_H
#define JPEGFAILURE_H

#include <QByteArray>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's error manager for the readers and the encoder of our own. libjpeg reports an error
// by calling a function that must not return: it jumps back to `jump` with the library's text.
// A warning about damaged data goes to the libraries' log, or with `warningsFail` ends the work
// as an error would, untold; tracing is dropped.
struct JpegFailure
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX] = {};
    bool warningsFail = false;
};

// Makes `failure` the error manager of a decompressor or compressor.
void useJpegFailure(j_common_ptr info, JpegFailure *failure);

// Creates a decompressor reading `bytes`, which must outlive it.
void startJpegReading(jpeg_decompress_struct *info, JpegFailure *failure, const QByteArray &bytes);

// Reads the header of the stream; false, with the library's text in `failure`, if it cannot.
bool readJpegHeader(jpeg_decompress_struct *info, JpegFailure *failure);

#endif // JPEGFAILURE_H
