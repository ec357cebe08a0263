#include "html/htmlgenerator.h"
#include "page/webpage.h"
#include "render/pagerender.h"
#include "testpaths.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using B = QByteArray;

namespace {

const QSize kThumbnailWindow(627, 423);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kDark(0x80, 0x80, 0x80);
// A rule's edges as browsers draw them, whatever the page's colours.
const QColor kRuleShadow(0x9A, 0x9A, 0x9A);
const QColor kRuleLight(0xEE, 0xEE, 0xEE);
const QColor kPictureColour(0x12, 0x34, 0x56);
const QColor kTextColour(0x00, 0x40, 0x00);

// A page with every tag the viewer adapts. The style's background picture is named in
// lower case while the file is not, as the style list writes it.
const QByteArray kAllTags =
    "<HTML>\r\n<HEAD>\r\n<TITLE>Every tag</TITLE>\r\n</HEAD>\r\n"
    "<BODY BACKGROUND=\"backgrnd/tile.png\" BGCOLOR=C0C0C0 TEXT=\"#004000\" LINK=0000FF ALINK=FF0000 "
    "VLINK=800080>\r\n"
    "<H1 ALIGN=Center>Every tag</H1>\r\n"
    "<P ALIGN=Right>\r\nA paragraph on the right.</P>\r\n"
    "Plain text with <FONT COLOR=FF0000>red</FONT>, <FONT COLOR=\"#00A000\">green</FONT> and "
    "<font color=navy>navy</font> words, and  <A HREF=\"next.html\">a link</A> \r\n"
    "<CENTER>\r\n<IMG SRC=\"graphics\\Square.png\" HEIGHT=40 WIDTH=60>\r\n</CENTER>\r\n"
    "<HR WIDTH=50% SIZE=8>\r\n"
    "<DIV ALIGN=Right>\r\n<IMG SRC=\"graphics/missing.gif\" HEIGHT=50 WIDTH=120 ALT=\"No picture\">\r\n</DIV>\r\n"
    "<HR SIZE=2>\r\n"
    "<H3 ALIGN=Left>A small heading</H3>\r\n"
    "</BODY>\r\n</HTML>\r\n";

struct Run
{
    int y, x, length;
};

/** Per row, the first run of at least `minLength` pixels of `colour`. */
QList<Run> RowRuns(const QImage &image, const QColor &colour, int minLength)
{
    QList<Run> runs;
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < image.width()) {
            if (image.pixel(x, y) != wanted) {
                ++x;
                continue;
            }
            int end = x;
            while (end < image.width() && image.pixel(end, y) == wanted)
                ++end;
            if (end - x >= minLength) {
                runs.append({y, x, end - x});
                break;
            }
            x = end;
        }
    }
    return runs;
}

int CountPixels(const QImage &image, const QColor &colour, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
    }
    return count;
}

QRect BoundingBox(const QImage &image, const QColor &colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

/** Runs of rows, first and last. */
using Rows = QList<std::pair<int, int>>;

/** The colour the background shows at a point where the page has nothing. */
QColor BackgroundAt(int x, int y)
{
    return (x % 16 < 8 && y % 16 < 8) ? kYellow : kSilver;
}

/** A page whose blocks cycle through the six kinds, as people fill them in. */
WebPage MixedPage(int count)
{
    WebPage page;
    page.ClearPage();
    for (int i = 0; i < count; ++i) {
        WebBlock block = NewBlock(WebBlockKind(i % WebBlockKindCount));
        const QByteArray n = QByteArray::number(i);
        std::visit(
            [&](auto &r) {
                using T = std::decay_t<decltype(r)>;
                if constexpr (std::is_same_v<T, ParagraphBlock>) {
                    r.Text = "Our garden had its best year yet.\r\nParagraph " + n + ".";
                    r.Align = BlockAlign(i % 4);
                } else if constexpr (std::is_same_v<T, LinkBlock>) {
                    r.PreText = "Read";
                    r.Url = "http://www.example.org/item" + n + ".html";
                    r.LinkText = "the news";
                    r.Align = BlockAlign::Center;
                } else if constexpr (std::is_same_v<T, ImageBlock>) {
                    r.FileName = "graphics\\photo" + n + ".jpg";
                    r.Height = "60";
                    r.Width = "80";
                    r.AltText = "A photo";
                    r.Align = BlockAlign(i % 4);
                } else if constexpr (std::is_same_v<T, HeadingBlock>) {
                    r.Text = "Section " + n;
                    r.Align = BlockAlign::Right;
                } else if constexpr (std::is_same_v<T, EmailBlock>) {
                    r.Address = "secretary@example.org";
                    r.LinkText = "the secretary";
                } else {
                    r.Width = "75";
                }
            },
            block.Record);
        page.AppendBlock(std::move(block));
    }
    return page;
}

} // namespace

class TestPageRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void background();
    void colours_data();
    void colours();
    void centredPicture();
    void rules();
    void ruleLook_data();
    void ruleLook();
    void altBox();
    void percentSizes_data();
    void percentSizes();
    void linesStandWhereBrowsersPutThem_data();
    void linesStandWhereBrowsersPutThem();
    void topMatchesWholePage_data();
    void topMatchesWholePage();
    void badSizes();

private:
    QTemporaryDir m_dir;
    QImage m_page;
};

void TestPageRender::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir folder(m_dir.path());
    QVERIFY(folder.mkpath(u"graphics"_s) && folder.mkpath(u"backgrnd"_s));
    QImage tile(16, 16, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            tile.setPixelColor(x, y, kYellow);
    }
    QVERIFY(tile.save(folder.filePath(u"backgrnd/tile.png"_s)));
    QImage square(10, 10, QImage::Format_RGB32);
    square.fill(kPictureColour);
    QVERIFY(square.save(folder.filePath(u"graphics/Square.png"_s)));

    m_page = RenderPageTop(kAllTags, m_dir.path(), kThumbnailWindow);
    QCOMPARE(m_page.size(), kThumbnailWindow);
    m_page = m_page.convertToFormat(QImage::Format_RGB32);
    QVERIFY(QDir().mkpath(QStringLiteral(PAVLET_ARTEFACTS_DIR)));
    const QString artefact = QStringLiteral(PAVLET_ARTEFACTS_DIR "/render-all-tags.png");
    QVERIFY(m_page.save(artefact));
    qInfo("Rendered page: %s", qPrintable(artefact));
}

void TestPageRender::background()
{
    // The page's margin holds nothing: the BGCOLOR shows between the tiles of the picture,
    // which repeat from the top-left corner down and across the whole window.
    for (int y = 0; y < m_page.height(); ++y) {
        for (int x = 0; x < 6; ++x)
            QCOMPARE(m_page.pixelColor(x, y), BackgroundAt(x, y));
    }
    const int bottom = m_page.height() - 1;
    for (int x = 0; x < m_page.width(); ++x)
        QCOMPARE(m_page.pixelColor(x, bottom), BackgroundAt(x, bottom));
}

void TestPageRender::colours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("atLeast"); // pixels of exactly that colour

    QTest::newRow("BODY TEXT") << kTextColour << 100;
    QTest::newRow("FONT COLOR without #") << QColor(0xFF, 0, 0) << 10;
    QTest::newRow("FONT COLOR with #") << QColor(0, 0xA0, 0) << 10;
    QTest::newRow("FONT COLOR name") << QColor(0, 0, 0x80) << 10;
    QTest::newRow("BODY LINK") << QColor(0, 0, 0xFF) << 30; // text and underline
}

void TestPageRender::colours()
{
    QFETCH(QColor, colour);
    QFETCH(int, atLeast);
    QVERIFY(CountPixels(m_page, colour, m_page.rect()) >= atLeast);
}

