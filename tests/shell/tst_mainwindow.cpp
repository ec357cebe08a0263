/*
 * Drives the main window on Qt's offscreen platform through its four stages (Choose, Build, View,
 * Send) and its file commands, checking what a person would see, hear from a screen reader, and
 * find on disk. Each dialog the window raises is answered by a ScriptedPrompter whose answers are
 * queued before the action that asks, and they are used in the order queued. init gives every test
 * function and every data row a fresh temporary data folder, settings file and window. cleanup
 * fails the test if the prompter holds unanswered entries or reports AllAnswered false, then
 * clears Modified before the window is destroyed. Some tests build a second window on the stack
 * that shares the same prompter.
 */
#include "base/announcer.h"
#include "documents/choosepanel.h"
#include "documents/documentfile.h"
#include "page/buildpanel.h"
#include "html/viewpanel.h"
#include "page/webpage.h"
#include "servers/sendpanel.h"
#include "base/animation.h"
#include "base/captions.h"
#include "base/stringtable.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "base/settings.h"
#include "base/soundplayer.h"
#include "shell/stages.h"
#include "shell/toolbar.h"
#include "support/commandrun.h"
#include "support/scriptedprompter.h"
#include "support/windowfixture.h"

#include "documents/pageexport.h"

#include "page/stackwidget.h"
#include "page/webblockpicture.h"
#include "page/blockpanels.h"
#include "base/pagetext.h"

#include <QAbstractButton>
#include <QProcess>
#include <QApplication>
#include <QLineEdit>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QAccessible>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using B = QByteArray;
using namespace Qt::StringLiterals;

namespace {

// Builds a page with exactly two blocks: a centred heading carrying the title, then a "Hello"
// paragraph. ClearPage runs first so nothing else precedes them. Tests that expect "block 1 of 2"
// or a heading at block 0 rely on this layout, and WriteDocument stores it to disk.
WebPage SamplePage(const B &title)
{
    WebPage page;
    page.ClearPage();
    page.Title = title;
    page.AppendBlock({HeadingBlock{"1 (Largest)", title, BlockAlign::Center, 0}, {}});
    page.AppendBlock({ParagraphBlock{"Hello", BlockAlign::None, 0}, {}});
    return page;
}

} // namespace

// The main window on Qt's offscreen platform, with a person's answers given in advance and
// a data folder and settings file of its own for every test.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase once before all tests, and calls init and cleanup around every
    // test function and around each row of a data-driven test.
    void initTestCase();
    void init();
    void cleanup();
    void opensOnChoose();
    void picturesThatActAreNamed();
    void stagesFromTheKeyboard();
    void stepsAreButtonsOfTheirOwn();
    void announcesWhatChangesWithoutAClick();
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void captionsFromTheStringTable();
    void toolbarHitTest_data();
    void toolbarHitTest();
    void dogWalk();
    void dogWalksWithOneGlide();
    void saveBeforeSendCancelled();
    void htmlGuardAnsweredNo();
    void cancelWhileLeavingChoose();
    void sendKeepsHandEditsAndViewShowsThem();
    void newPage();
    void openDocumentAndTemplate();
    void saveAsAndMakeTemplate();
    void deleteAndRename();
    void renameRefusals_data();
    void renameRefusals();
    void saveAdviceAndSoundsSwitch();
    void closeAsksOnce();
    void documentFromTheCommandLine();
    void templateFromTheCommandLineStartsANewPage();
    void filesOutsideThePageFolderAreSkipped();
    // The save question keeps its promise wherever it is asked.
    void openAnotherAfterYes_data();
    void openAnotherAfterYes();
    void closeOrNewAfterYes_data();
    void closeOrNewAfterYes();
    void sendWritesThePageAsItIsNow();
    void fileCommandsWinOverTheList_data();
    void fileCommandsWinOverTheList();
    void renameWhileTheListIsFilledAgain();
    void handEditsAreGuardedOnEveryWayBack_data();
    void handEditsAreGuardedOnEveryWayBack();
    void viewClickedAgainKeepsHandEdits();
    void handEditsAskedAboutBeforeTheyGo_data();
    void handEditsAskedAboutBeforeTheyGo();
    void sendAfterTheOpenDocumentWasDeleted();
    void textReadsTheSameOnEveryPath_data();
    void textReadsTheSameOnEveryPath();
    void lettersTypedInTheHtmlViewAreDeclared();

private:
    // Gives a path inside the temporary directory's "data" subfolder. The command-line run in
    // textReadsTheSameOnEveryPath is given this same folder as its data folder.
    QString Data(const QString &name) const { return m_dir->filePath(QStringLiteral("data/") + name); }
    // Writes SamplePage(title) as a document at `path`, with "[None]" and an empty style list. A
    // failed write fails the running test through QVERIFY.
    void WriteDocument(const QString &path, const B &title);
    /** On View, "<!-- mine -->" typed at the end of the HTML, the alert answered Yes. */
    void EditHtmlByHand();
    /** The save chooser after Yes: cancelled, given a folder that is not there, or `path`. */
    void AnswerSaveAs(int end, const QString &path);

    // Members are destroyed in reverse order. The window goes first, then the prompter whose
    // pointer it holds, then the temporary directory its files live in.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmMain> m_frmMain;
};

void TestMainWindow::initTestCase()
{
    // Sets the animation speed factor to zero once for the whole run, before init builds any
    // window. The fly-in of a new block into the stack is still waited for with QTRY_VERIFY in
    // tabFollowsTheScreen.
    Animation::SetSpeedFactor(0);
}

void TestMainWindow::init()
{
    // A new temporary directory for every test, so documents, templates and settings written by
    // one test are never seen by the next.
    m_dir = std::make_unique<QTemporaryDir>();
    // Redirects the data folder before the window is constructed, so every folder the window
    // creates or reads lies inside m_dir.
    UseOwnDataFolder(*m_dir);
    m_person = std::make_unique<ScriptedPrompter>();
    // The prompter must exist before the window, which takes a raw pointer to it for all its
    // questions.
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_frmMain->show();
    // Focus, Tab order and geometry checks need a window that is really mapped, even on the
    // offscreen platform.
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
}

void TestMainWindow::cleanup()
{
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    // Cleared so that destroying the window does not meet a modified page. Tests that leave the
    // page modified need no answer queued for teardown.
    m_frmMain->Page().Modified = false;
    m_frmMain.reset();
}

void TestMainWindow::WriteDocument(const QString &path, const B &title)
{
    QVERIFY(WriteDocumentFile(path, SamplePage(title), "[None]", {}));
}

// Goes to View, puts the cursor at the end of the HTML and types the marker. The first keystroke
// raises the HTML alert, so its Yes is queued before typing. Ending the text with the marker is
// what the endsWith checks in other tests look for.
void TestMainWindow::EditHtmlByHand()
{
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QPlainTextEdit *memHTML = m_frmMain->ViewPanel()->memHTML();
    memHTML->moveCursor(QTextCursor::End);
    m_person->AnswerHtmlAlert(Answer::Yes);
    QTest::keyClicks(memHTML, QStringLiteral("<!-- mine -->"));
}

