/*
 * Pins the exact bytes of the classic HTML output, for single blocks through BuildBlockHtml and
 * for whole pages through BuildPageHtml. The helpers wrap each block record in a WebBlock whose
 * Html member starts empty, so each table row is one call. A whole page is the head, the TITLE
 * line, two META lines, each block's fragment followed by one CRLF, an optional logo line, then
 * the closing tags. Passing true to BuildPageHtml returns only the block part and writes each
 * block's fragment back into its Html.
 */
#include "html/htmlgenerator.h"
#include "page/webpage.h"

#include <QTest>

using B = QByteArray;

// Lets QTest::addColumn and QFETCH carry a WebBlock as a data-driven column.
Q_DECLARE_METATYPE(WebBlock)

namespace {

// The second member of every WebBlock built here is its Html, left empty;
// blocksOnlySetsEveryBlocksHtml shows the page builder filling it.
WebBlock Paragraph(const B &text, BlockAlign align = BlockAlign::None, quint8 ret = 0)
{
    return {ParagraphBlock{text, align, ret}, {}};
}

WebBlock Link(const B &pre, const B &url, const B &text, const B &post, BlockAlign align, quint8 ret)
{
    return {LinkBlock{pre, url, text, post, align, ret}, {}};
}

// Arguments follow ImageBlock's fields: the row with height 40 and width 60 comes out as HEIGHT=40
// WIDTH=60.
WebBlock Image(const B &file, const B &h, const B &w, const B &alt, const B &link, BlockAlign align,
               quint8 ret)
{
    return {ImageBlock{file, h, w, alt, link, align, ret}, {}};
}

// The rows show the digit before the parenthesis choosing the H level, as in "6 (Smallest)" giving
// H6, and an empty size giving H1.
WebBlock Heading(const B &size, const B &text, BlockAlign align, quint8 ret = 0)
{
    return {HeadingBlock{size, text, align, ret}, {}};
}

WebBlock Email(const B &pre, const B &address, const B &text, const B &post, BlockAlign align,
               quint8 ret)
{
    return {EmailBlock{pre, address, text, post, align, ret}, {}};
}

// Width is a percentage without its sign, and an empty width leaves WIDTH out; thickness "2
// (Thinner)" gives SIZE=2, and an empty thickness gives SIZE=6.
WebBlock Line(const B &width, const B &thickness)
{
    return {LineBlock{width, thickness}, {}};
}

// The page prefix is split around the TITLE line so that tests can splice in their own title.
const B kHead = "<HTML>\r\n<HEAD>\r\n";
const B kMeta = "<META NAME=\"Generator\" CONTENT=\"Pavlet Express V1.0 (Win95)\">\r\n"
                "<META NAME=\"Description\" CONTENT=\"Pavlet Express Document\">\r\n"
                "</HEAD>\r\n<BODY>\r\n";

} // namespace

class TestHtmlGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    void fragments_data();
    void fragments();
    void emptyPage();
    void logoAndTitle();
    void blocksOnlySetsEveryBlocksHtml();
};

// With no alignment there is no P wrapper. The CRLF inside the text becomes <BR> plus CRLF, and
// the return flag of 1 adds one more <BR> plus CRLF, so both lines end in <BR>. Each blank line is
// the CRLF the page adds after a fragment.
void TestHtmlGenerator::workedExample()
{
    WebPage page;
    page.Title = "My Page";
    page.ShowLogo = false;
    page.AppendBlock(Heading("1 (Largest)", "Welcome", BlockAlign::Center));
    page.AppendBlock(Paragraph("Hello\r\nWorld", BlockAlign::None, 1));

    const B expected = "<HTML>\r\n"
                       "<HEAD>\r\n"
                       "<TITLE>My Page</TITLE>\r\n"
                       "<META NAME=\"Generator\" CONTENT=\"Pavlet Express V1.0 (Win95)\">\r\n"
                       "<META NAME=\"Description\" CONTENT=\"Pavlet Express Document\">\r\n"
                       "</HEAD>\r\n"
                       "<BODY>\r\n"
                       "<H1 ALIGN=Center>Welcome</H1>\r\n"
                       "\r\n"
                       "Hello<BR>\r\n"
                       "World<BR>\r\n"
                       "\r\n"
                       "</BODY>\r\n"
                       "</HTML>\r\n";
    QCOMPARE(BuildPageHtml(page), expected);
}

