// Renders the program's SVG drawings to the pictures and cursors the registry serves.
//
//   pavlet_artrender MANIFEST ARTDIR OUTDIR [CODE=QMFILE ...]
//
// Each manifest line is "name kind width height drawing [options]"; kind is bitmap,
// cursor or gif. Options: show=a,b (turn on groups written with display="none"),
// crop=x,y (render the drawing at its own size and cut width x height from x,y; without
// it the drawing's own size must be the picture's size), hotspot=x,y (cursors), words
// (a bitmap that shows words, see below).
// Bitmaps go to OUTDIR/bitmaps/NAME.png, cursors to OUTDIR/cursors/NAME.png with their hot
// spot in the PNG text "HotSpot", gif pictures to OUTDIR/gif/NAME.ppm on white for netpbm.
//
// A drawing may hold "<?include FILE?>" (FILE in ARTDIR): the shared parts, the dog first
// of all, are drawn once and look the same in every picture.
//
// Words in other languages: a <text> of a drawing that carries data-room="N" holds one of
// the picture words of src/base/picturewords.h, and may take N pixels of width. For each
// CODE=QMFILE given, such a text is drawn with the word's translation from that compiled
// translation file (context "Pictures"), its font-size made smaller when the translation
// is wider than the room, and every picture marked words goes once more to
// OUTDIR/bitmaps/CODE/NAME.png. The font is the text's own font-family, font-size and
// font-weight attributes or those of the elements round it. A picture of such a drawing
// that is not marked words must look the same in every language.

#include "picturewords.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

struct Failure
{
    QString Text;
};

QPoint ParsePoint(const QString &text, const QString &what)
{
    const QStringList parts = text.split(u',');
    bool okX = false;
    bool okY = false;
    if (parts.size() == 2) {
        const QPoint point(parts[0].toInt(&okX), parts[1].toInt(&okY));
        if (okX && okY)
            return point;
    }
    throw Failure{QStringLiteral("bad %1 \"%2\"").arg(what, text)};
}

/** The drawing's text with its includes put in and the groups of `show` turned on. */
QString LoadDrawing(const QString &artDir, const QString &drawing, const QStringList &show)
{
    QFile file(QDir(artDir).filePath(drawing));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{QStringLiteral("cannot read %1").arg(file.fileName())};
    QByteArray svg = file.readAll();
    for (qsizetype at = svg.indexOf("<?include "); at >= 0; at = svg.indexOf("<?include ", at)) {
        const qsizetype end = svg.indexOf("?>", at);
        if (end < 0)
            throw Failure{QStringLiteral("%1: unfinished include").arg(drawing)};
        const QString part = QString::fromUtf8(svg.mid(at + 10, end - at - 10).trimmed());
        QFile partFile(QDir(artDir).filePath(part));
        if (!partFile.open(QIODevice::ReadOnly))
            throw Failure{QStringLiteral("%1: cannot read %2").arg(drawing, part)};
        svg.replace(at, end + 2 - at, partFile.readAll());
    }
    for (const QString &group : show) {
        const QByteArray hidden = "id=\"" + group.toUtf8() + "\" display=\"none\"";
        if (!svg.contains(hidden))
            throw Failure{QStringLiteral("%1 has no hidden group \"%2\"").arg(drawing, group)};
        const QByteArray shown = "id=\"" + group.toUtf8() + '"';
        svg.replace(hidden, shown);
    }
    return QString::fromUtf8(svg);
}

/** The font a text is drawn in, as far as its width goes. */
struct TextFont
{
    QString Family = QStringLiteral("DejaVu Sans");
    double Size = 16; // SVG's default
    bool Bold = false;
};

/** A <text> with a room: where its words and its start tag stand in the drawing. */
struct RoomText
{
    qsizetype TagStart = 0;
    qsizetype WordsStart = 0;
    qsizetype WordsEnd = 0;
    QString Words;
    double Room = 0;
    TextFont Font;
};

double ParseSize(QStringView text)
{
    QStringView number = text.trimmed();
    if (number.endsWith(u"px"))
        number.chop(2);
    bool ok = false;
    const double size = number.toDouble(&ok);
    return ok && size > 0 ? size : -1;
}

