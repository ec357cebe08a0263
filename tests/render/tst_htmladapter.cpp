/*
 * Tests HtmlAdapter, which loads HTML bytes into a QTextDocument and returns a PageLook with the
 * page's colours, its background picture and the block numbers of its horizontal rules. Each test
 * builds a fresh adapter and document, loads a fragment (often wrapped in BODY with CRLF line
 * ends), and inspects the result through Qt's document API. That inspection covers character
 * formats found by text, block alignment, line counts after layout, image resources and block
 * properties. initTestCase writes the pictures the pages name into a temporary folder, which is
 * passed to Load so that relative SRC and BACKGROUND names resolve inside it. ParseHtmlColour,
 * ResolveFontFamily and ColourLinks are also tested directly.
 */
#include "render/htmladapter.h"

#include <QDir>
#include <QFontInfo>
#include <QTextFrame>
#include <QTextLayout>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Both test pictures are filled with this colour, so a pixel of it in a loaded image shows that
// the real file was used rather than a drawn ALT box.
const QColor kPictureColour(0x12, 0x34, 0x56);

/** The format of the first character of the first `text` in the document. */
QTextCharFormat FormatOf(const QTextDocument &document, const QString &text)
{
    // find leaves the match selected, and charFormat gives the format of the character before the
    // cursor, so moving to one past the match's start yields the format of its first character. A
    // text that is not found gives an invalid format, which callers check.
    QTextCursor cursor = document.find(text);
    if (cursor.isNull())
        return {};
    cursor.setPosition(cursor.selectionStart() + 1);
    return cursor.charFormat();
}

/** The image of the document's first picture, with its format. */
QTextImageFormat FirstImage(const QTextDocument &document)
{
    // Walks every block and each of its fragments in document order; a picture is a fragment whose
    // character format is an image format. With no picture it returns an invalid format.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
        }
    }
    return {};
}

Qt::Alignment Horizontal(Qt::Alignment a)
{
    // Keeps only the horizontal flags, so a block aligned AlignLeft | AlignVCenter still compares
    // equal to AlignLeft; AlignAbsolute is dropped as well.
    return a & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
}

} // namespace

// m_dir holds the pictures made by initTestCase for the whole run, while each test makes its own
// adapter and document.
class TestHtmlAdapter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void textInEitherEncoding_data();
    void textInEitherEncoding();
    void colourValues_data();
    void colourValues();
    void textColours_data();
    void textColours();
    void alignment_data();
    void alignment();
    void lineBreaks_data();
    void lineBreaks();
    void rules_data();
    void rules();
    void pictures_data();
    void pictures();
    void bodyLook();
    void badInput_data();
    void badInput();
    void fontsFallBack();
    void linkColouring();

private:
    QTemporaryDir m_dir;
};

void TestHtmlAdapter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(u"graphics"_s));
    // One 10 × 10 picture in a single colour, saved under two names: graphics/Blue.png for the IMG
    // tests and backdrop.png for BODY BACKGROUND.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(kPictureColour);
    QVERIFY(picture.save(m_dir.filePath(u"graphics/Blue.png"_s)));
    QVERIFY(picture.save(m_dir.filePath(u"backdrop.png"_s)));
    // broken.gif begins like a GIF but holds no picture data, so it exists yet cannot be decoded.
    QFile broken(m_dir.filePath(u"graphics/broken.gif"_s));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("GIF89a but nothing else");
}