void TestHtmlGenerator::fragments_data()
{
    QTest::addColumn<WebBlock>("block");
    QTest::addColumn<B>("expected");
    const auto N = BlockAlign::None, L = BlockAlign::Left, C = BlockAlign::Center, R = BlockAlign::Right;

    // Unaligned text with no return comes out bare, without even a line end; alignment wraps it in
    // P with ALIGN and adds CRLF after </P>.
    QTest::newRow("paragraph plain") << Paragraph("Hi") << B("Hi");
    QTest::newRow("paragraph aligned left")
        << Paragraph("One line", L) << B("<P ALIGN=Left>\r\nOne line</P>\r\n");
    QTest::newRow("paragraph lines, right, return")
        << Paragraph("a\r\nb", R, 1) << B("<P ALIGN=Right>\r\na<BR>\r\nb</P>\r\n<BR>\r\n");
    QTest::newRow("paragraph markup is not escaped")
        << Paragraph("<B>&bold</B>") << B("<B>&bold</B>");
    // An alignment value outside the enumerators is treated as None.
    QTest::newRow("paragraph unknown alignment is none")
        << Paragraph("x", BlockAlign(7)) << B("x");

    // The pre and post texts are joined to the anchor with one space each even when they are
    // empty, hence the spaces around it.
    QTest::newRow("link all empty, default url")
        << Link("", "http://", "", "", N, 0) << B(" <A HREF=\"http://\"></A> \r\n");
    QTest::newRow("link full")
        << Link("See", "http://x.org/", "this", "now", C, 0)
        << B("<DIV ALIGN=Center>\r\nSee <A HREF=\"http://x.org/\">this</A> now\r\n</DIV>\r\n");
    QTest::newRow("link aligned with return")
        << Link("", "a.html", "A", "", L, 1)
        << B("<DIV ALIGN=Left>\r\n <A HREF=\"a.html\">A</A> \r\n</DIV>\r\n<BR>\r\n");

    QTest::newRow("image defaults") << Image("", "", "", "", "http://", N, 0) << B("<IMG SRC=\"\">\r\n");
    QTest::newRow("image linked, centred, return")
        << Image("dog.gif", "", "", "", "page2.html", C, 1)
        << B("<CENTER>\r\n<A HREF=\"page2.html\">\r\n<IMG SRC=\"dog.gif\">\r\n</A>\r\n</CENTER>\r\n<BR>\r\n");
    QTest::newRow("image backslashes become slashes")
        << Image("graphics\\family\\dog.gif", "", "", "", "", N, 0)
        << B("<IMG SRC=\"graphics/family/dog.gif\">\r\n");
    QTest::newRow("image all attributes, right")
        << Image("a.jpg", "40", "60", "A dog", "http://", R, 0)
        << B("<IMG SRC=\"a.jpg\" HEIGHT=40 WIDTH=60 ALIGN=Right ALT=\"A dog\">\r\n");
    QTest::newRow("image empty link url is no link")
        << Image("a.jpg", "", "x", "", "", L, 0) << B("<IMG SRC=\"a.jpg\" WIDTH=x ALIGN=Left>\r\n");

    QTest::newRow("heading smallest, right")
        << Heading("6 (Smallest)", "Bye", R) << B("<H6 ALIGN=Right>Bye</H6>\r\n");
    QTest::newRow("heading return changes nothing")
        << Heading("3 (Large)", "T", N, 1) << B("<H3>T</H3>\r\n");
    QTest::newRow("heading empty size from a hand-made file")
        << Heading("", "T", N) << B("<H1>T</H1>\r\n");

    QTest::newRow("email plain")
        << Email("Mail", "ann@x.org", "me", "today", N, 0)
        << B("Mail <A HREF=\"mailto:ann@x.org\">me</A> today\r\n");
    // Unlike an aligned link, no CRLF follows </DIV>, so a return's <BR> comes straight after it.
    QTest::newRow("email aligned: no line end after DIV")
        << Email("", "a@b", "x", "", C, 0)
        << B("<DIV ALIGN=Center>\r\n <A HREF=\"mailto:a@b\">x</A> \r\n</DIV>");
    QTest::newRow("email aligned with return")
        << Email("", "a@b", "x", "", R, 1)
        << B("<DIV ALIGN=Right>\r\n <A HREF=\"mailto:a@b\">x</A> \r\n</DIV><BR>\r\n");

    QTest::newRow("line width and thickness") << Line("50", "2 (Thinner)") << B("<HR WIDTH=50% SIZE=2>\r\n");
    QTest::newRow("line full width") << Line("", "6 (Thickest)") << B("<HR SIZE=6>\r\n");
    QTest::newRow("line empty thickness from a hand-made file") << Line("", "") << B("<HR SIZE=6>\r\n");
}

