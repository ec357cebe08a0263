#include "pictures/picturecomponent.h"

#include "pictures/epsrenderer.h"
#include "pictures/magickcodec.h"
#include "pictures/picturecheck.h"
#include "pictures/pictureformat.h"
#include "pictures/picturelimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// Qt's readers refuse anything above their allocation limit (128 MB by default), which is
// below the largest picture this program takes; raise it to match, never lower it.
void SetUpQtReaders()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const int limit = QImageReader::allocationLimit();
        if (limit > 0 && limit < kPictureAllocationLimitMB)
            QImageReader::setAllocationLimit(kPictureAllocationLimitMB);
    });
}

// The name Qt's image plugins know a format by; null for formats Qt does not read.
QByteArray QtFormatOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg: return "jpeg";
    case PictureFormat::Png: return "png";
    case PictureFormat::Gif: return "gif";
    case PictureFormat::Bmp: return "bmp";
    case PictureFormat::Tiff: return "tiff";
    case PictureFormat::Tga: return "tga";
    default: return {};
    }
}

// GraphicsMagick's name for a format's decoder. TIFF stays with Qt (see magickcodec.cpp).
const char *MagickCoderOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Gif: return "GIF";
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Tga: return "TGA";
    case PictureFormat::Pcx: return "PCX";
    case PictureFormat::Pcd: return "PCD";
    default: return nullptr;
    }
}

bool QtReads(PictureFormat format)
{
    const QByteArray name = QtFormatOf(format);
    return !name.isEmpty() && QImageReader::supportedImageFormats().contains(name);
}

// The reasons below complete "The picture 'name' could not be read: ..." (see ReadFailed).
QString TooLarge(QSize size)
{
    //: Why a picture could not be read; %1 × %2 is its size in pixels, %3 the largest number of millions
    return QCoreApplication::translate("PictureComponent", "it is too large (%1 × %2 pixels; this program takes "
                                                           "pictures of up to %3 million pixels)")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPicturePixels >> 20);
}

QString TooLargeFor(const QString &detail)
{
    //: Why a picture could not be read; %1 is the imaging library's own words
    return QCoreApplication::translate("PictureComponent", "it is too large for this program (%1)").arg(detail);
}

QString Damaged(PictureFormat format, const QString &detail)
{
    //: Why a picture could not be read; %1 is a format such as "JPEG", %2 the reader's own words
    return QCoreApplication::translate("PictureComponent", "the file is damaged or is not a real %1 picture (%2)")
        .arg(PictureFormatName(format), detail);
}

QString Incomplete()
{
    //: Why a picture could not be read
    return QCoreApplication::translate("PictureComponent", "the file is incomplete; it may have been cut off while "
                                                           "it was copied or downloaded");
}

QString Unsupported(PictureFormat format)
{
    //: Why a picture could not be read; %1 is a format such as "TIFF"
    return QCoreApplication::translate("PictureComponent", "%1 pictures cannot be read on this computer, because "
                                                           "Qt's reader for them is not installed")
        .arg(PictureFormatName(format));
}

/** What every read starts with: the file is there, holds something, and of what format. */
struct OpenedPicture
{
    QString Path;
    PictureFormat Format = PictureFormat::Unknown;
    QString Problem; // why the file cannot be a picture; empty when it may be one
};

OpenedPicture OpenPicture(const QString &path)
{
    OpenedPicture opened{path, PictureFormat::Unknown, {}};
    const QFileInfo info(path);
    if (!info.exists()) {
        //: Why a picture could not be read
        opened.Problem = QCoreApplication::translate("PictureComponent", "the file does not exist");
        return opened;
    }
    if (info.isDir()) {
        //: Why a picture could not be read
        opened.Problem = QCoreApplication::translate("PictureComponent", "it is a folder, not a file");
        return opened;
    }
    if (info.size() == 0) {
        //: Why a picture could not be read
        opened.Problem = QCoreApplication::translate("PictureComponent", "the file is empty");
        return opened;
    }
    if (info.size() > kMaxPictureFileBytes) {
        //: Why a picture could not be read; %1 is a number of megabytes
        opened.Problem = QCoreApplication::translate("PictureComponent", "the file is larger than %1 MB")
                             .arg(kMaxPictureFileBytes >> 20);
        return opened;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: Why a picture could not be read; %1 is the system's reason
        opened.Problem = QCoreApplication::translate("PictureComponent", "the file cannot be opened (%1)")
                             .arg(file.errorString());
        return opened;
    }
    const QByteArray head = file.read(kPictureHeadBytes);
    QByteArray tail;
    if (file.size() > kPictureTailBytes && file.seek(file.size() - kPictureTailBytes))
        tail = file.read(kPictureTailBytes);
    else
        tail = head.right(kPictureTailBytes);
    opened.Format = DetectPictureFormat(head, tail, path);
    if (opened.Format == PictureFormat::Unknown) {
        //: Why a picture could not be read
        opened.Problem = QCoreApplication::translate("PictureComponent",
                                                     "it is not a picture in one of the formats JPEG, BMP, GIF, PCX, "
                                                     "PNG, Photo CD, TIFF, TGA or EPS");
    }
    return opened;
}

