// Undo and redo on the real main window (offscreen): every kind of change a person makes,
// by the keyboard and by the mouse, taken back and done again; what stays one step and what
// does not; the save questions after an undo; the limit of the history.

#include "documents/documentfile.h"
#include "html/htmlgenerator.h"
#include "html/viewpanel.h"
#include "page/blockpanels.h"
#include "page/buildpanel.h"
#include "page/pagehistory.h"
#include "page/stackwidget.h"
#include "page/webblockpicture.h"
#include "page/webpage.h"
#include "servers/sendpanel.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "base/pavletreg.h"
#include "base/resources.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "shell/helpbook.h"
#include "shell/mainwindow.h"
#include "support/scriptedprompter.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using B = QByteArray;
using SC = StackController;

namespace {

// Each value is one kind of change that Make performs. Prepare first selects the block that some
// of them act on.
enum class Change {
    AddByKey,
    AddByDrag,
    MoveByKey,
    MoveByDrag,
    ShredByKey,
    ShredByDrag,
    TypeIntoField,
    ListChoice,
    AlignButton,
    ReturnButton,
    Title,
    Style,
    HandEdit,
    Logo,
};

// Ten blocks: more than the stack shows at once, so that where it stands matters.
WebPage TenBlocks()
{
    WebPage page;
    page.ClearPage();
    page.Title = "Family News";
    // Block order, which the drag and shred cases rely on: 0 heading, 1 paragraph, 2 link, 3
    // image, 4 e-mail, 5 line, 6 to 9 paragraphs.
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Family News", BlockAlign::None, 0}, {}});
    page.AppendBlock({ParagraphBlock{"Hello", BlockAlign::None, 0}, {}});
    page.AppendBlock({LinkBlock{"See ", "http://example.org/", "this", ".", BlockAlign::None, 0}, {}});
    page.AppendBlock({ImageBlock{"dog.gif", "10", "20", "Our dog", "http://", BlockAlign::None, 0}, {}});
    page.AppendBlock({EmailBlock{"Write to ", "me@example.org", "me", "", BlockAlign::None, 0}, {}});
    page.AppendBlock({LineBlock{"50", "2"}, {}});
    for (const char *text : {"six", "seven", "eight", "nine"})
        page.AppendBlock({ParagraphBlock{text, BlockAlign::None, 0}, {}});
    return page;
}

// What the page and its stack look like at one moment.
struct Picture
{
    B Built;     // the page made from its blocks
    B Html;      // the page as the next save or upload would write it
    // Which block is current and which block stands first in the stack's slots.
    StackView View;
    // The slot drawn highlighted; -1 means none.
    int Highlighted = -1;
    int Slots = 0;
    bool Modified = false;

    // The defaulted comparison checks every field, so one QCOMPARE of two pictures checks page,
    // HTML, stack view, highlight, slot count and modified flag together.
    friend bool operator==(const Picture &, const Picture &) = default;
};

// QTest prints a failed QCOMPARE of pictures through this overload. The string is allocated with
// qstrdup because QTest frees it with delete[]. The HTML is given only by its size.
char *toString(const Picture &p)
{
    return qstrdup(qPrintable(u"current %1, first %2, highlighted %3, %4 slots, %5, %6 bytes"_s.arg(p.View.Current)
                                  .arg(p.View.First)
                                  .arg(p.Highlighted)
                                  .arg(p.Slots)
                                  .arg(p.Modified ? u"modified"_s : u"unmodified"_s)
                                  .arg(p.Html.size())));
}

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void editMenuBetweenFileAndHelp();
    void changeUndoneAndRedone_data();
    void changeUndoneAndRedone();
    void typingIsOneStepUntilLeftOrPaused();
    void pictureChosenIsOneStep();
    void undoBackToTheSavedPageAsksNothing();
    void undoSelectsItsBlockOnBuild();
    void ctrlZInAFieldIsTheFieldsOwn();
    void handEditsLeftBehindAreNoSteps();
    void openingStartsAfresh();
    void historyIsBounded();

private:
    TfrmMain &W() { return *m_frmMain; }
    WebPage &Page() { return m_frmMain->Page(); }
    TStackWidget *Stack() { return m_frmMain->StackWidget(); }
    // findChild searches by object name and returns null when nothing matches, so a renamed
    // control fails the QVERIFY that follows.
    QAction *Item(const char *name) { return W().findChild<QAction *>(QLatin1String(name)); }
    template <class T> T *Control(const char *name) { return W().findChild<T *>(QLatin1String(name)); }