/** Every <text> with a data-room in the drawing, in the order they stand. */
QList<RoomText> FindRoomTexts(const QString &svg, const QString &drawing)
{
    QList<RoomText> texts;
    QList<TextFont> fonts{TextFont{}};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            fonts.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        TextFont font = fonts.last();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QLatin1String("font-family")))
            font.Family = attributes.value(QLatin1String("font-family")).split(u',').first().trimmed()
                              .toString().remove(u'\'').remove(u'"');
        if (attributes.hasAttribute(QLatin1String("font-size"))) {
            font.Size = ParseSize(attributes.value(QLatin1String("font-size")));
            if (font.Size <= 0)
                throw Failure{QStringLiteral("%1, line %2: font-size \"%3\" is not a number of pixels")
                                  .arg(drawing).arg(xml.lineNumber())
                                  .arg(attributes.value(QLatin1String("font-size")))};
        }
        if (attributes.hasAttribute(QLatin1String("font-weight"))) {
            const QStringView weight = attributes.value(QLatin1String("font-weight"));
            font.Bold = weight == u"bold" || weight == u"bolder" || weight.toInt() >= 600;
        }
        fonts.append(font);
        if (xml.name() != u"text" || !attributes.hasAttribute(QLatin1String("data-room")))
            continue;

        RoomText text;
        text.Font = font;
        text.Room = ParseSize(attributes.value(QLatin1String("data-room")));
        const qint64 line = xml.lineNumber();
        if (text.Room <= 0)
            throw Failure{QStringLiteral("%1, line %2: data-room \"%3\" is not a width")
                              .arg(drawing).arg(line).arg(attributes.value(QLatin1String("data-room")))};
        // Only words between the tags: a word is replaced as a whole.
        while (xml.readNext() == QXmlStreamReader::Characters)
            text.Words += xml.text();
        if (xml.tokenType() != QXmlStreamReader::EndElement)
            throw Failure{QStringLiteral("%1, line %2: a text with a room holds more than words")
                              .arg(drawing).arg(line)};
        fonts.removeLast();
        texts.append(text);
    }
    if (xml.hasError())
        throw Failure{QStringLiteral("%1, line %2: %3").arg(drawing).arg(xml.lineNumber())
                          .arg(xml.errorString())};

    // Where they stand: the same texts, in the same order, found in the drawing's own text.
    static const QRegularExpression element(
        QStringLiteral("<text\\b[^>]*\\sdata-room=[^>]*>([^<]*)</text>"));
    qsizetype found = 0;
    for (auto it = element.globalMatch(svg); it.hasNext(); ++found) {
        const QRegularExpressionMatch match = it.next();
        if (found >= texts.size())
            continue;
        RoomText &text = texts[found];
        text.TagStart = match.capturedStart();
        text.WordsStart = match.capturedStart(1);
        text.WordsEnd = match.capturedEnd(1);
        QXmlStreamReader words(QStringLiteral("<w>") + match.captured(1) + QStringLiteral("</w>"));
        words.readNextStartElement();
        if (words.readElementText() != text.Words)
            throw Failure{QStringLiteral("%1: cannot find the text \"%2\"").arg(drawing, text.Words)};
    }
    if (found != texts.size())
        throw Failure{QStringLiteral("%1: %2 texts with a room, %3 written plainly as "
                                     "<text ... data-room=\"N\">words</text>")
                          .arg(drawing).arg(texts.size()).arg(found)};
    return texts;
}

/** How wide `words` are drawn in `font` at `size`: measured large, as Qt SVG draws text. */
double WidthOf(const QString &words, const TextFont &font, double size)
{
    QFont qfont(font.Family);
    qfont.setPixelSize(100);
    qfont.setWeight(font.Bold ? QFont::Bold : QFont::Normal);
    return QFontMetricsF(qfont).horizontalAdvance(words) * size / 100.0;
}

/** The word-list entries, for checking drawings against them. */
const QSet<QString> &PictureWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> all;
        for (const char *word : kPictureWords)
            all.insert(QString::fromUtf8(word));
        return all;
    }();
    return words;
}

