// The page for phones: what each block becomes, that every shipped template under every
// shipped style passes the Nu HTML Checker, and that Chromium shows it on a phone's
// 375-pixel screen without scrolling sideways and with text large enough to read.
#include "documents/documentfile.h"
#include "documents/pageexport.h"
#include "html/phonepage.h"
#include "page/webpage.h"
#include "styles/stylelist.h"

#include "testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using B = QByteArray;

namespace {

// The source data folder, holding Styles.data, the template folder and HTMLFiles.
const QString kData = QStringLiteral(PAVLET_SOURCE_DATA_DIR);

// A page cleared to defaults, titled "Test", holding the given records with empty Html, and with
// the logo only when asked for.
WebPage Page(std::initializer_list<BlockRecord> records, bool logo = false)
{
    WebPage page;
    page.ClearPage();
    page.Title = "Test";
    page.ShowLogo = logo;
    for (const BlockRecord &record : records)
        page.AppendBlock({record, {}});
    return page;
}

// Every kind of block in every alignment, with the sizes people type.
WebPage EveryBlock()
{
    WebPage page = Page({}, true);
    page.Title = "Every block";
    const BlockAlign aligns[] = {BlockAlign::None, BlockAlign::Left, BlockAlign::Center, BlockAlign::Right};
    int size = 0;
    for (const BlockAlign align : aligns) {
        // Cycles the heading level text through "1 (Size)" to "4 (Size)", one per alignment, so
        // every alignment also meets a different size.
        const B level = B::number(size++ % 6 + 1) + " (Size)";
        page.AppendBlock({HeadingBlock{level, "A heading", align, 0}, {}});
        page.AppendBlock({ParagraphBlock{"Two lines\r\nof text & more", align, 1}, {}});
        page.AppendBlock({LinkBlock{"See", "http://example.org/a?b=1&c=2", "this", "page.", align, 0}, {}});
        page.AppendBlock({ImageBlock{"graphics\\cake.jpg", "180", "240", "A \"cake\"", "http://example.org/", align, 0},
                          {}});
        page.AppendBlock({ImageBlock{"graphics/lake.jpg", "", "50%", "", "http://", align, 1}, {}});
        page.AppendBlock({EmailBlock{"Write to", "me@example.org", "me", "", align, 0}, {}});
        page.AppendBlock({EmailBlock{"", "you@example.org", "", "", align, 0}, {}});
        page.AppendBlock({LineBlock{align == BlockAlign::None ? B() : B("60"), "4"}, {}});
    }
    // A very wide picture and a word longer than a phone is wide.
    page.AppendBlock({ImageBlock{"graphics/sunset.jpg", "600", "1600", "Sunset", "http://", BlockAlign::None, 0}, {}});
    page.AppendBlock({ParagraphBlock{"Antidisestablishmentarianismantidisestablishmentarianism"
                                     "antidisestablishmentarianism",
                                     BlockAlign::None, 0},
                      {}});
    return page;
}

// The page a person makes with the help's first steps: a template's blocks, one of each
// kind added, a style.
WebPage WorkedExample()
{
    WebPage page;
    page.ClearPage();
    StyleList styles;
    LoadStyleList(kData + u"/Styles.data"_s, styles);
    // Loading is held true while the document file is read, and cleared before the page is edited
    // by hand.
    page.Loading = true;
    ReadDocumentFile(kData + u"/template/Family News.pvt"_s, page, styles);
    page.Loading = false;
    page.Title = "My First Page";
    page.AppendBlock({HeadingBlock{"2 (Large)", "Our new puppy", BlockAlign::Center, 0}, {}});
    page.AppendBlock({ParagraphBlock{"He is nine weeks old.", BlockAlign::None, 0}, {}});
    page.AppendBlock({LinkBlock{"Photos at", "http://example.org/puppy", "our album", "", BlockAlign::None, 0}, {}});
    return page;
}

QStringList Templates()
{
    // Sorted by name and returned as full paths, so the pages are checked in the same order on
    // each run.
    QStringList files = QDir(kData + u"/template"_s).entryList({u"*.pvt"_s}, QDir::Files, QDir::Name);
    for (QString &file : files)
        file = kData + u"/template/"_s + file;
    return files;
}

// The pages to check: every template under its own style, every style and none, and the
// pages above; each named for the file it is written to.
QList<QPair<QString, B>> PagesToCheck()
{
    StyleList styles;
    LoadStyleList(kData + u"/Styles.data"_s, styles);
    QList<QPair<QString, B>> pages;
    for (const QString &file : Templates()) {
        WebPage page;
        page.ClearPage();
        page.Loading = true;
        ReadDocumentFile(file, page, styles);
        page.Loading = false;
        // Spaces become hyphens, so "Family News.pvt" yields "Family-News-own.html", the file
        // fitsAPhoneScreen takes its screenshots from.
        const QString name = QFileInfo(file).completeBaseName().replace(u' ', u'-');
        pages.append({name + u"-own.html"_s, ExportPageHtml(page, styles, PageOutput::Phones)});
        // The index runs from 0 through styles.size() inclusive, which is one more page than there
        // are styles.
        for (int entry = 0; entry <= styles.size(); ++entry) {
            page.StyleIndex = entry;
            pages.append({name + u"-style"_s + QString::number(entry) + u".html"_s,
                          ExportPageHtml(page, styles, PageOutput::Phones)});
        }
    }
    WebPage every = EveryBlock();
    // Built directly instead of exported, using the first style, or no style at all when
    // Styles.data loaded none.
    pages.append({u"every-block.html"_s, BuildPhonePage(every, styles.isEmpty() ? nullptr : &styles.front())});
    WebPage example = WorkedExample();
    pages.append({u"worked-example.html"_s, ExportPageHtml(example, styles, PageOutput::Phones)});
    return pages;
}

bool Write(const QString &path, const B &bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The shipped pictures beside the pages, as in the data folder.
void CopyPictures(const QString &to)
{
    // Keeps the folder layout below HTMLFiles, so that relative picture paths in the pages, such
    // as graphics/button.gif, resolve from the temporary folder.
    QDirIterator it(kData + u"/HTMLFiles"_s, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString target = to + u'/' + QDir(kData + u"/HTMLFiles"_s).relativeFilePath(from);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(from, target);
    }
}

QString Chromium()
{
    // Prefers the headless shell to full Chromium. Each name is searched for on PATH and then
    // under /usr/lib/chromium, and an empty result makes the browser test skip.
    for (const QString &name : {u"chromium-headless-shell"_s, u"chromium"_s}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
        if (QFileInfo::exists(u"/usr/lib/chromium/"_s + name))
            return u"/usr/lib/chromium/"_s + name;
    }
    return {};
}

QStringList ChromiumArguments(int width)
{
    // The window is the given width by 800 high. The virtual time budget gives the page time to
    // load, so its load handler runs before the DOM is dumped.
    QStringList arguments{u"--headless"_s, u"--disable-gpu"_s, u"--hide-scrollbars"_s,
                          u"--window-size=%1,800"_s.arg(width), u"--virtual-time-budget=3000"_s};
    if (geteuid() == 0)
        arguments.append(u"--no-sandbox"_s); // Chromium's sandbox will not start as root
    return arguments;
}

// What the page measures of itself in the browser, written into its DOM once it has loaded.
const B kProbe = "<script>\n"
                 "addEventListener('load', () => {\n"
                 "  let smallest = 1000;\n"
                 "  for (const e of document.querySelectorAll('p, li, td'))\n"
                 "    if (e.textContent.trim()) smallest = Math.min(smallest, parseFloat(getComputedStyle(e).fontSize));\n"
                 "  const out = document.createElement('pre');\n"
                 "  out.id = 'figures';\n"
                 "  out.textContent = 'FIGURES ' + document.documentElement.scrollWidth + ' ' + innerWidth + ' ' + smallest;\n"
                 "  document.body.appendChild(out);\n"
                 "});\n"
                 "</script>\n";

} // namespace

class TestPhonePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blocks_data();
    void blocks();
    void headingsNeverSkipALevel();
    void classicPageStaysAsItWas();
    void passesTheHtmlChecker();
    void fitsAPhoneScreen();
};

