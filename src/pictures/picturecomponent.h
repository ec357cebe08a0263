#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The picture component: reads every format the image panel offers, reports a picture's
// size, and writes pictures as JPEG files. Qt's own image readers do JPEG, PNG, GIF, BMP,
// TIFF and TGA; GraphicsMagick does PCX and Photo CD and steps in where Qt's reader
// refuses a variant of its formats (colour-mapped TGA, for one); Ghostscript draws EPS.
// The format is decided by a file's content, and by its extension only when the content
// does not say.

/** The image panel's file filter, as the open chooser shows it. */
QString PictureFileFilter();

/** A picture read from a file, or the reason it could not be read. */
struct PictureResult
{
    QImage Image;
    QString Error; // a sentence for the user; empty on success

    bool ok() const { return Error.isEmpty() && !Image.isNull(); }
};

/**
 * Reads a picture of any supported format. Pictures larger than 64 million pixels, damaged
 * files and files cut short give an error rather than a partial picture. A JPEG's
 * orientation mark is applied, as browsers do.
 */
PictureResult ReadPicture(const QString &path);

/**
 * Width and height in pixels; an invalid QSize and an error text when the file cannot be
 * read. Cheap: read the header only where the format allows (all but those the imaging
 * library reads), so a file whose header is whole but whose picture is cut short still
 * reports its size here while ReadPicture refuses it.
 */
QSize PictureSize(const QString &path, QString *error = nullptr);

/**
 * Writes a JPEG of the given quality (0–100), never leaving a half-written file where a
 * whole one stood (QSaveFile). Transparent parts come out white.
 */
bool WriteJpeg(const QImage &image, const QString &path, int quality, QString *error = nullptr);

/** Reads any supported picture and writes it as JPEG (the image panel converts non-JPEG/GIF pictures this way). */
bool ConvertToJpeg(const QString &source, const QString &target, int quality, QString *error = nullptr);
