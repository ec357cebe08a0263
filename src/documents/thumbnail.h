#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

/** The size of a document's thumbnail. */
inline constexpr QSize ThumbnailSize{196, 229};
/** The size of the window area the page is drawn in before it is scaled down. */
inline constexpr QSize ThumbnailViewSize{627, 423};

/** The top of a page as the main window's working area shows it, scaled to a thumbnail. */
QImage MakePageThumbnail(const QByteArray &html, const QString &htmlFolder);
