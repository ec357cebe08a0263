#include "pictures/picturecheck.h"

#include <cstdlib>

namespace {

quint32 Le16(QByteArrayView d, qsizetype at)
{
    return quint8(d[at]) | quint32(quint8(d[at + 1])) << 8;
}

quint32 Le32(QByteArrayView d, qsizetype at)
{
    return Le16(d, at) | Le16(d, at + 2) << 16;
}

// Walks the JPEG's marker segments and its entropy-coded data up to the end-of-image
// marker. Segment lengths are followed, so an embedded thumbnail's markers do not count,
// and whatever a camera appends after the end marker is allowed.
bool JpegComplete(QByteArrayView d)
{
    const qsizetype n = d.size();
    qsizetype pos = 2; // after the start-of-image marker
    for (;;) {
        while (pos < n && quint8(d[pos]) != 0xFF) // stray bytes between segments
            ++pos;
        while (pos < n && quint8(d[pos]) == 0xFF)
            ++pos;
        if (pos >= n)
            return false;
        const quint8 marker = quint8(d[pos++]);
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // markers without a length
        if (pos + 2 > n)
            return false;
        const qsizetype length = qsizetype(quint8(d[pos])) << 8 | quint8(d[pos + 1]);
        if (length < 2 || pos + length > n)
            return false;
        pos += length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data runs to the next marker that is neither a stuffed 0xFF00
        // nor a restart marker.
        for (;;) {
            if (pos + 1 >= n)
                return false;
            const quint8 next = quint8(d[pos + 1]);
            if (quint8(d[pos]) == 0xFF && next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
                break;
            ++pos;
        }
    }
}

// Walks the GIF's blocks. A file that ends right after a whole image counts as complete
// even without the trailer byte, which some old programs left out.
bool GifComplete(QByteArrayView d)
{
    const qsizetype n = d.size();
    if (n < 13)
        return false;
    qsizetype pos = 13;
    if (quint8(d[10]) & 0x80)
        pos += 3 * (qsizetype(2) << (quint8(d[10]) & 7));
    bool wholeImage = false;
    auto skipSubBlocks = [&]() {
        for (;;) {
            if (pos >= n)
                return false;
            const quint8 size = quint8(d[pos++]);
            if (size == 0)
                return true;
            pos += size;
        }
    };
    for (;;) {
        if (pos >= n)
            return wholeImage;
        const quint8 block = quint8(d[pos++]);
        if (block == 0x3B)
            return true;
        if (block == 0x21) { // extension: label, then sub-blocks
            ++pos;
            if (!skipSubBlocks())
                return false;
        } else if (block == 0x2C) { // image descriptor, colour table, LZW size, sub-blocks
            if (pos + 9 > n)
                return false;
            const quint8 flags = quint8(d[pos + 8]);
            pos += 9;
            if (flags & 0x80)
                pos += 3 * (qsizetype(2) << (flags & 7));
            ++pos;
            if (!skipSubBlocks())
                return false;
            wholeImage = true;
        } else {
            return wholeImage; // junk after the pictures: what came before is whole
        }
    }
}

// An uncompressed BMP must hold every row its header declares; a run-length encoded one
// the number of bytes its header gives.
bool BmpComplete(QByteArrayView d)
{
    const qsizetype n = d.size();
    if (n < 26)
        return false;
    const qint64 offset = Le32(d, 10);
    const quint32 headerSize = Le32(d, 14);
    qint64 width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    if (headerSize == 12) {
        width = Le16(d, 18);
        height = Le16(d, 20);
        bits = Le16(d, 24);
    } else {
        if (n < 38)
            return false;
        width = qint32(Le32(d, 18));
        height = std::llabs(qint32(Le32(d, 22)));
        bits = Le16(d, 28);
        compression = Le32(d, 30);
        imageSize = Le32(d, 34);
    }
    // Nothing this large fits in a file we are willing to read; this also keeps the
    // arithmetic below far from overflow.
    if (width > (1 << 24) || height > (1 << 24) || bits > 64)
        return false;
    qint64 needed = offset;
    if (compression == 0 || compression == 3 || compression == 6)
        needed += (width * bits + 31) / 32 * 4 * height;
    else if (compression == 1 || compression == 2)
        needed += imageSize;
    return width >= 0 && n >= needed;
}

} // namespace

bool IsPictureComplete(PictureFormat format, QByteArrayView data)
{
    switch (format) {
    case PictureFormat::Jpeg: return JpegComplete(data);
    case PictureFormat::Gif: return GifComplete(data);
    case PictureFormat::Bmp: return BmpComplete(data);
    default: return true;
    }
}