void TestHtmlAdapter::colourValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("colour"); // invalid: no colour

    QTest::newRow("with #") << u"#FF0000"_s << QColor(0xFF, 0, 0);
    QTest::newRow("without #") << u"FF0000"_s << QColor(0xFF, 0, 0);
    QTest::newRow("lower case, blanks") << u"  00ff80 "_s << QColor(0, 0xFF, 0x80);
    QTest::newRow("name") << u"Navy"_s << QColor(0, 0, 0x80);
    QTest::newRow("silver") << u"silver"_s << QColor(0xC0, 0xC0, 0xC0);
    // The short form doubles each digit: F gives FF, 0 gives 00 and A gives AA.
    QTest::newRow("#RGB") << u"#F0A"_s << QColor(0xFF, 0, 0xAA);
    // The old lenient reading: three hex digits without "#" are three one-digit parts.
    QTest::newRow("RGB without #") << u"F00"_s << QColor(0x0F, 0, 0);
    // Traced: with non-hex letters read as 0, chucknorris becomes c00c0000000. It is padded to 12
    // characters and split into three parts of four, c00c 0000 0000, and each part keeps its first
    // two digits, giving C0, 00, 00.
    QTest::newRow("non-hex letters read as 0") << u"chucknorris"_s << QColor(0xC0, 0, 0);
    // Twelve digits split into 1234, 5678 and 9abc, and the first two digits of each give 12, 56,
    // 9A.
    QTest::newRow("long value") << u"#123456789abc"_s << QColor(0x12, 0x56, 0x9A);
    QTest::newRow("empty") << QString() << QColor();
    // transparent gives no colour, the same as an empty value.
    QTest::newRow("transparent") << u"transparent"_s << QColor();
    // The 100000 digits split into three long runs of F, and each run is cut to its leading two
    // digits, FF.
    QTest::newRow("huge value") << QString(100000, u'F') << QColor(0xFF, 0xFF, 0xFF);
}

void TestHtmlAdapter::colourValues()
{
    QFETCH(QString, value);
    QFETCH(QColor, colour);
    QCOMPARE(ParseHtmlColour(value), colour);
}

void TestHtmlAdapter::textColours_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");

    // TEXT and LINK on BODY set the default text and link colours; a body without them gives black
    // text and 0000FF links.
    QTest::newRow("BODY TEXT without #") << "<BODY TEXT=008000>plain" << u"plain"_s << QColor(0, 0x80, 0);
    QTest::newRow("body text quoted, lower case")
        << "<body text='#800000'>plain" << u"plain"_s << QColor(0x80, 0, 0);
    QTest::newRow("default text") << "<BODY>plain" << u"plain"_s << QColor(Qt::black);
    QTest::newRow("BODY LINK") << "<BODY LINK=\"#FF00FF\">a <A HREF=\"x.html\">go</A>" << u"go"_s
                               << QColor(0xFF, 0, 0xFF);
    QTest::newRow("default link") << "<BODY><A HREF=x.html>go</A>" << u"go"_s << QColor(0, 0, 0xFF);
    // An A with NAME but no HREF is plain text, so it keeps the body's TEXT colour.
    QTest::newRow("a named anchor is no link")
        << "<BODY TEXT=#008000><A NAME=top>here</A>" << u"here"_s << QColor(0, 0x80, 0);
    QTest::newRow("link inside FONT keeps link colour")
        << "<BODY LINK=00FFFF><FONT COLOR=red><A HREF=x>go</A></FONT>" << u"go"_s << QColor(0, 0xFF, 0xFF);
    QTest::newRow("FONT COLOR without #") << "<FONT COLOR=FF0000>red</FONT>" << u"red"_s << QColor(0xFF, 0, 0);
    QTest::newRow("FONT COLOR with #") << "<FONT COLOR=\"#00FF00\">green</FONT>" << u"green"_s
                                       << QColor(0, 0xFF, 0);
    QTest::newRow("font color name") << "<font color=navy>navy</font>" << u"navy"_s << QColor(0, 0, 0x80);
    // Once the FONT closes, the text returns to the body's colour, so rest is green, not blue.
    QTest::newRow("FONT inside text colour")
        << "<BODY TEXT=00FF00><FONT COLOR=0000ff>blue</FONT> rest" << u"rest"_s << QColor(0, 0xFF, 0);
}

void TestHtmlAdapter::textColours()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    HtmlAdapter adapter;
    QTextDocument document;
    // Load takes raw bytes, and every row is ASCII, so toLatin1 loses nothing.
    adapter.Load(document, html.toLatin1(), m_dir.path());
    const QTextCharFormat format = FormatOf(document, text);
    // An invalid format would mean the text was not found at all.
    QVERIFY(format.isValid());
    QCOMPARE(format.foreground().color(), colour);
}