void TestMainWindow::picturesThatActAreNamed()
{
    // A picture a person can click or drag (its cursor says so) is named for assistive
    // technology, on every stage; so is every block of the stack, with what it holds.
    WriteDocument(DataFolder::SaveFolder() + u"/Named.pve"_s, "Our News");
    // A second argument of true opens the file as the current document, so CurrentFile is set. A
    // page from a saved, unmodified file reaches Send without a save question, which is why no
    // answer is queued in this test.
    m_frmMain->Documents().DoTemplate(DataFolder::SaveFolder() + u"/Named.pve"_s, true);
    QStringList unnamed;
    // Visits every stage and collects, by object name, each visible label that has its own
    // non-arrow cursor but an empty accessible name.
    for (const WorkStage stage : {WorkStage::Choose, WorkStage::Build, WorkStage::View, WorkStage::Send}) {
        if (m_frmMain->CurrentStage() != stage)
            QVERIFY(m_frmMain->ShowRedPill(stage));
        for (QLabel *label : m_frmMain->findChildren<QLabel *>()) {
            // WA_SetCursor is set only on widgets that had setCursor called. That marks labels
            // given a hand or drag cursor, as opposed to plain text.
            if (label->isVisible() && label->testAttribute(Qt::WA_SetCursor) && label->cursor().shape() != Qt::ArrowCursor
                && label->accessibleName().isEmpty())
                unnamed.append(label->objectName());
        }
    }
    // The same label can be found on several stages, so it would otherwise appear more than once
    // in the failure message.
    unnamed.removeDuplicates();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    TStackWidget *stack = m_frmMain->StackWidget();
    // The accessible name of a stack slot is made from the block kind, its text, and its 1-based
    // position out of the block count. With SamplePage's two blocks these read "1 of 2" and "2 of
    // 2".
    QCOMPARE(stack->SlotPicture(0)->accessibleName(), u"Heading: Our News, block 1 of 2"_s);
    QCOMPARE(stack->SlotPicture(1)->accessibleName(), u"Paragraph: Hello, block 2 of 2"_s);
    QCOMPARE(stack->Brick(int(WebBlockKind::Image))->accessibleName(), u"Image Web Block"_s);
    // Typing into the heading field changes the slot's accessible name at once, with no stage
    // change in between.
    QTest::keyClicks(m_frmMain->BlockPanels()->findChild<QLineEdit *>(u"txtHeading"_s), u"!"_s);
    QCOMPARE(stack->SlotPicture(0)->accessibleName(), u"Heading: Our News!, block 1 of 2"_s);
}

void TestMainWindow::stagesFromTheKeyboard()
{
    // Key shortcuts reach only the active window, so the test waits for activation before sending
    // Ctrl+digit.
    m_frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frmMain.get()));
    QTest::keyClick(m_frmMain.get(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    QTest::keyClick(m_frmMain.get(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::View);
    QTest::keyClick(m_frmMain.get(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Choose);
    // Send keeps its guard: an untitled page is saved first, and Cancel stays where it is.
    m_person->AnswerMessage(Answer::Ok);
    m_person->CancelFile();
    QTest::keyClick(m_frmMain.get(), Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Choose);
}

void TestMainWindow::stepsAreButtonsOfTheirOwn()
{
    m_frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frmMain.get()));
    const QStringList names{u"Choose"_s, u"Build"_s, u"View"_s};
    for (int stage = 0; stage < names.size(); ++stage) {
        // The stage buttons are named spdStage1 to spdStage3, and their accessible names are the
        // stage names.
        auto *button = m_frmMain->findChild<QAbstractButton *>(u"spdStage%1"_s.arg(stage + 1));
        QVERIFY(button);
        QCOMPARE(button->accessibleName(), names[stage]);
        // It stands where a click selects its step.
        QCOMPARE(ToolbarStageAt(button->geometry().center().x()), stage);
    }
    // Space on a step goes there, as the click does; the builder's keys work from the step's button.
    auto *build = m_frmMain->findChild<QAbstractButton *>(u"spdStage2"_s);
    build->setFocus(Qt::TabFocusReason);
    QTest::keyClick(build, Qt::Key_Space);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    // Sent to whatever has focus after Space, which is still the step's button. Alt+4 adds a
    // heading, as announcesWhatChangesWithoutAClick also shows, so the page holds one block.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4, Qt::AltModifier);
    QCOMPARE(m_frmMain->Page().Count(), 1);
    // Adding the block marked the page modified. It is cleared here so the rest of the test runs
    // with an unmodified page.
    m_frmMain->Page().Modified = false;
    auto *view = m_frmMain->findChild<QAbstractButton *>(u"spdStage3"_s);
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::View);
    auto *lblSent = m_frmMain->findChild<QLabel *>(u"lblSent"_s);
    // On View the lblSent label exists but stays hidden.
    QVERIFY(lblSent && !lblSent->isVisible());
}

// What changes without a click is said to a screen reader: the step, a block added, moved or shredded.
void TestMainWindow::announcesWhatChangesWithoutAClick()
{
    m_frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frmMain.get()));
    TAnnouncer *announcer = TAnnouncer::Of(m_frmMain.get());
    QSignalSpy said(announcer, &TAnnouncer::Said);
    // Sends a key to the focused widget, or to the window when nothing has focus, and returns the
    // announcer's current words. Each line below checks one announcement.
    const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_frmMain.get(), pressed, modifiers);
        return announcer->Words();
    };
    QCOMPARE(key(Qt::Key_2, Qt::ControlModifier), u"Step 2 of 4: Build your page"_s);
    QCOMPARE(key(Qt::Key_4, Qt::AltModifier), u"Added: Heading, block 1 of 1"_s);
    QCOMPARE(key(Qt::Key_1, Qt::AltModifier), u"Added: Paragraph, block 2 of 2"_s);
    // Alt+Shift+Up moves the paragraph, which was block 2 of 2, up to position 1.
    QCOMPARE(key(Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier), u"Moved: Paragraph, block 1 of 2"_s);
    QCOMPARE(key(Qt::Key_Delete, Qt::AltModifier), u"Paragraph block shredded. Blocks left: 1"_s);
    QCOMPARE(key(Qt::Key_3, Qt::ControlModifier), u"Step 3 of 4: View your page"_s);
    // One Said signal for each of the six keys above. A key that announced nothing, or announced
    // twice, changes this count.
    QCOMPARE(said.size(), 6);
    // The announcer is a notification named by its words; it draws nothing and takes no keys.
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(seen);
    QCOMPARE(seen->role(), QAccessible::Notification);
    QCOMPARE(seen->text(QAccessible::Name), u"Step 3 of 4: View your page"_s);
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    // The announcer takes up at most one pixel each way, so it is present for assistive technology
    // without being visible.
    QVERIFY(announcer->size().width() <= 1 && announcer->size().height() <= 1);
    m_frmMain->Page().Modified = false;
}

void TestMainWindow::tabFollowsTheScreen_data()
{
    QTest::addColumn<int>("stage");
    // Object names, or class names for unnamed widgets, that must appear somewhere in the Tab
    // cycle of that stage.
    QTest::addColumn<QStringList>("reached"); // among what Tab reaches
    QTest::newRow("Choose") << int(WorkStage::Choose) << QStringList{u"imgExit"_s};
    QTest::newRow("Build") << int(WorkStage::Build)
                           << QStringList{u"imgBrHeading"_s, u"imgShredderBack"_s, u"TWebBlock"_s, u"txtHeading"_s};
    QTest::newRow("View") << int(WorkStage::View)
                          << QStringList{u"qt_tabwidget_tabbar"_s, u"ctlHTML"_s, u"lstStyles"_s, u"imgView"_s};
    QTest::newRow("Send") << int(WorkStage::Send) << QStringList{u"cmbServers"_s, u"imgUpload"_s, u"imgUploadRight"_s};
}

