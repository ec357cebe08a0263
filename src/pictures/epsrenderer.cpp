#include "pictures/epsrenderer.h"

#include "pictures/picturelimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::atomic<int> g_timeoutMs{30000};

// The DSC comments sit at the start of the PostScript; "(atend)" moves them to its end.
constexpr qint64 kCommentWindow = 64 * 1024;

QString GhostscriptProgram()
{
    for (const QString &name : {u"gs"_s, u"gswin64c"_s, u"gswin32c"_s}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

quint32 Le32(const QByteArray &d, qsizetype at)
{
    return quint8(d[at]) | quint32(quint8(d[at + 1])) << 8 | quint32(quint8(d[at + 2])) << 16
           | quint32(quint8(d[at + 3])) << 24;
}

// The first %%BoundingBox line with four numbers in `text`, rounded outwards to whole
// points (some programs write fractions there); "(atend)" lines do not match.
std::optional<QRect> FindBox(const QByteArray &text)
{
    static const QRegularExpression box(
        uR"(^%%BoundingBox:[ \t]*(-?[\d.]+)[ \t]+(-?[\d.]+)[ \t]+(-?[\d.]+)[ \t]+(-?[\d.]+))"_s,
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(text));
    if (!m.hasMatch())
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = m.captured(i + 1).toDouble(&ok);
        if (!ok || qAbs(v[i]) > kMaxPictureSide)
            return QRect(); // declared, but unusable
    }
    const qint64 llx = qint64(std::floor(v[0])), lly = qint64(std::floor(v[1]));
    const qint64 width = qint64(std::ceil(v[2])) - llx, height = qint64(std::ceil(v[3])) - lly;
    if (width <= 0 || height <= 0 || PictureTooLarge(width, height))
        return QRect();
    return QRect(int(llx), int(lly), int(width), int(height));
}

// Where the PostScript lies in an EPS file: all of it, or the part a DOS binary header
// (the kind with a preview picture) points to.
bool FindPostScript(QFile &file, qint64 *start, qint64 *length, QString *error)
{
    *start = 0;
    *length = file.size();
    const QByteArray dosHeader = file.peek(12);
    if (!dosHeader.startsWith("\xC5\xD0\xD3\xC6"))
        return true;
    if (dosHeader.size() < 12) {
        //: Why an EPS picture could not be read
        *error = QCoreApplication::translate("EpsRenderer", "the file ends inside its header");
        return false;
    }
    *start = Le32(dosHeader, 4);
    *length = Le32(dosHeader, 8);
    if (*start + *length > file.size()) {
        //: Why an EPS picture could not be read
        *error = QCoreApplication::translate("EpsRenderer", "the file is incomplete; it may have been cut off while "
                                                            "it was copied or downloaded");
        return false;
    }
    return true;
}

} // namespace

bool EpsLooksComplete(const QString &path)
{
    QFile file(path);
    qint64 start = 0, length = 0;
    QString ignored;
    if (!file.open(QIODevice::ReadOnly) || !FindPostScript(file, &start, &length, &ignored))
        return false;
    file.seek(start);
    if (!file.peek(11).startsWith("%!PS-Adobe-"))
        return true;
    const qint64 tailLength = qMin<qint64>(length, 4096);
    file.seek(start + length - tailLength);
    return file.read(tailLength).contains("%%EOF");
}

QRect EpsBoundingBox(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    qint64 start = 0, length = 0;
    if (!FindPostScript(file, &start, &length, error))
        return {};

    file.seek(start);
    const QByteArray head = file.read(qMin(length, kCommentWindow));
    std::optional<QRect> box;
    if (!head.contains("%%BoundingBox: (atend)") && !head.contains("%%BoundingBox:(atend)")) {
        box = FindBox(head);
    } else if (length > 0) {
        const qint64 tailLength = qMin(length, kCommentWindow);
        file.seek(start + length - tailLength);
        QByteArray tail = file.read(tailLength);
        // The trailer's box is the last one in the file.
        const qsizetype last = tail.lastIndexOf("%%BoundingBox:");
        if (last >= 0)
            box = FindBox(tail.mid(last));
    }
    if (!box) {
        //: Why an EPS picture could not be read; %%BoundingBox is a word of the file and stays as it is
        *error = QCoreApplication::translate("EpsRenderer",
                                             "it does not say how large it is (it has no %%BoundingBox line)");
        return {};
    }
    if (box->isEmpty()) {
        //: Why an EPS picture could not be read; %%BoundingBox is a word of the file and stays as it is
        *error = QCoreApplication::translate("EpsRenderer",
                                             "its %%BoundingBox line gives a size that is empty or too large");
        return {};
    }
    return *box;
}