void TestPageRender::centredPicture()
{
    // WIDTH and HEIGHT stretch the 10 x 10 picture; CENTER puts it in the middle of the
    // 8-pixel page margins.
    const QRect box = BoundingBox(m_page, kPictureColour);
    QCOMPARE(box.size(), QSize(60, 40));
    QVERIFY2(qAbs(box.center().x() + 0.5 - kThumbnailWindow.width() / 2.0) <= 1.0,
             qPrintable(QString::number(box.left())));
}

void TestPageRender::rules()
{
    // The rules are the long runs of their shadow colour, from top to bottom.
    const QList<Run> runs = RowRuns(m_page, kRuleShadow, 100);
    QCOMPARE(runs.size(), 2);
    const Run half = runs[0];
    const Run full = runs[1];
    const int room = kThumbnailWindow.width() - 16;
    // WIDTH=50%: half the room inside, the border on top; the top edge ends in a corner.
    QVERIFY2(qAbs(half.length + 1 - (room / 2 + 2)) <= 1, qPrintable(QString::number(half.length)));
    QVERIFY(qAbs(half.x + half.length / 2 - kThumbnailWindow.width() / 2) <= 1);
    QVERIFY(qAbs(full.length + 1 - room) <= 1);
    QCOMPARE(full.x, 8);

    // SIZE=8: a box 8 pixels high, the page showing through inside.
    const int middle = half.x + half.length / 2;
    for (int dy = 1; dy < 7; ++dy)
        QCOMPARE(m_page.pixelColor(half.x, half.y + dy), kRuleShadow);
    QCOMPARE(m_page.pixelColor(middle, half.y + 3), BackgroundAt(middle, half.y + 3));
    QCOMPARE(m_page.pixelColor(middle, half.y + 7), kRuleLight);
    QCOMPARE(m_page.pixelColor(middle, half.y + 8), BackgroundAt(middle, half.y + 8));
    QCOMPARE(m_page.pixelColor(middle, half.y - 1), BackgroundAt(middle, half.y - 1));
    // SIZE=2: one shadow row above one light row.
    QCOMPARE(m_page.pixelColor(full.x + 50, full.y + 1), kRuleLight);
    QCOMPARE(m_page.pixelColor(full.x + 50, full.y + 2), BackgroundAt(full.x + 50, full.y + 2));
}

void TestPageRender::ruleLook_data()
{
    QTest::addColumn<QByteArray>("background"); // the BODY's BGCOLOR
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QList<QColor>>("rows"); // down the middle of the rule; invalid: the page

    const QList<QColor> box6{kRuleShadow, {}, {}, {}, {}, kRuleLight};
    QTest::newRow("SIZE=6 on white") << B("#FFFFFF") << B("<HR SIZE=6>") << box6;
    QTest::newRow("SIZE=6 on silver") << B("#C0C0C0") << B("<HR SIZE=6>") << box6;
    QTest::newRow("SIZE=6 on navy") << B("#102040") << B("<HR SIZE=6>") << box6;
    QTest::newRow("SIZE=2 on navy") << B("#102040") << B("<HR SIZE=2>") << QList<QColor>{kRuleShadow, kRuleLight};
    QTest::newRow("SIZE=1 is its top edge") << B("#FFFFFF") << B("<HR WIDTH=50% SIZE=1>")
                                            << QList<QColor>{kRuleShadow};
    QTest::newRow("NOSHADE on navy") << B("#102040") << B("<HR SIZE=3 NOSHADE>")
                                     << QList<QColor>{kDark, kDark, kDark};
}

void TestPageRender::ruleLook()
{
    QFETCH(QByteArray, background);
    QFETCH(QByteArray, rule);
    QFETCH(QList<QColor>, rows);
    const QImage page = RenderPageTop("<HTML><BODY BGCOLOR=" + background + ">\r\n" + rule + "\r\n</BODY></HTML>",
                                      m_dir.path(), QSize(200, 40))
                            .convertToFormat(QImage::Format_RGB32);
    const QColor paper(QString::fromLatin1(background));
    // The first thing on the page stands at the page's margin, 8 pixels down.
    const int x = page.width() / 2;
    for (int y = 0; y < 8; ++y)
        QCOMPARE(page.pixelColor(x, y), paper);
    for (int dy = 0; dy < rows.size(); ++dy)
        QCOMPARE(page.pixelColor(x, 8 + dy), rows[dy].isValid() ? rows[dy] : paper);
    QCOMPARE(page.pixelColor(x, 8 + int(rows.size())), paper);
}