    Picture Now()
    {
        Picture p;
        // Built from a copy, so whatever BuildPageHtml does with its argument leaves the window's
        // page as it was.
        WebPage copy = Page();
        p.Built = BuildPageHtml(copy);
        p.Html = W().Documents().PageHtml();
        p.View = Stack()->Controller().View();
        p.Highlighted = Stack()->Controller().HighlightedSlot();
        p.Slots = Stack()->SlotPictureCount();
        p.Modified = Page().Modified;
        return p;
    }
    void OpenTenBlocks();
    void Select(int block);
    void Shortcut(const QKeySequence &keys);
    /** What a person does before the change: the block it acts on selected. */
    void Prepare(Change change);
    void Make(Change change);
    // mouseMove takes a point in the widget's own coordinates. Subtracting the widget's position
    // puts the grab point at `to` in its parent's coordinates. For example, a picture at (10, 100)
    // moved to (170, 40) gets the cursor at (160, -60) + GrabPoint.
    static void MoveTo(QWidget *picture, QPoint to) { QTest::mouseMove(picture, to - picture->pos() + SC::GrabPoint); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmMain> m_frmMain;
    // The path of the document that OpenTenBlocks wrote, so that a test can open it again.
    QString m_document;
};

void TestUndo::initTestCase()
{
    Animation::SetSpeedFactor(0);
}

void TestUndo::init()
{
    // Each test gets a fresh data folder, and its settings turn sounds off.
    m_dir = std::make_unique<QTemporaryDir>();
    UseOwnDataFolder(*m_dir);
    WriteSetting(Settings::PlaySounds, "No");
    m_person = std::make_unique<ScriptedPrompter>();
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
}

void TestUndo::cleanup()
{
    // The prompter is checked before the window is destroyed. Both its Unanswered list and
    // AllAnswered must show every scripted exchange was used.
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    // The page is marked unmodified before the window is destroyed.
    m_frmMain->Page().Modified = false;
    m_frmMain.reset();
}

void TestUndo::OpenTenBlocks()
{
    m_document = DataFolder::SaveFolder() + u"/News.pve"_s;
    // The document is written to disk and then opened, so the page starts unmodified with an empty
    // history. The later checks on Modified and on undo being disabled start from this.
    QVERIFY(WriteDocumentFile(m_document, TenBlocks(), "[None]", {}));
    W().Documents().DoTemplate(m_document, true);
    QCOMPARE(W().CurrentStage(), WorkStage::Build);
    QCOMPARE(Page().Count(), 10);
    QVERIFY(!Page().Modified);
}

void TestUndo::Shortcut(const QKeySequence &keys)
{
    // Only the Build panel's shortcuts are searched. The first one whose key matches has its
    // signal emitted, and a key with no shortcut fails the test with the key's text.
    for (QShortcut *shortcut : W().BuildPanel()->findChildren<QShortcut *>()) {
        if (shortcut->key() == keys) {
            Q_EMIT shortcut->activated();
            return;
        }
    }
    QFAIL(qPrintable(u"no shortcut "_s + keys.toString()));
}

void TestUndo::Select(int block)
{
    const int current = Page().CurrentBlock();
    // The selection moves one block per Alt+Up or Alt+Down, |block - current| times. For example,
    // going from block 0 to block 8 takes eight presses of Alt+Down.
    for (int step = 0; step < std::abs(block - current); ++step)
        Shortcut(QKeySequence(Qt::ALT | (block < current ? Qt::Key_Up : Qt::Key_Down)));
    QCOMPARE(Page().CurrentBlock(), block);
}

void TestUndo::Prepare(Change change)
{
    switch (change) {
    case Change::AddByKey:
        Select(8); // the stack scrolls to show it
        break;
    // Block 2 is the link, which is why the expected step is "Shred Link".
    case Change::ShredByKey:
        Select(2);
        break;
    // Block 1 is the paragraph whose panel holds the new-line button.
    case Change::ReturnButton:
        Select(1);
        break;
    // The other changes act on the block selected on opening, the heading, or on a stage panel, or
    // they drag a slot picture directly.
    default:
        break;
    }
}

void TestUndo::Make(Change change)
{
    switch (change) {
    case Change::AddByKey:
        Shortcut(QKeySequence(TStackWidget::AddShortcut(WebBlockKind::Heading)));
        break;
    case Change::AddByDrag: {
        QLabel *brick = Stack()->Brick(int(WebBlockKind::Paragraph));
        // The press and a move at the same spot start the drag. The brick then travels sideways at
        // its own height before going up to the stack row.
        QTest::mousePress(brick, Qt::LeftButton, {}, SC::GrabPoint);
        QTest::mouseMove(brick, SC::GrabPoint);
        MoveTo(brick, QPoint(170, brick->y()));
        MoveTo(brick, QPoint(170, 40)); // row 1
        QTest::mouseRelease(brick, Qt::LeftButton, {}, SC::GrabPoint);
        // Waits until the drag has ended, so the add is complete before the picture is taken.
        QTRY_VERIFY(!Stack()->Controller().BrickDrag());
        break;
    }
    case Change::MoveByKey:
        Shortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down)); // the heading, one down
        break;
    case Change::MoveByDrag: {
        TWebBlock *picture = Stack()->SlotPicture(4); // the e-mail link, to the top
        // A one-pixel move after the press starts dragging the picture.
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(30, 10));
        QTest::mouseMove(picture, QPoint(31, 10));
        MoveTo(picture, QPoint(199, 5));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, SC::GrabPoint);
        break;
    }
    case Change::ShredByKey:
        Shortcut(QKeySequence(Qt::ALT | Qt::Key_Delete));
        break;
    case Change::ShredByDrag: {
        TWebBlock *picture = Stack()->SlotPicture(3); // the image
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(30, 10));
        QTest::mouseMove(picture, QPoint(31, 10));
        MoveTo(picture, QPoint(150, 255));
        MoveTo(picture, QPoint(20, 255));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, SC::GrabPoint);
        // Waits until the shredder timer has stopped, so the block is gone before the picture is
        // taken.
        QTRY_VERIFY(!Stack()->Controller().ShredderTimerOn());
        break;
    }
    case Change::TypeIntoField:
        QTest::keyClicks(Control<QLineEdit>("txtHeading"), u" and more"_s);
        break;
    case Change::ListChoice:
        Control<QComboBox>("cmbHeadSize")->setCurrentIndex(2);
        break;
    case Change::AlignButton:
        Control<QToolButton>("spdHeadCenter")->click();
        break;
    case Change::ReturnButton:
        Control<QToolButton>("spdParaReturn")->click();
        break;
    case Change::Title:
        QTest::keyClicks(W().ViewPanel()->txtTitle(), u"!"_s);
        break;
    case Change::Style: {
        QListWidget *list = W().ViewPanel()->lstStyles();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        break;
    }
    case Change::HandEdit:
        // The answer to the HTML alert is queued before the first key is typed into the HTML.
        m_person->AnswerHtmlAlert(Answer::Yes);
        W().ViewPanel()->memHTML()->moveCursor(QTextCursor::End);
        QTest::keyClicks(W().ViewPanel()->memHTML(), u"<!-- mine -->"_s);
        break;
    case Change::Logo:
        W().SendPanel()->chkLogo()->click();
        break;
    }
}

