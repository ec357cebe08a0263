/*
 * Checks SwitchPageLogo, which adds or removes the logo footer in page HTML already written,
 * against what BuildPageHtml writes. The round trip needs switching each output to give exactly
 * the other. The rows pin the text search. When switching on, the search is for the first
 * uppercase </BODY>, and everything from there through the next </HTML> and its CRLF, or to the
 * end, becomes LogoFooter. When switching off, the first CENTER-wrapped LogoHtml is cut, along
 * with the CRLF after it only when </CENTER> closes it.
 */
#include "html/htmlgenerator.h"
#include "html/pagelogo.h"
#include "page/webpage.h"

#include <QTest>

using B = QByteArray;

// The logo at the foot of a page's HTML, put there or taken away by the Send stage's logo box.
class TestPageLogo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void footerIsTheGenerators();
    void switchLogo_data();
    void switchLogo();
};

void TestPageLogo::footerIsTheGenerators()
{
    WebPage page;
    ParagraphBlock paragraph;
    paragraph.Text = "Hello";
    page.AppendBlock({paragraph, {}});
    page.ShowLogo = true;
    const B with = BuildPageHtml(page);
    page.ShowLogo = false;
    const B without = BuildPageHtml(page);
    QVERIFY(with.endsWith(LogoFooter()));
    // SwitchPageLogo has no page to work from, so matching the generator's output byte for byte is
    // what keeps the Send stage's logo box and a rebuilt page in agreement.
    QCOMPARE(SwitchPageLogo(with, false), without);
    QCOMPARE(SwitchPageLogo(without, true), with);
}

void TestPageLogo::switchLogo_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<B>("html");
    QTest::addColumn<B>("expected");

    // The form the off rows look for, which is LogoHtml inside CENTER tags with nothing between.
    const B logo = "<CENTER>" + LogoHtml() + "</CENTER>";
    const B footer = LogoFooter();
    QTest::newRow("on: no </BODY>, nothing changes") << true << B("<HTML><P>Hi</P></HTML>\r\n")
                                                     << B("<HTML><P>Hi</P></HTML>\r\n");
    QTest::newRow("on: the markers count their case") << true << B("<P>Hi</P>\r\n</body>\r\n</html>\r\n")
                                                      << B("<P>Hi</P>\r\n</body>\r\n</html>\r\n");
    QTest::newRow("on: </BODY> without </HTML> gives the rest to the footer")
        << true << B("<P>Hi</P>\r\n</BODY>\r\nafter") << B("<P>Hi</P>\r\n") + footer;
    QTest::newRow("on: only the first end of the body") << true << B("A</BODY>x</HTML>B</BODY>y</HTML>")
                                                        << B("A") + footer + B("B</BODY>y</HTML>");
    QTest::newRow("on: what follows the page stays") << true << B("A</BODY>\r\n</HTML>\r\n<!-- x -->")
                                                     << B("A") + footer + B("<!-- x -->");
    QTest::newRow("off: no logo, nothing changes") << false << B("<CENTER>Welcome</CENTER>\r\n</BODY>")
                                                   << B("<CENTER>Welcome</CENTER>\r\n</BODY>");
    QTest::newRow("off: a logo not centred stays") << false << LogoHtml() + B("</BODY>") << LogoHtml() + B("</BODY>");
    QTest::newRow("off: only the first logo goes, with its line end")
        << false << B("<P>1</P>") + logo + B("\r\n<P>2</P>") + logo << B("<P>1</P><P>2</P>") + logo;
    // Without </CENTER>, only "<CENTER>" plus LogoHtml is cut, so the CRLF and the typed paragraph
    // stay.
    QTest::newRow("off: an unclosed logo takes nothing after it")
        << false << B("<P>1</P><CENTER>") + LogoHtml() + B("\r\n<P>typed after</P>\r\n</BODY>")
        << B("<P>1</P>\r\n<P>typed after</P>\r\n</BODY>");
}

void TestPageLogo::switchLogo()
{
    QFETCH(bool, on);
    QFETCH(B, html);
    QFETCH(B, expected);
    QCOMPARE(SwitchPageLogo(html, on), expected);
}

QTEST_GUILESS_MAIN(TestPageLogo)
#include "tst_pagelogo.moc"