// Tab goes through the window as a person reads it: down a column, then on to the column to
// its right; never back up within a column, never back left.
void TestMainWindow::tabFollowsTheScreen()
{
    QFETCH(int, stage);
    QFETCH(QStringList, reached);
    // SaveInfo "No" suppresses the save advice (see saveAdviceAndSoundsSwitch). The Send row then
    // saves with only the message and the file chooser queued.
    WriteSetting(Settings::SaveInfo, "No");
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    m_frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frmMain.get()));
    // A heading, so that the stack holds a block and its panel shows.
    QTest::keyClick(m_frmMain->findChild<QWidget *>(u"imgBrHeading"_s), Qt::Key_Space);
    QCOMPARE(m_frmMain->Page().Count(), 1);
    QTRY_VERIFY(m_frmMain->StackWidget()->SlotPicture(0)); // once it has flown into the stack
    // Only Send demands a saved page. Its save message and file answer are queued just before the
    // stage change that asks for them.
    if (WorkStage(stage) == WorkStage::Send) { // saved first
        m_person->AnswerMessage(Answer::Ok);
        m_person->AnswerFile(m_dir->filePath(u"Tabs.pve"_s));
    }
    QVERIFY(m_frmMain->ShowRedPill(WorkStage(stage)));
    m_frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frmMain.get()));
    // Tabbing starts on the first stage button. The cycle ends when focus comes back to it.
    auto *first = m_frmMain->findChild<QWidget *>(u"spdStage1"_s);
    first->setFocus(Qt::TabFocusReason);
    QStringList seen;
    QList<QRect> places;
    // At most 80 Tab presses, so a cycle that never returns to spdStage1 still ends.
    for (int i = 0; i < 80; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (i > 0 && focus == first)
            break;
        seen << (focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                               : focus->objectName());
        // Each focus stop's rectangle is mapped into window coordinates, so widgets in different
        // parents can be compared.
        places << QRect(focus->mapTo(m_frmMain.get(), QPoint(0, 0)), focus->size());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (int i = 1; i < places.size(); ++i) {
        const QRect &a = places[i - 1];
        const QRect &b = places[i];
        // Tolerances of 4 px vertically and 8 px horizontally absorb small misalignments between
        // widgets in one column. Going up is allowed only together with a move right, which starts
        // a new column. Going left is allowed only to a widget that starts below the previous one.
        // Example: after (10,100) a stop at (200,20) is a new column and passes, while (12,50) is
        // a step back up and fails.
        const bool up = b.top() < a.top() - 4;
        const bool rightward = b.left() >= a.left() + 8;
        const bool leftward = b.right() < a.left();
        // The first arg call takes three strings and fills the lowest markers %1 to %3. The
        // following arg calls fill %4 to %7 with b's position and then a's.
        QVERIFY2(!(up && !rightward) && !(leftward && !(b.top() > a.bottom() - 4)),
                 qPrintable(u"%1 (%4,%5) comes after %2 (%6,%7) in: %3"_s.arg(seen[i], seen[i - 1], seen.join(u", "_s)).arg(b.left()).arg(b.top()).arg(a.left()).arg(a.top())));
    }
    for (const QString &name : reached)
        QVERIFY2(seen.contains(name), qPrintable(name + u" is not in: "_s + seen.join(u", "_s)));
    m_frmMain->Page().Modified = false;
}

void TestMainWindow::opensOnChoose()
{
    QCOMPARE(m_frmMain->windowTitle(), QStringLiteral("Pavlet Express"));
    // The central widget must be exactly TfrmMain::ClientSize.
    QCOMPARE(m_frmMain->centralWidget()->size(), TfrmMain::ClientSize);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Choose);
    QVERIFY(m_frmMain->ChoosePanel()->isVisible());
    // Centred on the screen.
    const QPoint middle = m_frmMain->screen()->availableGeometry().center();
    // The window's frame centre must lie within 2 pixels (Manhattan distance) of the centre of the
    // available screen area.
    QVERIFY2((m_frmMain->frameGeometry().center() - middle).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(m_frmMain->frameGeometry().center().x()).arg(m_frmMain->frameGeometry().center().y())));
    QVERIFY(QDir(DataFolder::GraphicsFolder()).exists());
    // In a fresh settings file the sounds setting already reads "Yes" after startup.
    QCOMPARE(ReadSetting(Settings::PlaySounds), B("Yes"));
}

void TestMainWindow::captionsFromTheStringTable()
{
    // Every caption has its control; the full-screen button has its hint only where it
    // works, on View (checked below).
    for (const CaptionEntry &entry : Captions()) {
        const QString name = QLatin1String(entry.Control);
        const QString text = QString::fromLocal8Bit(LoadStr(entry.StringId));
        QObject *control = m_frmMain->findChild<QObject *>(name);
        QVERIFY2(control, qPrintable(name));
        // imgView's hint is set only while View is showing, so it is checked separately after
        // switching to View.
        if (name == QLatin1String("imgView"))
            continue;
        // Picks the property where this kind of control shows its caption. Hints go to the
        // tooltip. A control of none of the listed types is looked up as a tab of the pagePreview
        // tab widget.
        QString shown;
        if (entry.Hint)
            shown = qobject_cast<QWidget *>(control)->toolTip();
        else if (auto *action = qobject_cast<QAction *>(control))
            shown = action->text();
        else if (auto *menu = qobject_cast<QMenu *>(control))
            shown = menu->title();
        else if (auto *label = qobject_cast<QLabel *>(control))
            shown = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            shown = button->text();
        else if (auto *tabs = m_frmMain->findChild<QTabWidget *>(QStringLiteral("pagePreview")))
            shown = tabs->tabText(tabs->indexOf(qobject_cast<QWidget *>(control)));
        // startsWith rather than equality, so a control may show more than the string-table text.
        QVERIFY2(shown.startsWith(text), qPrintable(name + QStringLiteral(": ") + shown));
    }
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QCOMPARE(m_frmMain->findChild<QWidget *>(QStringLiteral("imgView"))->toolTip(), QString::fromLocal8Bit(LoadStr(5059)));
    // The e-mail panel's buttons read like the others.
    // The hints are the string table's texts as they stand; the keys are in the what's-this text.
    QCOMPARE(m_frmMain->findChild<QWidget *>(QStringLiteral("spdEmailLeft"))->toolTip(), QStringLiteral("Align Left"));
    QCOMPARE(m_frmMain->findChild<QWidget *>(QStringLiteral("spdEmailLeft"))->whatsThis(),
             QStringLiteral("Align Left (%1)").arg(QKeySequence(QStringLiteral("Ctrl+L")).toString(QKeySequence::NativeText)));
    QCOMPARE(m_frmMain->findChild<QWidget *>(QStringLiteral("memHTML"))->property("helpContext").toInt(), 32);
    QCOMPARE(m_frmMain->findChild<QWidget *>(QStringLiteral("pnlBlank"))->property("helpContext").toInt(), 12);
}

void TestMainWindow::toolbarHitTest_data()
{
    // Each row maps an x coordinate on the toolbar to the stage a left click there selects, with
    // -1 meaning no stage. The rows sit on both sides of each boundary: 139 and 140, 419 and 420,
    // 480 and 481.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("stage");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("139") << 139 << 0;
    QTest::newRow("140") << 140 << 1;
    QTest::newRow("419") << 419 << 2;
    QTest::newRow("420") << 420 << 3;
    QTest::newRow("480") << 480 << 3;
    QTest::newRow("481") << 481 << -1;
}

void TestMainWindow::toolbarHitTest()
{
    QFETCH(int, x);
    QFETCH(int, stage);
    TToolbar *toolbar = m_frmMain->Toolbar();
    // Stage 3 is Send. Clicking it on the untitled page asks for a save, and the person cancels
    // the chooser.
    if (stage == 3) {
        // Send wants the page saved first; the person says no.
        m_person->AnswerMessage(Answer::Ok);
        m_person->CancelFile();
    }
    QSignalSpy clicked(toolbar, &TToolbar::StageClicked);
    // A right click never emits StageClicked, whatever the x coordinate.
    QTest::mouseClick(toolbar, Qt::RightButton, {}, QPoint(x, 40));
    QCOMPARE(clicked.size(), 0);
    QTest::mouseClick(toolbar, Qt::LeftButton, {}, QPoint(x, 40));
    QCOMPARE(clicked.size(), stage < 0 ? 0 : 1);
    if (stage >= 0)
        QCOMPARE(clicked.front().front().value<WorkStage>(), WorkStage(stage));
    // Only Build and View are checked as the resulting stage. Send is refused here, and Choose is
    // where the window already is.
    if (stage == 1 || stage == 2)
        QCOMPARE(int(m_frmMain->CurrentStage()), stage);
}

void TestMainWindow::dogWalk()
{
    // DogWalk lists the steps of the toolbar dog between two stages. In the cases shown the second
    // field is true on a walk forward and false on a walk back.
    const QList<DogStep> steps = DogWalk(WorkStage::Choose, WorkStage::Send);
    QCOMPARE(steps.size(), 30);
    QCOMPARE(steps.front(), (DogStep{37, true}));
    QCOMPARE(steps[9], (DogStep{154, true}));
    QCOMPARE(steps[10], (DogStep{168, true}));
    QCOMPARE(steps.back(), (DogStep{404, true}));
    // A walk to the stage the window is already on has no steps.
    QVERIFY(DogWalk(WorkStage::View, WorkStage::View).isEmpty());
    const QList<DogStep> back = DogWalk(WorkStage::Build, WorkStage::Choose);
    QCOMPARE(back.size(), 10);
    QCOMPARE(back.front(), (DogStep{143, false}));
    QCOMPARE(back.back(), (DogStep{26, false}));
    // WorkStage::Sent is a separate starting point, and its walk back to Choose has 40 steps.
    QCOMPARE(DogWalk(WorkStage::Sent, WorkStage::Choose).size(), 40);
}