void TestUndo::editMenuBetweenFileAndHelp()
{
    QStringList menus;
    for (QAction *entry : W().menuBar()->actions())
        menus.append(entry->menu()->objectName());
    QCOMPARE(menus, (QStringList{u"menFile"_s, u"menEdit"_s, u"mnuHelp"_s}));
    QCOMPARE(Item("menEditUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(u"Ctrl+Z"_s)});
    // Redo has two shortcuts, in this order.
    QCOMPARE(Item("menEditRedo")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)}));
    for (const char *item : {"menEditUndo", "menEditRedo"})
        QVERIFY(!Item(item)->whatsThis().isEmpty());
    // Its help topic, found as a person would look for it.
    const QList<const HelpTopic *> found = HelpBook::Program().Search(u"undo"_s);
    // The search must return the topic whose Id is "undo" among its results.
    QVERIFY(std::any_of(found.cbegin(), found.cend(), [](const HelpTopic *topic) { return topic->Id == u"undo"_s; }));
}

void TestUndo::changeUndoneAndRedone_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<WorkStage>("stage");
    QTest::addColumn<QString>("step");
    // Hand edits and the logo box change the page's HTML (checked in changeUndoneAndRedone) but
    // leave Modified false.
    QTest::addColumn<bool>("modifies"); // whether the document changes with it
    // A block carried off is the selected one when its drag ends: undo selects it there.
    QTest::addColumn<int>("carried");

    // `carried` defaults to -1 for changes that drag nothing.
    const auto row = [](const char *name, Change change, WorkStage stage, const QString &step, bool modifies,
                        int carried = -1) {
        QTest::newRow(name) << change << stage << step << modifies << carried;
    };
    row("add by key", Change::AddByKey, WorkStage::Build, u"Add Heading"_s, true);
    row("add by drag", Change::AddByDrag, WorkStage::Build, u"Add Paragraph"_s, true);
    row("move by key", Change::MoveByKey, WorkStage::Build, u"Move Heading"_s, true);
    row("move by drag", Change::MoveByDrag, WorkStage::Build, u"Move E-mail"_s, true, 4);
    row("shred by key", Change::ShredByKey, WorkStage::Build, u"Shred Link"_s, true);
    row("shred by drag", Change::ShredByDrag, WorkStage::Build, u"Shred Image"_s, true, 3);
    row("typing", Change::TypeIntoField, WorkStage::Build, u"Edit Heading"_s, true);
    row("list choice", Change::ListChoice, WorkStage::Build, u"Edit Heading"_s, true);
    row("alignment", Change::AlignButton, WorkStage::Build, u"Align Heading"_s, true);
    row("new line", Change::ReturnButton, WorkStage::Build, u"New Line After Paragraph"_s, true);
    row("title", Change::Title, WorkStage::View, u"Change Page Title"_s, true);
    row("style", Change::Style, WorkStage::View, u"Choose Style"_s, true);
    row("hand edit", Change::HandEdit, WorkStage::View, u"Edit HTML"_s, false);
    row("logo", Change::Logo, WorkStage::Send, u"Logo Box"_s, false);
}

