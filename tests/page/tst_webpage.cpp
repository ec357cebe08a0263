/*
 * Checks WebPage and its blocks without any window: the mapping between brick names and block
 * kinds, the defaults each kind starts with, which fields each kind carries, and how moving,
 * inserting, removing, clearing and the setters change the blocks, the current block and the
 * Modified flag. PageOf and Letters let a test write a page as a string of one-letter paragraphs
 * and read it back the same way, so a reordering can be compared as text.
 */
#include "page/webpage.h"

#include <QTest>

using B = QByteArray;

namespace {

// A page of paragraphs whose texts are the given letters.
WebPage PageOf(const QByteArray &letters)
{
    WebPage page;
    // Cleared first so every built page starts from the state ClearPage leaves, including its
    // default title.
    page.ClearPage();
    for (char letter : letters) {
        WebBlock block = NewBlock(WebBlockKind::Paragraph);
        block.As<ParagraphBlock>()->Text = B(1, letter);
        page.AppendBlock(std::move(block));
    }
    return page;
}

// Only for pages of paragraphs: As returns null for any other kind, as newBlockDefaults checks.
QByteArray Letters(const WebPage &page)
{
    QByteArray letters;
    for (const WebBlock &block : page.Blocks())
        letters += block.As<ParagraphBlock>()->Text;
    return letters;
}

} // namespace

class TestWebPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindFromBrickName_data();
    void kindFromBrickName();
    void newBlockDefaults();
    void fieldsByKind_data();
    void fieldsByKind();
    void moveBlock_data();
    void moveBlock();
    void insertAndRemove();
    void clearPage();
    void settersMarkModified();
    void settersIdleWhileLoading();
    void alignmentAndReturn();
    void manyBlocks();
};

void TestWebPage::kindFromBrickName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // Kinds are numbered 0 to 5 in brick order.
    QTest::newRow("paragraph") << "imgBrPara" << 0;
    QTest::newRow("link") << "imgBrLink" << 1;
    QTest::newRow("image") << "imgBrImage" << 2;
    QTest::newRow("heading") << "imgBrHeading" << 3;
    QTest::newRow("email") << "imgBrEmail" << 4;
    QTest::newRow("line") << "imgBrLine" << 5;
    // Matching is case-sensitive, and any other name, including the empty one, gives -1.
    QTest::newRow("case matters") << "imgbrpara" << -1;
    QTest::newRow("not a brick") << "imgShredder" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestWebPage::kindFromBrickName()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(KindFromBrickName(name)), kind);
    // Round trip: only real kinds map back to a brick name.
    if (kind >= 0)
        QCOMPARE(BrickName(WebBlockKind(kind)), name);
}

void TestWebPage::newBlockDefaults()
{
    // First the defaults every kind shares, then the kind-specific ones below.
    for (int kind = 0; kind < WebBlockKindCount; ++kind) {
        const WebBlock block = NewBlock(WebBlockKind(kind));
        QCOMPARE(int(block.Kind()), kind);
        QVERIFY(block.Html.isEmpty());
        QCOMPARE(block.Align(), BlockAlign::None);
        QCOMPARE(block.Return(), quint8(0));
    }
    QCOMPARE(NewBlock(WebBlockKind::Link).As<LinkBlock>()->Url, B("http://"));
    const WebBlock imageBlock = NewBlock(WebBlockKind::Image);
    const ImageBlock *image = imageBlock.As<ImageBlock>();
    QCOMPARE(image->LinkUrl, B("http://"));
    QVERIFY(image->FileName.isEmpty() && image->Height.isEmpty() && image->Width.isEmpty());
    QCOMPARE(NewBlock(WebBlockKind::Heading).As<HeadingBlock>()->Size, B("1 (Largest)"));
    const WebBlock lineBlock = NewBlock(WebBlockKind::Line);
    const LineBlock *line = lineBlock.As<LineBlock>();
    QCOMPARE(line->Thickness, B("6 (Thickest)"));
    QVERIFY(line->Width.isEmpty());
    QVERIFY(NewBlock(WebBlockKind::Email).As<EmailBlock>()->Address.isEmpty());
    // Asking a block for the wrong kind's data yields null rather than a cast.
    QVERIFY(NewBlock(WebBlockKind::Paragraph).As<LinkBlock>() == nullptr);
}