void TestMainWindow::dogWalksWithOneGlide()
{
    QSignalSpy steps(m_frmMain->Toolbar(), &TToolbar::DogStepped);
    QSignalSpy sounds(&SoundPlayer::Instance(), &SoundPlayer::Started);
    // Send needs the page saved first: the message is acknowledged and the chooser is given
    // Walk.pve.
    m_person->AnswerMessage(Answer::Ok);
    m_person->AnswerFile(DataFolder::SaveFolder() + QStringLiteral("/Walk.pve"));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    // One DogStepped signal per step of the Choose-to-Send walk, the last one at 404 as in
    // dogWalk. The glide sound starts once for the whole walk, not once per step.
    QCOMPARE(steps.size(), 30);
    QCOMPARE(steps.back().front().toInt(), 404);
    QCOMPARE(sounds.size(), 1);
    QCOMPARE(sounds.front().front().toString(), QStringLiteral("wavGlide"));
    QVERIFY(m_frmMain->SendPanel()->Flashing());

    // To the stage it is on: no walk, no sound.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QCOMPARE(steps.size(), 30);
    QCOMPARE(sounds.size(), 1);
    // Leaving Send stops the panel flashing. The walk back to View plays a second glide.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QVERIFY(!m_frmMain->SendPanel()->Flashing());
    QCOMPARE(sounds.size(), 2);

    // With sounds switched off the dog still walks, silently.
    WriteSetting(Settings::PlaySounds, "No");
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Choose));
    // 60 steps in all: the 30 to Send, plus the walks back to View and on to Choose. The sound
    // count stays at 2 because PlaySounds is now "No".
    QCOMPARE(steps.size(), 30 + 10 + 20);
    QCOMPARE(sounds.size(), 2);
}

void TestMainWindow::saveBeforeSendCancelled()
{
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    m_person->AnswerMessage(Answer::Ok); // "Before continuing, you will need to save ..."
    m_person->CancelFile();
    // ShowRedPill returns false when the stage change is refused. The window stays on Build with
    // its panel showing.
    QVERIFY(!m_frmMain->ShowRedPill(WorkStage::Send));
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    QVERIFY(m_frmMain->BuildPanel()->isVisible());
    // Exactly one message was shown: the save notice. The cancelled chooser adds nothing to
    // Messages.
    QCOMPARE(m_person->Messages(), QStringList{QStringLiteral("Before continuing, you will need to save the Pavlet Express File.")});
}

void TestMainWindow::htmlGuardAnsweredNo()
{
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    // Queued before typing, because the first keystroke in the HTML box raises the alert.
    m_person->AnswerHtmlAlert(Answer::Yes); // the edit is kept
    QTest::keyClicks(m_frmMain->ViewPanel()->memHTML(), QStringLiteral("x"));
    // Leaving View with hand edits asks whether to discard them. No refuses the change and keeps
    // the edit.
    m_person->AnswerMessage(Answer::No);
    QVERIFY(!m_frmMain->ShowRedPill(WorkStage::Build));
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::View);
    QVERIFY(m_frmMain->ViewPanel()->HtmlText().contains("x"));

    m_person->AnswerMessage(Answer::Yes);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    // Yes lets the change go through and empties the View panel's HTML.
    QVERIFY(m_frmMain->ViewPanel()->HtmlText().isEmpty()); // the hand edits are gone
    // Both questions about the HTML changes are in Messages, the first one refused.
    QCOMPARE(m_person->Messages().size(), 2);
    QVERIFY(m_person->Messages().front().startsWith(QStringLiteral("You have made changes to your HTML.")));
}

void TestMainWindow::cancelWhileLeavingChoose()
{
    WriteDocument(DataFolder::TemplateFolder() + QStringLiteral("/Club.pvt"), "Club");
    // Refilling the list on Choose makes the template just written on disk one of its entries, so
    // SelectEntry can find it.
    m_frmMain->ShowRedPill(WorkStage::Choose); // the list is filled again
    m_frmMain->Page().Modified = true;
    m_frmMain->Page().Title = "Mine";
    QVERIFY(m_frmMain->ChoosePanel()->SelectEntry(DataFolder::TemplateFolder() + QStringLiteral("/Club.pvt")));
    // A modified page with a template selected asks about saving twice: once when leaving Choose
    // and once when entering Build. Cancel on both moves the stage to Build but keeps the old
    // page.
    m_person->AnswerMessage(Answer::Cancel); // when leaving Choose
    m_person->AnswerMessage(Answer::Cancel); // and again on entering Build
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    QCOMPARE(m_frmMain->Page().Title, B("Mine")); // the old page stays
    QCOMPARE(m_person->Messages().size(), 2);
}