void TestHtmlAdapter::alignment_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("align");

    QTest::newRow("CENTER") << "<CENTER>middle</CENTER>" << u"middle"_s << int(Qt::AlignHCenter);
    QTest::newRow("P inside CENTER") << "<CENTER><P>middle</P></CENTER>" << u"middle"_s << int(Qt::AlignHCenter);
    QTest::newRow("P ALIGN=Right") << "<P ALIGN=Right>\r\nright</P>" << u"right"_s << int(Qt::AlignRight);
    QTest::newRow("p align quoted") << "<p align=\"center\">middle</p>" << u"middle"_s << int(Qt::AlignHCenter);
    QTest::newRow("DIV ALIGN=Right") << "<DIV ALIGN=Right>\r\nx <A HREF=\"a\">b</A> c\r\n</DIV>" << u"x "_s
                                     << int(Qt::AlignRight);
    QTest::newRow("DIV ALIGN=Left") << "<DIV ALIGN=Left>left</DIV>" << u"left"_s << int(Qt::AlignLeft);
    QTest::newRow("H1 ALIGN=Center") << "<H1 ALIGN=Center>Welcome</H1>" << u"Welcome"_s << int(Qt::AlignHCenter);
    QTest::newRow("H6 ALIGN=Right") << "<H6 ALIGN=Right>small</H6>" << u"small"_s << int(Qt::AlignRight);
    QTest::newRow("plain") << "<P>plain</P>" << u"plain"_s << int(Qt::AlignLeft);
    // What follows a block on the page begins a line of its own.
    QTest::newRow("text after a centred DIV") << "<DIV ALIGN=Center>x</DIV>after" << u"after"_s
                                              << int(Qt::AlignLeft);
    // Blank lines and a space between a heading and a link still start a new, left-aligned block
    // instead of joining the heading's.
    QTest::newRow("link after a heading") << "<H3 ALIGN=Right>Title</H3>\r\n\r\n <A HREF=\"x\">mail</A> "
                                          << u"mail"_s << int(Qt::AlignLeft);
    // Inside CENTER, text after a heading is centred by the enclosing element.
    QTest::newRow("text after a heading inside CENTER")
        << "<CENTER><H2>Title</H2> under</CENTER>" << u"under"_s << int(Qt::AlignHCenter);
}

void TestHtmlAdapter::alignment()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(int, align);
    HtmlAdapter adapter;
    QTextDocument document;
    adapter.Load(document, "<BODY>\r\n" + html.toLatin1() + "\r\n</BODY>", m_dir.path());
    const QTextCursor found = document.find(text);
    QVERIFY(!found.isNull());
    const QTextBlock block = found.block();
    // The expected alignment is stored as int in the data table and turned back into flags for the
    // compare.
    QCOMPARE(Horizontal(block.blockFormat().alignment()), Qt::Alignment(align));
}

void TestHtmlAdapter::lineBreaks_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("lines"); // the lines a browser shows, rules not counted

    // A BR ends its line; at the end of a block there is no line left for it to begin.
    QTest::newRow("BR before a heading") << "text<BR>\r\n<H3>Heading</H3>" << 2;
    QTest::newRow("BR before a paragraph, in lower case") << "text<br>\r\n<p>next</p>" << 2;
    // The rule's own block is not counted, so text, BR and HR together show just one line of text.
    QTest::newRow("BR before a rule") << "text<BR>\r\n<HR>" << 1;
    QTest::newRow("BR before the end of a DIV") << "<DIV ALIGN=Center>text<BR>\r\n</DIV>after" << 2;
    QTest::newRow("BR before a list") << "text<BR>\r\n<UL><LI>item</UL>" << 2;
    // At the end of the page no line follows the BR, so only the text line counts.
    QTest::newRow("BR at the end of the page") << "text<BR>\r\n</BODY>" << 1;
    // The first BR ends the text line, the second makes one empty line, and the paragraph is the
    // third line.
    QTest::newRow("two BRs before a block: one empty line") << "text<BR><BR>\r\n<P>next</P>" << 3;
    // A BR with nothing before it in its block is an empty line of its own.
    QTest::newRow("BR after a DIV") << "<DIV ALIGN=Center>\r\nmail\r\n</DIV><BR>\r\n<P>next</P>" << 3;
    // The middle DIV holds only a BR, which gives one empty line between a and b.
    QTest::newRow("BR alone in a DIV") << "<DIV>a</DIV><DIV><BR></DIV><DIV>b</DIV>" << 3;
    // The two BRs, with nothing before them, give two empty lines, and the linked picture gives
    // the third.
    QTest::newRow("BRs before the logo") << "<CENTER><BR><BR><A HREF=\"x\"><IMG SRC=\"graphics/Blue.png\"></A></CENTER>"
                                         << 3;
    // Followed by text, a link or a picture on its line, a BR stays.
    QTest::newRow("BR between lines") << "one<BR>\r\ntwo<BR>\r\nthree" << 3;
    QTest::newRow("BR before a link") << "text<BR>\r\n <A HREF=\"x\">link</A>" << 2;
    // Blanks between a block's end and a picture make no line of their own.
    QTest::newRow("blanks after a rule") << "<HR>\r\n\r\n<IMG SRC=\"graphics/Blue.png\">" << 1;
    // The three lines are text, the picture on its own line after the BR, and the heading.
    QTest::newRow("BR before a picture") << "text<BR><IMG SRC=\"graphics/Blue.png\"><H3>h</H3>" << 3;
}

