// Format detection and the cut-short checks over any bytes: both read untrusted headers.
#include "pictures/picturecheck.h"
#include "pictures/pictureformat.h"

#include <QByteArrayView>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // qMin keeps first() and last() within the input, as they require; a short input gives a head
    // and tail that overlap, and an empty one gives both empty.
    const QByteArrayView head = bytes.first(qMin(bytes.size(), kPictureHeadBytes));
    const QByteArrayView tail = bytes.last(qMin(bytes.size(), kPictureTailBytes));
    DetectPictureFormat(head, tail, QStringLiteral("picture.tga"));
    // The completeness check reads the whole input, not the head or tail, once for each of the
    // three formats.
    for (PictureFormat format : {PictureFormat::Jpeg, PictureFormat::Gif, PictureFormat::Bmp})
        IsPictureComplete(format, bytes);
    return 0;
}