// Expected bodies use bare \n; blocks() turns each into CRLF before comparing.
void TestPhonePage::blocks_data()
{
    QTest::addColumn<WebPage>("page");
    QTest::addColumn<B>("expected");

    QTest::newRow("paragraph with lines")
        << Page({ParagraphBlock{"One\r\nTwo", BlockAlign::Right, 1}}) << B("<p class=\"right\">One<br>\nTwo</p>\n");
    // Text from a document of the Windows era reads the same in the page, which is UTF-8.
    QTest::newRow("windows-1252 text") << Page({ParagraphBlock{"Gr\xfc\xdf""e \x80""5", BlockAlign::None, 0}})
                                       << B("<p>Gr\xc3\xbc\xc3\x9f""e \xe2\x82\xac""5</p>\n");
    // The ampersand in the url is escaped, where the classic generator passes text through as it
    // stands.
    QTest::newRow("link") << Page({LinkBlock{"See", "http://a.org/?x=1&y=2", "here", "now", BlockAlign::None, 0}})
                          << B("<p>See <a href=\"http://a.org/?x=1&amp;y=2\">here</a> now</p>\n");
    QTest::newRow("e-mail link without a text")
        << Page({EmailBlock{"", "me@a.org", "", "", BlockAlign::Center, 0}})
        << B("<p class=\"center\"><a href=\"mailto:me@a.org\">me@a.org</a></p>\n");
    QTest::newRow("picture with a link")
        << Page({ImageBlock{"graphics\\Dog.gif", "10", "20", "A \"dog\"", "http://a.org/", BlockAlign::Left, 0}})
        << B("<p class=\"left\"><a href=\"http://a.org/\"><img src=\"graphics/Dog.gif\" alt=\"A &quot;dog&quot;\" "
             "width=\"20\" height=\"10\"></a></p>\n");
    QTest::newRow("picture a share of the page wide")
        << Page({ImageBlock{"a.jpg", "", "50%", "", "http://", BlockAlign::None, 0}})
        << B("<p><img src=\"a.jpg\" alt=\"\" style=\"width:50%;\"></p>\n");
    QTest::newRow("line") << Page({LineBlock{"60", "4 (Thick)"}})
                          << B("<hr style=\"border-top-width:4px;width:60%;\">\n");
    QTest::newRow("logo") << Page({}, true)
                          << B("<footer><a href=\"https://pavlet.example.com/\"><img src=\"graphics/button.gif\" "
                               "alt=\"Made with Pavlet Express\" width=\"88\" height=\"31\"></a></footer>\n");
}