/** Warns once about each word a language has no translation of. */
void WarnUntranslated(const QString &code, const QString &words)
{
    static QSet<QString> told;
    if (told.contains(code + u'\n' + words))
        return;
    told.insert(code + u'\n' + words);
    std::fprintf(stderr, "warning: no %s translation of \"%s\" (context %s): drawn in English\n",
                 qPrintable(code), qPrintable(words), kPictureWordsContext);
}

/**
 * The drawing with the words of its texts that have a room in the language of
 * `translator`, each made to fit its room. Checks the English words too: each is a
 * picture word and fits its room.
 */
QString Translate(const QString &svg, const QList<RoomText> &texts, const QString &drawing,
                  const QString &code, const QTranslator *translator)
{
    QString out = svg;
    // From the last to the first, so that the places of the others stay where they were.
    for (auto it = texts.crbegin(); it != texts.crend(); ++it) {
        const RoomText &text = *it;
        if (!PictureWords().contains(text.Words))
            throw Failure{QStringLiteral("%1: \"%2\" has a room but is not a picture word "
                                         "(src/base/picturewords.h)").arg(drawing, text.Words)};
        const double englishWidth = WidthOf(text.Words, text.Font, text.Font.Size);
        if (englishWidth > text.Room + 0.5)
            throw Failure{QStringLiteral("%1: \"%2\" is %3 pixels wide, its room %4")
                              .arg(drawing, text.Words).arg(englishWidth, 0, 'f', 1)
                              .arg(text.Room)};
        if (!translator)
            continue;
        QString words = translator->translate(kPictureWordsContext, text.Words.toUtf8().constData());
        if (words.isEmpty()) {
            WarnUntranslated(code, text.Words);
            continue;
        }
        QString tag = out.mid(text.TagStart, text.WordsStart - text.TagStart);
        const double width = WidthOf(words, text.Font, text.Font.Size);
        if (width > text.Room) {
            // Tenths of a pixel, rounded down, so that the smaller size surely fits.
            const double size = std::floor(text.Font.Size * text.Room / width * 10) / 10;
            if (size < text.Font.Size * 0.7)
                std::fprintf(stderr, "warning: %s: the %s \"%s\" is drawn at %.1f pixels instead of "
                             "%.1f; a shorter word would read better\n", qPrintable(drawing),
                             qPrintable(code), qPrintable(words), size, text.Font.Size);
            const QString attribute = QStringLiteral(" font-size=\"%1\"").arg(size);
            static const QRegularExpression own(QStringLiteral("\\sfont-size=\"[^\"]*\""));
            const QRegularExpressionMatch match = own.match(tag);
            if (match.hasMatch())
                tag.replace(match.capturedStart(), match.capturedLength(), attribute);
            else
                tag.insert(tag.size() - 1, attribute);
        }
        out.replace(text.TagStart, text.WordsEnd - text.TagStart, tag + words.toHtmlEscaped());
    }
    return out;
}

QImage Render(const QString &svg, const QString &drawing, QSize size, const QPoint *crop)
{
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid())
        throw Failure{QStringLiteral("%1 is not a drawing Qt SVG can read").arg(drawing)};

    const QSize own = renderer.viewBox().size();
    if (!crop && own != size)
        throw Failure{QStringLiteral("%1 is %2 x %3, the picture %4 x %5")
                          .arg(drawing).arg(own.width()).arg(own.height())
                          .arg(size.width()).arg(size.height())};
    QImage whole(own, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(own)));
    }
    if (!crop)
        return whole;
    const QRect part(*crop, size);
    if (!whole.rect().contains(part))
        throw Failure{QStringLiteral("crop %1,%2 %3 x %4 leaves %5")
                          .arg(crop->x()).arg(crop->y()).arg(size.width()).arg(size.height())
                          .arg(drawing)};
    return whole.copy(part);
}

/** The languages to draw words in: code and its compiled translation. */
using Translations = std::map<QString, std::unique_ptr<QTranslator>>;

void Write(const QImage &image, const QString &path, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, format))
        throw Failure{QStringLiteral("cannot write %1").arg(path)};
}

