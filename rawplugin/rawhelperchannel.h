#ifndef RAWHELPERCHANNEL_H
#define RAWHELPERCHANNEL_H

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <fcntl.h>

// Messages between the RAW plug-in and its helper process travel over a Unix sequenced-packet
// socket: each send arrives as one message, and a file descriptor can travel beside it.

// Sends one message, with the descriptor beside it when it is not -1 (the sender keeps its
// own). False when the peer is gone.
bool sendHelperMessage(int socket, const QByteArray &message, int descriptor = -1);

// Receives one message of at most capacity bytes and the descriptor that came with it (-1 for
// none; the caller owns it, close-on-exec). False when the peer is gone or the message, or what
// came beside it, does not fit: nothing received is then left open.
bool receiveHelperMessage(int socket, int capacity, QByteArray *message, int *descriptor);

// A picture crosses the other way in shared memory: RGB32, four bytes a pixel, rows without
// padding. Sealed against growing, shrinking and writing (and further sealing) before it is
// handed over, so that the helper can neither fault the plug-in's mapping nor change the pixels.
constexpr int SHARED_PICTURE_SEALS = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

// The picture of `size` in the shared memory of `descriptor`, mapped: the picture owns the
// mapping, which goes with its last copy. `writable`: changes reach the memory (the helper
// making the picture); otherwise they stay in this process. Null when it cannot be mapped.
QImage mapSharedPicture(int descriptor, const QSize &size, bool writable);

#endif // RAWHELPERCHANNEL_H
