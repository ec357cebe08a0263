// Lays every picture and cursor of the program out on one sheet, each with its name and
// size, so that a person can look them all over at once.
//
//   pavlet_contactsheet OUTPUT.png

#include "base/resources.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

struct Tile
{
    QString Label;
    QImage Image;
    QPoint HotSpot{-1, -1};
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // arguments() includes the program name, so a size of 2 means exactly one output path was
    // given; anything else prints the usage and exits with 2.
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: pavlet_contactsheet OUTPUT.png\n");
        return 2;
    }

    QList<Tile> tiles;
    for (const QString &name : ResourceNames(ResourceKind::Bitmap)) {
        const QImage image = LoadBitmapResource(name);
        // A bitmap's label is its name, two spaces and its size, for example "arrow  16 x 16"; the
        // hot spot stays at (-1, -1), so no marker is drawn for it.
        tiles.append({QStringLiteral("%1  %2 x %3").arg(name).arg(image.width()).arg(image.height()),
                      image});
    }
    for (const QString &name : ResourceNames(ResourceKind::Cursor)) {
        const CursorResource cursor = LoadCursorResource(name);
        // A cursor keeps its hot spot, which the painting loop below marks with a red circle.
        tiles.append({QStringLiteral("%1 (cursor)").arg(name), cursor.Image, cursor.HotSpot});
    }
    QImage logo;
    logo.loadFromData(LoadLogoButtonGif(), "GIF");
    // The logo is decoded from GIF bytes and added last, so it is the final tile on the sheet.
    tiles.append({QStringLiteral("button.gif  %1 x %2").arg(logo.width()).arg(logo.height()), logo});

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    constexpr int kSheetWidth = 1500;
    constexpr int kGap = 14;
    // Room under each picture for one line of text plus 4 pixels.
    const int labelHeight = metrics.height() + 4;

    // Rows left to right; a tile is as wide as its picture or its label.
    QList<QRect> places;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const Tile &tile : tiles) {
        // A tile takes the wider of picture and label: a 16-pixel picture with a 90-pixel label
        // takes 90.
        const int width = std::max(tile.Image.width(), metrics.horizontalAdvance(tile.Label));
        const int height = tile.Image.height() + labelHeight;
        // Starts a new row when the tile would cross the right margin, for example x = 1400 and
        // width 100 gives 1514 > 1500. The x > kGap test keeps a tile wider than the sheet at the
        // start of its own row instead of wrapping again.
        if (x + width + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.append(QRect(x, y, width, height));
        x += width + kGap;
        rowHeight = std::max(rowHeight, height);
    }

    // Once the layout loop ends, y is the top of the last row, so the sheet is tall enough for
    // that row and a bottom gap.
    QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter painter(&sheet);
    painter.setFont(font);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const Tile &tile = tiles[i];
        const QRect place = places[i];
        const QRect picture(place.topLeft(), tile.Image.size());
        // A checkerboard shows where a picture is see-through.
        for (int cy = picture.top(); cy <= picture.bottom(); cy += 8)
            for (int cx = picture.left(); cx <= picture.right(); cx += 8)
                painter.fillRect(QRect(cx, cy, 8, 8).intersected(picture),
                                 ((cx + cy) / 8) % 2 ? QColor(0xf0, 0xf0, 0xf0) : Qt::white);
        // Drawn over the checkerboard, so the squares show through transparent pixels.
        painter.drawImage(picture.topLeft(), tile.Image);
        if (tile.HotSpot.x() >= 0) {
            painter.setPen(Qt::red);
            // The hot spot is relative to the picture, so it is offset by the picture's corner.
            painter.drawEllipse(picture.topLeft() + tile.HotSpot, 2, 2);
        }
        painter.setPen(Qt::black);
        // picture.bottom() is the last row of the picture, so +1 is the first row under it; adding
        // the ascent puts the top of the text there, and 2 more pixels leave a gap.
        painter.drawText(place.left(), picture.bottom() + 1 + metrics.ascent() + 2, tile.Label);
    }
    // Painting must finish before the sheet is saved.
    painter.end();

    const QString output = app.arguments().at(1);
    if (!sheet.save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    // qsizetype is cast so that it matches %lld.
    std::printf("%lld pictures on %s\n", static_cast<long long>(tiles.size()), qPrintable(output));
    return 0;
}