void TestMainWindow::sendKeepsHandEditsAndViewShowsThem()
{
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Index.pve");
    // The untitled page must be saved on the way to Send. These answers are queued first, yet used
    // only when Send asks, after the hand edit.
    m_person->AnswerMessage(Answer::Ok);
    m_person->AnswerFile(doc);
    EditHtmlByHand();
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QVERIFY(QFile::exists(doc));
    // Send writes the document, a ".bmp" file next to it, and the HTML page in the HTML folder.
    QVERIFY(QFile::exists(doc + QStringLiteral(".bmp")));
    QFile page(DataFolder::HtmlFolder() + QStringLiteral("/Index.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The HTML written is the hand-edited text, not a fresh export of the page.
    QVERIFY(page.readAll().endsWith("<!-- mine -->"));
    // The page file itself is the last entry of the Send panel's file list.
    QCOMPARE(m_frmMain->SendPanel()->lstFiles()->item(m_frmMain->SendPanel()->lstFiles()->count() - 1)->text(),
             QStringLiteral("Index.html"));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    // Coming back to View from Send still shows the hand edit.
    QVERIFY(m_frmMain->ViewPanel()->HtmlText().endsWith("<!-- mine -->"));
}

void TestMainWindow::newPage()
{
    m_frmMain->Page().Modified = true;
    // With a modified page, New asks about saving. Cancel leaves the window on Choose.
    m_person->AnswerMessage(Answer::Cancel);
    m_frmMain->Documents().New();
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Choose);
    // No discards the changes. New then shows Build with an empty, unmodified, untitled page.
    m_person->AnswerMessage(Answer::No);
    m_frmMain->Documents().New();
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    QCOMPARE(m_frmMain->Page().Count(), 0);
    QVERIFY(!m_frmMain->Page().Modified);
    QCOMPARE(m_frmMain->windowTitle(), QStringLiteral("Pavlet Express - Untitled"));
}

void TestMainWindow::openDocumentAndTemplate()
{
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Family.pve");
    WriteDocument(doc, "Family News");
    // The second argument is the filter chosen in the open dialog: 1 opens as a document, and 2,
    // below, opens the same file as a template.
    m_person->AnswerFile(doc, 1);
    m_frmMain->Documents().Open();
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    QCOMPARE(m_frmMain->Page().Title, B("Family News"));
    // An opened document selects its first block.
    QCOMPARE(m_frmMain->Page().CurrentBlock(), 0);
    QCOMPARE(m_frmMain->windowTitle(), QStringLiteral("Pavlet Express - Family.pve"));

    // The same file picked with the template filter opens as a new, untitled page.
    m_person->AnswerFile(doc, 2);
    m_frmMain->Documents().Open();
    QCOMPARE(m_frmMain->Page().Title, B("Family News"));
    QVERIFY(m_frmMain->Documents().CurrentFile().isEmpty());
    QCOMPARE(m_frmMain->windowTitle(), QStringLiteral("Pavlet Express - Untitled"));

    // A file that is no document is not taken over: saving cannot write over it.
    const QString foreign = DataFolder::SaveFolder() + QStringLiteral("/letter.pve");
    // A file with the document extension but other contents. Open shows an error that names the
    // file, acknowledged with Ok.
    QFile file(foreign);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Dear Ann");
    file.close();
    m_person->AnswerFile(foreign, 1);
    m_person->AnswerMessage(Answer::Ok);
    m_frmMain->Documents().Open();
    // CurrentFile stays empty, as left by the template open above, so a later Save cannot write
    // over the foreign file.
    QVERIFY(m_frmMain->Documents().CurrentFile().isEmpty());
    QVERIFY(m_person->Messages().back().contains(QStringLiteral("letter.pve")));
}

void TestMainWindow::saveAsAndMakeTemplate()
{
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    // SetTitle marks the page modified, so FileSaveAs has something to clear.
    m_frmMain->Page().SetTitle("Shop");
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Shop.pve");
    m_person->AnswerFile(doc);
    QVERIFY(m_frmMain->Documents().FileSaveAs());
    QVERIFY(!m_frmMain->Page().Modified);
    QVERIFY(QFile::exists(doc) && QFile::exists(doc + QStringLiteral(".bmp")));
    QVERIFY(QFile::exists(DataFolder::HtmlFolder() + QStringLiteral("/Shop.html")));
    QCOMPARE(m_frmMain->windowTitle(), QStringLiteral("Pavlet Express - Shop.pve"));
    // The first chooser was opened with an empty file name, which is the untitled case.
    QCOMPARE(m_person->Log.front().File.FileName, QString()); // the chooser opened on the untitled name

    const QString tpl = DataFolder::TemplateFolder() + QStringLiteral("/Shop.pvt");
    m_person->AnswerFile(tpl);
    // MakeTemplate saves to the template folder and makes the template the current file. From then
    // on Save writes into the template.
    QVERIFY(m_frmMain->Documents().MakeTemplate());
    QCOMPARE(m_frmMain->Documents().CurrentFile(), tpl);
    m_frmMain->Page().SetTitle("Shop 2");
    QVERIFY(m_frmMain->Documents().Save()); // writes into the template now
    WebPage back;
    // Complete() reports a full read. The re-read title proves Save wrote into the template.
    QVERIFY(ReadDocumentFile(tpl, back, {}).Complete());
    QCOMPARE(back.Title, B("Shop 2"));
}

void TestMainWindow::deleteAndRename()
{
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/My Page.pve");
    WriteDocument(doc, "Mine");
    // A ".bmp" is placed beside the document, so rename and delete can be seen to carry it along.
    QVERIFY(QFile::copy(doc, doc + QStringLiteral(".bmp")));
    m_person->AnswerRename(QStringLiteral("Index"));
    // Rename takes the list entry (caption, path, and a flag that is true for documents here) and
    // a new caption from the prompter. The file and its ".bmp" both move to the new name.
    QVERIFY(m_frmMain->Documents().Rename({QStringLiteral("My Page"), doc, true}));
    const QString renamed = DataFolder::SaveFolder() + QStringLiteral("/Index.pve");
    QVERIFY(QFile::exists(renamed) && QFile::exists(renamed + QStringLiteral(".bmp")));
    QVERIFY(!QFile::exists(doc) && !QFile::exists(doc + QStringLiteral(".bmp")));

    // Delete asks first. No leaves the file, and Delete returns false.
    m_person->AnswerMessage(Answer::No);
    QVERIFY(!m_frmMain->Documents().Delete({QStringLiteral("Index"), renamed, true}));
    QVERIFY(QFile::exists(renamed));
    m_person->AnswerMessage(Answer::Yes);
    QVERIFY(m_frmMain->Documents().Delete({QStringLiteral("Index"), renamed, true}));
    QVERIFY(!QFile::exists(renamed) && !QFile::exists(renamed + QStringLiteral(".bmp")));
    QCOMPARE(m_person->Messages().back(), QStringLiteral("Are you sure you want to delete the Pavlet Express file \"Index\"?"));
}

void TestMainWindow::renameRefusals_data()
{
    QTest::addColumn<QString>("caption");
    // warned says whether a refusal is explained in a message. Blanks-only and the unchanged name
    // are refused silently.
    QTest::addColumn<bool>("warned");
    QTest::newRow("a slash") << QStringLiteral("a/b") << true;
    QTest::newRow("a colon") << QStringLiteral("c:x") << true;
    QTest::newRow("blanks only") << QStringLiteral("   ") << false;
    QTest::newRow("the same name") << QStringLiteral("Old") << false;
    QTest::newRow("a name taken") << QStringLiteral("Taken") << true;
    // 300 characters are more than a file name can hold. The message check below recognises this
    // row by its length over 100.
    QTest::newRow("a name too long for a file") << QString(300, u'x') << true;
}

void TestMainWindow::renameRefusals()
{
    QFETCH(QString, caption);
    QFETCH(bool, warned);
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Old.pve");
    WriteDocument(doc, "Old");
    const bool taken = caption == QLatin1String("Taken");
    // Only the "Taken" row creates a second document to collide with.
    if (taken)
        WriteDocument(DataFolder::SaveFolder() + QStringLiteral("/Taken.pve"), "Taken");
    m_person->AnswerRename(caption);
    if (warned)
        m_person->AnswerMessage(Answer::Ok);
    QVERIFY(!m_frmMain->Documents().Rename({QStringLiteral("Old"), doc, true}));
    QVERIFY(QFile::exists(doc));
    // The save folder holds only the files written here, so no refused rename left a new file
    // behind.
    QCOMPARE(QDir(DataFolder::SaveFolder()).entryList(QDir::Files).size(), taken ? 2 : 1);
    QCOMPARE(m_person->Messages().size(), warned ? 1 : 0);
    if (!warned)
        return;
    // Each refusal gives the reason that applies.
    const QString said = m_person->Messages().front();
    // Each kind of refusal has its own message: name taken, name unusable for a file, or forbidden
    // characters for the slash and colon rows.
    if (taken)
        QVERIFY2(said.endsWith(QStringLiteral("a file of that name is already there.")), qPrintable(said));
    else if (caption.size() > 100)
        QVERIFY2(said.contains(QStringLiteral("that name cannot be used for a file")), qPrintable(said));
    else
        QVERIFY(said.startsWith(QStringLiteral("A Web Page name cannot contain")));
}

void TestMainWindow::saveAdviceAndSoundsSwitch()
{
    // An empty SaveInfo lets the save advice appear.
    WriteSetting(Settings::SaveInfo, "");
    // The advice is answered with its "don't show again" box ticked, which writes "No" to
    // SaveInfo.
    m_person->AnswerAdvice(true); // "Don't show this screen again." ticked
    m_person->AnswerFile(DataFolder::SaveFolder() + QStringLiteral("/First.pve"));
    QVERIFY(m_frmMain->Documents().Save());
    QCOMPARE(ReadSetting(Settings::SaveInfo), B("No"));
    m_person->AnswerFile(DataFolder::SaveFolder() + QStringLiteral("/Second.pve"));
    QVERIFY(m_frmMain->Documents().FileSaveAs()); // no advice this time
    QCOMPARE(m_person->Log.front().What, QStringLiteral("advice"));
    // Three questions in all: the advice and two file choosers. The second save showed no advice.
    QCOMPARE(m_person->Log.size(), 3);

    QAction *sounds = m_frmMain->findChild<QAction *>(QStringLiteral("Sounds"));
    QVERIFY(sounds && sounds->isChecked());
    // Each trigger of the Sounds action flips the PlaySounds setting.
    sounds->trigger();
    QCOMPARE(ReadSetting(Settings::PlaySounds), B("No"));
    sounds->trigger();
    QCOMPARE(ReadSetting(Settings::PlaySounds), B("Yes"));
}

void TestMainWindow::closeAsksOnce()
{
    // SetTitle marks the page modified, so closing asks about saving.
    m_frmMain->Page().SetTitle("Unsaved");
    m_person->AnswerMessage(Answer::Cancel);
    // Cancel on the save question makes close() return false and keeps the window and page.
    QVERIFY(!m_frmMain->close());
    QVERIFY(m_frmMain->isVisible());
    QCOMPARE(m_frmMain->Page().Title, B("Unsaved"));
    QCOMPARE(m_person->Messages(), QStringList{QStringLiteral("Do you want to save the changes to your Pavlet Express File?")});

    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Kept.pve");
    m_person->AnswerMessage(Answer::Yes);
    m_person->AnswerFile(doc);
    // Yes saves through the chooser and then lets the window close. The question was asked once
    // for this close, two messages in all.
    QVERIFY(m_frmMain->close());
    QVERIFY(QFile::exists(doc));
    QCOMPARE(m_person->Messages().size(), 2);
}

void TestMainWindow::documentFromTheCommandLine()
{
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Named.pve");
    WriteDocument(doc, "Named on the command line");
    // A second window built on the stack and sharing the prompter. The command-line document is
    // set before show, and the window is already on Build with it once exposed.
    TfrmMain frmMain(m_person.get());
    frmMain.SetCommandLineDocument(doc);
    frmMain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frmMain));
    QCOMPARE(frmMain.CurrentStage(), WorkStage::Build);
    QCOMPARE(frmMain.Page().CurrentBlock(), 0);
    // Loading is false after the open, and typing into the heading marks the page modified.
    QVERIFY(!frmMain.Page().Loading);
    QCOMPARE(frmMain.windowTitle(), QStringLiteral("Pavlet Express - Named.pve"));
    QTest::keyClicks(frmMain.findChild<QWidget *>(QStringLiteral("txtHeading")), QStringLiteral("!"));
    QVERIFY(frmMain.Page().Modified);
    QVERIFY(frmMain.Page().Block(0).As<HeadingBlock>()->Text.endsWith('!'));
    // Cleared before the local window is destroyed at the end of the test, as cleanup does for
    // m_frmMain.
    frmMain.Page().Modified = false;
}

