// Makes the desktop's icons from an SVG drawing, laid out as an icon theme folder:
//
//   pavlet_iconrender ARTDIR DRAWING OUTDIR CONTEXT NAME SIZE...
//
// writes OUTDIR/scalable/CONTEXT/NAME.svg (the drawing standing on its own, every
// "<?include FILE?>" replaced by FILE from ARTDIR) and OUTDIR/SIZExSIZE/CONTEXT/NAME.png
// for each SIZE. DRAWING is a path; the included parts come from ARTDIR, so an icon draws
// the dog from the same source as the program's pictures.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

struct Failure
{
    QString Text;
};

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{QStringLiteral("cannot read %1").arg(path)};
    return file.readAll();
}

QByteArray Standalone(const QString &artDir, const QString &drawing)
{
    QByteArray svg = ReadFile(drawing);
    for (qsizetype at = svg.indexOf("<?include "); at >= 0; at = svg.indexOf("<?include ", at)) {
        const qsizetype end = svg.indexOf("?>", at);
        if (end < 0)
            throw Failure{QStringLiteral("%1: unfinished include").arg(drawing)};
        const QString part = QString::fromUtf8(svg.mid(at + 10, end - at - 10).trimmed());
        svg.replace(at, end + 2 - at, ReadFile(QDir(artDir).filePath(part)));
    }
    return svg;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure{QStringLiteral("cannot write %1").arg(path)};
}

void Run(const QStringList &args)
{
    if (args.size() < 6)
        throw Failure{QStringLiteral("usage: pavlet_iconrender ARTDIR DRAWING OUTDIR CONTEXT NAME SIZE...")};
    const QString &artDir = args[0];
    const QString &drawing = args[1];
    const QDir outDir(args[2]);
    const QString file = args[3] + u'/' + args[4];

    const QByteArray svg = Standalone(artDir, drawing);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw Failure{QStringLiteral("%1 is not a drawing Qt SVG can read").arg(drawing)};
    if (renderer.viewBox().width() != renderer.viewBox().height())
        throw Failure{QStringLiteral("%1 is not square").arg(drawing)};
    WriteFile(outDir.filePath(QStringLiteral("scalable/") + file + QStringLiteral(".svg")), svg);

    for (qsizetype i = 5; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0)
            throw Failure{QStringLiteral("bad size \"%1\"").arg(args[i])};
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString path = outDir.filePath(QStringLiteral("%1x%1/").arg(size) + file + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, "PNG"))
            throw Failure{QStringLiteral("cannot write %1").arg(path)};
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        Run(app.arguments().mid(1));
    } catch (const Failure &failure) {
        std::fprintf(stderr, "pavlet_iconrender: %s\n", qPrintable(failure.Text));
        return 1;
    }
    return 0;
}