QString ReadAll(const QString &path, QByteArray *data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QCoreApplication::translate("PictureComponent", "the file cannot be opened (%1)")
            .arg(file.errorString());
    }
    *data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        //: Why a picture could not be read; %1 is the system's reason
        return QCoreApplication::translate("PictureComponent", "the file cannot be read (%1)").arg(file.errorString());
    }
    return {};
}

QString ReadFailed(const QString &path, const QString &reason)
{
    //: %1 is the picture's file name, %2 the reason, such as "the file is empty"
    return QCoreApplication::translate("PictureComponent", "The picture '%1' could not be read: %2.")
        .arg(QFileInfo(path).fileName(), reason);
}

// Reads a picture's pixels; returns the reason when it cannot.
QString Decode(const OpenedPicture &opened, QImage *image)
{
    const PictureFormat format = opened.Format;
    if (format == PictureFormat::Eps) {
        QString problem;
        const QRect box = EpsBoundingBox(opened.Path, &problem);
        if (box.isEmpty())
            return problem;
        if (!EpsLooksComplete(opened.Path))
            return Incomplete();
        *image = RenderEps(opened.Path, box, &problem);
        return problem;
    }

    QByteArray data;
    if (QString problem = ReadAll(opened.Path, &data); !problem.isEmpty())
        return problem;

    QString qtProblem;
    if (QtReads(format)) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, QtFormatOf(format));
        reader.setAutoTransform(true);
        const QSize declared = reader.size();
        if (declared.isValid() && PictureTooLarge(declared.width(), declared.height()))
            return TooLarge(declared);
        // Only a file whose header made sense can be called cut short.
        if (declared.isValid() && !IsPictureComplete(format, data))
            return Incomplete();
        if (reader.read(image))
            return {};
        // The reader has said no; if its header made sense the file is damaged, else the
        // imaging library may know this variant of the format.
        qtProblem = reader.errorString();
        if (reader.error() == QImageReader::InvalidDataError && declared.isValid())
            return Damaged(format, qtProblem);
    } else if (!IsPictureComplete(format, data)) {
        return Incomplete();
    }

    const char *coder = MagickCoderOf(format);
    if (!coder)
        return qtProblem.isEmpty() ? Unsupported(format) : Damaged(format, qtProblem);
    // The header first, so that a picture too large to take gets that answer.
    const MagickResult header = MagickDecode(data, coder, true);
    if (header.Size.isValid() && PictureTooLarge(header.Size.width(), header.Size.height()))
        return TooLarge(header.Size);
    if (header.OverLimit)
        return TooLargeFor(header.Error);
    if (!header.Error.isEmpty())
        return Damaged(format, header.Error);
    const MagickResult decoded = MagickDecode(data, coder, false);
    if (decoded.OverLimit)
        return TooLargeFor(decoded.Error);
    if (!decoded.Error.isEmpty())
        return Damaged(format, decoded.Error);
    *image = decoded.Image;
    return {};
}

} // namespace

QString PictureFileFilter()
{
    // The formats go by their own names, in every language.
    //: The first entry of a picture chooser's list of file types
    return QCoreApplication::translate("PictureComponent", "All Graphic Files")
           + u" (*.jpg *.bmp *.gif *.pcx *.png *.pcd *.tif *.tga *.eps);;"
             u"jpeg (*.jpg);;bmp (*.bmp);;gif (*.gif);;pcx (*.pcx);;png (*.png);;pcd (*.pcd);;"
             u"tif (*.tif);;tga (*.tga);;eps (*.eps)"_s;
}

