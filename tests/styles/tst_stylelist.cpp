/*
 * Checks the style-list code without any window. It covers colour text in both directions, the
 * byte layout of the styles file and how parsing copes with damaged bytes, loading and saving real
 * files, and the BODY tag built from a style and spliced into a page. Expected file bytes are
 * assembled with the same ByteWriter calls, so each layout check compares whole byte arrays.
 * Colours are 32-bit values with red in the low byte, so clRed is 0x0000FF and 0x00FF0000 is
 * clBlue.
 */
#include "base/filestring.h"
#include "styles/stylelist.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using B = QByteArray;

namespace {

// Encodes text through ByteWriter's String, the same call used for each text field of a style
// record, so expectations need no knowledge of that encoding.
B FS(const B &text)
{
    B out;
    ByteWriter(out).String(text);
    return out;
}

B Int(qint32 v)
{
    B out;
    ByteWriter(out).Int32(v);
    return out;
}

// One style record is seven strings in this order: name, picture path, then five colours. Here the
// colours are written as text, not as integers.
B StyleEntry(const B &name, const B &picture, const B &c1, const B &c2, const B &c3, const B &c4, const B &c5)
{
    return FS(name) + FS(picture) + FS(c1) + FS(c2) + FS(c3) + FS(c4) + FS(c5);
}

// Read with red in the low byte, these colours trace to clSilver, clBlack, clBlue, clRed and
// clFuchsia in the layout test below.
const PageStyle kStars{"Stars", "backgrnd\\Stars.JPG", 0x00C0C0C0, 0x00000000, 0x00FF0000, 0x000000FF, 0x00FF00FF};

} // namespace

class TestStyleList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourText_data();
    void colourText();
    void colourTextWritten_data();
    void colourTextWritten();
    void fileLayoutAndRoundTrip();
    void damagedFile_data();
    void damagedFile();
    void loadAndSaveFiles();
    void bodyTag();
    void applyBodyTag_data();
    void applyBodyTag();
    void findByName();
};

void TestStyleList::colourText_data()
{
    QTest::addColumn<B>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("value");
    QTest::newRow("name") << B("clRed") << true << 0x0000FFu;
    QTest::newRow("name without regard to case") << B("CLWHITE") << true << 0xFFFFFFu;
    // System colours are 0x80000000 plus an index: clBtnFace is index 15, and clInfoBk at 0x18 is
    // the last name in this table of rows.
    QTest::newRow("system colour") << B("clBtnFace") << true << 0x8000000Fu;
    QTest::newRow("last system colour") << B("clInfoBk") << true << 0x80000018u;
    QTest::newRow("none") << B("clNone") << true << 0x1FFFFFFFu;
    QTest::newRow("hexadecimal") << B("$00123456") << true << 0x123456u;
    QTest::newRow("hexadecimal lower case") << B("$00ff8040") << true << 0xFF8040u;
    QTest::newRow("decimal") << B("255") << true << 255u;
    // Decimal text is read as a signed 32-bit number and kept as its bit pattern: 2^32 -
    // 2147483633 = 2147483663 = 0x8000000F, the clBtnFace value.
    QTest::newRow("negative decimal is the same bits") << B("-2147483633") << true << 0x8000000Fu;
    QTest::newRow("unknown name") << B("clPink") << false << 0u;
    QTest::newRow("empty") << B("") << false << 0u;
    // A '$' takes at most eight hex digits; a ninth makes the whole text invalid rather than
    // truncated.
    QTest::newRow("hex too long") << B("$123456789") << false << 0u;
    QTest::newRow("garbage") << B("12ab") << false << 0u;
}

void TestStyleList::colourText()
{
    QFETCH(B, text);
    QFETCH(bool, valid);
    QFETCH(quint32, value);
    const std::optional<StyleColour> colour = ColourFromText(text);
    QCOMPARE(colour.has_value(), valid);
    if (valid)
        QCOMPARE(*colour, value);
}

void TestStyleList::colourTextWritten_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<B>("text");
    QTest::newRow("white") << 0xFFFFFFu << B("clWhite");
    QTest::newRow("red") << 0x0000FFu << B("clRed");
    QTest::newRow("silver") << 0xC0C0C0u << B("clSilver");
    QTest::newRow("no name") << 0x123456u << B("$00123456");
    QTest::newRow("system colour") << 0x80000005u << B("clWindow");
    QTest::newRow("none") << 0x1FFFFFFFu << B("clNone");
}

