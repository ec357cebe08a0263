/*
 * Drives the page builder inside a real main window with simulated mouse presses, moves, releases
 * and key clicks, then checks both the page model and the widgets that picture it. Each test
 * starts in init, which points the data folder and the settings store into a fresh temporary
 * directory and builds a new main window around a scripted prompter, so no test sees another's
 * files or answers. A test that needs a dialog answer scripts it on the prompter before the click
 * that asks. cleanup fails the test if the prompter's script and the questions asked did not
 * match.
 */
#include "page/blockpanels.h"
#include "page/buildpanel.h"
#include "page/stackwidget.h"
#include "page/webblockpicture.h"
#include "page/webpage.h"
#include "pictures/picturecomponent.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "base/settings.h"
#include "support/scriptedprompter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using SC = StackController;

// The builder in the real main window on Qt's offscreen platform, driven by mouse events
// and keys; a person's answers to the picture chooser are given in advance.
class TestStackWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void dragABrickInAndTypeIntoItsPanel();
    void dragABlockOntoTheShredder();
    void longPageScrollsAndLoads();
    void keyboardPath();
    void picturesActFromTheKeyboard_data();
    void picturesActFromTheKeyboard();
    void pictureChooser_data();
    void pictureChooser();
    void pictureChooserRefusesAnUnreadableFile();

private:
    TStackWidget *Stack() const { return m_frmMain->StackWidget(); }
    WebPage &Page() const { return m_frmMain->Page(); }
    void EnterBuildWith(int blocks);
    /** Moves the held picture so that its top-left corner asks to be at `to`. */
    static void MoveTo(QWidget *picture, QPoint to)
    {
        // The mouse position is relative to the picture's current corner, so the offset from there
        // to `to`, plus the grab offset, lands the corner on `to`; for example, a picture at (1,
        // 67) sent to (170, 67) moves by (169, 0) plus GrabPoint.
        QTest::mouseMove(picture, to - picture->pos() + SC::GrabPoint);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    // Declared after m_person so it is destroyed first, since the window is built with a raw
    // pointer to the prompter.
    std::unique_ptr<TfrmMain> m_frmMain;
};

void TestStackWidget::initTestCase()
{
    // Set once for the whole run, before any window exists; the tests below still wait for slides
    // and the shredder with QTRY macros.
    Animation::SetSpeedFactor(0);
}

void TestStackWidget::init()
{
    // Replacing the directory gives each test an empty data folder and settings file, and the data
    // folder and store file are set before the main window is built.
    m_dir = std::make_unique<QTemporaryDir>();
    DataFolder::Set(m_dir->filePath(u"data"_s));
    TPavletReg::SetStoreFile(m_dir->filePath(u"settings.ini"_s));
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::SaveInfo, "No");
    // The picture chooser tests look for copied files in this folder.
    QDir().mkpath(DataFolder::GraphicsFolder());
    m_person = std::make_unique<ScriptedPrompter>();
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_frmMain->show();
    // Mouse events are only sent once the window is exposed and its widgets are laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
}

void TestStackWidget::cleanup()
{
    // Joining the unanswered questions into the message shows which ones the test failed to
    // script.
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    // The flag is cleared before the window is destroyed, so teardown always starts from an
    // unmodified page whatever the test did.
    Page().Modified = false;
    m_frmMain.reset();
}

// Each paragraph's text is its index ("0", "1", ...), so a test can tell which block moved or was
// shredded by its text alone. PageReplaced comes after the page is filled so the stack pictures
// the new blocks. Modified is cleared last so a test's checks of the flag see only what the test
// itself did.
void TestStackWidget::EnterBuildWith(int blocks)
{
    Page().ClearPage();
    for (int i = 0; i < blocks; ++i) {
        WebBlock block = NewBlock(WebBlockKind::Paragraph);
        block.As<ParagraphBlock>()->Text = QByteArray::number(i);
        Page().AppendBlock(std::move(block));
    }
    Stack()->PageReplaced();
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    Page().Modified = false;
}