void TestUndo::changeUndoneAndRedone()
{
    QFETCH(Change, change);
    QFETCH(WorkStage, stage);
    QFETCH(QString, step);
    QFETCH(bool, modifies);
    QFETCH(int, carried);
    OpenTenBlocks();
    // The stage is switched before Prepare and before the undo state is read.
    if (stage != WorkStage::Build)
        QVERIFY(W().ShowRedPill(stage));
    Prepare(change);
    QAction *undo = Item("menEditUndo");
    QAction *redo = Item("menEditRedo");
    QVERIFY(undo && redo);
    // A freshly opened document has no steps to undo.
    QVERIFY(!undo->isEnabled());

    // Not const, because for the drags the expected picture is adjusted below.
    Picture before = Now();
    Make(change);
    const Picture after = Now();
    QVERIFY(after.Html != before.Html);
    QCOMPARE(after.Modified, modifies);
    QCOMPARE(undo->text(), u"&Undo "_s + step);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    if (carried >= 0) {
        // After undoing a drag, the carried block is back at its old slot and is the selected one
        // there. For example, with carried 4 the e-mail returns to slot 4 with Current and
        // Highlighted both 4, not the selection from before the drag.
        before.View.Current = before.Highlighted = carried;
    }
    undo->trigger();
    // The undo must restore every field of the picture. On failure, toString prints both pictures.
    QCOMPARE(Now(), before);
    QCOMPARE(redo->text(), u"&Redo "_s + step);
    QVERIFY(!undo->isEnabled());
    if (stage == WorkStage::Send) // the upload sends the page file: it follows the undo
        QCOMPARE(W().Documents().PageHtml(), before.Html);

    redo->trigger();
    // Redo must give back exactly the picture taken after the change.
    QCOMPARE(Now(), after);
    QCOMPARE(undo->text(), u"&Undo "_s + step);
    QVERIFY(!redo->isEnabled());

    // The stack's pictures show the blocks the page has.
    for (int slot = 0; slot < Stack()->SlotPictureCount(); ++slot)
        QCOMPARE(Stack()->SlotPicture(slot)->Kind(), Page().Block(Stack()->Controller().BlockIndex(slot)).Kind());
}

