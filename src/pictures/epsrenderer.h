#pragma once

#include <QImage>
#include <QRect>
#include <QString>

/**
 * The area an EPS file draws on, in points, from its %%BoundingBox comment (also one
 * given "(atend)", and in files with a DOS binary header). An empty rectangle and an error
 * text when the file has none.
 */
QRect EpsBoundingBox(const QString &path, QString *error);

/**
 * False for an EPS file that says it follows Adobe's document structure ("%!PS-Adobe-")
 * but lacks the %%EOF line such files end with: a file cut short. Ghostscript would draw
 * what is there without complaint.
 */
bool EpsLooksComplete(const QString &path);

/** How long Ghostscript may take over one picture; PostScript is a program and may never end. */
void SetEpsRenderTimeout(int msecs);
int EpsRenderTimeout();

/**
 * Renders an EPS file at 72 pixels an inch, one pixel a point, onto white, with
 * Ghostscript in its safe mode, on a page of exactly the bounding box's size that the
 * file cannot change; a null image and an error text when Ghostscript is missing, fails
 * or takes too long.
 */
QImage RenderEps(const QString &path, const QRect &boundingBox, QString *error);
