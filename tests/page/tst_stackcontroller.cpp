/*
 * Tests drive a StackController over a WebPage only through its public calls, with callbacks that
 * stand in for the window by writing down the sounds played and the panels shown. Each test builds
 * a Fixture, which fills the page with lettered paragraphs, wires the callbacks, sets the page and
 * clears the records so that only the test's own effects are checked. The carry helpers turn an
 * absolute target corner into the point the controller's move calls take, so rows can be written
 * as plain coordinates. Timers are never run: tests read the timer flags and call the tick methods
 * themselves, so slides, scrolling and the shredder advance in exact steps. Order() prints the
 * block order as letters, and CheckInvariant ties the slots and the scroll bar to the page after
 * each change.
 */
#include "page/stackcontroller.h"
#include "page/webpage.h"

#include <QTest>

using namespace Qt::StringLiterals;
using SC = StackController;

namespace {

/** A page of paragraphs whose texts are their letters: "A", "B", ... */
void FillPage(WebPage &page, int count)
{
    // Clearing first means a refill never keeps earlier blocks.
    page.ClearPage();
    for (int i = 0; i < count; ++i) {
        WebBlock block = NewBlock(WebBlockKind::Paragraph);
        // Letters cycle A to Z, and from index 26 on the index is appended so texts stay distinct;
        // for example i = 27 gives "B27". Order() and the shred checks rely on these texts being
        // distinct.
        block.As<ParagraphBlock>()->Text = QByteArray(1, char('A' + i % 26)) + (i >= 26 ? QByteArray::number(i) : "");
        page.AppendBlock(std::move(block));
    }
    // The appends above would count as edits, so Modified is reset and any later true comes from
    // the controller.
    page.Modified = false;
}

/** The page's order as letters; new blocks (empty text) show as '*'. */
QByteArray Order(const WebPage &page)
{
    QByteArray order;
    for (const WebBlock &block : page.Blocks()) {
        const auto *para = block.As<ParagraphBlock>();
        // A block that As<ParagraphBlock> does not give as a paragraph, or a paragraph with empty
        // text, prints as '*'. A new Heading therefore shows as '*' just as a new Paragraph does.
        order += para && !para->Text.isEmpty() ? para->Text : QByteArray("*");
    }
    return order;
}

/** A builder on a page, with what it asked of the window written down. */
struct Fixture
{
    WebPage page;
    SC stack;
    // Sound names in the order the controller asked for them.
    QStringList sounds;
    QList<int> shown; // blocks whose panel was shown; -1 for the blank panel

    explicit Fixture(int blocks)
    {
        FillPage(page, blocks);
        // The lambdas capture this, so a Fixture must stay where it was built; a copy or move
        // would leave them writing to the old object.
        stack.Callbacks().PlaySound = [this](const QString &name) { sounds.append(name); };
        stack.Callbacks().ShowBlock = [this](int index, bool) { shown.append(index); };
        stack.Callbacks().ShowBlank = [this] { shown.append(-1); };
        stack.SetPage(&page);
        // Whatever SetPage reported is dropped, so each test sees only the calls it causes itself.
        sounds.clear();
        shown.clear();
    }

    /** Moves the taken brick so that its top-left corner asks to be at (x, y). */
    void MoveBrick(int kind, int x, int y)
    {
        // The point passed is the wanted shift from the brick's current corner plus GrabPoint, so
        // a point of exactly GrabPoint asks for no move. For example, a brick at (1, 40) asked to
        // go to (150, 40) gets (149, 0) + GrabPoint.
        const QPoint pos = stack.BrickPos(kind);
        stack.BrickMoved(kind, QPoint(x - pos.x(), y - pos.y()) + SC::GrabPoint);
    }

