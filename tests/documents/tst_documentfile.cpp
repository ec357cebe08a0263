/*
 * Checks the document file format from end to end: SerializeDocument turns a page into bytes that
 * ParseDocument reads back, and WriteDocumentFile and ReadDocumentFile also keep a BMP picture
 * beside the file. The helpers build the expected bytes by hand from Int and FS, so the byte tests
 * fix the layout: signature and version, style name, title, block count, the blocks, then a fixed
 * trailer. Reading is tried on older versions, on input that is no document, and on files damaged
 * at many points, and each parse starts fresh. Saving is tried under a file-size limit set with
 * setrlimit, which is restored before the outcome is checked.
 */
#include "documents/documentfile.h"
#include "base/filestring.h"
#include "page/webpage.h"

#include "support/documentbytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using B = QByteArray;

namespace {

// Every document ends with these fixed bytes. In the worked example they are 4 + 4 + 30 = 38 of
// the 97 bytes.
const B kTrailer = Int(4) + Int(-1) + B("End of Pavlet Express File >=)");

B Header(const B &version)
{
    // The signature is written bare, with no length in front, and the version follows straight on:
    // 19 + 4 = 23 bytes for 1.06.
    return B("Pavlet Express File") + version;
}

// A paragraph entry: text, alignment, return.
B ParagraphEntry(const B &text, qint32 align = 0, char ret = 0)
{
    // Kind 0 marks a paragraph. The return is one byte, not a four-byte Int, so the entry for
    // "old" takes 4 + 7 + 4 + 1 = 16 bytes.
    return Int(0) + FS(text) + Int(align) + B(1, ret);
}

// One block of each kind with every field set, texts empty and multi-line among them.
WebPage EveryKind()
{
    WebPage page;
    page.ClearPage();
    page.Title = "All \"kinds\"";
    page.AppendBlock({ParagraphBlock{"Line one\r\nLine two", BlockAlign::Right, 1}, {}});
    page.AppendBlock({LinkBlock{"", "http://x.org/", "X", "after", BlockAlign::Center, 0}, {}});
    // A Windows path and an empty field, so backslashes and empty texts have to come back
    // unchanged.
    page.AppendBlock({ImageBlock{"graphics\\dog.jpg", "40", "", "A dog", "http://", BlockAlign::Left, 1}, {}});
    page.AppendBlock({HeadingBlock{"3 (Large)", "Hello", BlockAlign::Center, 0}, {}});
    page.AppendBlock({EmailBlock{"Write", "ann@x.org", "me", "", BlockAlign::None, 1}, {}});
    // A line block carries two texts and nothing else, with no alignment or return.
    page.AppendBlock({LineBlock{"50", "2 (Thinner)"}, {}});
    page.AppendBlock({ParagraphBlock{"", BlockAlign::None, 0}, {}});
    return page;
}

// Blocks are compared by Record only, and a failure message names the index of the block. A
// failing QCOMPARE returns from this helper, not from the test that called it.
void ComparePages(const WebPage &actual, const WebPage &expected)
{
    QCOMPARE(actual.Title, expected.Title);
    QCOMPARE(actual.Count(), expected.Count());
    for (int i = 0; i < actual.Count(); ++i)
        QVERIFY2(actual.Block(i).Record == expected.Block(i).Record, qPrintable(QString::number(i)));
}

QImage Picture(QRgb colour)
{
    // 196 by 229 is 44,884 pixels, so even at one byte each the picture outgrows the 20 KB limit
    // in thumbnailThatCannotFollow.
    QImage image(196, 229, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

B ReadAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so contents can be compared without a
    // separate check of open.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B();
}

} // namespace

class TestDocumentFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    void roundTrip();
    void fieldOrderInTheFile();
    void olderVersions_data();
    void olderVersions();
    void notADocument_data();
    void notADocument();
    void damaged_data();
    void damaged();
    void styleSelection();
    void writeWithThumbnail();
    void thumbnailThatCannotFollow();
    void failedSaveKeepsTheOldFiles();
    void saveIntoAMissingFolder();
};

