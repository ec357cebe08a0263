// Renders the program's SVG drawings to the pictures and cursors the registry serves.
//
//   pavlet_artrender MANIFEST ARTDIR OUTDIR
//
// Each manifest line is "name kind width height drawing [options]"; kind is bitmap,
// cursor or gif. Options: show=a,b (turn on groups written with display="none"),
// crop=x,y (render the drawing at its own size and cut width x height from x,y; without
// it the drawing's own size must be the picture's size), hotspot=x,y (cursors).
// Bitmaps go to OUTDIR/bitmaps/NAME.png, cursors to OUTDIR/cursors/NAME.png with their hot
// spot in the PNG text "HotSpot", gif pictures to OUTDIR/gif/NAME.ppm on white for netpbm.
//
// A drawing may hold "<?include FILE?>" (FILE in ARTDIR): the shared parts, the dog first
// of all, are drawn once and look the same in every picture.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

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

QImage Render(const QString &artDir, const QString &drawing, const QStringList &show, QSize size,
              const QPoint *crop)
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
    QSvgRenderer renderer(svg);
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

void Write(const QImage &image, const QString &path, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, format))
        throw Failure{QStringLiteral("cannot write %1").arg(path)};
}

void RenderLine(const QString &line, const QString &artDir, const QString &outDir)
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
    for (qsizetype i = 5; i < fields.size(); ++i) {
        const QString &option = fields[i];
        if (option.startsWith(u"show="))
            show = option.mid(5).split(u',');
        else if (option.startsWith(u"crop="))
            crop = ParsePoint(option.mid(5), QStringLiteral("crop")), hasCrop = true;
        else if (option.startsWith(u"hotspot="))
            hotSpot = ParsePoint(option.mid(8), QStringLiteral("hot spot"));
        else
            throw Failure{QStringLiteral("unknown option %1").arg(option)};
    }

    QImage image = Render(artDir, fields[4], show, size, hasCrop ? &crop : nullptr);
    if (kind == u"bitmap") {
        Write(image, outDir + QStringLiteral("/bitmaps/") + name + QStringLiteral(".png"), "PNG");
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
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: pavlet_artrender MANIFEST ARTDIR OUTDIR\n");
        return 2;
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
            RenderLine(line, args[2], args[3]);
        } catch (const Failure &failure) {
            std::fprintf(stderr, "%s:%d: %s\n", qPrintable(args[1]), lineNumber,
                         qPrintable(failure.Text));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