void TestUndo::typingIsOneStepUntilLeftOrPaused()
{
    OpenTenBlocks();
    // The window is made active so that focus changes reach the field and end its typing.
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    auto *heading = Control<QLineEdit>("txtHeading");
    heading->setFocus();
    QTest::keyClicks(heading, u" one"_s);
    QTest::keyClicks(heading, u" two"_s);
    // Two bursts of typing while the field keeps focus make a single step.
    QCOMPARE(W().History().Stack().count(), 1);

    // Out of the field and back: a step of its own.
    Control<QComboBox>("cmbHeadSize")->setFocus();
    heading->setFocus();
    QTest::keyClicks(heading, u" three"_s);
    QCOMPARE(W().History().Stack().count(), 2);

    // A pause ends the typing too.
    QTRY_VERIFY_WITH_TIMEOUT(W().History().TypingPaused(), 5 * PageHistory::PauseMs);
    QTest::keyClicks(heading, u" four"_s);
    QCOMPARE(W().History().Stack().count(), 3);

    // Typed and rubbed out again in one go: no step at all, and the page as it was.
    QTRY_VERIFY_WITH_TIMEOUT(W().History().TypingPaused(), 5 * PageHistory::PauseMs);
    // Two letters typed and two rubbed out leave the text as before, and no step is added.
    QTest::keyClicks(heading, u"xy"_s);
    QTest::keyClick(heading, Qt::Key_Backspace);
    QTest::keyClick(heading, Qt::Key_Backspace);
    QCOMPARE(W().History().Stack().count(), 3);

    // The first undo removes " four". The next two remove " three" and " one two", which brings
    // back the opened text, the field and the unmodified state.
    QVERIFY(W().Undo());
    QCOMPARE(Page().Block(0).As<HeadingBlock>()->Text, B("Family News one two three"));
    QVERIFY(W().Undo());
    QVERIFY(W().Undo());
    QCOMPARE(Page().Block(0).As<HeadingBlock>()->Text, B("Family News"));
    QCOMPARE(heading->text(), u"Family News"_s);
    QVERIFY(!Page().Modified);
}

void TestUndo::pictureChosenIsOneStep()
{
    OpenTenBlocks();
    Select(3);
    const QString picture = m_dir->filePath(u"Rose.gif"_s);
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Writes a real GIF into the test folder for the file question to return.
    file.write(LoadLogoButtonGif());
    file.close();
    // Queued before the browse, which asks for a file.
    m_person->AnswerFile(picture);
    W().BlockPanels()->BrowsePicture(*m_person);
    const ImageBlock chosen = *Page().Block(3).As<ImageBlock>();
    QVERIFY(chosen.FileName != "dog.gif");
    QCOMPARE(W().History().UndoText(), u"Choose Picture"_s);
    QVERIFY(W().Undo());
    const ImageBlock &back = *Page().Block(3).As<ImageBlock>();
    // One undo brings back the file name, height and width together, and nothing is left to undo.
    // Choosing a picture was therefore a single step.
    QCOMPARE(back.FileName + ' ' + back.Height + ' ' + back.Width, B("dog.gif 10 20"));
    QCOMPARE(Control<QLineEdit>("txtImgFileName")->text(), u"dog.gif"_s);
    QVERIFY(!W().History().CanUndo());
    QVERIFY(W().Redo());
    QVERIFY(*Page().Block(3).As<ImageBlock>() == chosen);
}