void TestMainWindow::templateFromTheCommandLineStartsANewPage()
{
    // An upper-case extension. It is still opened as a template: no current file, so the template
    // itself is not overwritten.
    const QString tpl = DataFolder::TemplateFolder() + QStringLiteral("/Shop.PVT");
    WriteDocument(tpl, "A template opened from the file manager");
    // The template's bytes before the window touches it, or empty if it cannot be read.
    const B before = [&] {
        QFile file(tpl);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : B();
    }();
    TfrmMain frmMain(m_person.get());
    frmMain.SetCommandLineDocument(tpl);
    frmMain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frmMain));
    QCOMPARE(frmMain.CurrentStage(), WorkStage::Build);
    QCOMPARE(frmMain.Page().Title, B("A template opened from the file manager"));
    QVERIFY(frmMain.Documents().CurrentFile().isEmpty());

    // Save asks for a name of its own; the template stays as it was.
    QTest::keyClicks(frmMain.findChild<QWidget *>(QStringLiteral("txtHeading")), QStringLiteral("!"));
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Shop.pve");
    m_person->AnswerFile(doc);
    // Save on a page with no current file asks for a name. The template's bytes are unchanged
    // afterwards.
    QVERIFY(frmMain.Documents().Save());
    QCOMPARE(frmMain.Documents().CurrentFile(), doc);
    QFile file(tpl);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    frmMain.Page().Modified = false;
}

void TestMainWindow::filesOutsideThePageFolderAreSkipped()
{
    // Saving first writes Skip.html. The test then overwrites it with references of its own, so
    // the collected files come only from this text.
    m_person->AnswerFile(DataFolder::SaveFolder() + QStringLiteral("/Skip.pve"));
    QVERIFY(m_frmMain->Documents().FileSaveAs());
    QFile page(DataFolder::HtmlFolder() + QStringLiteral("/Skip.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<IMG SRC=\"graphics/a.gif\"><IMG SRC=\"../private.gif\"><IMG SRC=\"/etc/passwd\">");
    page.close();
    m_frmMain->Documents().CollectReferencedFiles();
    // A relative path inside the page's folder is kept. Paths that climb out with ".." or start
    // from the root are listed with a skip note. The page file comes last.
    QCOMPARE(m_frmMain->Documents().UploadListEntries(),
             (QStringList{QStringLiteral("graphics/a.gif"),
                          QStringLiteral("../private.gif (skipped: outside the page's folder)"),
                          QStringLiteral("/etc/passwd (skipped: outside the page's folder)"), QStringLiteral("Skip.html")}));
}

namespace {

// Returns an empty array when the file cannot be opened, so a comparison then fails instead of
// stopping the test.
B ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B();
}

// How the save chooser that follows Yes ends.
enum class SaveEnd { Cancelled, Fails, Saved };

} // namespace

void TestMainWindow::AnswerSaveAs(int end, const QString &path)
{
    // Fails queues a file path inside a folder that does not exist, plus Ok for the error message
    // the failed save shows.
    if (SaveEnd(end) == SaveEnd::Cancelled) {
        m_person->CancelFile();
    } else if (SaveEnd(end) == SaveEnd::Fails) {
        m_person->AnswerFile(m_dir->filePath(QStringLiteral("no such folder/Kept.pve")));
        m_person->AnswerMessage(Answer::Ok); // the error
    } else {
        m_person->AnswerFile(path);
    }
}

void TestMainWindow::openAnotherAfterYes_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("chooser cancelled") << int(SaveEnd::Cancelled);
    QTest::newRow("save fails") << int(SaveEnd::Fails);
    QTest::newRow("saved") << int(SaveEnd::Saved);
}

void TestMainWindow::openAnotherAfterYes()
{
    QFETCH(int, end);
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Mine.pve");
    const QString tpl = DataFolder::TemplateFolder() + QStringLiteral("/Club.pvt");
    WriteDocument(doc, "Mine");
    WriteDocument(tpl, "Club");
    // true opens Mine.pve as the current document. Changing the heading and the style marks the
    // page modified.
    m_frmMain->Documents().DoTemplate(doc, true);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    QTest::keyClicks(m_frmMain->findChild<QWidget *>(QStringLiteral("txtHeading")), QStringLiteral(" changed"));
    m_frmMain->Page().StyleIndex = 2;
    QVERIFY(m_frmMain->Page().Modified);

    // To Choose, and the template double-clicked: "Do you want to save the changes ...?" Yes.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Choose));
    m_person->AnswerMessage(Answer::Yes);
    const QString saveAs = DataFolder::SaveFolder() + QStringLiteral("/Kept.pve");
    // Queued after the Yes so the chooser gets it when it opens. DoTemplate(tpl, false) then tries
    // to open the template as a new page.
    AnswerSaveAs(end, saveAs);
    m_frmMain->Documents().DoTemplate(tpl, false);

    if (SaveEnd(end) == SaveEnd::Saved) {
        // The change is in the file the person named, and the template is open.
        WebPage saved;
        QVERIFY(ReadDocumentFile(saveAs, saved, m_frmMain->Styles()).Complete());
        QCOMPARE(saved.Block(0).As<HeadingBlock>()->Text, B("Mine changed"));
        QCOMPARE(saved.StyleIndex, 2);
        QCOMPARE(m_frmMain->Page().Title, B("Club"));
        QVERIFY(m_frmMain->Documents().CurrentFile().isEmpty());
        // The template opens untitled, with style index 0, while the saved file keeps style 2.
        QCOMPARE(m_frmMain->Page().StyleIndex, 0);
        return;
    }
    // Nothing opened: the page, its file and its style are as they were.
    QCOMPARE(m_frmMain->Page().Title, B("Mine"));
    QCOMPARE(m_frmMain->Page().Block(0).As<HeadingBlock>()->Text, B("Mine changed"));
    QCOMPARE(m_frmMain->Page().StyleIndex, 2);
    QCOMPARE(m_frmMain->ViewPanel()->SelectedStyle(), 2);
    QVERIFY(m_frmMain->Page().Modified);
    QCOMPARE(m_frmMain->Documents().CurrentFile(), doc);
    // Kept.pve was never written, in both the cancelled and the failed case.
    QVERIFY(!QFile::exists(saveAs));
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Choose);

    // Cancel on the question itself keeps the style too.
    m_person->AnswerMessage(Answer::Cancel);
    m_frmMain->Documents().DoTemplate(tpl, false);
    QCOMPARE(m_frmMain->Page().StyleIndex, 2);
    QCOMPARE(m_frmMain->ViewPanel()->SelectedStyle(), 2);
}

void TestMainWindow::closeOrNewAfterYes_data()
{
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("end");
    // Each row combines close or New with an end of the save chooser that follows Yes.
    QTest::newRow("close, chooser cancelled") << true << int(SaveEnd::Cancelled);
    QTest::newRow("close, save fails") << true << int(SaveEnd::Fails);
    QTest::newRow("new, chooser cancelled") << false << int(SaveEnd::Cancelled);
    QTest::newRow("new, save fails") << false << int(SaveEnd::Fails);
    QTest::newRow("new, saved") << false << int(SaveEnd::Saved);
}

