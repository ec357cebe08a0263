/*
 * Renders a page's top at window size, stretches it to thumbnail size ignoring aspect ratio, as
 * 32-bit RGB.
 */
#include "thumbnail.h"

#include "render/pagerender.h"

QImage MakePageThumbnail(const QByteArray &html, const QString &htmlFolder)
{
    const QImage page = RenderPageTop(html, htmlFolder, ThumbnailViewSize);
    if (page.isNull())
        return {};
    return page.scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