PictureResult ReadPicture(const QString &path)
{
    SetUpQtReaders();
    PictureResult result;
    const OpenedPicture opened = OpenPicture(path);
    QString problem = opened.Problem;
    if (problem.isEmpty()) {
        problem = Decode(opened, &result.Image);
        if (problem.isEmpty() && result.Image.isNull()) {
            //: Why a picture could not be read, in brackets after "the file is damaged or is not a real JPEG picture"
            problem = Damaged(opened.Format,
                              QCoreApplication::translate("PictureComponent", "no picture came out of it"));
        }
        if (problem.isEmpty() && PictureTooLarge(result.Image.width(), result.Image.height()))
            problem = TooLarge(result.Image.size());
    }
    if (!problem.isEmpty()) {
        result.Image = QImage();
        result.Error = ReadFailed(path, problem);
    }
    return result;
}

QSize PictureSize(const QString &path, QString *error)
{
    SetUpQtReaders();
    const OpenedPicture opened = OpenPicture(path);
    QString problem = opened.Problem;
    QSize size;
    if (problem.isEmpty() && opened.Format == PictureFormat::Eps) {
        size = EpsBoundingBox(path, &problem).size();
    } else if (problem.isEmpty()) {
        if (QtReads(opened.Format)) {
            QImageReader reader(path, QtFormatOf(opened.Format));
            reader.setDecideFormatFromContent(false);
            size = reader.size();
            if (size.isValid() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
                size.transpose();
        }
        if (!size.isValid()) {
            QByteArray data;
            problem = ReadAll(path, &data);
            if (problem.isEmpty() && !MagickCoderOf(opened.Format)) {
                problem = QtReads(opened.Format)
                              ? Damaged(opened.Format,
                                        QCoreApplication::translate("PictureComponent", "its size could not be found"))
                              : Unsupported(opened.Format);
            } else if (problem.isEmpty()) {
                const MagickResult decoded = MagickDecode(data, MagickCoderOf(opened.Format), true);
                size = decoded.Size;
                if (decoded.OverLimit)
                    problem = TooLargeFor(decoded.Error);
                else if (!decoded.Error.isEmpty() && !(size.isValid() && PictureTooLarge(size.width(), size.height())))
                    problem = Damaged(opened.Format, decoded.Error);
            }
        }
    }
    if (problem.isEmpty() && size.isValid() && PictureTooLarge(size.width(), size.height()))
        problem = TooLarge(size);
    if (problem.isEmpty() && !size.isValid()) {
        //: Why a picture could not be read, in brackets after "the file is damaged or is not a real JPEG picture"
        problem = Damaged(opened.Format,
                          QCoreApplication::translate("PictureComponent", "its size could not be found"));
    }
    if (!problem.isEmpty()) {
        if (error)
            *error = ReadFailed(path, problem);
        return {};
    }
    if (error)
        error->clear();
    return size;
}

namespace {

// JPEG has no transparency: lay the picture on white. In premultiplied form that is
// adding the missing coverage (255 − alpha) to each colour.
QImage OnWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int cover = 255 - qAlpha(p);
            line[x] = qRgb(qRed(p) + cover, qGreen(p) + cover, qBlue(p) + cover);
        }
    }
    return out.convertToFormat(QImage::Format_RGB32);
}

} // namespace

bool WriteJpeg(const QImage &image, const QString &path, int quality, QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error) {
            //: %1 is the file name, %2 the reason, such as "there is not enough memory"
            *error = QCoreApplication::translate("PictureComponent", "The picture could not be saved as '%1': %2.")
                         .arg(QFileInfo(path).fileName(), reason);
        }
        return false;
    };
    if (image.isNull()) {
        //: Why a picture could not be saved
        return fail(QCoreApplication::translate("PictureComponent", "there is no picture to save"));
    }
    if (quality < 0 || quality > 100) {
        //: Why a picture could not be saved; %1 is the quality asked for
        return fail(QCoreApplication::translate("PictureComponent", "the quality must be between 0 and 100, not %1")
                        .arg(quality));
    }

    const QImage flat = OnWhite(image);
    if (flat.isNull()) {
        //: Why a picture could not be saved
        return fail(QCoreApplication::translate("PictureComponent", "there is not enough memory"));
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(flat)) {
        const QString reason = writer.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    if (error)
        error->clear();
    return true;
}

bool ConvertToJpeg(const QString &source, const QString &target, int quality, QString *error)
{
    // The whole picture is read before the target is touched, so a picture that cannot be
    // read leaves whatever stood at the target as it was.
    const PictureResult picture = ReadPicture(source);
    if (!picture.ok()) {
        if (error)
            *error = picture.Error;
        return false;
    }
    return WriteJpeg(picture.Image, target, quality, error);
}