void TestWebPage::fieldsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("fields");
    using F = BlockField;
    QTest::newRow("paragraph") << 0 << QList<int>{int(F::Text)};
    QTest::newRow("link") << 1 << QList<int>{int(F::PreText), int(F::Url), int(F::LinkText), int(F::PostText)};
    QTest::newRow("image") << 2 << QList<int>{int(F::FileName), int(F::Height), int(F::Width),
                                               int(F::AltText), int(F::LinkUrl)};
    QTest::newRow("heading") << 3 << QList<int>{int(F::Size), int(F::Text)};
    QTest::newRow("email") << 4 << QList<int>{int(F::PreText), int(F::Address), int(F::LinkText),
                                               int(F::PostText)};
    QTest::newRow("line") << 5 << QList<int>{int(F::Width), int(F::Thickness)};
}

void TestWebPage::fieldsByKind()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, fields);
    WebPage page;
    page.AppendBlock(NewBlock(WebBlockKind(kind)));
    page.SetCurrentBlock(0);
    // Walks every field from Text to Thickness. A field exists, and SetField accepts "v" plus its
    // number, only when the row lists it for that kind.
    for (int f = int(BlockField::Text); f <= int(BlockField::Thickness); ++f) {
        const bool has = fields.contains(f);
        QCOMPARE(page.Block(0).Field(BlockField(f)) != nullptr, has);
        QCOMPARE(page.SetField(BlockField(f), "v" + B::number(f)), has);
        if (has)
            QCOMPARE(*page.Block(0).Field(BlockField(f)), "v" + B::number(f));
    }
    // Each kind has at least one field, so at least one write set the flag.
    QCOMPARE(page.Modified, true);
}

void TestWebPage::moveBlock_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<B>("expected");
    QTest::addColumn<bool>("modified");
    // The block is taken out, then put in at the target index: A out of ABCD leaves BCD, and
    // inserting it at 2 gives BCAD; D out leaves ABC, and inserting it at 1 gives ADBC.
    QTest::newRow("first onto the slot of C") << 0 << 2 << B("BCAD") << true;
    QTest::newRow("D onto the slot of B") << 3 << 1 << B("ADBC") << true;
    QTest::newRow("onto its own slot") << 2 << 2 << B("ABCD") << false;
    QTest::newRow("to the end") << 0 << 3 << B("BCDA") << true;
    // An index past the end moves nothing and leaves the page unmodified, as does a move onto its
    // own slot.
    QTest::newRow("out of range") << 0 << 4 << B("ABCD") << false;
}

void TestWebPage::moveBlock()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(B, expected);
    QFETCH(bool, modified);
    WebPage page = PageOf("ABCD");
    page.MoveBlock(from, to);
    QCOMPARE(Letters(page), expected);
    QCOMPARE(page.Modified, modified);
}

void TestWebPage::insertAndRemove()
{
    WebPage page = PageOf("AC");
    WebBlock b = NewBlock(WebBlockKind::Paragraph);
    b.As<ParagraphBlock>()->Text = "B";
    page.InsertBlock(1, b);
    // Index 3 on a three-block page appends.
    page.InsertBlock(3, b); // at the end: appended
    QCOMPARE(Letters(page), B("ABCB"));
    QVERIFY(!page.Modified); // adding marks nothing by itself; the builder does

    page.SetCurrentBlock(2);
    QCOMPARE(page.CurrentBlock(), 2);
    page.RemoveBlock(2);
    QCOMPARE(Letters(page), B("ABB"));
    // Removing the current block clears the selection.
    QCOMPARE(page.CurrentBlock(), -1);
    QVERIFY(page.Current() == nullptr);
    QVERIFY(!page.Modified);

    page.Modified = true;
    page.RemoveBlock(0);
    QVERIFY(page.Modified); // removal leaves the flag as it was

    // An out-of-range index selects nothing rather than keeping the old selection.
    page.SetCurrentBlock(7);
    QCOMPARE(page.CurrentBlock(), -1);
}