    /** Presses a brick, takes it, carries it right to x and then down to y. */
    void CarryBrick(int kind, int x, int y)
    {
        // A press followed by a move of exactly GrabPoint must report that the brick was taken,
        // without shifting it. A failed QVERIFY here returns from this helper only, but QtTest
        // still marks the test as failed.
        stack.BrickPressed(kind);
        QVERIFY(stack.BrickMoved(kind, SC::GrabPoint));
        // The brick moves across at its starting height first and only then down. This order
        // matters because the position rules depend on where the brick already is; for example,
        // the zone edge only holds once the brick is inside the zone.
        MoveBrick(kind, x, stack.BrickPos(kind).y());
        MoveBrick(kind, x, y);
    }

    /** Lets a brick go and runs the slide home to its end. */
    void ReleaseBrick(int kind)
    {
        stack.BrickReleased(kind);
        // The cap of 100 ticks keeps a slide that never ends from hanging the test; a normal slide
        // stops after ten.
        for (int tick = 0; stack.SlideTimerOn() && tick < 100; ++tick)
            stack.SlideTick();
    }

    // Uses the same shift-plus-GrabPoint scheme as MoveBrick, for the block already taken. It
    // passes slot -1 rather than a slot number.
    void MoveBlock(int x, int y)
    {
        const QPoint pos = stack.DraggedBlockPos();
        stack.SlotMoved(-1, QPoint(x - pos.x(), y - pos.y()) + SC::GrabPoint);
    }

    /** Takes the block in `slot` and carries it to (x, y). */
    void CarryBlock(int slot, int x, int y)
    {
        stack.SlotPressed(slot);
        // Taking the block leaves it at its own slot's place, which the next check pins down
        // before any real move.
        QVERIFY(stack.SlotMoved(slot, QPoint(10, 10)));
        QCOMPARE(stack.DraggedBlockPos(), QPoint(SC::StackX, SC::SlotTop(slot)));
        MoveBlock(x, y);
    }

    /** Every slot shows block first + i, and the scroll bar agrees with the offset. */
    void CheckInvariant() const
    {
        // At most eight slots show at once. The scroll range is the number of blocks past eight,
        // never below 0: 12 blocks give a maximum of 4 and a visible bar, while 8 blocks give 0
        // and no bar. The scroll position always equals the first block shown.
        QCOMPARE(stack.SlotCount(), std::min(8, page.Count()));
        QVERIFY(stack.FirstShown() >= 0);
        QVERIFY(stack.FirstShown() + stack.SlotCount() <= page.Count());
        QCOMPARE(stack.ScrollMaximum(), std::max(page.Count() - 8, 0));
        QCOMPARE(stack.ScrollBarVisible(), page.Count() > 8);
        QCOMPARE(stack.ScrollPosition(), stack.FirstShown());
    }
};

// Kinds are stored as int because the brick calls take the kind as an int.
constexpr int Para = int(WebBlockKind::Paragraph);
constexpr int Heading = int(WebBlockKind::Heading);

} // namespace

// Each private slot is one QtTest test function, and a slot ending in _data supplies the rows for
// the test of the same name.
class TestStackController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadingShowsFirstEightAndSelectsFirst();
    void brickRelease_data();
    void brickRelease();
    void brickDragArithmetic_data();
    void brickDragArithmetic();
    void slideHomeTakesTenTicks();
    void brickDrop_data();
    void brickDrop();
    void ninthBlockBelowAFullStack();
    void dropOnBottomSlotOfScrollableStack();
    void blockDrop_data();
    void blockDrop();
    void blockDragArithmetic_data();
    void blockDragArithmetic();
    void shredTheOnlyBlock();
    void shredInAFullStack_data();
    void shredInAFullStack();
    void shredderRunsEightFramesThenRests();
    void autoScrollWhileDragging();
    void scrollBarKeepsHighlightOnItsBlock();
    void selectingAClick();
    void keyboardPath();
};