void RenderLine(const QString &line, const QString &artDir, const QString &outDir,
                const Translations &translations)
{
    const QStringList fields = line.simplified().split(u' ');
    if (fields.size() < 5)
        throw Failure{QStringLiteral("too few fields")};
    const QString &name = fields[0];
    const QString &kind = fields[1];
    const QSize size(fields[2].toInt(), fields[3].toInt());
    if (size.isEmpty())
        throw Failure{QStringLiteral("bad size")};

    QStringList show;
    QPoint crop;
    bool hasCrop = false;
    QPoint hotSpot(-1, -1);
    bool words = false;
    for (qsizetype i = 5; i < fields.size(); ++i) {
        const QString &option = fields[i];
        if (option.startsWith(u"show="))
            show = option.mid(5).split(u',');
        else if (option.startsWith(u"crop="))
            crop = ParsePoint(option.mid(5), QStringLiteral("crop")), hasCrop = true;
        else if (option.startsWith(u"hotspot="))
            hotSpot = ParsePoint(option.mid(8), QStringLiteral("hot spot"));
        else if (option == u"words")
            words = true;
        else
            throw Failure{QStringLiteral("unknown option %1").arg(option)};
    }

    const QString &drawing = fields[4];
    const QPoint *cropAt = hasCrop ? &crop : nullptr;
    const QString svg = LoadDrawing(artDir, drawing, show);
    const QList<RoomText> texts = FindRoomTexts(svg, drawing);
    if (words && (kind != u"bitmap" || texts.isEmpty()))
        throw Failure{QStringLiteral("only a bitmap of a drawing with words (texts with a "
                                     "data-room) can be marked words")};
    QImage image = Render(Translate(svg, texts, drawing, QString(), nullptr), drawing, size, cropAt);
    if (kind == u"bitmap") {
        Write(image, outDir + QStringLiteral("/bitmaps/") + name + QStringLiteral(".png"), "PNG");
        if (texts.isEmpty())
            return;
        for (const auto &[code, translator] : translations) {
            const QImage translated =
                Render(Translate(svg, texts, drawing, code, translator.get()), drawing, size, cropAt);
            if (words)
                Write(translated, outDir + QStringLiteral("/bitmaps/%1/").arg(code) + name
                                      + QStringLiteral(".png"), "PNG");
            else if (translated != image)
                throw Failure{QStringLiteral("shows words that change in %1: mark it words").arg(code)};
        }
    } else if (kind == u"cursor") {
        if (!QRect(QPoint(0, 0), size).contains(hotSpot))
            throw Failure{QStringLiteral("the hot spot lies outside the cursor")};
        image.setText(QStringLiteral("HotSpot"),
                      QStringLiteral("%1,%2").arg(hotSpot.x()).arg(hotSpot.y()));
        Write(image, outDir + QStringLiteral("/cursors/") + name + QStringLiteral(".png"), "PNG");
    } else if (kind == u"gif") {
        // GIF has no partial transparency: lay the picture on white first.
        QImage flat(size, QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        Write(flat, outDir + QStringLiteral("/gif/") + name + QStringLiteral(".ppm"), "PPM");
    } else {
        throw Failure{QStringLiteral("unknown kind %1").arg(kind)};
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Text in the drawings needs the font database, which needs a platform; none shows.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: pavlet_artrender MANIFEST ARTDIR OUTDIR [CODE=QMFILE ...]\n");
        return 2;
    }
    Translations translations;
    for (qsizetype i = 4; i < args.size(); ++i) {
        const qsizetype equals = args[i].indexOf(u'=');
        auto translator = std::make_unique<QTranslator>();
        if (equals <= 0 || !translator->load(args[i].mid(equals + 1))) {
            std::fprintf(stderr, "cannot read the translation %s\n", qPrintable(args[i]));
            return 1;
        }
        translations[args[i].left(equals)] = std::move(translator);
    }
    QFile manifest(args[1]);
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QTextStream in(&manifest);
    int lineNumber = 0;
    int failures = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        try {
            RenderLine(line, args[2], args[3], translations);
        } catch (const Failure &failure) {
            std::fprintf(stderr, "%s:%d: %s\n", qPrintable(args[1]), lineNumber,
                         qPrintable(failure.Text));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