void TestDocumentFile::workedExample()
{
    WebPage page;
    page.Title = "Hi";
    page.AppendBlock({ParagraphBlock{"abc", BlockAlign::Left, 1}, {}});
    // Each text is stored as its length minus one and then its bytes: "[None]" gives Int(5), "Hi"
    // Int(1), "abc" Int(2). The total is 23 header + 10 style + 6 title + 4 count + 4 kind + 7
    // text + 4 alignment + 1 return + 38 trailer = 97.
    const B bytes = SerializeDocument(page, "[None]");
    QCOMPARE(bytes.size(), 97);
    QCOMPARE(bytes, Header("1.06") + Int(5) + "[None]" + Int(1) + "Hi" + Int(1) + Int(0) + Int(2) + "abc"
                        + Int(1) + B(1, '\x01') + kTrailer);
    // An empty text is -1 and nothing else; one character is 0 and the character.
    QCOMPARE(FS(""), B("\xff\xff\xff\xff"));
    QCOMPARE(FS("x"), B("\0\0\0\0x", 5));
}

void TestDocumentFile::roundTrip()
{
    WebPage page = EveryKind();
    page.Block(3).As<HeadingBlock>()->Return = 1; // lives only while the program runs
    WebPage back;
    back.ClearPage();
    const DocumentReadResult result = ParseDocument(SerializeDocument(page, "[None]"), back, {});
    QVERIFY(result.Complete());
    QCOMPARE(result.BlocksRead, 7);
    // A heading has no return byte in the file, so the expected page must hold 0 there, as the
    // page read back does.
    page.Block(3).As<HeadingBlock>()->Return = 0;
    ComparePages(back, page);

    WebPage empty;
    empty.Title = "Nothing yet";
    WebPage emptyBack;
    // A page with no blocks still writes a count of zero, and it reads back complete with its
    // title.
    QVERIFY(ParseDocument(SerializeDocument(empty, "[None]"), emptyBack, {}).Complete());
    QCOMPARE(emptyBack.Count(), 0);
    QCOMPARE(emptyBack.Title, B("Nothing yet"));
}

void TestDocumentFile::fieldOrderInTheFile()
{
    WebPage page;
    page.AppendBlock({EmailBlock{"pre", "a@b", "link", "post", BlockAlign::Right, 1}, {}});
    page.AppendBlock({HeadingBlock{"1 (Largest)", "H", BlockAlign::None, 1}, {}});
    page.AppendBlock({LineBlock{"", "6 (Thickest)"}, {}});
    const B bytes = SerializeDocument(page, "[None]");
    const B blocks = Int(3)
                     // the address comes before the text in front of the link
                     + Int(4) + FS("a@b") + FS("pre") + FS("link") + FS("post") + Int(3) + B(1, '\x01')
                     // two texts and the alignment, no return byte
                     + Int(3) + FS("1 (Largest)") + FS("H") + Int(0)
                     + Int(5) + FS("") + FS("6 (Thickest)");
    // Only the tail is compared, so the header is left to workedExample. The kinds seen here are 4
    // for an email, 3 for a heading and 5 for a line. Right is written as 3 and None as 0.
    QVERIFY(bytes.endsWith(B(blocks + kTrailer)));
}

void TestDocumentFile::olderVersions_data()
{
    // Each row is a whole file of one version, and the columns say whether that version carries a
    // style and a title.
    QTest::addColumn<B>("bytes");
    QTest::addColumn<bool>("hasStyle");
    QTest::addColumn<bool>("hasTitle");
    QTest::newRow("1.00: blocks right after the version")
        << Header("1.00") + Int(1) + ParagraphEntry("old") + kTrailer << false << false;
    QTest::newRow("1.02: a style, no title")
        << Header("1.02") + FS("Ocean") + Int(1) + ParagraphEntry("old") + kTrailer << true << false;
    QTest::newRow("1.06: style and title")
        << Header("1.06") + FS("Ocean") + FS("T") + Int(1) + ParagraphEntry("old") + kTrailer << true << true;
}

