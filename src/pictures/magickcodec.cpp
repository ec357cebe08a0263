#include "pictures/magickcodec.h"

#include "pictures/picturelimits.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <magick/api.h>
#include <tiffio.h>

using namespace Qt::StringLiterals;

namespace {

void ShutDownMagick()
{
    DestroyMagick();
}

// libtiff reports errors through one process-wide handler. The library installs its own,
// which expects to be called only inside its own TIFF decoder; when Qt's TIFF reader then
// meets a damaged file, that handler aborts the program. Qt keeps TIFF to itself (the
// library never decodes TIFF here) and libtiff gets its own handlers back.
TIFFErrorHandler g_tiffErrorHandler = nullptr;
TIFFErrorHandler g_tiffWarningHandler = nullptr;

void RestoreTiffHandlers()
{
    TIFFSetErrorHandler(g_tiffErrorHandler);
    TIFFSetWarningHandler(g_tiffWarningHandler);
}

void SetUpMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_tiffErrorHandler = TIFFSetErrorHandler(nullptr);
        g_tiffWarningHandler = TIFFSetWarningHandler(nullptr);
        RestoreTiffHandlers();
        ExceptionInfo exception;
        GetExceptionInfo(&exception);
        // The program handles its own signals; the library must not take them over.
        InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, &exception);
        DestroyExceptionInfo(&exception);
        RestoreTiffHandlers();
        SetMagickResourceLimit(PixelsResource, kMaxPicturePixels);
        SetMagickResourceLimit(WidthResource, kMaxPictureSide);
        SetMagickResourceLimit(HeightResource, kMaxPictureSide);
        // Enough for the largest picture at 16 bits a channel, and never a disk cache: a
        // picture that does not fit in memory is refused rather than spilled to disk.
        SetMagickResourceLimit(MemoryResource, qint64(1) << 30);
        SetMagickResourceLimit(MapResource, qint64(1) << 30);
        SetMagickResourceLimit(DiskResource, 0);
        std::atexit(ShutDownMagick);
    });
}

QString ExceptionText(const ExceptionInfo &exception)
{
    QString text = QString::fromLocal8Bit(exception.reason ? exception.reason : "");
    if (exception.description && *exception.description)
        text += u" ("_s + QString::fromLocal8Bit(exception.description) + u')';
    return text;
}

// A decoder that stumbled on damaged data may still hand back a picture with a warning;
// such a picture is not what the file should have shown, so it counts as a failure too.
bool Failed(const ExceptionInfo &exception)
{
    return exception.severity >= ErrorException
           || exception.severity == CorruptImageWarning;
}

} // namespace

MagickResult MagickDecode(const QByteArray &data, const char *coder, bool sizeOnly)
{
    SetUpMagick();
    MagickResult result;

    ExceptionInfo exception;
    GetExceptionInfo(&exception);
    ImageInfo *info = CloneImageInfo(nullptr);
    std::snprintf(info->magick, sizeof info->magick, "%s", coder);
    std::snprintf(info->filename, sizeof info->filename, "%s:", coder);
    info->affirm = MagickTrue;
    // Photo CD packs hold several resolutions; the third is the 768 × 512 base image.
    if (std::strcmp(coder, "PCD") == 0) {
        info->subimage = 3;
        info->subrange = 1;
    }

    Image *image = sizeOnly
        ? PingBlob(info, data.constData(), size_t(data.size()), &exception)
        : BlobToImage(info, data.constData(), size_t(data.size()), &exception);

    if (!image || Failed(exception)) {
        result.Error = ExceptionText(exception);
        result.OverLimit = exception.severity == ResourceLimitError;
        if (result.Error.isEmpty()) {
            //: Why a picture could not be read
            result.Error = QCoreApplication::translate("MagickCodec", "the picture's data could not be decoded");
        }
    } else {
        result.Size = QSize(int(image->columns), int(image->rows));
        if (!sizeOnly) {
            QImage out(result.Size, QImage::Format_RGBA8888);
            if (out.isNull()) {
                //: Why a picture could not be read
                result.Error = QCoreApplication::translate("MagickCodec", "there is not enough memory for it");
            } else if (!DispatchImage(image, 0, 0, image->columns, image->rows, "RGBA",
                                                 CharPixel, out.bits(), &exception)) {
                result.Error = ExceptionText(exception);
            } else {
                // Without a matte channel every pixel came out opaque.
                result.Image = image->matte ? std::move(out) : out.convertToFormat(QImage::Format_RGB32);
            }
        }
    }

    RestoreTiffHandlers();
    if (image)
        DestroyImageList(image);
    DestroyImageInfo(info);
    DestroyExceptionInfo(&exception);
    return result;
}
