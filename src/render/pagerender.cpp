#include "pagerender.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cctype>

namespace {

// How much of the page after its BODY tag is laid out first; doubled until the picture
// is full. A window of text needs a few kilobytes of HTML.
constexpr qsizetype kFirstPart = 16 * 1024;

/** The end of the BODY start tag, or 0 when the page has none. */
qsizetype BodyEnd(const QByteArray &html)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = html.indexOf("<", from);
        if (at < 0 || at + 5 > html.size())
            return 0;
        if (qstrnicmp(html.constData() + at + 1, "body", 4) == 0
            && (at + 5 == html.size() || !std::isalnum(static_cast<unsigned char>(html[at + 5])))) {
            const qsizetype end = html.indexOf('>', at);
            return end < 0 ? html.size() : end + 1;
        }
        from = at + 1;
    }
}

/**
 * Where to cut the page so that about `limit` bytes stay: before the last tag that starts
 * after `start`, or else after the last blank, or at `limit` itself.
 */
qsizetype CutPoint(const QByteArray &html, qsizetype start, qsizetype limit)
{
    if (limit >= html.size())
        return html.size();
    const qsizetype tag = html.lastIndexOf('<', limit);
    if (tag > start)
        return tag;
    const qsizetype blank = html.lastIndexOf(' ', limit);
    if (blank > start)
        return blank;
    return limit;
}

/** The top of the last line the document lays out: what comes after cannot move it up. */
qreal LastLineTop(const QTextDocument &document)
{
    const QTextBlock last = document.lastBlock();
    const QRectF where = document.documentLayout()->blockBoundingRect(last);
    const QTextLayout *layout = last.layout();
    if (!layout || layout->lineCount() == 0)
        return where.top();
    return where.top() + layout->lineAt(layout->lineCount() - 1).y();
}

} // namespace

void PaintPageBackground(QPainter &painter, const QRectF &area, const PageLook &look,
                         const QPointF &tileOrigin)
{
    painter.fillRect(area, look.Background.isValid() ? look.Background : QColor(Qt::white));
    if (look.BackgroundPicture.isNull())
        return;
    painter.save();
    painter.setBrushOrigin(tileOrigin);
    painter.fillRect(area, QBrush(look.BackgroundPicture));
    painter.restore();
}

void PaintRules(QPainter &painter, const QTextDocument &document, const PageLook &look,
                const QRectF &clip)
{
    // Browsers draw a rule as an empty box with a border of one pixel, whatever the page's
    // colours: grey along its top and left, light along its foot and right, the page showing
    // through inside, and the two mixed where they meet at a corner. SIZE is the box's whole
    // height (1 leaves its top edge alone); a WIDTH is the inside's, the border comes on top.
    // NOSHADE fills the box grey.
    const QColor shadow(0x9A, 0x9A, 0x9A);
    const QColor light(0xEE, 0xEE, 0xEE);
    const QColor corner(0xC4, 0xC4, 0xC4);
    const QColor solid(0x80, 0x80, 0x80);
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int number : look.RuleBlocks) {
        const QTextBlock block = document.findBlockByNumber(number);
        const QTextBlockFormat format = block.blockFormat();
        if (!block.isValid() || !format.hasProperty(RuleProperty::Size))
            continue;
        const QRectF place = layout->blockBoundingRect(block); // lays the block out
        if (place.top() > clip.bottom())
            break; // the rules come in document order
        const QTextLayout *lines = block.layout();
        if (!lines || lines->lineCount() == 0)
            continue;
        const QTextLine line = lines->lineAt(0);
        // The block is as high as its fixed line height, which is the rule's thickness.
        const QRectF room(place.left() + line.x(), place.top(), line.width(),
                          format.lineHeight() > 0 ? format.lineHeight() : line.height());
        if (!room.intersects(clip))
            continue;
        const QTextLength length = format.lengthProperty(RuleProperty::Width);
        const qreal width = length.type() == QTextLength::VariableLength ? room.width()
                                                                         : length.value(room.width()) + 2;
        const int thickness = std::max(format.intProperty(RuleProperty::Size), 1);
        const auto align = Qt::Alignment(format.intProperty(RuleProperty::Align));
        // A rule wider than the room starts at its left, as a browser's box does.
        qreal left = room.left() + std::max((room.width() - width) / 2, 0.0);
        if (align & Qt::AlignLeft)
            left = room.left();
        else if (align & Qt::AlignRight)
            left = std::max(room.right() - width, room.left());
        const QRect rule(qRound(left), qRound(room.top() + (room.height() - thickness) / 2),
                         std::max(qRound(width), 2), thickness);
        if (!format.boolProperty(RuleProperty::Shade)) {
            painter.fillRect(rule, solid);
            continue;
        }
        if (thickness == 1) {
            painter.fillRect(rule, shadow);
            continue;
        }
        const int w = rule.width();
        const int h = rule.height();
        painter.fillRect(QRect(rule.left(), rule.top(), w - 1, 1), shadow);
        painter.fillRect(QRect(rule.left(), rule.top() + 1, 1, h - 2), shadow);
        painter.fillRect(QRect(rule.left() + 1, rule.bottom(), w - 1, 1), light);
        painter.fillRect(QRect(rule.right(), rule.top() + 1, 1, h - 2), light);
        painter.fillRect(QRect(rule.right(), rule.top(), 1, 1), corner);
        painter.fillRect(QRect(rule.left(), rule.bottom(), 1, 1), corner);
    }
    painter.restore();
}

QImage RenderPageTop(const QByteArray &html, const QString &baseFolder, QSize size)
{
    return RenderPageTop(html, baseFolder, size, ViewerDefaults::MainViewer());
}

QImage RenderPageTop(const QByteArray &html, const QString &baseFolder, QSize size,
                     const ViewerDefaults &defaults)
{
    if (size.isEmpty())
        return {};
    HtmlAdapter adapter(defaults);
    QTextDocument document;
    PageLook look;
    // Only as much of the page as fills the window is laid out: a part cut at a tag, twice
    // as long each time its last line still ends inside the window. (A cut inside a table
    // may give its columns other widths than the whole table would.)
    const qsizetype start = BodyEnd(html);
    for (qsizetype part = kFirstPart;; part *= 2) {
        const qsizetype cut = CutPoint(html, start, start + part);
        look = adapter.Load(document, cut < html.size() ? html.left(cut) : html, baseFolder);
        document.setTextWidth(size.width());
        if (look.SizedByWindow)
            HtmlAdapter::FitPictures(document, size);
        if (cut >= html.size() || LastLineTop(document) >= size.height())
            break;
    }

    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QRectF area(QPointF(0, 0), size);
    PaintPageBackground(painter, area, look, QPointF(0, 0));
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    context.palette = QGuiApplication::palette();
    context.palette.setColor(QPalette::Text, look.Text);
    document.documentLayout()->draw(&painter, context);
    PaintRules(painter, document, look, area);
    painter.end();
    return picture;
}