void TestHtmlAdapter::lineBreaks()
{
    QFETCH(QString, html);
    QFETCH(int, lines);
    HtmlAdapter adapter;
    QTextDocument document;
    const PageLook look = adapter.Load(document, "<BODY>\r\n" + html.toLatin1() + "\r\n</BODY>", m_dir.path());
    // A fixed width of 600 makes wrapping independent of any default width; the short texts in
    // these rows fit on one line.
    document.setTextWidth(600);
    int shown = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.documentLayout()->blockBoundingRect(block); // lays the block out
        // Blocks listed in RuleBlocks hold a drawn rule, not text, and are left out of the count.
        if (!look.RuleBlocks.contains(block.blockNumber()))
            shown += block.layout()->lineCount();
    }
    QCOMPARE(shown, lines);
}

void TestHtmlAdapter::rules_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("widthType");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("shade");

    // A bare HR has a variable width, size 2 and shading on.
    QTest::newRow("bare") << "<HR>" << int(QTextLength::VariableLength) << 0.0 << 2 << true;
    QTest::newRow("percent and size") << "<HR WIDTH=50% SIZE=8>" << int(QTextLength::PercentageLength) << 50.0
                                      << 8 << true;
    QTest::newRow("pixels, quoted, noshade") << "<hr width=\"300\" size='4' noshade>"
                                             << int(QTextLength::FixedLength) << 300.0 << 4 << false;
    QTest::newRow("inside a paragraph") << "<P>before<HR SIZE=3>after</P>" << int(QTextLength::VariableLength)
                                        << 0.0 << 3 << true;
    // Huge values are clamped: the width to 100 percent and the size to 500.
    QTest::newRow("huge values") << "<HR WIDTH=1000% SIZE=99999999999999>" << int(QTextLength::PercentageLength)
                                 << 100.0 << 500 << true;
    // Values that are not numbers fall back to the bare defaults.
    QTest::newRow("unreadable values") << "<HR WIDTH=wide SIZE=thick>" << int(QTextLength::VariableLength) << 0.0
                                       << 2 << true;
}