void TestMainWindow::closeOrNewAfterYes()
{
    QFETCH(bool, close);
    QFETCH(int, end);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    // One paragraph added and the page marked modified, so both close and New ask about saving.
    m_frmMain->Page().AppendBlock({ParagraphBlock{"typed", BlockAlign::None, 0}, {}});
    m_frmMain->Page().Modified = true;
    m_person->AnswerMessage(Answer::Yes);
    const QString saveAs = DataFolder::SaveFolder() + QStringLiteral("/Kept.pve");
    AnswerSaveAs(end, saveAs);
    bool closed = false;
    if (close)
        closed = m_frmMain->close();
    else
        m_frmMain->Documents().New();

    // Once saved, New leaves an empty page and the saved file holds the typed paragraph.
    if (SaveEnd(end) == SaveEnd::Saved) {
        QCOMPARE(m_frmMain->Page().Count(), 0);
        QVERIFY(ReadBytes(saveAs).contains("typed"));
        return;
    }
    // A save that did not happen stops close and New alike: the window stays, the page keeps its
    // block, and Modified stays set.
    QVERIFY(!closed);
    QVERIFY(m_frmMain->isVisible());
    QCOMPARE(m_frmMain->Page().Count(), 1);
    QVERIFY(m_frmMain->Page().Modified);
}

void TestMainWindow::sendWritesThePageAsItIsNow()
{
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Club.pve");
    WriteDocument(doc, "Club");
    m_frmMain->Documents().DoTemplate(doc, true);
    // Saved once under Club.pve, then changed by typing " today".
    QVERIFY(m_frmMain->Documents().Save());
    QTest::keyClicks(m_frmMain->findChild<QWidget *>(QStringLiteral("txtHeading")), QStringLiteral(" today"));
    // Send asks to save the changes. The chooser is answered with the same file.
    m_person->AnswerMessage(Answer::Ok); // "... save changes to the Pavlet Express File."
    m_person->AnswerFile(doc);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));

    // The page sent is the page of the saved document, byte for byte.
    WebPage saved;
    StyleList styles = m_frmMain->Styles();
    QVERIFY(ReadDocumentFile(doc, saved, styles).Complete());
    const B page = ReadBytes(DataFolder::HtmlFolder() + QStringLiteral("/Club.html"));
    QVERIFY(page.contains("Club today"));
    // The HTML sent equals ExportPageHtml of the document read back from disk with the window's
    // styles, and the View panel shows the same bytes.
    QCOMPARE(page, ExportPageHtml(saved, styles));
    QCOMPARE(m_frmMain->ViewPanel()->HtmlText(), page);
}

void TestMainWindow::fileCommandsWinOverTheList_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("File > Open") << true;
    QTest::newRow("File > New") << false;
}

void TestMainWindow::fileCommandsWinOverTheList()
{
    QFETCH(bool, open);
    const QString tpl = DataFolder::TemplateFolder() + QStringLiteral("/Club.pvt");
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Family.pve");
    WriteDocument(tpl, "Club");
    WriteDocument(doc, "Family");
    m_frmMain->ShowRedPill(WorkStage::Choose);
    // A template is selected in the Choose list, then a file command runs. Open or New decides
    // what is shown, not the selection.
    QVERIFY(m_frmMain->ChoosePanel()->SelectEntry(tpl));
    if (open) {
        m_person->AnswerFile(doc, 1);
        m_frmMain->Documents().Open();
        QCOMPARE(m_frmMain->Page().Title, B("Family"));
        QCOMPARE(m_frmMain->Documents().CurrentFile(), doc);
    } else {
        m_frmMain->Documents().New();
        QCOMPARE(m_frmMain->Page().Count(), 0);
        QVERIFY(m_frmMain->Documents().CurrentFile().isEmpty());
    }
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
}

void TestMainWindow::renameWhileTheListIsFilledAgain()
{
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Old.pve");
    WriteDocument(doc, "Old");
    m_frmMain->ShowRedPill(WorkStage::Choose);
    TChoosePanel *panel = m_frmMain->ChoosePanel();
    QVERIFY(panel->SelectEntry(doc));
    // While the real in-place editor is open, something fills the list again (a save, say).
    QTimer::singleShot(0, panel, [panel, doc] {
        panel->Fill({{QStringLiteral("Other"), doc, true}});
    });
    const std::optional<QString> edited = panel->EditSelectedCaption();
    // With its item gone the edit yields nothing. The document on disk keeps its name.
    QVERIFY(!edited); // nothing renamed, and no item used after it was gone
    QVERIFY(QFile::exists(doc));

    // An edit that ends as usual still gives its text.
    QVERIFY(panel->SelectEntry(doc));
    // This time the editor is found as the focus widget, given "New", and committed with Return.
    // The edit then returns that text.
    QTimer::singleShot(0, panel, [] {
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        static_cast<QLineEdit *>(editor)->setText(QStringLiteral("New"));
        QTest::keyClick(editor, Qt::Key_Return);
    });
    QCOMPARE(panel->EditSelectedCaption(), std::optional<QString>(QStringLiteral("New")));
}

void TestMainWindow::handEditsAreGuardedOnEveryWayBack_data()
{
    QTest::addColumn<bool>("styleFirst");
    QTest::addColumn<int>("target");
    QTest::newRow("to Build") << false << int(WorkStage::Build);
    QTest::newRow("to Choose") << false << int(WorkStage::Choose);
    QTest::newRow("style chosen, then to Build") << true << int(WorkStage::Build);
    QTest::newRow("style chosen, then to Choose") << true << int(WorkStage::Choose);
}

void TestMainWindow::handEditsAreGuardedOnEveryWayBack()
{
    QFETCH(bool, styleFirst);
    QFETCH(int, target);
    EditHtmlByHand();
    // Optionally clicks the second style in the list first, so a style change on View is also
    // covered.
    if (styleFirst) {
        QListWidget *list = m_frmMain->ViewPanel()->lstStyles();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(m_frmMain->ViewPanel()->SelectedStyle(), 1);
    }
    // No refuses the way back and leaves View and the hand edits as they were.
    m_person->AnswerMessage(Answer::No);
    QVERIFY(!m_frmMain->ShowRedPill(WorkStage(target)));
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::View);
    QVERIFY(m_frmMain->ViewPanel()->HtmlText().endsWith("<!-- mine -->"));
    QVERIFY(m_person->Messages().back().startsWith(QStringLiteral("You have made changes to your HTML.")));
    m_person->AnswerMessage(Answer::Yes);
    // Yes goes through and drops the hand edits. HtmlEdited is false afterwards.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage(target)));
    QVERIFY(m_frmMain->ViewPanel()->HtmlText().isEmpty());
    QVERIFY(!m_frmMain->ViewPanel()->HtmlEdited());
}

void TestMainWindow::viewClickedAgainKeepsHandEdits()
{
    EditHtmlByHand();
    // Choosing View while already on View asks nothing and keeps the edits and the edited flag.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QVERIFY(m_frmMain->ViewPanel()->HtmlText().endsWith("<!-- mine -->"));
    QVERIFY(m_frmMain->ViewPanel()->HtmlEdited());
}

void TestMainWindow::handEditsAskedAboutBeforeTheyGo_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << QStringLiteral("new");
    QTest::newRow("Open") << QStringLiteral("open");
    QTest::newRow("close") << QStringLiteral("close");
}

void TestMainWindow::handEditsAskedAboutBeforeTheyGo()
{
    // A saved page, then changes by hand in its HTML: the page itself is not modified, so
    // no save question would come; the hand edits are asked about instead.
    QFETCH(QString, command);
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Club.pve");
    WriteDocument(doc, "Club");
    m_frmMain->Documents().DoTemplate(doc, true);
    EditHtmlByHand();
    QVERIFY(!m_frmMain->Page().Modified);
    // Runs the command and reports whether it went through: for New and Open that the window
    // reached Build, for close what close() returns.
    const auto run = [&] {
        if (command == QLatin1String("new")) {
            m_frmMain->Documents().New();
            return m_frmMain->CurrentStage() == WorkStage::Build;
        }
        if (command == QLatin1String("open")) {
            m_person->AnswerFile(doc, 1);
            m_frmMain->Documents().Open();
            return m_frmMain->CurrentStage() == WorkStage::Build;
        }
        return m_frmMain->close();
    };
    // No makes the command stop, on View, after asking with the string-table message about losing
    // HTML changes.
    m_person->AnswerMessage(Answer::No);
    QVERIFY(!run());
    QCOMPARE(m_person->Messages().back(), QString::fromLocal8Bit(LoadStr(Str::LoseHtmlChangesGoOn)));
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::View);
    QVERIFY(m_frmMain->ViewPanel()->HtmlText().endsWith("<!-- mine -->"));
    m_person->AnswerMessage(Answer::Yes);
    QVERIFY(run());
    // A closed window is not checked for its HTML.
    if (command != QLatin1String("close"))
        QVERIFY(!m_frmMain->ViewPanel()->HtmlText().contains("<!-- mine -->"));
}