void TestHtmlGenerator::fragments()
{
    QFETCH(WebBlock, block);
    QFETCH(B, expected);
    QCOMPARE(BuildBlockHtml(block), expected);
}

void TestHtmlGenerator::emptyPage()
{
    WebPage page;
    page.ClearPage();
    page.ShowLogo = false;
    QCOMPARE(BuildPageHtml(page),
             kHead + "<TITLE>Pavlet Express Version 1.0 Document</TITLE>\r\n" + kMeta + "</BODY>\r\n</HTML>\r\n");
    // In blocks-only mode a page with no blocks yields no bytes at all.
    QCOMPARE(BuildPageHtml(page, true), B());
}

// The title is copied without escaping. The logo, centred, comes after the blank line that ends
// the last block and just before </BODY>.
void TestHtmlGenerator::logoAndTitle()
{
    WebPage page;
    page.Title = "Fish & <Chips>";
    page.ShowLogo = true;
    page.AppendBlock(Line("", "1 (Thinnest)"));
    const B html = BuildPageHtml(page);
    QVERIFY(html.startsWith(B(kHead + "<TITLE>Fish & <Chips></TITLE>\r\n")));
    const B logo = "<CENTER><BR><BR><A HREF=\"" + B(MakerHomePage)
                   + "\"><IMG SRC=\"graphics/button.gif\"></A></CENTER>\r\n";
    QVERIFY(html.endsWith(B("<HR SIZE=1>\r\n\r\n" + logo + "</BODY>\r\n</HTML>\r\n")));
    QCOMPARE(LogoHtml(), "<BR><BR><A HREF=\"" + B(MakerHomePage) + "\"><IMG SRC=\"graphics/button.gif\"></A>");
}

// Blocks-only output leaves out the logo even when ShowLogo is true. Both modes rebuild every
// Html, replacing "stale" and then picking up the edited text.
void TestHtmlGenerator::blocksOnlySetsEveryBlocksHtml()
{
    WebPage page;
    page.ShowLogo = true;
    page.AppendBlock(Paragraph("a"));
    page.AppendBlock(Line("10", "3 (Thin)"));
    page.Block(0).Html = "stale";
    QCOMPARE(BuildPageHtml(page, true), B("a\r\n<HR WIDTH=10% SIZE=3>\r\n\r\n"));
    QCOMPARE(page.Block(0).Html, B("a"));
    QCOMPARE(page.Block(1).Html, B("<HR WIDTH=10% SIZE=3>\r\n"));
    page.Block(0).As<ParagraphBlock>()->Text = "b";
    QVERIFY(BuildPageHtml(page).contains("<BODY>\r\nb\r\n<HR"));
    QCOMPARE(page.Block(0).Html, B("b"));
}

QTEST_GUILESS_MAIN(TestHtmlGenerator)
#include "tst_htmlgenerator.moc"