void TestHtmlAdapter::rules()
{
    QFETCH(QString, html);
    QFETCH(int, widthType);
    QFETCH(qreal, width);
    QFETCH(int, size);
    QFETCH(bool, shade);
    HtmlAdapter adapter;
    QTextDocument document;
    // Text on both sides shows that the rule splits the text and that the text after it survives.
    const PageLook look = adapter.Load(document, "<BODY>text " + html.toLatin1() + " more</BODY>", m_dir.path());
    QCOMPARE(look.RuleBlocks.size(), 1);
    const QTextBlock rule = document.findBlockByNumber(look.RuleBlocks[0]);
    QVERIFY(rule.text().isEmpty()); // the rule stands in a block of its own
    const QTextBlockFormat format = rule.blockFormat();
    // Qt's own trailing-rule property must be absent; the rule is described only through
    // RuleProperty values.
    QVERIFY(!format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    QCOMPARE(int(format.lengthProperty(RuleProperty::Width).type()), widthType);
    QCOMPARE(format.lengthProperty(RuleProperty::Width).rawValue(), width);
    QCOMPARE(format.intProperty(RuleProperty::Size), size);
    QCOMPARE(format.boolProperty(RuleProperty::Shade), shade);
    // The line is as high as the rule, whatever the font.
    document.setTextWidth(600);
    // The rule takes as much height as it is thick, whatever the font.
    const QRectF place = document.documentLayout()->blockBoundingRect(rule);
    const QRectF next = document.documentLayout()->blockBoundingRect(rule.next());
    // The gap from the rule's top to the next block's top, less the bottom margin, is the rule's
    // height: 8 for SIZE=8 and 500 for the clamped row. std::max keeps the expected height at
    // least 2.
    QCOMPARE(qRound(next.top() - place.top() - format.bottomMargin()), std::max(size, 2));
    QVERIFY(document.toPlainText().contains(u"more"_s));
}

void TestHtmlAdapter::pictures_data()
{
    QTest::addColumn<QString>("img");
    QTest::addColumn<bool>("shown"); // the picture itself, else its ALT box
    QTest::addColumn<int>("width");  // as laid out; 0: the picture's own
    QTest::addColumn<int>("height");

    QTest::newRow("sized") << "<IMG SRC=\"graphics/Blue.png\" HEIGHT=40 WIDTH=60>" << true << 60 << 40;
    // Backslashes are read as folder separators.
    QTest::newRow("backslashes") << "<IMG SRC=\"graphics\\Blue.png\">" << true << 0 << 0;
    // Only WIDTH is given, so the format's height stays 0 and the picture's own height applies.
    QTest::newRow("unquoted, lower-case tag") << "<img src=graphics/Blue.png width=30>" << true << 30 << 0;
    // Letter case counts, as on a web server: the picture shows as missing, with its ALT text.
    QTest::newRow("other letter case: missing")
        << "<IMG SRC=\"GRAPHICS/blue.PNG\" WIDTH=30 HEIGHT=20 ALT=\"Blue\">" << false << 30 << 20;
    QTest::newRow("other letter case of the file name: missing")
        << "<IMG SRC=\"graphics/blue.png\" WIDTH=30 HEIGHT=20 ALT=\"Blue\">" << false << 30 << 20;
    // %64 is a percent escape for d, so the source names backdrop.png.
    QTest::newRow("escaped space") << "<IMG SRC=\"back%64rop.png\">" << true << 0 << 0;
    QTest::newRow("missing with ALT and size")
        << "<IMG SRC=\"graphics/none.gif\" HEIGHT=50 WIDTH=120 ALT=\"No picture\">" << false << 120 << 50;
    // -1 in both columns means no size is fixed; the ALT box is only checked to be large enough
    // for its text.
    QTest::newRow("missing, ALT without size") << "<IMG SRC=none.gif ALT=\"A photo of the garden\">" << false
                                               << -1 << -1;
    // An empty source gives a 20 × 20 box.
    QTest::newRow("empty source") << "<IMG SRC=\"\">" << false << 20 << 20;
    QTest::newRow("unreadable file") << "<IMG SRC=\"graphics/broken.gif\" WIDTH=30 HEIGHT=30 ALT=x>" << false
                                     << 30 << 30;
    // Web addresses are not fetched, so the ALT box shows.
    QTest::newRow("web address") << "<IMG SRC=\"http://www.example.org/a.gif\" ALT=web WIDTH=40 HEIGHT=20>"
                                 << false << 40 << 20;
    // Both sizes are clamped to 4096.
    QTest::newRow("huge size") << "<IMG SRC=none.gif WIDTH=99999999999 HEIGHT=100000 ALT=big>" << false << 4096
                               << 4096;
}

void TestHtmlAdapter::pictures()
{
    QFETCH(QString, img);
    QFETCH(bool, shown);
    QFETCH(int, width);
    QFETCH(int, height);
    HtmlAdapter adapter;
    QTextDocument document;
    adapter.Load(document, "<BODY>" + img.toLatin1() + "</BODY>", m_dir.path());
    const QTextImageFormat format = FirstImage(document);
    QVERIFY(format.isValid());
    // The image is fetched from the document's resources under the name that the image format
    // carries.
    const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    QVERIFY(!image.isNull());
    // Only the real picture has kPictureColour at (5, 5); an ALT box must not.
    QCOMPARE(image.pixelColor(5, 5) == kPictureColour, shown);
    if (width >= 0) {
        QCOMPARE(qRound(format.width()), width);
        QCOMPARE(qRound(format.height()), height);
    } else {
        QVERIFY(format.width() > 40); // fits its text
        QVERIFY(format.height() > 10);
    }
    if (!shown) {
        // The box is drawn with a dark top edge; its ALT text shows in it.
        QCOMPARE(image.pixelColor(2, 0), QColor(0x80, 0x80, 0x80));
    }
}

void TestHtmlAdapter::bodyLook()
{
    HtmlAdapter adapter;
    QTextDocument document;
    const PageLook look = adapter.Load(
        document,
        "<HTML><BODY BACKGROUND=\"backdrop.png\" BGCOLOR=\"#C0C0C0\" TEXT=\"#000000\" LINK=\"#0000FF\" "
        "ALINK=FF0000 VLINK=\"#FF00FF\">x</BODY><BODY BGCOLOR=red>",
        m_dir.path());
    QCOMPARE(look.Background, QColor(0xC0, 0xC0, 0xC0)); // the first BODY counts
    QCOMPARE(look.ActiveLink, QColor(0xFF, 0, 0));
    QCOMPARE(look.VisitedLink, QColor(0xFF, 0, 0xFF));
    QVERIFY(!look.BackgroundPicture.isNull());
    QCOMPARE(look.BackgroundPicture.pixelColor(0, 0), kPictureColour);
    // The background colour comes back in PageLook instead of being set on the root frame, so the
    // frame has no brush.
    QCOMPARE(document.rootFrame()->frameFormat().background().style(), Qt::NoBrush);

    // Named in another letter case than the file's, the picture is missing, as on a web server.
    QVERIFY(adapter.Load(document, "<BODY BACKGROUND=\"BACKDROP.PNG\">", m_dir.path()).BackgroundPicture.isNull());
    const PageLook plain = adapter.Load(document, "<BODY BACKGROUND=missing.gif>", m_dir.path());
    // A BODY without BGCOLOR takes the viewer default, whether or not its BACKGROUND picture is
    // found.
    QCOMPARE(plain.Background, ViewerDefaults().Background);
    QVERIFY(plain.BackgroundPicture.isNull());
}

void TestHtmlAdapter::badInput_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("shown"); // the plain text the page shows

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("unterminated tag") << QByteArray("<P>text<IMG SRC=\"x.gif") << u"text"_s;
    // The unterminated quote ends at the next >, so both coloured and after show.
    QTest::newRow("unterminated quote ends at >")
        << QByteArray("<FONT COLOR=\"red>coloured</FONT> after") << u"coloured after"_s;
    // A < that does not begin a tag shows as text.
    QTest::newRow("stray <") << QByteArray("a < b <3 c") << u"a < b <3 c"_s;
    // A comment that is never closed hides everything after it.
    QTest::newRow("comment never closed") << QByteArray("shown<!-- hidden <B>x</B>") << u"shown"_s;
    QTest::newRow("BODY without end") << QByteArray("shown<BODY BGCOLOR=") << u"shown"_s;
    QTest::newRow("huge attribute value")
        << QByteArray("<FONT COLOR=\"" + QByteArray(2'000'000, 'A') + "\">big</FONT>") << u"big"_s;
    // The row repeats an A tag with an unclosed quote 20000 times; only the leading x is required
    // to show.
    QTest::newRow("many unterminated quotes")
        << QByteArray("x").append(QByteArray("<A TITLE='t>y").repeated(20000)) << u"x"_s;
    QTest::newRow("script shows nothing") << QByteArray("<SCRIPT>if (a<b) x();</SCRIPT>after") << u"after"_s;
    // 5000 nested DIV, FONT and B elements that are never closed come before end.
    QTest::newRow("thousands of unclosed elements")
        << QByteArray("<DIV><FONT COLOR=red><B>x").repeated(5000).append("end") << u"end"_s;
}