void TestPhonePage::blocks()
{
    QFETCH(WebPage, page);
    QFETCH(B, expected);
    // No style is passed, so the fixed prefix and the body can be compared exactly.
    const B html = BuildPhonePage(page, nullptr);
    QVERIFY2(html.startsWith("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"),
             html.constData());
    // Slices out what lies between "<body>" plus its CRLF, which is 8 bytes, and the closing tags.
    // The expected copy is converted to CRLF before comparing.
    const qsizetype body = html.indexOf("<body>\r\n") + 8;
    QCOMPARE(html.mid(body, html.size() - body - B("</body>\r\n</html>\r\n").size()), B(expected).replace("\n", "\r\n"));
}

void TestPhonePage::headingsNeverSkipALevel()
{
    // The first heading is h1 whatever its size. C, size 3 after B's size 1, drops one level to h2
    // rather than to h3, and D stays at h2. Each size survives as a sizeN class next to any
    // alignment class.
    WebPage page = Page({HeadingBlock{"4 (Small)", "A", BlockAlign::None, 0}, HeadingBlock{"1", "B", BlockAlign::None, 0},
                         HeadingBlock{"3", "C", BlockAlign::Center, 0}, HeadingBlock{"2", "D", BlockAlign::None, 0}});
    const B html = BuildPhonePage(page, nullptr);
    // The level follows the outline; the size shows as it was chosen.
    QVERIFY(html.contains("<h1 class=\"size4\">A</h1>\r\n<h1 class=\"size1\">B</h1>\r\n"
                          "<h2 class=\"size3 center\">C</h2>\r\n<h2 class=\"size2\">D</h2>\r\n"));
}

void TestPhonePage::classicPageStaysAsItWas()
{
    StyleList styles;
    LoadStyleList(kData + u"/Styles.data"_s, styles);
    WebPage page = WorkedExample();
    // Each export gets a page in the same state. The check is that leaving out the output kind
    // gives Classic, whose page starts with the uppercase HTML tag.
    WebPage copy = page;
    QCOMPARE(ExportPageHtml(page, styles), ExportPageHtml(copy, styles, PageOutput::Classic));
    QVERIFY(ExportPageHtml(page, styles).startsWith("<HTML>"));
}

