/*
 * Checks how referenced picture files are found in page HTML and resolved to local paths. The
 * data-driven scan feeds raw HTML bytes to ScanReferencedFiles with kPage as the page's path, then
 * compares the result flattened by Found. The two collect tests run PageFileOf and
 * CollectReferencedFiles against a page written into a temporary HTMLFiles folder. They also check
 * that a document with no page empties the list, while an empty document path leaves the list
 * untouched.
 */
#include "html/referencedfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using B = QByteArray;
using namespace Qt::StringLiterals;

namespace {

// Relative references resolve against this page's folder, /site/HTMLFiles. For example,
// "../pictures/dog.gif" becomes /site/pictures/dog.gif.
const QString kPage = QStringLiteral("/site/HTMLFiles/mine.html");

// "local path|page name" for each file found, in order.
QStringList Found(const ReferencedFileList &list)
{
    QStringList out;
    for (const ReferencedFile &f : list) {
        out << f.LocalPath + u'|' + QString::fromLocal8Bit(f.PageName);
        // Every entry is expected to carry the kind "gif/jpg". Any other kind adds a "bad kind"
        // line, so the comparison with the expected list fails.
        if (f.FileKind != "gif/jpg")
            out << QStringLiteral("bad kind");
    }
    return out;
}

} // namespace

class TestReferencedFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scan_data();
    void scan();
    void collectFromThePageFile();
    void collectWithoutADocument();
};

void TestReferencedFiles::scan_data()
{
    QTest::addColumn<B>("html");
    QTest::addColumn<QStringList>("expected");
    // This is the folder that the many "graphics/..." references resolve into.
    const QString g = QStringLiteral("/site/HTMLFiles/graphics/");

    QTest::newRow("quoted and unquoted")
        << B("<IMG SRC=\"graphics/a.gif\">\r\n<IMG src=graphics/B.JPG>")
        << QStringList{g + u"a.gif|graphics/a.gif"_s, g + u"B.JPG|graphics/B.JPG"_s};
    // SRC references come out before BACKGROUND ones, even though the BACKGROUND attribute comes
    // first in the text.
    QTest::newRow("src first, then background")
        << B("<BODY BACKGROUND=\"backgrnd/sky.jpg\">\r\n<IMG SRC=\"graphics/a.gif\">")
        << QStringList{g + u"a.gif|graphics/a.gif"_s,
                       u"/site/HTMLFiles/backgrnd/sky.jpg|backgrnd/sky.jpg"_s};
    // All three spellings, including the backslash one, resolve to one local path, so only one
    // entry remains. It keeps the page name of the first spelling.
    QTest::newRow("duplicates listed once")
        << B("<IMG SRC=graphics/a.gif><IMG SRC=\"graphics/a.gif\"><IMG SRC=graphics\\a.gif>")
        << QStringList{g + u"a.gif|graphics/a.gif"_s};
    QTest::newRow("comment with markup cut out")
        << B("<!-- <IMG SRC=\"old.gif\"> -->\r\n<IMG SRC=new.gif>")
        << QStringList{u"/site/HTMLFiles/new.gif|new.gif"_s};
    QTest::newRow("comment without markup stays")
        << B("<!-- src=plain.gif -->") << QStringList{u"/site/HTMLFiles/plain.gif|plain.gif"_s};
    QTest::newRow("unclosed comment stays")
        << B("<!-- <IMG SRC=kept.gif>") << QStringList{u"/site/HTMLFiles/kept.gif|kept.gif"_s};
    QTest::newRow("web addresses skipped")
        << B("<IMG SRC=\"http://x.org/a.gif\"><IMG SRC=HTTP://X.ORG/B.GIF>"
             "<IMG SRC=\"https://x.org/c.gif\"><IMG SRC=//cdn.x.org/d.gif><IMG SRC=\"data:image/gif;base64,R0\">"
             "<IMG SRC=\"\"><IMG SRC=local.gif>")
        << QStringList{u"/site/HTMLFiles/local.gif|local.gif"_s};
    QTest::newRow("file address, unix")
        << B("<IMG SRC=\"file:///home/ann/My%20Pics/a.gif\">")
        << QStringList{u"/home/ann/My Pics/a.gif|/home/ann/My Pics/a.gif"_s};
    // A drive written with a bar, "C|", comes out as "C:" in both the local path and the page
    // name.
    QTest::newRow("file address, drive with a bar")
        << B("<IMG SRC=\"file:///C|/pics/a.gif\">") << QStringList{u"C:/pics/a.gif|C:/pics/a.gif"_s};
    QTest::newRow("file address, drive with a colon")
        << B("<IMG SRC=file:///c:/pics/b.gif>") << QStringList{u"c:/pics/b.gif|c:/pics/b.gif"_s};
    QTest::newRow("relative with steps up")
        << B("<IMG SRC=\"../pictures/dog.gif\">")
        << QStringList{u"/site/pictures/dog.gif|../pictures/dog.gif"_s};
    // An absolute Windows path has its local path written with forward slashes, while the page
    // name keeps the backslashes as written.
    QTest::newRow("absolute paths stand")
        << B("<IMG SRC=/home/ann/a.gif><IMG SRC=\"c:\\pics\\b.gif\">")
        << QStringList{u"/home/ann/a.gif|/home/ann/a.gif"_s, u"c:/pics/b.gif|c:\\pics\\b.gif"_s};
    QTest::newRow("quoted value over line ends and blanks")
        << B("<IMG SRC=\"  graphics/a b.gif\r\n\">")
        << QStringList{g + u"a b.gif|graphics/a b.gif"_s};
    QTest::newRow("name without = is passed over")
        << B("<P>The src of it</P><IMG SRC=x.gif>") << QStringList{u"/site/HTMLFiles/x.gif|x.gif"_s};
    QTest::newRow("unterminated quote runs to the end")
        << B("<IMG SRC=\"a.gif") << QStringList{u"/site/HTMLFiles/a.gif|a.gif"_s};
    // "src=" with nothing after it yields no entry.
    QTest::newRow("value at the very end") << B("src=") << QStringList{};
    QTest::newRow("nothing") << B("<P>Hello</P>") << QStringList{};
}

