#pragma once

#include <QByteArrayView>
#include <QString>

/** The picture formats the image panel offers. */
enum class PictureFormat { Unknown, Jpeg, Bmp, Gif, Pcx, Png, Pcd, Tiff, Tga, Eps };

/** How many bytes from the start of a file DetectPictureFormat wants to see. */
inline constexpr qsizetype kPictureHeadBytes = 2048 + 16;
/** How many bytes from the end of a file DetectPictureFormat wants to see. */
inline constexpr qsizetype kPictureTailBytes = 26;

/**
 * The format of a picture, decided by its content first (the file's first bytes, and its
 * last ones for the TGA footer) and by the extension of `path` only when the content
 * names no format, so that a misnamed file still reads.
 */
PictureFormat DetectPictureFormat(QByteArrayView head, QByteArrayView tail, const QString &path);

/** The format an extension stands for ("jpg" → Jpeg); Unknown for any other. */
PictureFormat PictureFormatFromExtension(const QString &path);

/** A short name for messages: "JPEG", "PCX", ... */
QString PictureFormatName(PictureFormat format);