void TestStackWidget::dragABrickInAndTypeIntoItsPanel()
{
    EnterBuildWith(0);
    // -1 means no block panel is shown, as on an empty page.
    QCOMPARE(m_frmMain->BlockPanels()->ShownKind(), -1);
    QLabel *brick = Stack()->Brick(int(WebBlockKind::Heading));
    QCOMPARE(brick->objectName(), u"imgBrHeading"_s);
    // The brick's home position, which it must return to after the drop.
    QCOMPARE(brick->pos(), QPoint(1, 67));

    // Pressing and then moving at the same point is what starts a brick drag; the controller then
    // reports it.
    QTest::mousePress(brick, Qt::LeftButton, {}, SC::GrabPoint);
    QTest::mouseMove(brick, SC::GrabPoint); // takes the brick
    QVERIFY(Stack()->Controller().BrickDrag());
    MoveTo(brick, QPoint(170, brick->y())); // across into the stack zone
    MoveTo(brick, QPoint(170, 40));         // down to row 1: snaps to 32
    QCOMPARE(brick->pos(), QPoint(170, 32));
    QTest::mouseRelease(brick, Qt::LeftButton, {}, SC::GrabPoint);

    // The brick slides back, so the position is polled until it arrives.
    QTRY_COMPARE(brick->pos(), QPoint(1, 67)); // slid home
    QVERIFY(!Stack()->Controller().BrickDrag());
    QCOMPARE(Page().Count(), 1);
    QCOMPARE(Page().Block(0).Kind(), WebBlockKind::Heading);
    QVERIFY(Page().Modified);
    // The new heading is pictured in slot 0, selected, and its panel is shown.
    QCOMPARE(Stack()->SlotPictureCount(), 1);
    QCOMPARE(Stack()->SlotPicture(0)->pos(), QPoint(199, 1));
    QVERIFY(Stack()->SlotPicture(0)->Highlighted());
    QCOMPARE(m_frmMain->BlockPanels()->ShownKind(), int(WebBlockKind::Heading));

    // Cleared so that the typing below must set the flag by itself.
    Page().Modified = false;
    auto *txtHeading = m_frmMain->BlockPanels()->findChild<QLineEdit *>(u"txtHeading"_s);
    QVERIFY(txtHeading && txtHeading->isVisible());
    QTest::keyClicks(txtHeading, u"Our family news"_s);
    // Each typed key writes straight through to the block's text.
    QCOMPARE(Page().Block(0).As<HeadingBlock>()->Text, QByteArray("Our family news"));
    QVERIFY(Page().Modified);
}

void TestStackWidget::dragABlockOntoTheShredder()
{
    EnterBuildWith(3);
    TWebBlock *picture = Stack()->SlotPicture(1);
    // A press followed by a one-pixel move is enough to start a block drag.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseMove(picture, QPoint(31, 10)); // starts the drag
    QVERIFY(Stack()->Controller().BlockDrag());
    // The picture under the mouse is carried; a fresh one holds slot 1.
    QVERIFY(Stack()->SlotPicture(1) != picture);
    QCOMPARE(Stack()->SlotPicture(1)->pos(), QPoint(199, 32));
    // Carried left across the stack, then onto the shredder.
    MoveTo(picture, QPoint(150, 255));
    MoveTo(picture, QPoint(20, 255));
    QCOMPARE(picture->pos(), QPoint(20, 249));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, SC::GrabPoint);

    // Block "1" is gone, so the old block 2, text "2", is now at index 1.
    QCOMPARE(Page().Count(), 2);
    QCOMPARE(Page().Block(1).As<ParagraphBlock>()->Text, QByteArray("2"));
    QVERIFY(Page().Modified); // a block shredded is a change the save question must know of
    QCOMPARE(Stack()->SlotPictureCount(), 2);
    // The shredder shows while its timer runs and hides again once the timer stops.
    QTRY_VERIFY(Stack()->Shredder()->isVisible());
    QTRY_VERIFY(!Stack()->Controller().ShredderTimerOn());
    QVERIFY(!Stack()->Shredder()->isVisible());

    // A drop on another slot moves the block there.
    picture = Stack()->SlotPicture(1);
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseMove(picture, QPoint(31, 10));
    MoveTo(picture, QPoint(199, 5));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, SC::GrabPoint);
    QCOMPARE(Page().Block(0).As<ParagraphBlock>()->Text, QByteArray("2"));
    QVERIFY(Page().Modified);
}