void TestHtmlAdapter::badInput()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, shown);
    HtmlAdapter adapter;
    QTextDocument document;
    adapter.Load(document, html, m_dir.path());
    // simplified turns line breaks and runs of blanks into single spaces, so block boundaries do
    // not matter; on failure the first 200 characters are shown.
    QVERIFY2(document.toPlainText().simplified().contains(shown), qPrintable(document.toPlainText().left(200)));
}

void TestHtmlAdapter::fontsFallBack()
{
    // Whatever fonts this machine has, a name it lacks comes to one it has, of the same kind.
    const QString fixed = HtmlAdapter::ResolveFontFamily(u"No Such Font Courier"_s, true);
    // true asks for a fixed-pitch family and false for a proportional one.
    const QString serif = HtmlAdapter::ResolveFontFamily(u"Times New Roman"_s, false);
    QVERIFY(!fixed.isEmpty());
    QVERIFY(!serif.isEmpty());
    QVERIFY(QFontInfo(QFont(fixed)).fixedPitch());
    // Where the system puts a font of the same measures in the missing one's place, as
    // browsers take it (Nimbus Roman for Times New Roman), the preview takes the same.
    const QString substitute = QFontInfo(QFont(u"Times New Roman"_s)).family().section(u" ["_s, 0, 0);
    // section(" [") strips a bracketed suffix from a family name. The compare runs only when Times
    // New Roman maps to something other than what an unknown name maps to, that is, when the
    // system has a real substitute for it.
    if (substitute != QFontInfo(QFont(u"pavlet-no-such-font"_s)).family().section(u" ["_s, 0, 0))
        QCOMPARE(serif.section(u" ["_s, 0, 0), substitute);

    // WizardViewer defaults give an 11-point base font.
    HtmlAdapter adapter(ViewerDefaults::WizardViewer());
    QTextDocument document;
    adapter.Load(document, "<P>a <TT>typed</TT></P>", QString());
    QCOMPARE(document.defaultFont().pointSize(), 11);
    // TT text must get a fixed-pitch font even though the default font is proportional.
    QVERIFY(QFontInfo(FormatOf(document, u"typed"_s).font()).fixedPitch());
}