void TestStackController::loadingShowsFirstEightAndSelectsFirst()
{
    Fixture f(11);
    // With eleven blocks, loading highlights slot 0, makes block 0 current and shows its panel
    // exactly once.
    f.stack.PageReplaced();
    f.CheckInvariant();
    QCOMPARE(f.stack.HighlightedSlot(), 0);
    QCOMPARE(f.page.CurrentBlock(), 0);
    QCOMPARE(f.shown, QList<int>{0});

    // An emptied page shows the blank panel and has no highlighted slot.
    f.page.ClearPage();
    f.stack.PageReplaced();
    f.CheckInvariant();
    QCOMPARE(f.shown.last(), -1);
    QCOMPARE(f.stack.HighlightedSlot(), -1);
}

void TestStackController::brickRelease_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("slides");
    // These rows pin the release thresholds: inside the zone, 151 only slides home while 152 and
    // above add a block. A brick carried to 90 never started a slide and lands home at once.
    QTest::newRow("151 in the zone slides home") << 151 << false << true;
    QTest::newRow("152 adds") << 152 << true << true;
    QTest::newRow("199 adds") << 199 << true << true;
    QTest::newRow("sideways only goes home at once") << 90 << false << false;
    QTest::newRow("97 is not past the edge: slides home") << 97 << false << true;
}

void TestStackController::brickRelease()
{
    QFETCH(int, x);
    QFETCH(bool, added);
    QFETCH(bool, slides);
    Fixture f(0);
    // The page is empty, so an added block can only be block 0.
    f.CarryBrick(Heading, x, 100);
    QCOMPARE(f.stack.BrickPos(Heading).x(), x);
    f.stack.BrickReleased(Heading);
    QCOMPARE(f.stack.SlideTimerOn(), slides);
    // Right after release, a sliding brick sits at SlideStart, while one that does not slide is
    // already home at x = 1.
    QCOMPARE(f.stack.BrickPos(Heading), slides ? QPoint(SC::SlideStart, SC::BrickHomeTop(Heading))
                                               : QPoint(1, SC::BrickHomeTop(Heading)));
    // The brick counts as dragged for as long as its slide lasts.
    QCOMPARE(f.stack.BrickDrag(), slides);
    QCOMPARE(f.page.Count(), added ? 1 : 0);
    QCOMPARE(f.page.Modified, added);
    // wavClick1 plays when the brick is taken, and wavClick2 follows only when a block was added.
    QCOMPARE(f.sounds, (added ? QStringList{u"wavClick1"_s, u"wavClick2"_s} : QStringList{u"wavClick1"_s}));
    if (added) {
        QCOMPARE(f.page.Block(0).Kind(), WebBlockKind::Heading);
        QCOMPARE(f.page.CurrentBlock(), 0);
        QCOMPARE(f.stack.HighlightedSlot(), 0);
    }
    // Running the slide to its end clears the drag and leaves the brick at its home place.
    f.ReleaseBrick(Heading);
    QVERIFY(!f.stack.BrickDrag());
    QCOMPARE(f.stack.BrickPos(Heading), QPoint(1, SC::BrickHomeTop(Heading)));
    f.CheckInvariant();
}

void TestStackController::brickDragArithmetic_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    // Rows by 32 while a brick is carried, snapped to slots 31 apart.
    QTest::newRow("top clamps to 0, row 0 scrolls up") << 150 << -40 << QPoint(150, 1) << true << false;
    QTest::newRow("31 is still row 0") << 150 << 31 << QPoint(150, 1) << true << false;
    QTest::newRow("32 is row 1") << 150 << 32 << QPoint(150, 32) << false << false;
    // For example, y = 100 gives row 100 / 32 = 3, and slot tops are 1 + 31 × row, so the top is 1
    // + 93 = 94. Rows 7 and 8 give 218 and 249 in the same way.
    QTest::newRow("100 is row 3") << 150 << 100 << QPoint(150, 94) << false << false;
    QTest::newRow("255 is row 7") << 150 << 255 << QPoint(150, 218) << false << false;
    // Row 8 sits at 249; there x = 194 does not start the downward scroll, while x = 195 does.
    QTest::newRow("256 is row 8, left of 195") << 194 << 256 << QPoint(194, 249) << false << false;
    QTest::newRow("row 8 right of 194 scrolls down") << 195 << 256 << QPoint(195, 249) << false << true;
    QTest::newRow("bottom clamps to 265") << 199 << 400 << QPoint(199, 249) << false << true;
    QTest::newRow("left clamps to 199") << 400 << 100 << QPoint(199, 94) << false << false;
}

