#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

/** What the imaging library made of a picture: the picture (or only its size), or why not. */
struct MagickResult
{
    QImage Image;  // empty when only the size was asked for
    QSize Size;
    QString Error; // the library's own words; empty on success
    bool OverLimit = false; // refused for its size: the library's resource limits stopped it
};

/**
 * Decodes `data` with GraphicsMagick's decoder for `coder` ("PCX", "PCD", "TGA", ...) and no
 * other: the library is not allowed to guess the format, so a file can never reach a
 * decoder we did not choose. With `sizeOnly` the library reads the header alone. The first
 * call sets the library up with the picture limits.
 */
MagickResult MagickDecode(const QByteArray &data, const char *coder, bool sizeOnly);