void TestStackWidget::longPageScrollsAndLoads()
{
    EnterBuildWith(20);
    QScrollBar *bar = Stack()->ScrollBar();
    QVERIFY(bar->isVisible());
    // Twenty blocks with eight slot pictures leave 20 - 8 = 12 scroll steps.
    QCOMPARE(bar->maximum(), 12);
    // Just right of the tool box that holds the stack, level with its top; the panel of the
    // block does not cover it.
    const QWidget *toolBox = m_frmMain->BuildPanel()->pnlToolBox();
    const QRect barRect(bar->mapTo(m_frmMain.get(), QPoint(0, 0)), bar->size());
    const QRect boxRect(toolBox->mapTo(m_frmMain.get(), QPoint(0, 0)), toolBox->size());
    // The bar may sit at most 4 pixels right of the tool box, but never overlap it.
    QVERIFY2(barRect.left() > boxRect.right() && barRect.left() - boxRect.right() <= 4,
             qPrintable(QStringLiteral("%1 after %2").arg(barRect.left()).arg(boxRect.right())));
    QCOMPARE(barRect.top(), boxRect.top());
    const QWidget *blockArea = m_frmMain->BuildPanel()->BlockArea();
    QVERIFY(blockArea->mapTo(m_frmMain.get(), QPoint(0, 0)).x() > barRect.right());
    QCOMPARE(Stack()->SlotPictureCount(), 8);
    QCOMPARE(Page().CurrentBlock(), 0);
    // Scrolling shifts which blocks the slots show, but the selection stays on block 0.
    bar->setValue(5);
    QCOMPARE(Stack()->SlotPicture(0)->BlockIndex, 5);
    QCOMPARE(Stack()->Controller().FirstShown(), 5);

    // Emptying the page hides the bar, drops every slot picture and closes the block panel.
    Page().ClearPage();
    Stack()->PageReplaced();
    QVERIFY(!bar->isVisible());
    QCOMPARE(Stack()->SlotPictureCount(), 0);
    QCOMPARE(m_frmMain->BlockPanels()->ShownKind(), -1);
}

void TestStackWidget::keyboardPath()
{
    EnterBuildWith(2);
    // Alt shortcuts are only delivered to an active window.
    m_frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frmMain.get()));
    auto *txtParagraph = m_frmMain->BlockPanels()->findChild<QWidget *>(u"txtParagraph"_s);
    txtParagraph->setFocus();
    // With block 0 current, Alt+5 inserts an e-mail block (kind 4) at index 1 and selects it.
    QTest::keyClick(txtParagraph, Qt::Key_5, Qt::AltModifier); // an e-mail block below block 0
    QCOMPARE(Page().Count(), 3);
    QCOMPARE(Page().Block(1).Kind(), WebBlockKind::Email);
    QCOMPARE(Page().CurrentBlock(), 1);
    QCOMPARE(m_frmMain->BlockPanels()->ShownKind(), int(WebBlockKind::Email));

    // The shortcut can move focus, so the focus widget is read again before each key.
    QWidget *focus = QApplication::focusWidget();
    // Alt+Shift+Down moves the current e-mail block from 1 to 2, leaving paragraph "1" at index 1.
    QTest::keyClick(focus, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier); // moved down
    QCOMPARE(Page().Block(2).Kind(), WebBlockKind::Email);
    // Alt+Up moves the selection from 2 back to 1, the paragraph.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::AltModifier); // select block 1
    QCOMPARE(Page().CurrentBlock(), 1);
    // Deleting paragraph "1" leaves paragraph "0" then the e-mail block.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::AltModifier);
    QCOMPARE(Page().Count(), 2);
    QCOMPARE(Page().Block(1).Kind(), WebBlockKind::Email);
    // Brick 4 is the e-mail brick; its tooltip names the Alt+5 shortcut used above.
    QVERIFY(Stack()->Brick(4)->toolTip().contains(u"Alt+5"_s));
    QVERIFY(Stack()->SlotPicture(0)->toolTip().contains(u"Alt+Delete"_s));
}

void TestStackWidget::picturesActFromTheKeyboard_data()
{
    // Picture is one of "brick", "block" or "shredder"; kind 0 is a paragraph and kind 3 a
    // heading.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("how"); // a key, or the press action of assistive technology
    QTest::addColumn<QString>("kinds"); // the page's blocks afterwards, by kind number
    QTest::addColumn<int>("current");

    // The page holds two paragraphs, the first selected.
    QTest::newRow("Space on the heading brick adds a heading below") << u"brick"_s << u"Space"_s << u"030"_s << 1;
    QTest::newRow("Enter on the heading brick") << u"brick"_s << u"Return"_s << u"030"_s << 1;
    QTest::newRow("pressing the heading brick") << u"brick"_s << u"press"_s << u"030"_s << 1;
    QTest::newRow("Space on the second block selects it") << u"block"_s << u"Space"_s << u"00"_s << 1;
    QTest::newRow("pressing the second block") << u"block"_s << u"press"_s << u"00"_s << 1;
    // Shredding removes the selected block 0, leaving one paragraph with current 0.
    QTest::newRow("Enter on the shredder shreds the selected block") << u"shredder"_s << u"Return"_s << u"0"_s << 0;
    QTest::newRow("pressing the shredder") << u"shredder"_s << u"press"_s << u"0"_s << 0;
    // A key with no meaning for the shredder leaves both paragraphs and the selection as they
    // were.
    QTest::newRow("a letter does nothing") << u"shredder"_s << u"A"_s << u"00"_s << 0;
}