void TestStackController::brickDragArithmetic()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, pos);
    QFETCH(bool, up);
    QFETCH(bool, down);
    // With only three blocks nothing can scroll, yet the timer flags still follow the brick's
    // place.
    Fixture f(3);
    f.CarryBrick(Para, x, y);
    QCOMPARE(f.stack.BrickPos(Para), pos);
    QCOMPARE(f.stack.ScrollUpTimerOn(), up);
    QCOMPARE(f.stack.ScrollDownTimerOn(), down);
    QVERIFY(f.stack.InStackZone());

    // Once in the zone, it cannot go left of the edge.
    f.MoveBrick(Para, 20, y);
    QCOMPARE(f.stack.BrickPos(Para).x(), SC::StackZoneEdge);
}

void TestStackController::slideHomeTakesTenTicks()
{
    Fixture f(0);
    // The Line brick is released at x = 120, which is below 152, so it slides home instead of
    // being added.
    f.CarryBrick(int(WebBlockKind::Line), 120, 50);
    f.stack.BrickReleased(int(WebBlockKind::Line));
    int ticks = 0;
    while (f.stack.SlideTimerOn()) {
        f.stack.SlideTick();
        ++ticks;
        // While it slides no brick can be taken.
        if (f.stack.SlideTimerOn())
            QVERIFY(!f.stack.BrickMoved(Para, SC::GrabPoint));
    }
    // The slide home takes exactly ten ticks.
    QCOMPARE(ticks, 10);
    QVERIFY(!f.stack.Sliding());
    QVERIFY(f.stack.BrickMoved(Para, SC::GrabPoint)); // free again
}

void TestStackController::brickDrop_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("y");
    QTest::addColumn<QByteArray>("order");
    QTest::addColumn<int>("current");
    // Drops use rows of 32: y = 5, 70 and 100 land on rows 0, 2 and 3. y = 130 gives row 4, which
    // is past the four blocks, so the new block is appended.
    QTest::newRow("on block 0 inserts before it") << 4 << 5 << QByteArray("*ABCD") << 0;
    QTest::newRow("on block 2 inserts before it") << 4 << 70 << QByteArray("AB*CD") << 2;
    QTest::newRow("on block 3 inserts before it") << 4 << 100 << QByteArray("ABC*D") << 3;
    QTest::newRow("just below the stack appends") << 4 << 130 << QByteArray("ABCD*") << 4;
    QTest::newRow("far below the stack appends") << 4 << 250 << QByteArray("ABCD*") << 4;
    QTest::newRow("on an empty stack") << 0 << 60 << QByteArray("*") << 0;
}

void TestStackController::brickDrop()
{
    QFETCH(int, blocks);
    QFETCH(int, y);
    QFETCH(QByteArray, order);
    QFETCH(int, current);
    Fixture f(blocks);
    // x = 170 is past 152, so the release adds a block.
    f.CarryBrick(Para, 170, y);
    f.ReleaseBrick(Para);
    QCOMPARE(Order(f.page), order);
    QCOMPARE(f.page.CurrentBlock(), current);
    QCOMPARE(f.stack.HighlightedSlot(), current);
    // The last panel shown is the new block's own.
    QCOMPARE(f.shown.last(), current);
    f.CheckInvariant();
}

