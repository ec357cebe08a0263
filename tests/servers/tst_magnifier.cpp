/*
 * Tests TMagnifier, which steps the magnifying glass from site to site as the web picture turns. A
 * StartTurn begins a turn that lasts TurnTicks calls to Tick. Each Tick returns its count within
 * the turn, or 0 at rest, and Position changes only on the turn's last tick. Positions 0 to 5 form
 * a ring, with -1 before the first turn. Once a page is uploaded, position 6, the person's page,
 * sits between 5 and 0. Static members give the animation frame for each tick and each position's
 * caption, picture and address.
 */
#include "servers/magnifier.h"

#include <QTest>

using namespace Qt::StringLiterals;

using B = QByteArray;
using Dir = TMagnifier::Direction;

// Which site lies under the glass as the web turns, before and after the page is uploaded.
class TestMagnifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turns_data();
    void turns();
    void frames();
    void directionChangesDuringATurn();
    void captions();
    void yourPageAddress_data();
    void yourPageAddress();
};

// Read from the rows: 5 turning right goes to 0, or to 6 after an upload, and 6 turning right goes
// to 0. Turning left from -1 or 0 gives 5, or 6 after an upload, and turning left from 6 gives 5.
void TestMagnifier::turns_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("uploaded");
    QTest::addColumn<int>("to");
    QTest::newRow("left from the start: LookSmart") << -1 << false << false << 5;
    QTest::newRow("left from the start after an upload: your page") << -1 << false << true << 6;
    QTest::newRow("right from the start: the maker") << -1 << true << false << 0;
    QTest::newRow("right from LookSmart: the maker") << 5 << true << false << 0;
    QTest::newRow("right from LookSmart after an upload: your page") << 5 << true << true << 6;
    QTest::newRow("right from your page: the maker") << 6 << true << true << 0;
    QTest::newRow("left from the maker: LookSmart") << 0 << false << false << 5;
    QTest::newRow("left from the maker after an upload: your page") << 0 << false << true << 6;
    QTest::newRow("left from your page: LookSmart") << 6 << false << true << 5;
    QTest::newRow("one step right in the middle") << 2 << true << false << 3;
    QTest::newRow("one step left in the middle") << 3 << false << true << 2;
}

void TestMagnifier::turns()
{
    QFETCH(int, from);
    QFETCH(bool, right);
    QFETCH(bool, uploaded);
    QFETCH(int, to);
    TMagnifier glass;
    glass.SetPosition(from);
    glass.StartTurn(right ? Dir::Right : Dir::Left);
    // Ticks 1 to TurnTicks-1 return their own number, and the turn is still going on each of them.
    for (int tick = 1; tick < TMagnifier::TurnTicks; ++tick) {
        QCOMPARE(glass.Tick(uploaded), tick);
        QVERIFY(glass.Turning());
        QCOMPARE(glass.Position(), from); // nothing moves until the web is at rest
    }
    QCOMPARE(glass.Tick(uploaded), TMagnifier::TurnTicks);
    QVERIFY(!glass.Turning());
    QCOMPARE(glass.Position(), to);
    QCOMPARE(glass.Tick(uploaded), 0); // at rest, ticks do nothing
}

// A left turn plays the same four frames backwards, so Left 1 is Web_Rotate4. Tick 5 has no frame
// and gives an empty name.
void TestMagnifier::frames()
{
    QCOMPARE((QList<B>{TMagnifier::Frame(Dir::Right, 1), TMagnifier::Frame(Dir::Right, 2),
                       TMagnifier::Frame(Dir::Right, 3), TMagnifier::Frame(Dir::Right, 4)}),
             (QList<B>{"Web_Rotate1", "Web_Rotate2", "Web_Rotate3", "Web_Rotate4"}));
    QCOMPARE((QList<B>{TMagnifier::Frame(Dir::Left, 1), TMagnifier::Frame(Dir::Left, 4)}),
             (QList<B>{"Web_Rotate4", "Web_Rotate1"}));
    QCOMPARE(TMagnifier::Frame(Dir::Left, 5), B());
}

// A second StartTurn keeps the tick count and changes only the direction. The ticks go on 3, 4, 5,
// and the fifth ends the turn, so from 2 the glass ends on 1, one step left.
void TestMagnifier::directionChangesDuringATurn()
{
    TMagnifier glass;
    glass.SetPosition(2);
    glass.StartTurn(Dir::Right);
    glass.Tick(false);
    glass.Tick(false);
    glass.StartTurn(Dir::Left); // a second click only changes the direction
    QCOMPARE(glass.Tick(false), 3);
    QCOMPARE(glass.Tick(false), 4);
    QCOMPARE(glass.Tick(false), 5);
    QCOMPARE(glass.Position(), 1);
}

// Position 6 has a picture and a caption but no site address, so SiteAddress gives empty for it.
void TestMagnifier::captions()
{
    QCOMPARE(TMagnifier::Caption(0), u"Click the logo to visit  Brindle Software"_s);
    QCOMPARE(TMagnifier::Caption(5), u"Click the logo to visit  LookSmart"_s);
    QCOMPARE(TMagnifier::Caption(6), u"Click the logo to view your Web Page"_s);
    QCOMPARE(TMagnifier::PictureName(6), B("Web_Your"));
    QCOMPARE(TMagnifier::SiteAddress(0), B("https://pavlet.example.com/"));
    QCOMPARE(TMagnifier::SiteAddress(6), B());
}

// A slash is added after the URL when it lacks one. Spaces are dropped from the file name, and its
// extension becomes .html. A name without a dot just gets .html, and the dots in the host name are
// not taken for an extension.
void TestMagnifier::yourPageAddress_data()
{
    QTest::addColumn<B>("url");
    QTest::addColumn<B>("file");
    QTest::addColumn<B>("address");
    QTest::newRow("slash added") << B("http://www.example.org/~ann") << B("My Page.pve")
                                 << B("http://www.example.org/~ann/MyPage.html");
    QTest::newRow("slash kept") << B("http://www.example.org/") << B("index.pve") << B("http://www.example.org/index.html");
    QTest::newRow("no extension: the host keeps its dots") << B("http://www.example.org/") << B("home")
                                                           << B("http://www.example.org/home.html");
}

void TestMagnifier::yourPageAddress()
{
    QFETCH(B, url);
    QFETCH(B, file);
    QFETCH(B, address);
    QCOMPARE(TMagnifier::YourPageAddress(url, file), address);
}

QTEST_GUILESS_MAIN(TestMagnifier)
#include "tst_magnifier.moc"