void TestDocumentFile::olderVersions()
{
    QFETCH(B, bytes);
    QFETCH(bool, hasStyle);
    QFETCH(bool, hasTitle);
    WebPage page;
    page.ClearPage();
    // The file says "Ocean" and the list holds "ocean", so a match shows that the lookup ignores
    // case. StyleIndex counts from 1 and keeps 0 for no style.
    const StyleList styles{{"ocean", {}, 0, 0, 0, 0, 0}};
    const DocumentReadResult result = ParseDocument(bytes, page, styles);
    QVERIFY(result.Complete());
    QCOMPARE(result.HasStyle, hasStyle);
    QCOMPARE(result.HasTitle, hasTitle);
    QCOMPARE(page.StyleIndex, hasStyle ? 1 : 0);
    // When the file has no title, the page ends with the same default title that a refused file
    // leaves on a cleared page.
    QCOMPARE(page.Title, hasTitle ? B("T") : B("Pavlet Express Version 1.0 Document"));
    QCOMPARE(page.Count(), 1);
    QCOMPARE(page.Block(0).As<ParagraphBlock>()->Text, B("old"));
}

void TestDocumentFile::notADocument_data()
{
    QTest::addColumn<B>("bytes");
    // Only the case of one letter differs from the real signature, so this row shows that the
    // comparison is exact.
    QTest::newRow("another signature") << B("Pavlet Express file1.06") + FS("x");
    // Major version 2 is refused even though the rest of the file is well formed.
    QTest::newRow("major version 2") << Header("2.00") + FS("[None]") + FS("T") + Int(0) + kTrailer;
    QTest::newRow("version not a number") << Header("1.x6") + Int(0);
    // Empty input and input cut short never reach the version, and they must be refused rather
    // than reported as damaged.
    QTest::newRow("empty file") << B();
    QTest::newRow("cut in the signature") << B("Pavlet Exp");
}

void TestDocumentFile::notADocument()
{
    QFETCH(B, bytes);
    WebPage page;
    page.ClearPage();
    const DocumentReadResult result = ParseDocument(bytes, page, {});
    // A refused file leaves the page as it was cleared, and Message says why.
    QVERIFY(!result.IsDocument);
    QVERIFY(!result.Message.isEmpty());
    QCOMPARE(page.Count(), 0);
    QCOMPARE(page.Title, B("Pavlet Express Version 1.0 Document"));
}

void TestDocumentFile::damaged_data()
{
    QTest::addColumn<B>("bytes");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("error");
    // Shared start of a 1.06 file. The rows differ only in what follows the title.
    const B head = Header("1.06") + FS("[None]") + FS("T");
    QTest::newRow("unknown kind second of three")
        << head + Int(3) + ParagraphEntry("a") + Int(9) + ParagraphEntry("c") + kTrailer << 1 << int(LoadError::UnknownKind);
    QTest::newRow("end marker too soon") << head + Int(3) + ParagraphEntry("a") + Int(-1) << 1 << int(LoadError::EndMarker);
    // With a count of 3, the parse runs on into the trailer looking for a second block, and it
    // ends as Truncated rather than EndMarker.
    QTest::newRow("count larger than the blocks: the trailer is no block")
        << head + Int(3) + ParagraphEntry("a") + kTrailer << 1 << int(LoadError::Truncated);
    // Int(10) promises 11 bytes of text, but only 3 follow.
    QTest::newRow("cut inside a text") << head + Int(2) + ParagraphEntry("a") + Int(0) + Int(10) + "abc" << 1
                                       << int(LoadError::Truncated);
    // Text and alignment are present but the one-byte return is not, so the block is not kept.
    QTest::newRow("cut before the return byte") << head + Int(1) + Int(0) + FS("a") + Int(0) << 0
                                                << int(LoadError::Truncated);
    // A length near the 32-bit maximum has to be checked against the bytes that are left.
    QTest::newRow("length beyond the file") << head + Int(1) + Int(0) + Int(0x7fffffff) + "abc" << 0
                                            << int(LoadError::Truncated);
    // A huge count still lets the two blocks that exist be read before the bytes run out.
    QTest::newRow("count beyond the file") << head + Int(0x7fffffff) + ParagraphEntry("a") + ParagraphEntry("b") << 2
                                           << int(LoadError::Truncated);
    // Int(50) asks for 51 title bytes and only 2 follow, so the title fails before any block is
    // read.
    QTest::newRow("cut in the title") << Header("1.06") + FS("[None]") + Int(50) + "Ti" << 0 << int(LoadError::Truncated);
    // A negative count reads as no blocks, and the trailer then matches with no error.
    QTest::newRow("negative count reads nothing") << head + Int(-5) + kTrailer << 0 << int(LoadError::None);
}