void TestPageRender::altBox()
{
    // The missing picture leaves a box of its WIDTH and HEIGHT at the right margin
    // (DIV ALIGN=Right) with the ALT text in the page's text colour inside.
    const QList<Run> runs = RowRuns(m_page, kDark, 100);
    QCOMPARE(runs.size(), 1);
    const Run top = runs[0];
    QVERIFY2(qAbs(top.length - 120) <= 1, qPrintable(QString::number(top.length)));
    QCOMPARE(top.x + 120, kThumbnailWindow.width() - 8);
    for (int dy = 0; dy < 49; ++dy)
        QCOMPARE(m_page.pixelColor(top.x, top.y + dy), kDark);
    QCOMPARE(m_page.pixelColor(top.x + 60, top.y + 49), QColor(Qt::white));
    QVERIFY(CountPixels(m_page, kTextColour, QRect(top.x + 1, top.y + 1, 118, 48)) >= 20);
}

void TestPageRender::percentSizes_data()
{
    // In a window of 600 x 400 the page's margins leave 584 x 384, of which a WIDTH or
    // HEIGHT in percent takes its share; the other side keeps the picture's proportions
    // (the picture is square) unless it is given too.
    QTest::addColumn<QByteArray>("sizes");
    QTest::addColumn<QSize>("shown");

    QTest::newRow("WIDTH=25%") << B("WIDTH=25%") << QSize(146, 146);
    QTest::newRow("HEIGHT=50%") << B("HEIGHT=50%") << QSize(192, 192);
    QTest::newRow("percent and pixels") << B("WIDTH=10% HEIGHT=20") << QSize(58, 20);
    QTest::newRow("pixels and percent, quoted") << B("WIDTH=\"40\" HEIGHT=\"10%\"") << QSize(40, 38);
    QTest::newRow("both in percent, floating") << B("WIDTH=5% HEIGHT=5% ALIGN=Right") << QSize(29, 19);
}

void TestPageRender::percentSizes()
{
    QFETCH(QByteArray, sizes);
    QFETCH(QSize, shown);
    const QImage page = RenderPageTop("<BODY BGCOLOR=#FFFFFF>\r\n<IMG SRC=\"graphics/Square.png\" " + sizes + ">\r\n</BODY>",
                                      m_dir.path(), QSize(600, 400))
                            .convertToFormat(QImage::Format_RGB32);
    const QSize box = BoundingBox(page, kPictureColour).size();
    QVERIFY2(qAbs(box.width() - shown.width()) <= 1 && qAbs(box.height() - shown.height()) <= 1,
             qPrintable(u"%1 x %2"_s.arg(box.width()).arg(box.height())));
}

void TestPageRender::linesStandWhereBrowsersPutThem_data()
{
    // Where Chromium draws the ink of each line of these pages in a window 300 pixels wide,
    // with its default font, Times New Roman, which Debian's fonts give as Nimbus Roman.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Rows>("rows");

    QTest::newRow("headings, a paragraph, lines")
        << B("X<BR>\r\nX\r\n<H1>Head</H1>\r\n<P>Para</P>\r\nY\r\n<H3>Small</H3>\r\nZ")
        << Rows{{9, 19}, {28, 38}, {70, 91}, {128, 138}, {163, 173}, {202, 214}, {242, 252}};
    // The lines beside a picture that floats are lines of text; the blanks after the rule
    // make none.
    QTest::newRow("beside a floating picture, after a rule")
        << B("<HR SIZE=2>\r\n\r\n<IMG SRC=\"graphics/Square.png\" WIDTH=40 HEIGHT=40 ALIGN=Right>\r\n<BR>\r\n"
             "X<BR>\r\nX<BR>\r\nX")
        << Rows{{38, 48}, {57, 67}, {76, 86}};
}

