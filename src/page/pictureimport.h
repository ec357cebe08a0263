#pragma once

#include <QString>

class Prompter;

/** What choosing a picture for an image block gives its panel. */
struct ImportedPicture
{
    bool Done = false;  // false: cancelled, or the picture could not be used (already told)
    QString FileName;   // relative to the HTML folder, e.g. "graphics/myphoto.jpg"
    QString Height;     // pixels as decimal text
    QString Width;
};

/** The picture chooser's filter, as the image panel offers it. */
QString PictureChooserFilter();

/**
 * Where a picture chosen at `chosen` is kept: the graphics folder of `htmlFolder` plus
 * the file's name without spaces, in lower case (only the name: folders keep their case).
 */
QString PictureDestination(const QString &chosen, const QString &htmlFolder);

/**
 * Puts the picture at `chosen` among the page's pictures: copies it into the graphics
 * folder (unless it is that very file), converts it to a JPEG of quality 100 unless it
 * is a JPEG or GIF, and reports its name and size for the image block. A picture that
 * cannot be read is neither copied nor put into the block: the person is told why.
 */
ImportedPicture ImportPicture(const QString &chosen, const QString &htmlFolder, Prompter &prompter);
