#include "pictures/pictureformat.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

bool StartsWith(QByteArrayView data, qsizetype at, QByteArrayView magic)
{
    return data.size() >= at + magic.size() && data.sliced(at, magic.size()) == magic;
}

quint8 Byte(QByteArrayView data, qsizetype at)
{
    return at < data.size() ? quint8(data[at]) : 0;
}

// ZSoft's header: a 0x0A tag, a known version, raw or run-length data, a plain bit depth
// and one to four colour planes.
bool LooksLikePcx(QByteArrayView head)
{
    if (head.size() < 128 || Byte(head, 0) != 0x0A)
        return false;
    const quint8 version = Byte(head, 1);
    const quint8 encoding = Byte(head, 2);
    const quint8 bits = Byte(head, 3);
    const quint8 planes = Byte(head, 65);
    return (version == 0 || (version >= 2 && version <= 5)) && encoding <= 1
           && (bits == 1 || bits == 2 || bits == 4 || bits == 8) && planes >= 1 && planes <= 4;
}

// A BMP's "BM" is followed by a header whose size is one of the known versions.
bool LooksLikeBmp(QByteArrayView head)
{
    if (!StartsWith(head, 0, "BM") || head.size() < 18)
        return false;
    const quint32 dibSize = Byte(head, 14) | Byte(head, 15) << 8 | Byte(head, 16) << 16
                            | quint32(Byte(head, 17)) << 24;
    for (quint32 known : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u}) {
        if (dibSize == known)
            return true;
    }
    return false;
}

PictureFormat FromContent(QByteArrayView head, QByteArrayView tail)
{
    // A Photo CD image pack starts with a sector of its own and names itself at 2048.
    if (StartsWith(head, 2048, "PCD_IPI"))
        return PictureFormat::Pcd;
    if (StartsWith(head, 0, "\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (StartsWith(head, 0, "\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    if (StartsWith(head, 0, "GIF87a") || StartsWith(head, 0, "GIF89a"))
        return PictureFormat::Gif;
    if (StartsWith(head, 0, QByteArrayView("II*\0", 4)) || StartsWith(head, 0, QByteArrayView("MM\0*", 4)))
        return PictureFormat::Tiff;
    if (StartsWith(head, 0, "%!PS") || StartsWith(head, 0, "\xC5\xD0\xD3\xC6"))
        return PictureFormat::Eps;
    if (LooksLikeBmp(head))
        return PictureFormat::Bmp;
    if (LooksLikePcx(head))
        return PictureFormat::Pcx;
    // TGA has no signature at its start; version 2 files end with this footer.
    if (tail.endsWith(QByteArrayView("TRUEVISION-XFILE.\0", 18)))
        return PictureFormat::Tga;
    return PictureFormat::Unknown;
}

} // namespace

PictureFormat PictureFormatFromExtension(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"jpg" || ext == u"jpeg" || ext == u"jpe" || ext == u"jfif")
        return PictureFormat::Jpeg;
    if (ext == u"bmp" || ext == u"dib")
        return PictureFormat::Bmp;
    if (ext == u"gif")
        return PictureFormat::Gif;
    if (ext == u"pcx")
        return PictureFormat::Pcx;
    if (ext == u"png")
        return PictureFormat::Png;
    if (ext == u"pcd")
        return PictureFormat::Pcd;
    if (ext == u"tif" || ext == u"tiff")
        return PictureFormat::Tiff;
    if (ext == u"tga")
        return PictureFormat::Tga;
    if (ext == u"eps" || ext == u"epsf" || ext == u"epsi")
        return PictureFormat::Eps;
    return PictureFormat::Unknown;
}

PictureFormat DetectPictureFormat(QByteArrayView head, QByteArrayView tail, const QString &path)
{
    const PictureFormat byContent = FromContent(head, tail);
    return byContent != PictureFormat::Unknown ? byContent : PictureFormatFromExtension(path);
}

QString PictureFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg: return u"JPEG"_s;
    case PictureFormat::Bmp: return u"BMP"_s;
    case PictureFormat::Gif: return u"GIF"_s;
    case PictureFormat::Pcx: return u"PCX"_s;
    case PictureFormat::Png: return u"PNG"_s;
    case PictureFormat::Pcd: return u"Photo CD"_s;
    case PictureFormat::Tiff: return u"TIFF"_s;
    case PictureFormat::Tga: return u"TGA"_s;
    case PictureFormat::Eps: return u"EPS"_s;
    case PictureFormat::Unknown: break;
    }
    //: The name of a picture format that is not known, in "not a real unknown picture"
    return QCoreApplication::translate("PictureFormat", "unknown");
}