void TestStackController::ninthBlockBelowAFullStack()
{
    Fixture f(8);
    f.CarryBrick(Para, 170, 260);
    // y = 260 lands on row 8, just below a full stack.
    QCOMPARE(f.stack.BrickPos(Para).y(), 249); // the shredder row
    f.ReleaseBrick(Para);
    QCOMPARE(Order(f.page), QByteArray("ABCDEFGH*"));
    // Appending a ninth block scrolls the stack by one, so the new block (index 8) shows in slot
    // 7.
    QCOMPARE(f.stack.FirstShown(), 1); // blocks 1..8
    QCOMPARE(f.stack.HighlightedSlot(), 7);
    QCOMPARE(f.page.CurrentBlock(), 8);
    QVERIFY(f.stack.ScrollBarVisible());
    QCOMPARE(f.stack.ScrollMaximum(), 1);
    QCOMPARE(f.stack.ScrollPosition(), 1);
    f.CheckInvariant();
}

void TestStackController::dropOnBottomSlotOfScrollableStack()
{
    // A stack that can still scroll down: the new block in slot 7 brings the stack down
    // one and stays the one selected.
    Fixture f(12);
    // y = 230 gives row 230 / 32 = 7, so the block goes in before block 7.
    f.CarryBrick(Para, 170, 230); // row 7 by 32
    f.ReleaseBrick(Para);
    QCOMPARE(Order(f.page), QByteArray("ABCDEFG*HIJKL"));
    QCOMPARE(f.page.CurrentBlock(), 7);
    QCOMPARE(f.stack.FirstShown(), 1);
    QCOMPARE(f.stack.HighlightedSlot(), 6);
    f.CheckInvariant();

    // Scrolled to the end, it stays in slot 7.
    f.stack.ScrollTo(f.stack.ScrollMaximum());
    f.CarryBrick(Heading, 170, 230);
    f.ReleaseBrick(Heading);
    QCOMPARE(f.page.Block(f.page.CurrentBlock()).Kind(), WebBlockKind::Heading);
    QCOMPARE(f.stack.HighlightedSlot(), 7);
    f.CheckInvariant();
}

void TestStackController::blockDrop_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QByteArray>("order");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("sound");
    // A moves from index 0 to index 2, and B and C shift up one.
    QTest::newRow("first onto C") << 0 << 199 << SC::SlotTop(2) << QByteArray("BCAD") << true << u"wavClick2"_s;
    QTest::newRow("D onto B") << 3 << 199 << SC::SlotTop(1) << QByteArray("ADBC") << true << u"wavClick2"_s;
    QTest::newRow("onto its own slot") << 1 << 150 << SC::SlotTop(1) + 10 << QByteArray("ABCD") << false
                                       << u"wavClick2"_s;
    // SlotTop(6) lies past the four blocks, so B goes to the end.
    QTest::newRow("below the stack goes to the last slot") << 1 << 150 << SC::SlotTop(6) << QByteArray("ACDB")
                                                           << true << u"wavClick2"_s;
    // On row 8, x = 97 still counts as a drop on the last slot, while x = 96 shreds the block.
    QTest::newRow("row 8 at 97 goes to the last slot") << 0 << 97 << 260 << QByteArray("BCDA") << true
                                                       << u"wavClick2"_s;
    QTest::newRow("row 8 left of 97 is shredded") << 1 << 96 << 260 << QByteArray("ACD") << true
                                                  << u"wavShred"_s;
    QTest::newRow("row 8 far left is shredded") << 3 << -50 << 400 << QByteArray("ABC") << true << u"wavShred"_s;
}