void TestUndo::undoBackToTheSavedPageAsksNothing()
{
    OpenTenBlocks();
    // Alt+Delete shreds the selected block.
    Shortcut(QKeySequence(Qt::ALT | Qt::Key_Delete));
    QVERIFY(Page().Modified);
    QVERIFY(W().Undo());
    // Modified follows whether the page matches the saved one, not whether there are steps in the
    // history.
    QVERIFY(!Page().Modified);
    // Nothing to save: New asks no question.
    QVERIFY(W().Redo());
    QVERIFY(Page().Modified);
    QVERIFY(W().Undo());

    // Saved after a change: the saved page is the one that is not modified.
    Shortcut(QKeySequence(TStackWidget::AddShortcut(WebBlockKind::Line)));
    QVERIFY(W().Documents().Save());
    QVERIFY(!Page().Modified);
    QVERIFY(W().Undo());
    // After a save, stepping back past the saved state makes the page modified, and redoing to it
    // makes the page unmodified again.
    QVERIFY(Page().Modified);
    QVERIFY(W().Redo());
    QVERIFY(!Page().Modified);
    // A further change, and the page is modified again.
    Shortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Up));
    QVERIFY(Page().Modified);
    QVERIFY(W().Undo());
    QVERIFY(!Page().Modified);

    W().Documents().New(); // asks nothing: the page is as saved
    QCOMPARE(Page().Count(), 0);
    // The prompter's log must be empty: no question was asked anywhere in the test.
    QVERIFY(m_person->Log.isEmpty());
}

void TestUndo::undoSelectsItsBlockOnBuild()
{
    OpenTenBlocks();
    Select(7);
    // Typing into block 7's paragraph is a step. The selection then moves to block 0 and the stage
    // to View.
    QTest::keyClicks(Control<QPlainTextEdit>("txtParagraph"), u" more"_s);
    Select(0);
    QVERIFY(W().ShowRedPill(WorkStage::View));
    // The undo happens on View, yet afterwards Build shows block 7 selected, with its panel, its
    // restored text and its highlighted slot.
    QVERIFY(W().Undo());
    QVERIFY(W().ShowRedPill(WorkStage::Build));
    QCOMPARE(Page().CurrentBlock(), 7);
    QCOMPARE(W().BlockPanels()->ShownKind(), int(WebBlockKind::Paragraph));
    QCOMPARE(Control<QPlainTextEdit>("txtParagraph")->toPlainText(), u"seven"_s);
    const int slot = Stack()->Controller().SlotOf(7);
    QVERIFY(slot >= 0);
    QVERIFY(Stack()->SlotPicture(slot)->Highlighted());
}