void TestStackWidget::picturesActFromTheKeyboard()
{
    QFETCH(QString, picture);
    QFETCH(QString, how);
    QFETCH(QString, kinds);
    QFETCH(int, current);
    EnterBuildWith(2);
    QCOMPARE(Page().CurrentBlock(), 0);
    m_frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frmMain.get()));
    // Only the heading brick, the second slot picture and the shredder's back picture are tried.
    QWidget *target = picture == u"brick"_s      ? static_cast<QWidget *>(Stack()->Brick(int(WebBlockKind::Heading)))
                      : picture == u"block"_s    ? static_cast<QWidget *>(Stack()->SlotPicture(1))
                                                 : m_frmMain->findChild<QWidget *>(u"imgShredderBack"_s);
    QVERIFY(target);
    // A tab reason mimics reaching the picture by keyboard, and the next check proves it really
    // took focus.
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);

    // Assistive technology meets a named push button that presses.
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(target);
    QVERIFY(seen);
    QCOMPARE(seen->role(), QAccessible::Button);
    QVERIFY(!seen->text(QAccessible::Name).isEmpty());
    QVERIFY(seen->state().focusable);
    QVERIFY(seen->actionInterface());
    QVERIFY(seen->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // "press" goes through the accessibility action; any other value is parsed as a key name such
    // as "Space", "Return" or "A".
    if (how == u"press"_s)
        seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    else
        QTest::keyClick(target, QKeySequence::fromString(how)[0].key());
    // Builds the page's kinds as a digit string, in the same form as the kinds column.
    const auto shown = [this] {
        QString held;
        for (int i = 0; i < Page().Count(); ++i)
            held += QString::number(int(Page().Block(i).Kind()));
        return held;
    };
    // A press from assistive technology acts once its call has returned.
    QTRY_COMPARE(Page().CurrentBlock(), current);
    QTRY_COMPARE(shown(), kinds);
    // The stack shows the page at once, as after a key of the builder.
    const auto pictured = [this] {
        QString drawn;
        // The walk stops at the first missing slot or one whose BlockIndex is negative, so only
        // slots that show a block count.
        for (int slot = 0; Stack()->SlotPicture(slot) && Stack()->SlotPicture(slot)->BlockIndex >= 0; ++slot)
            drawn += QString::number(int(Stack()->SlotPicture(slot)->Kind()));
        return drawn;
    };
    QCOMPARE(pictured(), kinds);
    // Cleared so the shortcut rows do not leave the page modified for teardown.
    Page().Modified = false;
}

void TestStackWidget::pictureChooser_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // The copied name is lowercased with spaces dropped; PNG, BMP and PCX are converted to JPEG,
    // while GIF keeps its format.
    QTest::newRow("png") << u"My Garden.PNG"_s << u"graphics/mygarden.jpg"_s;
    QTest::newRow("bmp") << u"Old Photo.bmp"_s << u"graphics/oldphoto.jpg"_s;
    QTest::newRow("pcx") << u"Scan 1.pcx"_s << u"graphics/scan1.jpg"_s;
    QTest::newRow("gif stays") << u"Little Dog.gif"_s << u"graphics/littledog.gif"_s;
}

