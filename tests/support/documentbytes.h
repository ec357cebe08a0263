#pragma once

#include "base/filestring.h"

#include <QByteArray>

// Pieces of the binary files, written as the program writes them, for fixtures by hand.

/** A little-endian int32. */
inline QByteArray Int(qint32 v)
{
    QByteArray out;
    ByteWriter(out).Int32(v);
    return out;
}

/** A stored text: its length less one, then its bytes. */
inline QByteArray FS(const QByteArray &text)
{
    QByteArray out;
    ByteWriter(out).String(text);
    return out;
}