void TestMainWindow::sendAfterTheOpenDocumentWasDeleted()
{
    // The person deletes the document that is open, from the list, then goes to Send: the
    // page has no saved document any more, so it is saved first, as Save would.
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Club.pve");
    WriteDocument(doc, "Club");
    m_frmMain->Documents().DoTemplate(doc, true);
    // Yes confirms deleting the document that is currently open.
    m_person->AnswerMessage(Answer::Yes);
    QVERIFY(m_frmMain->Documents().Delete({QStringLiteral("Club"), doc, true}));
    QVERIFY(!QFile::exists(doc));
    // With its file gone, Send asks for a save as for an untitled page, and the new file becomes
    // the current one.
    m_person->AnswerMessage(Answer::Ok); // "Before continuing, you will need to save ..."
    const QString again = DataFolder::SaveFolder() + QStringLiteral("/Club again.pve");
    m_person->AnswerFile(again);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QCOMPARE(m_frmMain->Documents().CurrentFile(), again);
    QVERIFY(QFile::exists(again));
    QCOMPARE(m_person->Messages().back(), QStringLiteral("Before continuing, you will need to save the Pavlet Express File."));
}

// Generates main() for this test class. The moc include supplies the meta-object code for the
// class declared in this file. The members defined below it are still part of the class.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

void TestMainWindow::textReadsTheSameOnEveryPath_data()
{
    // A document's title and paragraph as stored, and the characters they stand for.
    QTest::addColumn<B>("title");
    QTest::addColumn<B>("paragraph");
    QTest::addColumn<QString>("titleText");
    QTest::addColumn<QString>("paragraphText");

    const QString cafe = QStringLiteral("Caf\u00E9");
    const QString creme = QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e \u20AC\u00A05, \u201Cfresh\u201D");
    QTest::newRow("ASCII") << B("Club") << B("Meet on Sunday.") << QStringLiteral("Club")
                           << QStringLiteral("Meet on Sunday.");
    // Literals are split where a letter or digit follows a hex escape. Otherwise the C++ escape
    // would take that character in as one more hex digit.
    QTest::newRow("Windows code page") << B("Caf\xE9") << B("Cr\xE8me br\xFBl\xE9" "e \x80\xA0" "5, \x93" "fresh\x94")
                                       << cafe << creme;
    QTest::newRow("UTF-8") << EncodeText(cafe) << EncodeText(creme) << cafe << creme;
    // Mixes a code-page title with a UTF-8 paragraph in one document.
    QTest::newRow("both in one document") << B("Caf\xE9") << EncodeText(creme) << cafe << creme;
}

void TestMainWindow::textReadsTheSameOnEveryPath()
{
    QFETCH(B, title);
    QFETCH(B, paragraph);
    QFETCH(QString, titleText);
    QFETCH(QString, paragraphText);
    WebPage stored;
    stored.ClearPage();
    stored.Title = title;
    stored.AppendBlock({ParagraphBlock{paragraph, BlockAlign::None, 0}, {}});
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Menu.pve");
    const QString copy = m_dir->filePath(QStringLiteral("Menu copy.pve"));
    QVERIFY(WriteDocumentFile(doc, stored, "[None]", {}));
    // A copy made before the window opens and saves the document. It is what the command-line
    // export below reads.
    QVERIFY(QFile::copy(doc, copy));

    // The block's field and the title box show the letters.
    m_frmMain->Documents().DoTemplate(doc, true);
    // After this selection step the current block is block 0, so the paragraph field shows the
    // stored paragraph.
    m_frmMain->StackWidget()->Controller().SelectNeighbour(1);
    QCOMPARE(m_frmMain->Page().CurrentBlock(), 0);
    // toRawText keeps no-break spaces, which toPlainText would turn into ordinary spaces.
    QCOMPARE(m_frmMain->findChild<QPlainTextEdit *>(QStringLiteral("txtParagraph"))->document()->toRawText(),
             paragraphText);
    QCOMPARE(m_frmMain->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->text(), titleText);

    // The page on View and the page file written on Send are the same UTF-8 bytes, and say
    // so when they go beyond ASCII.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    const B shown = m_frmMain->ViewPanel()->HtmlText();
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    const B page = ReadBytes(DataFolder::HtmlFolder() + QStringLiteral("/Menu.html"));
    QCOMPARE(page, shown);
    // The same bytes are checked to be valid UTF-8, with the title and paragraph encoded by
    // EncodeText.
    QVERIFY(IsUtf8Text(page));
    QVERIFY(!page.contains("\xEF\xBF\xBD")); // no replacement character
    QVERIFY(page.contains(B(B("<TITLE>") + EncodeText(titleText) + B("</TITLE>"))));
    QVERIFY(page.contains(EncodeText(paragraphText)));
    // The UTF-8 charset meta line directly after HEAD appears only when title or paragraph goes
    // beyond ASCII. An all-ASCII page starts with the TITLE and then the generator meta.
    const bool ascii = IsAsciiText(paragraph) && IsAsciiText(title);
    QCOMPARE(page.startsWith(B(B("<HTML>\r\n<HEAD>\r\n") + Utf8CharsetMeta() + B("\r\n<TITLE>"))), !ascii);
    if (ascii)
        QVERIFY(page.startsWith("<HTML>\r\n<HEAD>\r\n<TITLE>Club</TITLE>\r\n<META NAME=\"Generator\""));

    // The command line makes the same page of the document as it was before the window saved it.
    const CommandRun run = RunCommand(QStringLiteral(PAVLET_EXECUTABLE), m_dir->filePath(QStringLiteral("data")),
                                      m_dir->filePath(QStringLiteral("cli.ini")), {QStringLiteral("--export-html"), copy});
    QCOMPARE(run.Status, 0);
    QCOMPARE(run.Out, page);

    // What the window saved reads back to the same letters, now as UTF-8.
    WebPage saved;
    // The document the window saved is read back. Its title and paragraph are now stored as
    // EncodeText of the expected strings.
    QVERIFY(ReadDocumentFile(doc, saved, m_frmMain->Styles()).Complete());
    QCOMPARE(saved.Title, EncodeText(titleText));
    QCOMPARE(saved.Block(0).As<ParagraphBlock>()->Text, EncodeText(paragraphText));
}

void TestMainWindow::lettersTypedInTheHtmlViewAreDeclared()
{
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/Club.pve");
    WriteDocument(doc, "Club");
    m_frmMain->Documents().DoTemplate(doc, true);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QPlainTextEdit *memHTML = m_frmMain->ViewPanel()->memHTML();
    memHTML->moveCursor(QTextCursor::End);
    // insertPlainText still counts as an edit of the HTML box, so the alert answer is queued
    // before it.
    m_person->AnswerHtmlAlert(Answer::Yes);
    memHTML->insertPlainText(QStringLiteral("<P>Gr\u00FC\u00DFe\u00A0aus K\u00F6ln</P>"));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    const B page = ReadBytes(DataFolder::HtmlFolder() + QStringLiteral("/Club.html"));
    // Text typed in the HTML view goes beyond ASCII, so the page sent on Send starts with the
    // UTF-8 charset meta although the page's own title is plain ASCII.
    QVERIFY(page.startsWith(B(B("<HTML>\r\n<HEAD>\r\n") + Utf8CharsetMeta() + B("\r\n<TITLE>Club</TITLE>"))));
    QVERIFY(page.contains("<P>Gr\xC3\xBC\xC3\x9F" "e\xC2\xA0" "aus K\xC3\xB6ln</P>")); // the no-break space kept
}