void TestStackController::blockDrop()
{
    QFETCH(int, from);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QByteArray, order);
    QFETCH(bool, modified);
    QFETCH(QString, sound);
    Fixture f(4);
    f.CarryBlock(from, x, y);
    f.stack.SlotReleased();
    QCOMPARE(Order(f.page), order);
    // Dropping a block on its own slot leaves the page unmodified, though wavClick2 still plays.
    QCOMPARE(f.page.Modified, modified);
    QCOMPARE(f.sounds, (QStringList{u"wavClick1"_s, sound}));
    QVERIFY(!f.stack.BlockDrag());
    // Releasing the block stops both scroll timers.
    QVERIFY(!f.stack.ScrollUpTimerOn() && !f.stack.ScrollDownTimerOn());
    f.CheckInvariant();
}

void TestStackController::blockDragArithmetic_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("pos");
    // Rows by 31 for a block; left at least 97 except on the shredder row, at most 199.
    QTest::newRow("top 0 is row 0") << 150 << -20 << QPoint(150, 1);
    QTest::newRow("31 is row 0") << 150 << 31 << QPoint(150, 1);
    QTest::newRow("32 is row 1") << 150 << 32 << QPoint(150, 32);
    QTest::newRow("left stops at 97 off row 8") << 10 << 100 << QPoint(97, 94);
    QTest::newRow("row 8 may go left to 1") << -30 << 250 << QPoint(1, 249);
    // y = 1000 clamps to row 8 and x = 300 clamps to 199.
    QTest::newRow("265 clamps to row 8") << 300 << 1000 << QPoint(199, 249);
}

void TestStackController::blockDragArithmetic()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, pos);
    Fixture f(8);
    f.CarryBlock(3, x, y);
    QCOMPARE(f.stack.DraggedBlockPos(), pos);
    QCOMPARE(f.stack.DraggedBlockIndex(), 3);
    // The highlight follows the dragged block, which is taken from slot 3 of eight.
    QCOMPARE(f.stack.HighlightedSlot(), 3);
    QVERIFY(f.stack.Holding());
}

void TestStackController::shredTheOnlyBlock()
{
    Fixture f(1);
    // Row 8 left of 97 is the shredder, so releasing there removes the only block.
    f.CarryBlock(0, 20, 255);
    f.stack.SlotReleased();
    QCOMPARE(f.page.Count(), 0);
    QVERIFY(f.page.Modified); // a page that only lost blocks still asks to be saved
    QCOMPARE(f.page.CurrentBlock(), -1);
    QCOMPARE(f.shown.last(), -1); // the blank panel
    QCOMPARE(f.stack.HighlightedSlot(), -1);
    f.CheckInvariant();
}

void TestStackController::shredInAFullStack_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<int>("current");
    // Ten blocks at offset 2 with slot 7 shredded removes block 9. Nine blocks can only scroll to
    // 1, so the stack moves up one and the new last block, 8, stays current in slot 7.
    QTest::newRow("last of a scrolled stack scrolls up one") << 10 << 2 << 7 << 1 << 7 << 8;
    QTest::newRow("middle of a scrolled stack scrolls up one") << 10 << 2 << 3 << 1 << 4 << 5;
    // Eleven blocks can still scroll to 3, so the offset stays at 2 and block 5 (formerly 6) moves
    // into slot 3.
    QTest::newRow("next block comes in at the bottom") << 12 << 2 << 3 << 2 << 3 << 5;
    // With no block after the shredded last one, the block before it becomes current.
    QTest::newRow("eight blocks, offset 0, last one") << 8 << 0 << 7 << 0 << 6 << 6;
    QTest::newRow("eight blocks, offset 0, first one") << 8 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("nine blocks scrolled, first slot") << 9 << 1 << 0 << 0 << 1 << 1;
}