void TestHtmlAdapter::linkColouring()
{
    HtmlAdapter adapter;
    QTextDocument document;
    // Links one and three both point to a.html, while two points elsewhere.
    adapter.Load(document, "<A HREF=\"a.html\">one</A> <A HREF=\"b.html\">two</A> <A HREF=\"a.html\">three</A>",
                 QString());
    // Only links whose HREF is exactly a.html are recoloured, so two keeps the default 0000FF.
    HtmlAdapter::ColourLinks(document, u"a.html"_s, Qt::red);
    QCOMPARE(FormatOf(document, u"one"_s).foreground().color(), QColor(Qt::red));
    QCOMPARE(FormatOf(document, u"three"_s).foreground().color(), QColor(Qt::red));
    QCOMPARE(FormatOf(document, u"two"_s).foreground().color(), QColor(0, 0, 0xFF));
}

void TestHtmlAdapter::textInEitherEncoding_data()
{
    QTest::addColumn<QByteArray>("html");
    // The bytes are é, € and a no-break space, then 5. The literal is split before the 5 because
    // \xA05 would otherwise be read as one longer hex escape.
    QTest::newRow("UTF-8") << QByteArray("<BODY>Caf\xC3\xA9 \xE2\x82\xAC\xC2\xA0" "5</BODY>");
    // The same text in the Windows code page: E9 for é, 80 for € and A0 for the no-break space.
    QTest::newRow("the Windows code page") << QByteArray("<BODY>Caf\xE9 \x80\xA0" "5</BODY>");
    // A META charset declaration must not change the result.
    QTest::newRow("UTF-8, declared") << QByteArray("<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                                                   "charset=utf-8\"></HEAD><BODY>Caf\xC3\xA9 \xE2\x82\xAC\xC2\xA0" "5</BODY>");
}

void TestHtmlAdapter::textInEitherEncoding()
{
    QFETCH(QByteArray, html);
    HtmlAdapter adapter;
    QTextDocument document;
    adapter.Load(document, html, m_dir.path());
    // toRawText keeps the no-break space as U+00A0, where toPlainText would turn it into a plain
    // space.
    QCOMPARE(document.toRawText().trimmed(), u"Caf\u00E9 \u20AC\u00A05"_s);
}

// QTEST_MAIN sets up a GUI application, which the font lookups in these tests need.
QTEST_MAIN(TestHtmlAdapter)
#include "tst_htmladapter.moc"
