/*
 * Checks that ExportDocumentHtml, which makes HTML while it reads document bytes, gives the same
 * HTML and the same DocumentReadResult as ParseDocument followed by ExportPageHtml on the page
 * that ParseDocument filled. Each document is tried whole and then cut at every length down to
 * empty, so damaged and refused inputs are compared as well. The streaming path must set the
 * page's title and style index as the full read does, but it must leave no blocks in the page.
 */
#include "documents/documentfile.h"
#include "base/filestring.h"
#include "documents/pageexport.h"
#include "page/webpage.h"
#include "styles/stylelist.h"

#include "support/documentbytes.h"

#include <QTest>

using B = QByteArray;

namespace {

B Document(const B &style, const B &title, const B &blocks, qint32 count)
{
    // Any count can be written, so a count that disagrees with the blocks given is possible.
    return B("Pavlet Express File1.06") + FS(style) + FS(title) + Int(count) + blocks + Int(4) + Int(-1)
           + B("End of Pavlet Express File >=)");
}

// One block of each kind with texts of every sort: typed markup, line breaks, a Windows
// path, empty fields, and (in the last blocks) letters beyond ASCII in either encoding.
B EveryKindBlocks(bool beyondAscii)
{
    B blocks = Int(0) + FS("Line one\r\nLine <B>two</B>") + Int(3) + B(1, 1)
               + Int(1) + FS("Read") + FS("http://x.org/") + FS("X") + FS("") + Int(2) + B(1, 0)
               + Int(2) + FS("graphics\\dog.jpg") + FS("40") + FS("") + FS("A dog") + FS("http://e.org") + Int(2) + B(1, 1)
               + Int(2) + FS("c:\\a\\b.gif") + FS("") + FS("9") + FS("") + FS("http://") + Int(1) + B(1, 0)
               + Int(3) + FS("3 (Large)") + FS("Hello") + Int(1)
               + Int(3) + FS("") + FS("No size") + Int(7)
               + Int(4) + FS("ann@x.org") + FS("Write") + FS("me") + FS("now") + Int(3) + B(1, 1)
               + Int(5) + FS("") + FS("") + Int(5) + FS("50") + FS("2 (Thinner)");
    if (beyondAscii)
        blocks += Int(0) + FS("Caf\xe9 cr\xe8me \x93quoted\x94 \x81") + Int(0) + B(1, 0)
                  + Int(4) + FS("gr\xc3\xbc\xc3\x9f@x.org") + FS("Gr\xc3\xbc\xc3\x9f") + FS("") + FS("\xe2\x9c\x93") + Int(0) + B(1, 0);
    return blocks;
}

} // namespace

/** The page --export-html makes while reading a document, next to the page of the document once read. */
class TestPageExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsThePageOnceRead_data();
    void sameAsThePageOnceRead();
};

void TestPageExport::sameAsThePageOnceRead_data()
{
    QTest::addColumn<B>("document");
    QTest::addColumn<bool>("pictureBeyondAscii"); // the style's picture name

    // Named values for the column, so each row reads as the picture name it uses.
    const bool ocean = false;
    const bool beyond = true;
    QTest::newRow("ASCII, styled") << Document("ocean", "Page", EveryKindBlocks(false), 10) << ocean;
    QTest::newRow("Windows and UTF-8 texts") << Document("Ocean", "Caf\xe9", EveryKindBlocks(true), 12) << ocean;
    QTest::newRow("style picture beyond ASCII") << Document("Ocean", "Page", EveryKindBlocks(false), 10) << beyond;
    QTest::newRow("title with a body tag and a charset")
        << Document("Ocean", "<BODY x> <meta charset=\"latin1\">", EveryKindBlocks(true), 12) << beyond;
    // With an empty style and title and a count far above the blocks present, both paths must stop
    // at the same block.
    QTest::newRow("fewer blocks than said") << Document("", "", EveryKindBlocks(false), 40) << ocean;
    // Kind 9 after one paragraph must end both paths with the same error and the same number of
    // blocks read.
    QTest::newRow("unknown kind") << Document("", "T", Int(0) + FS("a") + Int(0) + B(1, 0) + Int(9), 3) << ocean;
    // A 1.00 file has no style or title, so both paths must fall back to the same defaults.
    QTest::newRow("version 1.00") << B("Pavlet Express File1.00") + Int(1) + Int(0) + FS("old") + Int(0) + B(1, 0)
                                  << ocean;
}

void TestPageExport::sameAsThePageOnceRead()
{
    QFETCH(B, document);
    QFETCH(bool, pictureBeyondAscii);
    // One style named "Ocean". The rows name it as "ocean" or "Ocean", or give no style name at
    // all.
    const StyleList styles{{"Ocean", pictureBeyondAscii ? "backgrnd\\w\xc3\xa4ves.jpg" : "backgrnd\\waves.jpg", 0xFFEECC,
                            0x331100, 0xAA0000, 0x0000FF, 0x800080}};
    // The whole document and every beginning of it, as a file cut short anywhere leaves it.
    for (qsizetype length = document.size(); length >= 0; --length) {
        const B data = document.left(length);
        WebPage held;
        held.ClearPage();
        const DocumentReadResult read = ParseDocument(data, held, styles);
        // For a refused input the streaming path must also give empty HTML.
        const B expected = read.IsDocument ? ExportPageHtml(held, styles) : B();

        WebPage streamed;
        streamed.ClearPage();
        DocumentReadResult result;
        // streamed starts cleared like held, so the title and style index the streaming path sets
        // can be compared directly.
        const B page = ExportDocumentHtml(data, streamed, styles, result);
        const QByteArray where = "cut at " + B::number(length);
        // On a mismatch, the message shows the cut length and both pages in full.
        QVERIFY2(page == expected, B(where + ":\n" + page + "\nexpected:\n" + expected).constData());
        QVERIFY2(result.IsDocument == read.IsDocument && result.Error == read.Error
                     && result.BlocksRead == read.BlocksRead && result.Message == read.Message
                     && result.StyleName == read.StyleName,
                 B(where + ": " + result.Message.toUtf8() + " / " + read.Message.toUtf8()).constData());
        // The streaming path writes HTML as it reads and keeps no blocks in the page.
        QCOMPARE(streamed.Count(), 0);
        QCOMPARE(streamed.Title, held.Title);
        QCOMPARE(streamed.StyleIndex, held.StyleIndex);
    }
}

QTEST_GUILESS_MAIN(TestPageExport)
#include "tst_pageexport.moc"