void TestReferencedFiles::scan()
{
    QFETCH(B, html);
    QFETCH(QStringList, expected);
    QCOMPARE(Found(ScanReferencedFiles(html, kPage)), expected);
}

void TestReferencedFiles::collectFromThePageFile()
{
    QTemporaryDir dir;
    const QString htmlFolder = dir.filePath(QStringLiteral("HTMLFiles"));
    QVERIFY(QDir().mkpath(htmlFolder));
    // The page file is the HTML folder plus the document's base name with ".html", so "/docs/My
    // Page.pve" maps to ".../HTMLFiles/My Page.html".
    QCOMPARE(PageFileOf(htmlFolder, QStringLiteral("/docs/My Page.pve")), htmlFolder + u"/My Page.html"_s);

    QFile page(htmlFolder + QStringLiteral("/My Page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<HTML>\n<BODY BACKGROUND=\"backgrnd/sky.jpg\">\n<IMG SRC=\"graphics/dog.gif\">\n</HTML>\n");
    page.close();

    // The list starts with a stale entry, so the comparison below shows that collecting replaces
    // the contents rather than appending to them.
    ReferencedFileList list{{QStringLiteral("/old"), "old", "gif/jpg"}};
    CollectReferencedFiles(QStringLiteral("/docs/My Page.pve"), htmlFolder, list);
    QCOMPARE(Found(list), (QStringList{htmlFolder + u"/graphics/dog.gif|graphics/dog.gif"_s,
                                       htmlFolder + u"/backgrnd/sky.jpg|backgrnd/sky.jpg"_s}));

    // A document whose page was never written leaves an empty list.
    CollectReferencedFiles(QStringLiteral("/docs/Other.pve"), htmlFolder, list);
    QVERIFY(list.isEmpty());
}

void TestReferencedFiles::collectWithoutADocument()
{
    ReferencedFileList list{{QStringLiteral("/kept.gif"), "kept.gif", "gif/jpg"}};
    // An empty document path leaves the list as it was, so the single preloaded entry survives.
    CollectReferencedFiles(QString(), QStringLiteral("/site/HTMLFiles"), list);
    QCOMPARE(list.size(), 1);
}

QTEST_GUILESS_MAIN(TestReferencedFiles)
#include "tst_referencedfiles.moc"
