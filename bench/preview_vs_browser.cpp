// The preview against a real browser: every shipped template with every shipped style
// (and "[None]"), shown by the View stage's viewer and by Chromium's headless shell at the
// same width. Writes one picture per pair (preview | browser | difference) and a table of
// how alike the two are (SSIM of the luminance over the page area, 1 = the same picture).
//
//   build-bench/bench/preview_vs_browser [--out DIR] [--width N] [--only TEXT]
//
// Not a benchmark: it prints figures and asserts nothing.
#include "documents/documentfile.h"
#include "documents/pageexport.h"
#include "page/webpage.h"
#include "render/htmlviewer.h"
#include "base/resources.h"
#include "styles/stylelist.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// Tall enough for every shipped template; the part below the taller page is cut off.
constexpr int kCanvasHeight = 4000;
// A pixel differs from the background when a channel differs by more than this (JPEG
// decoders and scaling differ by a few steps).
constexpr int kBackgroundTolerance = 24;

// The settings from the command line, plus the path of the font set-up written into the work
// folder.
struct Options
{
    QString OutFolder;
    QString Browser;
    QString FontConfig; // the browser's font set-up
    // Matches the default of --width; main clamps the value to the range 100 to 4,000.
    int Width = 609;
    // Empty means every pair is drawn.
    QString Only;
};

// Browsers show a page that names no font in "Times New Roman", as the preview does. The
// headless shell has no font settings and asks fontconfig for no family at all, which gives
// a sans-serif; this makes that request the browsers' default.
const char kFontConfig[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test qual="first" name="family"><string></string></test>
    <edit name="family" mode="assign" binding="strong"><string>Times New Roman</string></edit>
  </match>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
</fontconfig>
)";

// Rebuilds the tree under from inside to. It stops with false at the first file that fails to
// copy, and since QFile::copy never overwrites, a target that already holds a file of the same
// name fails as well.
bool CopyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path below from, placed under to: from/graphics/a.gif becomes to/graphics/a.gif.
        const QString target = to + u'/' + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

/** The page as the View stage's viewer shows it (its text as it stands), at `width` and `height`. */
QImage PreviewPicture(THtmlViewer &viewer, const QByteArray &html, const QString &folder, int width,
                      int height)
{
    // The viewer is sized before the page is loaded, so the page is loaded into a viewport of the
    // requested width.
    viewer.resize(width, height);
    viewer.LoadFromString(html, folder);
    QImage picture(width, height, QImage::Format_RGB32);
    // Starts white, so anything the viewport does not paint stays white in the picture.
    picture.fill(Qt::white);
    // Only the viewport is drawn, not the frame around it; main also turns off the border and the
    // scroll bars.
    viewer.viewport()->render(&picture);
    return picture;
}

/** The page file as Chromium shows it in a window of `width` × `height`; null on failure. */
QImage BrowserPicture(const Options &options, const QString &pageFile, const QString &profile, int width,
                      int height, QString *error)
{
    // The screenshot goes beside the page file. It is removed first, so a picture left by an
    // earlier run is never taken for this run's.
    const QString shot = pageFile + u".png"_s;
    QFile::remove(shot);
    QStringList arguments;
    // Run as root (effective user id 0), Chromium is started without its sandbox, which it will
    // not use for root.
    if (::geteuid() == 0)
        arguments << u"--no-sandbox"_s;
    // A scale factor of 1 makes one CSS pixel one image pixel, the window matches the preview's
    // size, and hidden scroll bars leave the whole width to the page.
    arguments << u"--disable-gpu"_s << u"--no-first-run"_s << u"--disable-background-networking"_s
              << u"--disable-component-update"_s << u"--disable-sync"_s
              << (u"--user-data-dir="_s + profile) << u"--hide-scrollbars"_s
              << u"--force-device-scale-factor=1"_s
              << (u"--window-size="_s + QString::number(width) + u',' + QString::number(height))
              << (u"--screenshot="_s + shot) << QUrl::fromLocalFile(pageFile).toString();
    QProcess browser;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points fontconfig at the set-up written from kFontConfig, for this process only.
    environment.insert(u"FONTCONFIG_FILE"_s, options.FontConfig);
    browser.setProcessEnvironment(environment);
    // Standard output and errors are merged, so the message on failure holds both.
    browser.setProcessChannelMode(QProcess::MergedChannels);
    browser.start(options.Browser, arguments);
    // Gives up after 60 seconds, killing the process and waiting for it before returning a null
    // picture.
    if (!browser.waitForFinished(60000)) {
        browser.kill();
        browser.waitForFinished();
        *error = u"the browser did not finish: "_s + browser.errorString();
        return {};
    }
    QImage picture(shot);
    if (picture.isNull()) {
        *error = u"the browser wrote no picture: "_s + QString::fromLocal8Bit(browser.readAll().right(2000));
        return {};
    }
    // Converted to RGB32 so its rows can be read as QRgb, as the preview's are, and cut to the
    // requested size.
    return picture.convertToFormat(QImage::Format_RGB32).copy(0, 0, width, height);
}