void TestPhonePage::passesTheHtmlChecker()
{
    const QString jar = QStringLiteral(PAVLET_VNU_JAR);
    const QString java = QStandardPaths::findExecutable(u"java"_s);
    // Skips instead of failing when java or the checker's jar is missing.
    if (java.isEmpty() || !QFileInfo::exists(jar))
        QSKIP("The Nu HTML Checker is not installed (java and vnu-jar from npm; scripts/setup.sh installs them).");
    QTemporaryDir dir;
    QStringList files;
    for (const auto &[name, html] : PagesToCheck()) {
        QVERIFY(Write(dir.filePath(name), html));
        files.append(dir.filePath(name));
    }
    // More than 60 pages must be checked, so that a template list or style list that loaded empty
    // cannot pass by checking almost nothing.
    QVERIFY(files.size() > 60);
    QProcess vnu;
    vnu.start(java, QStringList{u"-jar"_s, jar, u"--format"_s, u"json"_s} + files);
    // Five minutes for one run of the checker over every file.
    QVERIFY(vnu.waitForFinished(300000));
    // The checker writes its JSON report to standard error; only messages of type error or subtype
    // fatal count.
    const QJsonArray messages = QJsonDocument::fromJson(vnu.readAllStandardError()).object().value(u"messages"_s).toArray();
    QStringList errors;
    for (const QJsonValue &message : messages) {
        const QJsonObject m = message.toObject();
        if (m.value(u"type"_s).toString() == u"error"_s || m.value(u"subType"_s).toString() == u"fatal"_s)
            errors.append(QFileInfo(m.value(u"url"_s).toString()).fileName() + u':'
                          + QString::number(m.value(u"lastLine"_s).toInt()) + u": "_s + m.value(u"message"_s).toString());
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    // The exit code is checked as well, in case a failure left no message to parse.
    QCOMPARE(vnu.exitCode(), 0);
}

void TestPhonePage::fitsAPhoneScreen()
{
    const QString chromium = Chromium();
    if (chromium.isEmpty())
        QSKIP("Chromium's headless shell is not installed (scripts/setup.sh installs it).");
    QTemporaryDir dir;
    CopyPictures(dir.path());
    QStringList failures;
    for (const auto &[name, html] : PagesToCheck()) {
        // Only the pages exported with their own style, the every-block page and the worked
        // example are measured.
        if (!name.endsWith(u"-own.html"_s) && !name.startsWith(u"every"_s) && !name.startsWith(u"worked"_s))
            continue; // the styles change colours, not sizes
        B probed = html;
        // Puts the probe script just before the closing body tag, so it runs inside the page it
        // measures.
        probed.replace("</body>", B(kProbe + "</body>"));
        QVERIFY(Write(dir.filePath(name), probed));
        QProcess browser;
        browser.start(chromium, ChromiumArguments(375) + QStringList{u"--dump-dom"_s, u"file://"_s + dir.filePath(name)});
        QVERIFY2(browser.waitForFinished(60000), qPrintable(name));
        const QRegularExpressionMatch figures =
            QRegularExpression(u"FIGURES (\\d+) (\\d+) ([\\d.]+)"_s).match(QString::fromUtf8(browser.readAllStandardOutput()));
        QVERIFY2(figures.hasMatch(), qPrintable(name + u": no figures\n"_s + QString::fromUtf8(browser.readAllStandardError())));
        const int scrollWidth = figures.captured(1).toInt();
        const int viewport = figures.captured(2).toInt();
        const double smallest = figures.captured(3).toDouble();
        // A viewport other than 375 means the window size flag did not take effect, and then the
        // other figures would mean nothing.
        QCOMPARE(viewport, 375);
        // A document wider than the viewport means sideways scrolling; failures are gathered so
        // that one run reports every page at once.
        if (scrollWidth > viewport)
            failures.append(u"%1 scrolls sideways: %2 pixels wide"_s.arg(name).arg(scrollWidth));
        if (smallest < 16)
            failures.append(u"%1 has text of %2 pixels"_s.arg(name).arg(smallest));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

    // One template as a phone and as a desktop show it, for a person to look at.
    QDir().mkpath(QStringLiteral(PAVLET_ARTEFACTS_DIR));
    // The old screenshot is removed first, so the size check below cannot pass on a file left from
    // an earlier run.
    for (const int width : {375, 1024}) {
        const QString shot = QStringLiteral(PAVLET_ARTEFACTS_DIR "/phones-family-news-%1.png").arg(width);
        QFile::remove(shot);
        QProcess browser;
        browser.start(chromium, ChromiumArguments(width) + QStringList{u"--screenshot="_s + shot,
                                                                      u"file://"_s + dir.filePath(u"Family-News-own.html"_s)});
        QVERIFY(browser.waitForFinished(60000));
        QVERIFY2(QFileInfo(shot).size() > 0, qPrintable(QString::fromUtf8(browser.readAllStandardError())));
    }
}

QTEST_GUILESS_MAIN(TestPhonePage)
#include "tst_phonepage.moc"