void TestStyleList::colourTextWritten()
{
    QFETCH(quint32, value);
    QFETCH(B, text);
    QCOMPARE(ColourToText(value), text);
    // value_or supplies a value no row expects, so a failed parse shows as a mismatch rather than
    // passing as 0.
    QCOMPARE(ColourFromText(text).value_or(0xDEAD), value);
}

void TestStyleList::fileLayoutAndRoundTrip()
{
    // An empty list is just its count, with no entries after it.
    QCOMPARE(SerializeStyleList({}), Int(0));
    const PageStyle odd{"Odd", "", 0x80000005, 0x1FFFFFFF, 0x00123456, 0xFFFFFF, 0};
    // The repeated kStars shows that duplicates are written and read back as separate entries. Odd
    // mixes a system colour, clNone, a colour with no name and an empty picture.
    const StyleList list{kStars, odd, kStars};
    const B bytes = SerializeStyleList(list);
    QCOMPARE(bytes, Int(3)
                        + StyleEntry("Stars", "backgrnd\\Stars.JPG", "clSilver", "clBlack", "clBlue", "clRed", "clFuchsia")
                        + StyleEntry("Odd", "", "clWindow", "clNone", "$00123456", "clWhite", "clBlack")
                        + StyleEntry("Stars", "backgrnd\\Stars.JPG", "clSilver", "clBlack", "clBlue", "clRed", "clFuchsia"));
    StyleList back;
    QVERIFY(ParseStyleList(bytes, back));
    QCOMPARE(back, list);
}

void TestStyleList::damagedFile_data()
{
    QTest::addColumn<B>("bytes");
    QTest::addColumn<int>("styles");
    QTest::addColumn<bool>("ok");
    const B good = StyleEntry("A", "", "clRed", "clRed", "clRed", "clRed", "clRed");
    QTest::newRow("count 0") << Int(0) << 0 << true;
    // A negative count is taken as no styles and is not an error, so the entry after it is
    // ignored.
    QTest::newRow("negative count") << Int(-3) + good << 0 << true;
    // Parsing stops at the first bad entry, keeps the entries read before it and reports failure.
    QTest::newRow("bad colour keeps the styles before")
        << Int(3) + good + StyleEntry("B", "", "clRed", "pink", "clRed", "clRed", "clRed") + good << 1 << false;
    QTest::newRow("cut inside a style") << Int(2) + good + FS("B") + Int(40) << 1 << false;
    // A count larger than the data fails once the bytes run out, keeping the complete entries
    // already read.
    QTest::newRow("count beyond the file") << Int(0x7fffffff) + good << 1 << false;
    QTest::newRow("too short for a count") << B("\x01\x00", 2) << 0 << false;
    QTest::newRow("empty file") << B() << 0 << true;
}

void TestStyleList::damagedFile()
{
    QFETCH(B, bytes);
    QFETCH(int, styles);
    QFETCH(bool, ok);
    // The list starts with one style, so each row also shows that parsing replaces, rather than
    // appends to, what the list held.
    StyleList list{kStars};
    QString error;
    QCOMPARE(ParseStyleList(bytes, list, &error), ok);
    QCOMPARE(list.size(), styles);
    // An error text is set exactly when parsing fails.
    QCOMPARE(error.isEmpty(), ok);
}

void TestStyleList::loadAndSaveFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Styles.data"));
    StyleList list{kStars};
    QVERIFY(LoadStyleList(path, list)); // a missing file: no styles, no fault
    QVERIFY(list.isEmpty());
    QVERIFY(SaveStyleList(path, {kStars}));
    QVERIFY(LoadStyleList(path, list));
    QCOMPARE(list, StyleList{kStars});
    QString error;
    // Saving does not create folders, so a path under a folder that does not exist fails and fills
    // the error text.
    QVERIFY(!SaveStyleList(dir.filePath(QStringLiteral("gone/Styles.data")), {kStars}, &error));
    QVERIFY(!error.isEmpty());
}