void TestPageRender::linesStandWhereBrowsersPutThem()
{
    QFETCH(QByteArray, body);
    QFETCH(Rows, rows);
    if (!QFontInfo(QFont(u"Times New Roman"_s)).family().startsWith(u"Nimbus Roman"_s))
        QSKIP("The rows were measured with Nimbus Roman, which this machine does not give for Times New Roman");
    const QImage page = RenderPageTop("<HTML><BODY BGCOLOR=#FFFFFF>\r\n" + body + "\r\n</BODY></HTML>", m_dir.path(),
                                      QSize(300, 300))
                            .convertToFormat(QImage::Format_RGB32);
    // The runs of rows with dark ink at the left of the page.
    Rows shown;
    for (int y = 0; y < page.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < 60 && !ink; ++x)
            ink = qGray(page.pixel(x, y)) < 128;
        if (!ink)
            continue;
        if (!shown.isEmpty() && shown.last().second == y - 1)
            shown.last().second = y;
        else
            shown.append({y, y});
    }
    QCOMPARE(shown.size(), rows.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QVERIFY2(qAbs(shown[i].first - rows[i].first) <= 1 && qAbs(shown[i].second - rows[i].second) <= 1,
                 qPrintable(u"line %1: rows %2-%3, the browser's %4-%5"_s.arg(i).arg(shown[i].first).arg(shown[i].second)
                                .arg(rows[i].first).arg(rows[i].second)));
    }
}

void TestPageRender::topMatchesWholePage_data()
{
    QTest::addColumn<QByteArray>("huge");
    QTest::addColumn<QByteArray>("small"); // shows the same top

    WebPage many = MixedPage(10000);
    WebPage few = MixedPage(100);
    QTest::newRow("10,000 mixed blocks") << BuildPageHtml(many) << BuildPageHtml(few);

    const QByteArray blocks = BuildPageHtml(few, true);
    QTest::newRow("a long comment first")
        << QByteArray("<HTML><BODY>\r\n<!-- " + QByteArray(100'000, 'x') + " -->\r\n" + blocks)
        << QByteArray("<HTML><BODY>\r\n" + blocks);

    QByteArray words;
    for (int i = 0; words.size() < 200'000; ++i)
        words += "word" + QByteArray::number(i % 97) + ' ';
    QTest::newRow("text without tags") << QByteArray("<BODY>" + words) << QByteArray("<BODY>" + words.left(10'000));
}

void TestPageRender::topMatchesWholePage()
{
    // Only the top of a long page is laid out; what shows must not differ from a page that
    // holds no more than the window shows.
    QFETCH(QByteArray, huge);
    QFETCH(QByteArray, small);
    const QImage top = RenderPageTop(huge, m_dir.path(), kThumbnailWindow);
    const QImage expected = RenderPageTop(small, m_dir.path(), kThumbnailWindow);
    QCOMPARE(top.size(), kThumbnailWindow);
    if (QTest::currentDataTag() == QByteArrayView("10,000 mixed blocks"))
        QVERIFY(top.save(QStringLiteral(PAVLET_ARTEFACTS_DIR "/render-mixed-page-top.png")));
    QVERIFY(top == expected);
}

void TestPageRender::badSizes()
{
    QVERIFY(RenderPageTop(kAllTags, m_dir.path(), QSize(0, 0)).isNull());
    QVERIFY(RenderPageTop(kAllTags, m_dir.path(), QSize(-5, 100)).isNull());
    // An empty page in a folder that does not exist shows the viewer's background.
    const QImage empty = RenderPageTop(QByteArray(), m_dir.filePath(u"nowhere"_s), QSize(40, 30));
    QCOMPARE(empty.size(), QSize(40, 30));
    QCOMPARE(empty.pixelColor(20, 15), kSilver);
}

QTEST_MAIN(TestPageRender)
#include "tst_pagerender.moc"