void TestStackController::shredInAFullStack()
{
    QFETCH(int, blocks);
    QFETCH(int, scroll);
    QFETCH(int, slot);
    QFETCH(int, first);
    QFETCH(int, highlighted);
    QFETCH(int, current);
    Fixture f(blocks);
    f.stack.ScrollTo(scroll);
    QCOMPARE(f.stack.FirstShown(), scroll);
    // The text is read before the shred because block indices shift afterwards.
    const QByteArray shredded = f.page.Block(scroll + slot).As<ParagraphBlock>()->Text;
    f.CarryBlock(slot, 40, 255);
    f.stack.SlotReleased();
    QCOMPARE(f.page.Count(), blocks - 1);
    QVERIFY(!Order(f.page).contains(shredded));
    QCOMPARE(f.stack.FirstShown(), first);
    QCOMPARE(f.stack.HighlightedSlot(), highlighted);
    QCOMPARE(f.page.CurrentBlock(), current);
    f.CheckInvariant();
}

void TestStackController::shredderRunsEightFramesThenRests()
{
    Fixture f(2);
    f.stack.ShredCurrentBlock();
    QVERIFY(f.stack.ShredderTimerOn());
    // The frame is -1 before the first tick.
    QCOMPARE(f.stack.ShredderFrame(), -1);
    for (int frame = 0; frame < 8; ++frame) {
        f.stack.ShredderTick();
        QCOMPARE(f.stack.ShredderFrame(), frame);
    }
    // The ninth tick ends the run, returns the frame to -1 and stops the timer.
    f.stack.ShredderTick();
    QCOMPARE(f.stack.ShredderFrame(), -1);
    QVERIFY(!f.stack.ShredderTimerOn());
}

void TestStackController::autoScrollWhileDragging()
{
    Fixture f(12);
    // A block held on the shredder row right of 194 scrolls the stack down, one per tick,
    // until the last block shows; the dragged block is still the one it was.
    f.CarryBlock(2, 199, 255);
    QVERIFY(f.stack.ScrollDownTimerOn());
    // Ten ticks are more than needed; with twelve blocks the offset stops at the maximum of 4.
    for (int tick = 0; tick < 10; ++tick)
        f.stack.ScrollDownTick();
    QCOMPARE(f.stack.FirstShown(), 4);
    f.CheckInvariant();
    // Dropped on slot 0 (block 4): C goes there.
    f.MoveBlock(150, 40);
    QVERIFY(!f.stack.ScrollDownTimerOn());
    f.MoveBlock(150, 5);
    QVERIFY(f.stack.ScrollUpTimerOn());
    f.stack.ScrollUpTick();
    QCOMPARE(f.stack.FirstShown(), 3);
    // After one upward tick slot 0 holds block 3, so C (block 2) moves to index 3.
    f.stack.SlotReleased();
    QCOMPARE(Order(f.page), QByteArray("ABDCEFGHIJKL"));
    QCOMPARE(f.page.CurrentBlock(), 3);
    f.CheckInvariant();

    // A dragged block may also be shredded after the stack moved under it.
    f.CarryBlock(0, 199, 255);
    f.stack.ScrollDownTick();
    f.stack.ScrollDownTick();
    f.MoveBlock(20, 255);
    f.stack.SlotReleased();
    QCOMPARE(Order(f.page), QByteArray("ABDEFGHIJKL"));
    f.CheckInvariant();
}

void TestStackController::scrollBarKeepsHighlightOnItsBlock()
{
    Fixture f(20);
    f.stack.ScrollTo(0);
    f.stack.SlotClicked(4);
    QCOMPARE(f.page.CurrentBlock(), 4);
    // At offset 3, block 4 sits in slot 1, so the highlight moves with it and the current block
    // stays 4.
    f.stack.ScrollTo(3);
    QCOMPARE(f.stack.HighlightedSlot(), 1);
    QCOMPARE(f.page.CurrentBlock(), 4);
    f.stack.ScrollTo(9); // a long jump: the highlight sticks to the top slot
    QCOMPARE(f.stack.HighlightedSlot(), 0);
    QCOMPARE(f.page.CurrentBlock(), 9);
    // Twenty blocks give a maximum of 12.
    f.stack.ScrollTo(100); // past the end: clamped
    QCOMPARE(f.stack.FirstShown(), 12);
    f.CheckInvariant();
    // Scrolling back up past the current block puts the highlight on the bottom slot and makes its
    // block current.
    f.stack.ScrollTo(0);
    QCOMPARE(f.stack.HighlightedSlot(), 7);
    QCOMPARE(f.page.CurrentBlock(), 7);
}

