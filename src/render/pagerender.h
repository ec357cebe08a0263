#pragma once

#include "render/htmladapter.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;
class QTextDocument;

/**
 * The page's background over `area`: its colour, then its picture tiled from `tileOrigin`
 * (the document's top-left corner, so the tiles scroll with the text).
 */
void PaintPageBackground(QPainter &painter, const QRectF &area, const PageLook &look,
                         const QPointF &tileOrigin);

/** The horizontal rules of an adapted document that meet `clip`, in document coordinates. */
void PaintRules(QPainter &painter, const QTextDocument &document, const PageLook &look,
                const QRectF &clip);

/** The top of the page as a browser window of `size` (no border, no scroll bars) shows it. */
QImage RenderPageTop(const QByteArray &html, const QString &baseFolder, QSize size);

/** As above, with the given defaults in place of those of the main viewer. */
QImage RenderPageTop(const QByteArray &html, const QString &baseFolder, QSize size,
                     const ViewerDefaults &defaults);