void TestDocumentFile::damaged()
{
    QFETCH(B, bytes);
    QFETCH(int, blocks);
    QFETCH(int, error);
    WebPage page;
    page.ClearPage();
    const DocumentReadResult result = ParseDocument(bytes, page, {});
    QVERIFY(result.IsDocument);
    QCOMPARE(int(result.Error), error);
    QCOMPARE(page.Count(), blocks);
    QCOMPARE(result.BlocksRead, blocks);
    // Message is empty exactly when Error is LoadError::None, which is 0 here.
    QCOMPARE(result.Message.isEmpty(), error == 0);

    // The next document of the same run is read as if nothing had happened.
    WebPage next;
    QVERIFY(ParseDocument(SerializeDocument(EveryKind(), "[None]"), next, {}).Complete());
    QCOMPARE(next.Count(), 7);
}

void TestDocumentFile::styleSelection()
{
    // The style name in the file differs only in case from the second entry, so StyleIndex becomes
    // 2.
    const StyleList styles{{"Plain", {}, 0, 0, 0, 0, 0}, {"Ocean Blue", {}, 0, 0, 0, 0, 0}};
    WebPage page;
    QVERIFY(ParseDocument(SerializeDocument(page, "ocean blue"), page, styles).Complete());
    QCOMPARE(page.StyleIndex, 2);
    page.StyleIndex = 0;
    // An unknown style leaves StyleIndex at 0 but still hands the name back in StyleName.
    const DocumentReadResult gone = ParseDocument(SerializeDocument(page, "Vanished"), page, styles);
    QCOMPARE(gone.StyleName, B("Vanished"));
    QCOMPARE(page.StyleIndex, 0);
}

void TestDocumentFile::writeWithThumbnail()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Index.pve"));
    // The second write to the same path has to replace the document and the picture both.
    QVERIFY(WriteDocumentFile(path, EveryKind(), "[None]", Picture(qRgb(255, 0, 0))));
    QVERIFY(WriteDocumentFile(path, EveryKind(), "[None]", Picture(qRgb(0, 0, 255))));
    // The picture's path is the full document path with ".bmp" appended, extension and all.
    QCOMPARE(ThumbnailPathOf(path), dir.filePath(QStringLiteral("Index.pve.bmp")));
    QVERIFY(ReadAll(ThumbnailPathOf(path)).startsWith("BM"));

    const QImage shown = ReadDocumentThumbnail(path);
    QCOMPARE(shown.size(), QSize(196, 229));
    QCOMPARE(shown.pixel(10, 10), qRgb(0, 0, 255)); // the older picture was replaced

    WebPage back;
    QVERIFY(ReadDocumentFile(path, back, {}).Complete());
    ComparePages(back, EveryKind());

    QVERIFY(QFile::remove(ThumbnailPathOf(path)));
    // Once the picture is removed, reading the thumbnail gives a null image and does not fail.
    QVERIFY(ReadDocumentThumbnail(path).isNull());
    QFile foreign(dir.filePath(QStringLiteral("x.pve")));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write("not a document");
    foreign.close();
    // A picture beside a file that is no document is not shown.
    QVERIFY(WriteDocumentFile(path, EveryKind(), "[None]", Picture(qRgb(1, 2, 3))));
    // The copied picture is a valid BMP with the right name for x.pve, so only the check of the
    // file beside it can turn it down.
    QVERIFY(QFile::copy(ThumbnailPathOf(path), dir.filePath(QStringLiteral("x.pve.bmp"))));
    QVERIFY(ReadDocumentThumbnail(dir.filePath(QStringLiteral("x.pve"))).isNull());
}