void TestUndo::ctrlZInAFieldIsTheFieldsOwn()
{
    OpenTenBlocks();
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    // A page step is added first, so the field's own undo can be told apart from the page's.
    Shortcut(QKeySequence(TStackWidget::AddShortcut(WebBlockKind::Line))); // a page step first
    Select(0);
    auto *heading = Control<QLineEdit>("txtHeading");
    heading->setFocus();
    QTest::keyClicks(heading, u"!"_s);
    // In the field, Ctrl+Z takes back the typing there and leaves the added line alone.
    QTest::keyClick(heading, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(heading->text(), u"Family News"_s);
    QCOMPARE(Page().Count(), 11);
    // Outside a field it takes back page steps.
    auto *size = Control<QComboBox>("cmbHeadSize");
    size->setFocus();
    // The combo box has no undo of its own, so the keys go to page steps: Ctrl+Z goes back to 10
    // blocks and Ctrl+Y forward to 11.
    QTest::keyClick(size, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Page().Count(), 10);
    QTest::keyClick(size, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Page().Count(), 11);
    QTest::keyClick(size, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Page().Count(), 11); // nothing left to redo
    // An undo followed by Ctrl+Shift+Z brings the line back again.
    QTest::keyClick(size, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(size, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Page().Count(), 11);
}

void TestUndo::handEditsLeftBehindAreNoSteps()
{
    OpenTenBlocks();
    // The added line is saved, so the hand edit below is the only change that is not saved.
    Shortcut(QKeySequence(TStackWidget::AddShortcut(WebBlockKind::Line)));
    QVERIFY(W().Documents().Save());
    QVERIFY(W().ShowRedPill(WorkStage::View));
    Make(Change::HandEdit);
    QCOMPARE(W().History().UndoText(), u"Edit HTML"_s);
    // Over to Send and back, the hand edits and their step stay.
    QVERIFY(W().ShowRedPill(WorkStage::Send));
    QVERIFY(W().ShowRedPill(WorkStage::View));
    QCOMPARE(W().History().UndoText(), u"Edit HTML"_s);
    QVERIFY(W().Undo());
    QVERIFY(!W().ViewPanel()->HtmlText().contains("<!-- mine -->"));
    QVERIFY(!W().ViewPanel()->HtmlEdited());
    QVERIFY(W().Redo());
    QVERIFY(W().ViewPanel()->HtmlText().contains("<!-- mine -->"));
    QVERIFY(W().ViewPanel()->HtmlEdited());

    // On to Build, agreeing to lose them: their step goes with them.
    m_person->AnswerMessage(Answer::Yes);
    QVERIFY(W().ShowRedPill(WorkStage::Build));
    // The hand edit's step is gone, leaving "Add Line" on top and nothing to redo.
    QCOMPARE(W().History().UndoText(), u"Add Line"_s);
    QVERIFY(W().Undo());
    QCOMPARE(Page().Count(), 10);
    QVERIFY(W().Redo());
    QCOMPARE(Page().Count(), 11);
    QVERIFY(!W().History().CanRedo());
}

void TestUndo::openingStartsAfresh()
{
    OpenTenBlocks();
    Shortcut(QKeySequence(TStackWidget::AddShortcut(WebBlockKind::Line)));
    // The answer to the save question is queued before the document is reopened.
    m_person->AnswerMessage(Answer::No); // the save question
    W().Documents().DoTemplate(m_document, true);
    QVERIFY(!W().History().CanUndo());
    QVERIFY(!Item("menEditUndo")->isEnabled());
    // With nothing to undo, the menu item shows no step name.
    QCOMPARE(Item("menEditUndo")->text(), u"&Undo"_s);

    // A cancelled open leaves the history as it was.
    Shortcut(QKeySequence(TStackWidget::AddShortcut(WebBlockKind::Line)));
    // Cancelling the save question stops New, so the history keeps the added line.
    m_person->AnswerMessage(Answer::Cancel);
    W().Documents().New();
    QCOMPARE(W().History().UndoText(), u"Add Line"_s);
}

void TestUndo::historyIsBounded()
{
    OpenTenBlocks();
    auto *size = Control<QComboBox>("cmbHeadSize");
    // The index alternates between 1 and 2 (i % 2 + 1), and the heading opened at the first size.
    // Each call is therefore a change, which makes StepLimit + 50 steps.
    for (int i = 0; i < PageHistory::StepLimit + 50; ++i)
        size->setCurrentIndex(i % 2 + 1);
    // Only the most recent StepLimit steps are kept; the oldest are dropped.
    QCOMPARE(W().History().Stack().count(), PageHistory::StepLimit);
    int undone = 0;
    while (W().Undo())
        ++undone;
    QCOMPARE(undone, PageHistory::StepLimit);
    QVERIFY(Page().Modified); // the saved page lies further back than the history reaches
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