void SetEpsRenderTimeout(int msecs)
{
    g_timeoutMs = msecs;
}

int EpsRenderTimeout()
{
    return g_timeoutMs;
}

QImage RenderEps(const QString &path, const QRect &boundingBox, QString *error)
{
    const QString gs = GhostscriptProgram();
    if (gs.isEmpty()) {
        //: Why an EPS picture could not be read
        *error =
            QCoreApplication::translate("EpsRenderer", "EPS pictures are drawn by Ghostscript, which is not installed");
        return {};
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        //: Why an EPS picture could not be read; %1 is the system's reason
        *error = QCoreApplication::translate("EpsRenderer", "no temporary folder could be made (%1)")
                     .arg(work.errorString());
        return {};
    }
    const QString output = work.filePath(u"page.png"_s);

    // A page of exactly the box's size that the file cannot resize, moved so that the
    // box's corner is the page's corner. -dSAFER keeps the PostScript from touching files.
    const QStringList arguments{
        u"-q"_s, u"-dSAFER"_s, u"-dBATCH"_s, u"-dNOPAUSE"_s, u"-dNOINTERPOLATE"_s,
        u"-sDEVICE=png16m"_s, u"-r72"_s, u"-dTextAlphaBits=4"_s, u"-dGraphicsAlphaBits=4"_s,
        u"-dDEVICEWIDTHPOINTS=%1"_s.arg(boundingBox.width()),
        u"-dDEVICEHEIGHTPOINTS=%1"_s.arg(boundingBox.height()), u"-dFIXEDMEDIA"_s,
        u"-sOutputFile="_s + output,
        // An EPS file may end with showpage or leave it to the program that places it;
        // either way exactly one page comes out.
        u"-c"_s,
        u"<< /Install { %1 %2 translate } >> setpagedevice "
        u"/pavletshowpage /showpage load def /showpage {} def"_s.arg(-boundingBox.x()).arg(-boundingBox.y()),
        // An absolute path never starts with '%' or '-', which Ghostscript would read as
        // a device or an option.
        u"-f"_s, QFileInfo(path).absoluteFilePath(), u"-c"_s, u"pavletshowpage"_s};

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(gs, arguments);
    if (!process.waitForStarted()) {
        //: Why an EPS picture could not be read; %1 is the system's reason
        *error = QCoreApplication::translate("EpsRenderer", "Ghostscript could not be started (%1)")
                     .arg(process.errorString());
        return {};
    }
    process.closeWriteChannel(); // PostScript that reads its input gets an end at once
    if (!process.waitForFinished(g_timeoutMs)) {
        process.kill();
        process.waitForFinished(-1);
        //: Why an EPS picture could not be read; %1 is a number of seconds
        *error = QCoreApplication::translate("EpsRenderer", "drawing it took longer than %1 seconds")
                     .arg(g_timeoutMs / 1000.0);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFile::exists(output)) {
        // Ghostscript's first error line says what went wrong; its stack dumps do not help.
        QString message;
        const QStringList lines = QString::fromLocal8Bit(process.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            if (line.contains(u"Error"_s)) {
                message = line.simplified().left(200);
                break;
            }
        }
        if (message.isEmpty()) {
            //: Why an EPS picture could not be read
            *error = QCoreApplication::translate("EpsRenderer", "Ghostscript could not draw it");
        } else {
            //: Why an EPS picture could not be read; %1 is Ghostscript's own error line
            *error = QCoreApplication::translate("EpsRenderer", "Ghostscript could not draw it (%1)").arg(message);
        }
        return {};
    }

    QImageReader reader(output, "png");
    QImage image;
    if (!reader.read(&image)) {
        //: Why an EPS picture could not be read; %1 is the picture reader's reason
        *error = QCoreApplication::translate("EpsRenderer", "Ghostscript's drawing could not be read (%1)")
                     .arg(reader.errorString());
        return {};
    }
    return image;
}