void TestStyleList::bodyTag()
{
    // BACKGROUND takes the picture path in lower case with forward slashes. Each colour 0x00BBGGRR
    // is written as #RRGGBB, and the tag ends in CRLF.
    QCOMPARE(BuildBodyWithStyle(kStars),
             B("<BODY BACKGROUND=\"backgrnd/stars.jpg\" BGCOLOR=\"#C0C0C0\" TEXT=\"#000000\" LINK=\"#0000FF\""
               " ALINK=\"#FF0000\" VLINK=\"#FF00FF\">\r\n"));
    // With no picture the BACKGROUND attribute is left out. As worked numbers, 0x00C08040 gives
    // #4080C0, and the system colour 0x80000008 keeps only its low three bytes, giving #080000.
    const PageStyle plain{"Plain", "", 0xFFFFFF, 0x80000008, 0x00C08040, 0, 0};
    QCOMPARE(BuildBodyWithStyle(plain),
             B("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#080000\" LINK=\"#4080C0\" ALINK=\"#000000\" VLINK=\"#000000\">\r\n"));
    // BodyTagFor counts styles from 1. Index 0 and any index past the end give a bare <BODY>; a
    // real style gives its tag without the closing CRLF.
    QCOMPARE(BodyTagFor({plain}, 0), B("<BODY>"));
    QCOMPARE(BodyTagFor({plain}, 1), BuildBodyWithStyle(plain).chopped(2));
    QCOMPARE(BodyTagFor({plain}, 5), B("<BODY>"));
}

void TestStyleList::applyBodyTag_data()
{
    QTest::addColumn<B>("html");
    QTest::addColumn<B>("tag");
    QTest::addColumn<B>("expected");
    QTest::newRow("style put in") << B("<HTML>\r\n<BODY>\r\nHi") << B("<BODY BGCOLOR=\"#FFFFFF\">")
                                  << B("<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\nHi");
    QTest::newRow("[None] puts back a bare tag") << B("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\r\nHi")
                                                 << B("<BODY>") << B("<BODY>\r\nHi");
    // Only an upper-case <BODY is looked for; a lower-case tag is left as it was.
    QTest::newRow("lower-case tag left alone") << B("<body bgcolor=red>Hi") << B("<BODY>") << B("<body bgcolor=red>Hi");
    // These two rows pin where a tag with no '>' of its own is taken to end. It ends at the end of
    // the text, or before the line break when another tag follows, so the later lines are kept.
    QTest::newRow("no closing bracket at the end") << B("<HTML><BODY BGCOLOR=") << B("<BODY>")
                                                   << B("<HTML><BODY>");
    QTest::newRow("no closing bracket keeps what follows")
        << B("<BODY BGCOLOR=red\r\n<H1>Hi</H1>\r\n</BODY>") << B("<BODY TEXT=\"#000000\">")
        << B("<BODY TEXT=\"#000000\">\r\n<H1>Hi</H1>\r\n</BODY>");
    // A '>' on a later line still closes the tag, so attributes spread over lines are replaced
    // too.
    QTest::newRow("attributes over two lines") << B("<BODY\r\nBGCOLOR=red>\r\nHi") << B("<BODY>")
                                               << B("<BODY>\r\nHi");
}

void TestStyleList::applyBodyTag()
{
    QFETCH(B, html);
    QFETCH(B, tag);
    QFETCH(B, expected);
    QCOMPARE(ApplyBodyTag(html, tag), expected);
}

void TestStyleList::findByName()
{
    const StyleList list{{"Ocean", {}, 0, 0, 0, 0, 0}, {"Plain", {}, 1, 0, 0, 0, 0}, {"plain", {}, 2, 0, 0, 0, 0}};
    // Positions count from 1 and names match regardless of case, so OCEAN finds the first entry.
    QCOMPARE(FindStyleEntry(list, "OCEAN"), 1);
    QCOMPARE(FindStyleEntry(list, "plain"), 2); // the first of two with one name
    // [none], in any case, maps to position 0, the no-style choice; an unknown name gives -1.
    QCOMPARE(FindStyleEntry(list, "[none]"), 0);
    QCOMPARE(FindStyleEntry(list, "Gone"), -1);
    // StyleEntryName goes the other way: 0 gives [None] and 3 gives the third entry.
    QCOMPARE(StyleEntryName(list, 0), B("[None]"));
    QCOMPARE(StyleEntryName(list, 3), B("plain"));
}

QTEST_GUILESS_MAIN(TestStyleList)
#include "tst_stylelist.moc"