void TestWebPage::clearPage()
{
    // A fresh page has an empty title; ClearPage gives it the default one.
    WebPage page;
    QVERIFY(page.Title.isEmpty());
    page = PageOf("ABC");
    page.SetCurrentBlock(1);
    page.Title = "Mine";
    page.ClearPage();
    QCOMPARE(page.Count(), 0);
    QCOMPARE(page.CurrentBlock(), -1);
    QCOMPARE(page.Title, B("Pavlet Express Version 1.0 Document"));
}

void TestWebPage::settersMarkModified()
{
    WebPage page = PageOf("A");
    // Without a current block the setter refuses and leaves the flag unset.
    QVERIFY(!page.SetField(BlockField::Text, "x")); // no current block
    QVERIFY(!page.Modified);

    page.SetCurrentBlock(0);
    QVERIFY(page.SetField(BlockField::Text, "Hello\r\nWorld"));
    QVERIFY(page.Modified);
    QCOMPARE(page.Block(0).As<ParagraphBlock>()->Text, B("Hello\r\nWorld"));

    // Showing a block in its panel writes the same text back: that is no change.
    page.Modified = false;
    QVERIFY(!page.SetField(BlockField::Text, "Hello\r\nWorld"));
    QVERIFY(!page.Modified);

    // The title is stored as given, markup included.
    page.SetTitle("<b>Mine</b>");
    QCOMPARE(page.Title, B("<b>Mine</b>"));
    QVERIFY(page.Modified);
}

void TestWebPage::settersIdleWhileLoading()
{
    WebPage page = PageOf("A");
    page.SetCurrentBlock(0);
    // While Loading is set, every setter refuses and changes neither the block nor the flag.
    page.Loading = true;
    QVERIFY(!page.SetField(BlockField::Text, "typed"));
    QVERIFY(!page.SetAlign(BlockAlign::Right, true));
    QVERIFY(!page.SetReturn(true));
    QCOMPARE(page.Block(0).As<ParagraphBlock>()->Text, B("A"));
    QCOMPARE(page.Block(0).Align(), BlockAlign::None);
    QVERIFY(!page.Modified);
}

void TestWebPage::alignmentAndReturn()
{
    WebPage page;
    page.AppendBlock(NewBlock(WebBlockKind::Email));
    page.AppendBlock(NewBlock(WebBlockKind::Line));
    page.SetCurrentBlock(0);
    QVERIFY(page.SetAlign(BlockAlign::Center, true));
    QCOMPARE(page.Block(0).Align(), BlockAlign::Center);
    // Pressing a different alignment replaces the old one; releasing the pressed one returns to
    // None.
    QVERIFY(page.SetAlign(BlockAlign::Right, true)); // another button pressed down
    QCOMPARE(page.Block(0).Align(), BlockAlign::Right);
    QVERIFY(page.SetAlign(BlockAlign::Right, false)); // the same button let up again
    QCOMPARE(page.Block(0).Align(), BlockAlign::None);
    QVERIFY(page.SetReturn(true));
    QCOMPARE(page.Block(0).Return(), quint8(1));
    QVERIFY(page.SetReturn(false));
    QCOMPARE(page.Block(0).Return(), quint8(0));
    QVERIFY(page.Modified);

    page.Modified = false;
    page.SetCurrentBlock(1); // a line has neither alignment nor return
    QVERIFY(!page.SetAlign(BlockAlign::Left, true));
    QVERIFY(!page.SetReturn(true));
    QVERIFY(!page.Modified);
}

void TestWebPage::manyBlocks()
{
    WebPage page;
    for (int i = 0; i < 1000; ++i)
        page.AppendBlock(NewBlock(WebBlockKind(i % WebBlockKindCount)));
    QCOMPARE(page.Count(), 1000);
    // Moving the last of a thousand blocks to the front must succeed and carry its kind along.
    QVERIFY(page.MoveBlock(999, 0));
    QCOMPARE(page.Block(0).Kind(), WebBlockKind(999 % WebBlockKindCount));
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestWebPage)
#include "tst_webpage.moc"