void TestStackWidget::pictureChooser()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The gm tool makes the source picture; without it the test is skipped.
    if (QStandardPaths::findExecutable(u"gm"_s).isEmpty())
        QSKIP("GraphicsMagick's gm is not installed");
    // The picture lives in a folder whose name has capitals and spaces: they stay.
    const QString folder = m_dir->filePath(u"My Pictures"_s);
    QDir().mkpath(folder);
    const QString source = folder + u'/' + name;
    // gm picks the output format from the file's suffix, so each row gets a 64 by 40 picture in
    // its own format.
    QCOMPARE(QProcess::execute(u"gm"_s, {u"convert"_s, u"-size"_s, u"64x40"_s, u"gradient:red-blue"_s, source}), 0);

    EnterBuildWith(0);
    // The image block is added after entering build, so PageReplaced is needed again for the stack
    // and panel to see it.
    Page().AppendBlock(NewBlock(WebBlockKind::Image));
    Stack()->PageReplaced();
    Page().Modified = false;
    // The file answer is scripted before the click because the chooser is asked during the click.
    m_person->AnswerFile(source);
    auto *browse = m_frmMain->BlockPanels()->findChild<QAbstractButton *>(u"spdImgFile"_s);
    QVERIFY(browse);
    browse->click();

    // Exactly one chooser was opened; its filter is label and pattern pairs separated by bars.
    QCOMPARE(m_person->Log.size(), 1);
    QCOMPARE(m_person->Log[0].File.Filter,
             u"All Graphic Files|*.jpg;*.bmp;*.gif;*.pcx;*.png;*.pcd;*.tif;*.tga;*.eps|jpeg|*.jpg|bmp|*.bmp|"
             u"gif|*.gif|pcx|*.pcx|png|*.png|pcd|*.pcd|tif|*.tif|tga|*.tga|eps|*.eps|All files (*)|*"_s);
    QCOMPARE(QDir(m_person->Log[0].File.Folder).absolutePath(), QDir(DataFolder::GraphicsFolder()).absolutePath());

    // For "My Garden.PNG" the copy's file name is "mygarden.png" and must exist in the graphics
    // folder, while `used` is the HTML folder's "graphics/mygarden.jpg".
    const QString copy = QDir(DataFolder::HtmlFolder()).filePath(QFileInfo(expected).completeBaseName() + u'.'
                                                                  + QFileInfo(name).suffix().toLower());
    const QString used = QDir(DataFolder::HtmlFolder()).filePath(expected);
    QVERIFY2(QFile::exists(DataFolder::GraphicsFolder() + u'/' + QFileInfo(copy).fileName()), qPrintable(copy));
    QVERIFY(QFile::exists(used));
    QFile jpeg(used);
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    if (expected.endsWith(u".jpg"_s))
        QCOMPARE(jpeg.read(3), QByteArray("\xFF\xD8\xFF"));
    // The size read back must be the 64 by 40 that gm was asked for.
    QCOMPARE(PictureSize(used), QSize(64, 40));
    QVERIFY(QFile::exists(source)); // the original stays where it was

    const ImageBlock *image = Page().Block(0).As<ImageBlock>();
    // The block stores the relative path with native separators, in the local 8-bit encoding.
    QCOMPARE(image->FileName, QDir::toNativeSeparators(expected).toLocal8Bit());
    // Height and width are stored as text.
    QCOMPARE(image->Height, QByteArray("40"));
    QCOMPARE(image->Width, QByteArray("64"));
    QVERIFY(Page().Modified);
}

void TestStackWidget::pictureChooserRefusesAnUnreadableFile()
{
    const QString source = m_dir->filePath(u"broken.png"_s);
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();

    EnterBuildWith(0);
    Page().AppendBlock(NewBlock(WebBlockKind::Image));
    Stack()->PageReplaced();
    Page().Modified = false;
    m_person->AnswerFile(source);
    // Ok answers the error message the unreadable file brings up.
    m_person->AnswerMessage(Answer::Ok);
    m_frmMain->BlockPanels()->findChild<QAbstractButton *>(u"spdImgFile"_s)->click();
    // The first message names the file it could not read.
    QVERIFY(m_person->Messages().value(0).contains(u"broken.png"_s));
    QVERIFY(!QFile::exists(DataFolder::GraphicsFolder() + u"/broken.png"_s));
    QCOMPARE(Page().Block(0).As<ImageBlock>()->FileName, QByteArray());
    // A refused file leaves no copy, no file name and no change to the page.
    QVERIFY(!Page().Modified);

    // A cancelled chooser changes nothing and asks nothing more.
    m_person->CancelFile();
    m_frmMain->BlockPanels()->findChild<QAbstractButton *>(u"spdImgFile"_s)->click();
    QCOMPARE(Page().Block(0).As<ImageBlock>()->FileName, QByteArray());
}

QTEST_MAIN(TestStackWidget)
#include "tst_stackwidget.moc"