// True when any one channel is more than the tolerance apart: channels 24 steps apart count as
// alike, 25 apart as different.
bool Differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > kBackgroundTolerance
        || std::abs(qGreen(a) - qGreen(b)) > kBackgroundTolerance
        || std::abs(qBlue(a) - qBlue(b)) > kBackgroundTolerance;
}

/** One past the last row of `page` that holds more than the page's bare background. */
int ContentBottom(const QImage &page, const QImage &background)
{
    // Only the area the two pictures share is compared.
    const int w = std::min(page.width(), background.width());
    // Rows are scanned from the bottom up, so the first row holding a differing pixel ends the
    // search; when every row matches the result is 0.
    for (int y = std::min(page.height(), background.height()) - 1; y >= 0; --y) {
        const auto *a = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(background.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (Differs(a[x], b[x]))
                return y + 1;
        }
    }
    return 0;
}

// One luma value per pixel with the 0.299, 0.587 and 0.114 weights of Rec. 601, stored row after
// row at y × width + x.
std::vector<double> Luminance(const QImage &picture)
{
    std::vector<double> out(size_t(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            out[size_t(y) * picture.width() + x] = 0.299 * qRed(row[x]) + 0.587 * qGreen(row[x]) + 0.114 * qBlue(row[x]);
    }
    return out;
}

/** Mean structural similarity of two pictures of one size: 8 × 8 windows, 4 pixels apart. */
double Ssim(const QImage &a, const QImage &b)
{
    // b is read with a's sizes, so both pictures must be the same size.
    const int w = a.width();
    const int h = a.height();
    const std::vector<double> la = Luminance(a);
    const std::vector<double> lb = Luminance(b);
    constexpr int kWindow = 8;
    constexpr int kStep = 4;
    // The usual SSIM constants, with K1 = 0.01 and K2 = 0.03 over a range of 255; they keep the
    // ratio defined where a window is flat and dark.
    constexpr double c1 = (0.01 * 255) * (0.01 * 255);
    constexpr double c2 = (0.03 * 255) * (0.03 * 255);
    double sum = 0;
    int windows = 0;
    // Windows overlap and any that would run past the edge are left out: a width of 609 gives
    // windows at x = 0, 4, …, 600, 151 in a row.
    for (int y = 0; y + kWindow <= h; y += kStep) {
        for (int x = 0; x + kWindow <= w; x += kStep) {
            double ma = 0, mb = 0;
            for (int j = 0; j < kWindow; ++j) {
                for (int i = 0; i < kWindow; ++i) {
                    ma += la[size_t(y + j) * w + x + i];
                    mb += lb[size_t(y + j) * w + x + i];
                }
            }
            constexpr double n = kWindow * kWindow;
            ma /= n;
            mb /= n;
            double va = 0, vb = 0, cov = 0;
            for (int j = 0; j < kWindow; ++j) {
                for (int i = 0; i < kWindow; ++i) {
                    const double da = la[size_t(y + j) * w + x + i] - ma;
                    const double db = lb[size_t(y + j) * w + x + i] - mb;
                    va += da * da;
                    vb += db * db;
                    cov += da * db;
                }
            }
            // Sample variance and covariance, divided by 63 rather than 64.
            va /= n - 1;
            vb /= n - 1;
            cov /= n - 1;
            // Equal windows give exactly 1; unlike brightness or contrast lowers the value.
            sum += ((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
            ++windows;
        }
    }
    // A picture too small for a single window counts as identical; main always gives at least 16
    // rows and 100 columns, so it never comes to that.
    return windows > 0 ? sum / windows : 1.0;
}

/** Preview, browser and their difference side by side, each under its caption. */
QImage SideBySide(const QImage &preview, const QImage &browser, const QString &caption)
{
    constexpr int kGap = 8;
    constexpr int kHead = 24;
    const int w = preview.width();
    const int h = preview.height();
    QImage difference(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(preview.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(browser.constScanLine(y));
        auto *d = reinterpret_cast<QRgb *>(difference.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The largest difference between any channel of the two pixels.
            const int delta = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                        std::abs(qBlue(a[x]) - qBlue(b[x]))});
            // Where they agree, a faint copy of the page; where they differ, red.
            const int faint = 255 - (255 - qGray(b[x])) / 6;
            // Differing pixels turn red, deeper as delta grows: a delta of 200 gives (255, 55,
            // 55). Alike pixels keep a sixth of their darkness: black becomes grey 213.
            d[x] = delta > kBackgroundTolerance ? qRgb(255, 255 - std::min(255, delta), 255 - std::min(255, delta))
                                                : qRgb(faint, faint, faint);
        }
    }
    // Three pictures and four gaps side by side, plus a caption band above: at a width of 609 the
    // sheet is 1,859 pixels wide and the height plus 32 tall.
    QImage sheet(3 * w + 4 * kGap, h + kHead + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0x60, 0x60, 0x60));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    const QString heads[] = {u"Preview"_s, u"Chromium"_s, u"Difference  "_s + caption};
    const QImage *pictures[] = {&preview, &browser, &difference};
    for (int k = 0; k < 3; ++k) {
        const int left = kGap + k * (w + kGap);
        painter.drawText(QRect(left, 0, w, kHead), Qt::AlignLeft | Qt::AlignVCenter, heads[k]);
        painter.drawImage(left, kHead, *pictures[k]);
    }
    painter.end();
    return sheet;
}

// Every character that is not a letter or a digit becomes an underscore: "Club - [None]" becomes
// "Club____None_".
QString FileNameOf(QString text)
{
    for (QChar &c : text) {
        if (!c.isLetterOrNumber())
            c = u'_';
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless the user has chosen a platform, so no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // THtmlViewer is handled as a widget here (resized, shown, its viewport drawn), which needs
    // QApplication rather than QGuiApplication.
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Shows each shipped template with each style in the preview and in Chromium, side by side."_s);
    parser.addHelpOption();
    const QCommandLineOption outOption(u"out"_s, u"Folder for the pictures and the table."_s, u"folder"_s,
                                       QStringLiteral(PAVLET_BENCH_BINARY_DIR "/preview-vs-browser"));
    const QCommandLineOption widthOption(u"width"_s, u"Window width in pixels."_s, u"pixels"_s, u"609"_s);
    const QCommandLineOption browserOption(u"browser"_s, u"The headless browser to run."_s, u"program"_s,
                                           u"chromium-headless-shell"_s);
    const QCommandLineOption onlyOption(u"only"_s, u"Only pairs whose name holds this text."_s, u"text"_s);
    parser.addOptions({outOption, widthOption, browserOption, onlyOption});
    parser.process(app);

    Options options;
    options.OutFolder = QDir(parser.value(outOption)).absolutePath();
    // A value that is not a number reads as 0 and becomes 100; 9,000 becomes 4,000.
    options.Width = std::clamp(parser.value(widthOption).toInt(), 100, 4000);
    options.Only = parser.value(onlyOption);
    // The name is looked up on PATH, and an empty result means it was not found; like every early
    // stop here, that exits with code 2.
    options.Browser = QStandardPaths::findExecutable(parser.value(browserOption));
    if (options.Browser.isEmpty()) {
        std::fprintf(stderr, "No browser \"%s\" here (Debian package chromium-headless-shell).\n",
                     qPrintable(parser.value(browserOption)));
        return 2;
    }
    if (!QDir().mkpath(options.OutFolder)) {
        std::fprintf(stderr, "Cannot make the folder %s.\n", qPrintable(options.OutFolder));
        return 2;
    }

    // The pages are shown from a copy of the HTML folder, where their picture paths resolve.
    const QString data = QStringLiteral(PAVLET_SOURCE_DATA_DIR);
    QTemporaryDir work;
    const QString htmlFolder = work.filePath(u"HTMLFiles"_s);
    if (!work.isValid() || !CopyFolder(data + u"/HTMLFiles"_s, htmlFolder)) {
        std::fprintf(stderr, "Cannot copy the HTML folder into a temporary folder.\n");
        return 2;
    }
    {
        // The logo button the program puts in the data folder at its first start.
        QFile logo(htmlFolder + u"/graphics/button.gif"_s);
        // Written into the copy, so pages that show the button find it under graphics.
        const QByteArray gif = LoadLogoButtonGif();
        if (!logo.open(QIODevice::WriteOnly) || logo.write(gif) != gif.size()) {
            std::fprintf(stderr, "Cannot write the logo button.\n");
            return 2;
        }
    }
    // One browser profile for every run, inside the work folder, which is removed at the end.
    const QString profile = work.filePath(u"profile"_s);
    options.FontConfig = work.filePath(u"fonts.conf"_s);
    {
        QFile fonts(options.FontConfig);
        // sizeof counts the array's closing NUL, so one byte less is written.
        if (!fonts.open(QIODevice::WriteOnly) || fonts.write(kFontConfig) != qint64(sizeof kFontConfig - 1)) {
            std::fprintf(stderr, "Cannot write %s.\n", qPrintable(options.FontConfig));
            return 2;
        }
    }

    StyleList styles;
    QString error;
    if (!LoadStyleList(data + u"/Styles.data"_s, styles, &error)) {
        std::fprintf(stderr, "Styles.data: %s\n", qPrintable(error));
        return 2;
    }
    // Only .pvt files, sorted by name, so the pairs always come in the same order.
    const QStringList templates =
        QDir(data + u"/template"_s).entryList({u"*.pvt"_s}, QDir::Files, QDir::Name);

    THtmlViewer viewer;
    viewer.SetBorderStyle(THtmlViewer::BorderStyle::None);
    viewer.SetScrollBars(THtmlViewer::ScrollBars::None);
    // Counted as shown, without a window ever appearing on a screen.
    viewer.setAttribute(Qt::WA_DontShowOnScreen);
    viewer.show();

    // The bare background of each style, in both, to find where each page's content ends.
    struct Backgrounds
    {
        QImage Preview;
        QImage Browser;
    };
    // One slot for each entry the loop visits, the list's size plus one, filled the first time a
    // style is drawn.
    std::vector<std::optional<Backgrounds>> backgrounds(size_t(styles.size()) + 1);

    QString table = u"| Template | Style | SSIM | Rows differing |\n|---|---|---:|---:|\n"_s;
    double total = 0;
    int pairs = 0;
    QElapsedTimer clock;
    clock.start();
    for (const QString &name : templates) {
        // Runs from 0 to styles.size() inclusive, one more entry than the list holds, which covers
        // the extra "[None]" entry as well as every style.
        for (int entry = 0; entry <= styles.size(); ++entry) {
            const QString templateName = QFileInfo(name).completeBaseName();
            const QString styleName = QString::fromLocal8Bit(StyleEntryName(styles, entry));
            const QString pairName = templateName + u" - "_s + styleName;
            // Filtered out before any reading, so a skipped pair costs no browser run; the match
            // ignores case.
            if (!options.Only.isEmpty() && !pairName.contains(options.Only, Qt::CaseInsensitive))
                continue;

            WebPage page;
            page.ClearPage();
            // Every pair reads the template again into a new page.
            const DocumentReadResult read = ReadDocumentFile(data + u"/template/"_s + name, page, styles);
            // A template that reads incompletely stops the whole run, so a partial page is never
            // compared.
            if (!read.Complete()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(read.Message));
                return 2;
            }
            // Set after the read, so it replaces any style index the read gave the page.
            page.StyleIndex = entry;
            const QByteArray html = ExportPageHtml(page, styles);
            // Written inside the copied HTML folder, so the page's relative picture paths resolve
            // for the browser.
            const QString pageFile = htmlFolder + u'/' + FileNameOf(pairName) + u".html"_s;
            {
                QFile file(pageFile);
                if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size()) {
                    std::fprintf(stderr, "Cannot write %s.\n", qPrintable(pageFile));
                    return 2;
                }
            }

            // Each style's bare background is drawn once, for its first pair, and reused for every
            // later template.
            std::optional<Backgrounds> &bare = backgrounds[size_t(entry)];
            if (!bare) {
                // A page with no content, only the style's body tag, so its picture is the style's
                // background alone.
                const QByteArray empty = "<HTML><HEAD></HEAD>" + BodyTagFor(styles, entry) + "</BODY></HTML>";
                // One file name serves every style; it is written again just before each of its
                // browser runs.
                const QString emptyFile = htmlFolder + u"/~background.html"_s;
                QFile file(emptyFile);
                if (!file.open(QIODevice::WriteOnly) || file.write(empty) != empty.size()) {
                    std::fprintf(stderr, "Cannot write %s.\n", qPrintable(emptyFile));
                    return 2;
                }
                // Closed first, so the whole page is on disk before the browser reads it.
                file.close();
                Backgrounds b;
                b.Preview = PreviewPicture(viewer, empty, htmlFolder, options.Width, kCanvasHeight);
                b.Browser = BrowserPicture(options, emptyFile, profile, options.Width, kCanvasHeight, &error);
                if (b.Browser.isNull()) {
                    std::fprintf(stderr, "%s\n", qPrintable(error));
                    return 2;
                }
                bare = b;
            }

            const QImage preview = PreviewPicture(viewer, html, htmlFolder, options.Width, kCanvasHeight);
            const QImage browser = BrowserPicture(options, pageFile, profile, options.Width, kCanvasHeight, &error);
            if (browser.isNull()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(pairName), qPrintable(error));
                return 2;
            }
            // The lower of the two content ends, so the compared area covers everything either of
            // them shows.
            const int bottom = std::max(ContentBottom(preview, bare->Preview), ContentBottom(browser, bare->Browser));
            // Eight rows of margin, kept between 16 and the canvas height: a bottom of 0 gives 16
            // rows and a bottom of 3,995 gives 4,000.
            const int height = std::clamp(bottom + 8, 16, kCanvasHeight);
            // Both cut to the same size, as Ssim and SideBySide need.
            const QImage a = preview.copy(0, 0, options.Width, height);
            const QImage b = browser.copy(0, 0, options.Width, height);
            const double ssim = Ssim(a, b);
            int rows = 0;
            for (int y = 0; y < height; ++y) {
                const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
                const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
                for (int x = 0; x < options.Width; ++x) {
                    if (Differs(ra[x], rb[x])) {
                        ++rows;
                        // One differing pixel is enough to count its row, so the scan moves on to
                        // the next row.
                        break;
                    }
                }
            }
            const QString figure = QString::number(ssim, 'f', 3);
            // Rounded to a whole percent: 37 rows out of 400 shows as 9%.
            const QString rowShare = QString::number(100.0 * rows / height, 'f', 0) + u'%';
            SideBySide(a, b, u"SSIM "_s + figure)
                .save(options.OutFolder + u'/' + FileNameOf(pairName) + u".png"_s);
            table += u"| "_s + templateName + u" | "_s + styleName + u" | "_s + figure + u" | "_s + rowShare
                + u" |\n"_s;
            std::printf("%-40s SSIM %s  rows differing %s\n", qPrintable(pairName), qPrintable(figure),
                        qPrintable(rowShare));
            // Flushed after each pair, so the progress shows line by line even when output goes to
            // a pipe or file.
            std::fflush(stdout);
            total += ssim;
            ++pairs;
        }
    }
    // Exits with code 2 and writes no table when nothing was compared, whether the filter matched
    // no pair or there were no templates.
    if (pairs == 0) {
        std::fprintf(stderr, "No pair matches \"%s\".\n", qPrintable(options.Only));
        return 2;
    }
    // The mean is taken over the pairs compared, with every pair weighted the same.
    const QString mean = QString::number(total / pairs, 'f', 3);
    table += u"| **mean** | | **"_s + mean + u"** | |\n"_s;
    QFile out(options.OutFolder + u"/table.md"_s);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(table.toUtf8());
    // The timer counts milliseconds, so dividing by 1,000 prints seconds.
    std::printf("%d pairs, mean SSIM %s, %.0f s; pictures and table.md in %s\n", pairs, qPrintable(mean),
                clock.elapsed() / 1000.0, qPrintable(options.OutFolder));
    return 0;
}