void TestStackController::selectingAClick()
{
    Fixture f(5);
    f.stack.SlotClicked(3);
    QCOMPARE(f.page.CurrentBlock(), 3);
    QCOMPARE(f.shown, QList<int>{3});
    // Clicking the current slot again shows no panel.
    f.stack.SlotClicked(3); // already current: nothing
    QCOMPARE(f.shown, QList<int>{3});
    // Ignored while a brick is held.
    f.CarryBrick(Para, 120, 40);
    f.stack.SlotClicked(1);
    QCOMPARE(f.page.CurrentBlock(), 3);
}

void TestStackController::keyboardPath()
{
    Fixture f(9);
    f.stack.ScrollTo(0);
    f.stack.SlotClicked(7); // H
    // The new block goes in right after H, at index 8.
    f.stack.AddBlockBelowCurrent(WebBlockKind::Heading);
    QCOMPARE(f.page.Count(), 10);
    QCOMPARE(f.page.Block(8).Kind(), WebBlockKind::Heading);
    QCOMPARE(f.page.CurrentBlock(), 8);
    QVERIFY(f.page.Modified);
    // The stack scrolls so that the new block is in view.
    QCOMPARE(f.stack.SlotOf(8), f.stack.HighlightedSlot()); // scrolled into sight
    f.CheckInvariant();

    // A step of -1 swaps the heading with H. The three steps of +1 that follow take it 7 → 8 → 9,
    // and the third and the next step both leave it last.
    f.stack.MoveCurrentBlock(-1);
    QCOMPARE(f.page.Block(7).Kind(), WebBlockKind::Heading);
    QCOMPARE(f.page.CurrentBlock(), 7);
    f.stack.MoveCurrentBlock(+1);
    f.stack.MoveCurrentBlock(+1);
    f.stack.MoveCurrentBlock(+1);
    QCOMPARE(f.page.CurrentBlock(), 9);
    f.stack.MoveCurrentBlock(+1); // already last
    QCOMPARE(f.page.CurrentBlock(), 9);
    QCOMPARE(Order(f.page), QByteArray("ABCDEFGHI*"));
    f.CheckInvariant();

    // Twelve steps are more than the nine needed; selection stops at block 0 and the stack scrolls
    // to the top.
    for (int i = 0; i < 12; ++i)
        f.stack.SelectNeighbour(-1);
    QCOMPARE(f.page.CurrentBlock(), 0);
    QCOMPARE(f.stack.FirstShown(), 0);
    QCOMPARE(f.stack.HighlightedSlot(), 0);

    f.stack.ShredCurrentBlock();
    QCOMPARE(Order(f.page), QByteArray("BCDEFGHI*"));
    QCOMPARE(f.page.CurrentBlock(), 0); // the next block is selected
    f.CheckInvariant();

    // An empty page: the first block added by keyboard goes to the top.
    Fixture empty(0);
    // With no current block, the keyboard add puts the block at index 0.
    empty.stack.AddBlockBelowCurrent(WebBlockKind::Line);
    QCOMPARE(empty.page.Count(), 1);
    QCOMPARE(empty.page.CurrentBlock(), 0);
    empty.stack.ShredCurrentBlock();
    QCOMPARE(empty.shown.last(), -1);
}

// QTEST_APPLESS_MAIN creates no application object and no event loop runs, which is why the tests
// step every timer through its tick calls.
QTEST_APPLESS_MAIN(TestStackController)
#include "tst_stackcontroller.moc"
