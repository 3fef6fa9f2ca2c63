#ifndef RAWHELPERCHANNEL_H
#define RAWHELPERCHANNEL_H

#include <QByteArray>

// Messages between the RAW plug-in and its helper process travel over a Unix sequenced-packet
// socket: each send arrives as one message, and a file descriptor can travel beside it.

// Sends one message, with the descriptor beside it when it is not -1 (the sender keeps its
// own). False when the peer is gone.
bool sendHelperMessage(int socket, const QByteArray &message, int descriptor = -1);

// Receives one message of at most capacity bytes and the descriptor that came with it (-1 for
// none; the caller owns it, close-on-exec). False when the peer is gone or the message, or what
// came beside it, does not fit: nothing received is then left open.
bool receiveHelperMessage(int socket, int capacity, QByteArray *message, int *descriptor);

#endif // RAWHELPERCHANNEL_H