void TestDocumentFile::failedSaveKeepsTheOldFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Mine.pve"));
    WebPage small;
    small.Title = "Old";
    QVERIFY(WriteDocumentFile(path, small, "[None]", Picture(qRgb(0, 255, 0))));
    const B oldDocument = ReadAll(path);
    const B oldPicture = ReadAll(ThumbnailPathOf(path));

    // A big page meets a disk that takes no more than 200 KB per file.
    WebPage big;
    big.Title = "New";
    // Each paragraph takes 4 + 104 + 4 + 1 = 113 bytes, so 4000 of them need about 452,000 bytes,
    // more than twice the 204,800-byte limit.
    for (int i = 0; i < 4000; ++i)
        big.AppendBlock({ParagraphBlock{B(100, 'x'), BlockAlign::None, 0}, {}});
    // Past RLIMIT_FSIZE the process receives SIGXFSZ, which ends it by default. With the signal
    // ignored, the write fails with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit limited = saved;
    limited.rlim_cur = 200 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    QString error;
    const bool saved_ok = WriteDocumentFile(path, big, "[None]", Picture(qRgb(9, 9, 9)), &error);
    // The limit is restored before any outcome is checked, because a failing QVERIFY returns at
    // once and would leave later tests limited.
    QVERIFY(setrlimit(RLIMIT_FSIZE, &saved) == 0);

    QVERIFY(!saved_ok);
    QVERIFY2(error.contains(QStringLiteral("Mine.pve")), qPrintable(error));
    // After the failed save, both the document and its picture must still hold their old bytes.
    QCOMPARE(ReadAll(path), oldDocument);
    QCOMPARE(ReadAll(ThumbnailPathOf(path)), oldPicture);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no half-written file left behind
}

void TestDocumentFile::thumbnailThatCannotFollow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Mine.pve"));
    WebPage page;
    page.Title = "First";
    QVERIFY(WriteDocumentFile(path, page, "[None]", Picture(qRgb(0, 255, 0))));

    // No picture could be made: the document is saved, and the old picture goes.
    page.Title = "Second";
    QString error;
    QVERIFY(WriteDocumentFile(path, page, "[None]", {}, &error));
    QVERIFY(ReadAll(path).contains("Second"));
    QVERIFY(!QFile::exists(ThumbnailPathOf(path)));

    // A picture the disk will not take (a small document fits under the limit, its picture
    // does not): the save is reported as done, and no picture of the older page stays.
    page.Title = "Third";
    QVERIFY(WriteDocumentFile(path, page, "[None]", Picture(qRgb(0, 255, 0))));
    QVERIFY(QFile::exists(ThumbnailPathOf(path)));
    page.Title = "Fourth";
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit limited = saved;
    // At 20 KB the small document fits, while a picture of 44,884 pixels cannot.
    limited.rlim_cur = 20 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    const bool done = WriteDocumentFile(path, page, "[None]", Picture(qRgb(9, 9, 9)), &error);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &saved) == 0);
    QVERIFY(done);
    QVERIFY(ReadAll(path).contains("Fourth"));
    QVERIFY(!QFile::exists(ThumbnailPathOf(path)));
    // Only the document is left, with no stale picture and no half-written file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Mine.pve")});
}

void TestDocumentFile::saveIntoAMissingFolder()
{
    QTemporaryDir dir;
    QString error;
    // A save into a folder that does not exist fails and fills in the error text.
    QVERIFY(!WriteDocumentFile(dir.filePath(QStringLiteral("none/x.pve")), EveryKind(), "[None]", {}, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
