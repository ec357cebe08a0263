/*
 * Drives the program's help through its main window: right clicks on controls and the "What's
 * This?" menu, F1, the help window's contents, links, Back and search, the wizards' Help buttons,
 * and the About box's hidden word. init gives each test a new temporary data folder and a shown
 * TfrmMain whose questions go to a ScriptedPrompter, and cleanup fails the test if a scripted
 * answer was left unused. Anything done inside a modal dialog goes through OnModal, because the
 * call that opens the dialog does not return until it closes. GoTo loads a page with one block of
 * each kind, so that a block kind is also its slot index in the stack.
 */
#include "documents/choosepanel.h"
#include "documents/documentfile.h"
#include "page/blockpanels.h"
#include "page/stackwidget.h"
#include "page/webblockpicture.h"
#include "page/webpage.h"
#include "servers/serverlist.h"
#include "servers/serverwizard.h"
#include "shell/aboutbox.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "shell/helpbook.h"
#include "shell/helpviewer.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "shell/qtprompter.h"
#include "base/resources.h"
#include "base/settings.h"
#include "base/soundplayer.h"
#include "shell/whatsthis.h"
#include "styles/stylelist.h"
#include "styles/stylewiz.h"
#include "support/scriptedprompter.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWhatsThis>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/**
 * Runs `act` on the next modal window once it has come up: the test's own loop stands
 * still under it, so what a person does there is done from a timer.
 */
void OnModal(std::function<void(QWidget *)> act)
{
    // The timer has no parent and deletes itself once it has found a modal window; it checks every
    // 5 ms.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        // No modal window yet: keep polling. If the call never opens one, the timer keeps running.
        if (!modal)
            return;
        // Stopped before `act` runs, because QTRY_ checks inside `act` process events and would
        // otherwise fire this handler again for the same window.
        timer->stop();
        timer->deleteLater();
        act(modal);
        // A failed QVERIFY returns from `act` early and can leave the dialog open. Rejecting it
        // ends its exec, so the test code after the opening call runs and reports the failure. The
        // cast assumes the modal window is a QDialog.
        if (modal->isVisible()) // a failed check left it open
            static_cast<QDialog *>(modal)->reject();
    });
    timer->start();
}

QPoint Centre(const QWidget *widget)
{
    // Local coordinates, which is what the QTest mouse functions expect.
    return widget->rect().center();
}

} // namespace

// The help, the right-click what's-this and the About box, through the main window on Qt's
// offscreen platform with a data folder and settings file of its own.
class TestHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rightClickAsksForTheControlsTopic_data();
    void rightClickAsksForTheControlsTopic();
    void languageChosenForTheNextStart();
    void flashingPageInEitherPhase();
    void otherButtonsAndDragsOfferNoMenu();
    void templateListMenus();
    void wizardsHelp();
    void helpKeyOpensTheFieldsTopic();
    void saveAdviceTutorialLink();
    void trustQuestionDefault_data();
    void trustQuestionDefault();
    void helpTopicsWindow();
    void helpWindowDoesNotKeepTheProgramRunning();
    void everyContextInTheWindowHasATopic();
    void aboutBoxHiddenWord_data();
    void aboutBoxHiddenWord();
    void aboutBoxClosesOnAClick();

private:
    /** Goes to `stage`, with a saved page of one block of each kind; on Build the block of `kind` is selected. */
    void GoTo(WorkStage stage, int kind = -1);
    // Returns nullptr, with a warning, when no child has that object name; callers check the
    // result with QVERIFY.
    QWidget *Control(const QString &name) const;
    /** A right click on `control`, then its menu's "What's This?"; returns what the help was asked. */
    void RightClickAndAsk(QWidget *control, const QPoint &at, HelpCommand *command, int *context);

    // Made new in init for each test. m_frmMain is destroyed in cleanup, before the next init
    // runs.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmMain> m_frmMain;
};

void TestHelp::initTestCase()
{
    // Set once for the whole run, before any test builds a window.
    Animation::SetSpeedFactor(0);
    QString error;
    HelpBook book;
    // Loading the help resource here stops the run early, with the loader's own error text, if the
    // topics cannot be read.
    QVERIFY2(book.Load(u":/pavlet/help"_s, &error), qPrintable(error));
}

void TestHelp::init()
{
    // UseOwnDataFolder points the data folder and the settings at this directory, so no test sees
    // another's files or settings.
    m_dir = std::make_unique<QTemporaryDir>();
    UseOwnDataFolder(*m_dir);
    m_person = std::make_unique<ScriptedPrompter>();
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    // Shown and exposed first, so that clicks reach the controls and isVisible checks mean
    // something.
    m_frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
}

void TestHelp::languageChosenForTheNextStart()
{
    auto *english = m_frmMain->findChild<QAction *>(u"menLanguage_en"_s);
    auto *german = m_frmMain->findChild<QAction *>(u"menLanguage_de"_s);
    QVERIFY(english && german);
    QVERIFY(english->isChecked()); // the language of this run
    QCOMPARE(german->text(), u"Deutsch"_s);
    // Queued before the trigger: the prompter hands out its answers in order as the questions
    // come.
    m_person->AnswerMessage(Answer::Ok);
    german->trigger();
    // The choice is stored at once as "de"; the checked menu item moves with it.
    QCOMPARE(ReadSetting(Settings::Language), QByteArray("de"));
    QCOMPARE(m_person->Messages().constLast(), QString::fromUtf8("Pavlet Express spricht ab dem nächsten Start Deutsch."));
    QVERIFY(german->isChecked() && !english->isChecked());
}

void TestHelp::cleanup()
{
    // Hides any what's-this text a test left on screen.
    QWhatsThis::hideText();
    // An answer still unused means the window asked fewer questions than the test scripted.
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    // Marks the page unmodified before the window is destroyed.
    m_frmMain->Page().Modified = false;
    m_frmMain.reset();
}

QWidget *TestHelp::Control(const QString &name) const
{
    // findChild searches all descendants, wizards and panels included.
    auto *control = m_frmMain->findChild<QWidget *>(name);
    if (!control)
        qWarning("no control %s", qPrintable(name));
    return control;
}

void TestHelp::GoTo(WorkStage stage, int kind)
{
    // Choose returns at once, with no page loaded and no check of the stage.
    if (stage == WorkStage::Choose)
        return;
    WebPage page;
    page.ClearPage();
    page.Title = "Help";
    for (int k = 0; k < WebBlockKindCount; ++k)
        page.AppendBlock(NewBlock(WebBlockKind(k)));
    const QString path = DataFolder::SaveFolder() + u"/Help.pve"_s;
    QVERIFY(WriteDocumentFile(path, page, "[None]", {}));
    // Loading the file must leave the window on Build, whatever the target stage.
    m_frmMain->Documents().DoTemplate(path, true);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    // A kind of -1 leaves no block selected and no block panel shown.
    if (kind >= 0) {
        // The person clicks the block in the stack, which shows its panel.
        TWebBlock *block = m_frmMain->StackWidget()->SlotPicture(kind);
        QTest::mouseClick(block, Qt::LeftButton, {}, Centre(block));
    }
    // View and Send are reached from Build through ShowRedPill, which must report success.
    if (stage != WorkStage::Build)
        QVERIFY(m_frmMain->ShowRedPill(stage));
    QCOMPARE(m_frmMain->CurrentStage(), stage);
}

void TestHelp::RightClickAndAsk(QWidget *control, const QPoint &at, HelpCommand *command, int *context)
{
    // The what's-this menu is shared. It must start hidden, or a menu left open earlier would pass
    // the QTRY below.
    QMenu *menu = m_frmMain->WhatsThis().popWhatsThis();
    QVERIFY(control->isVisible());
    QVERIFY(!menu->isVisible());
    QTest::mouseClick(control, Qt::RightButton, {}, at);
    // Waited for, because the menu may come up from a queued event rather than inside the click.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().front()->text(), u"What's This?"_s);

    // Attached before the trigger. Requested carries the command first and the context number
    // second.
    QSignalSpy asked(&m_frmMain->Help(), &THelpViewer::Requested);
    menu->actions().front()->trigger();
    // Hidden here so the next call's "starts hidden" check holds.
    menu->hide();
    QCOMPARE(asked.size(), 1);
    *command = asked.front().at(0).value<HelpCommand>();
    *context = asked.front().at(1).toInt();
    // The number the menu asked for is the one the what's-this handler kept for the control.
    QCOMPARE(m_frmMain->WhatsThis().WhatsThisContext(), *context);
}

void TestHelp::rightClickAsksForTheControlsTopic_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("kind"); // the block selected on Build, or -1
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at"); // (-1, -1): the control's centre
    QTest::addColumn<int>("context");

    // Names a row after its control and context, such as "lblParaPara 50". The default point (-1,
    // -1) means the control's centre.
    auto row = [&](WorkStage stage, int kind, const QString &control, int context, QPoint at = {-1, -1}) {
        QTest::addRow("%s %d", qPrintable(control), context) << int(stage) << kind << control << at << context;
    };
    // The palette, the stack and the shredder.
    row(WorkStage::Build, -1, u"imgBrPara"_s, 12);
    row(WorkStage::Build, -1, u"imgBrLink"_s, 13);
    row(WorkStage::Build, -1, u"imgBrImage"_s, 14);
    row(WorkStage::Build, -1, u"imgBrHeading"_s, 15);
    row(WorkStage::Build, -1, u"imgBrEmail"_s, 16);
    row(WorkStage::Build, -1, u"imgBrLine"_s, 17);
    // Rows with a point are clicked there instead of the centre: imgBackground at (3, 200), for
    // example.
    row(WorkStage::Build, -1, u"imgBackground"_s, 11, {3, 200});
    row(WorkStage::Build, -1, u"imgShredderBack"_s, 30);
    // The block panels: each panel, its title and labels, its buttons.
    row(WorkStage::Build, 0, u"pnlPara"_s, 12, {2, 2});
    row(WorkStage::Build, 0, u"lblParaDesc"_s, 12);
    row(WorkStage::Build, 0, u"imgParagraphT"_s, 12);
    row(WorkStage::Build, 0, u"lblParaPara"_s, 50);
    row(WorkStage::Build, 0, u"spdParaLeft"_s, 92);
    row(WorkStage::Build, 1, u"lblLInkDesc"_s, 13);
    row(WorkStage::Build, 1, u"lblLinkEG2"_s, 13);
    row(WorkStage::Build, 1, u"lblLinkPre"_s, 52);
    row(WorkStage::Build, 1, u"lblLinkURL"_s, 53);
    row(WorkStage::Build, 1, u"lblLinkLink"_s, 54);
    row(WorkStage::Build, 1, u"lblLinkPost"_s, 55);
    row(WorkStage::Build, 1, u"spdLinkReturn"_s, 95);
    row(WorkStage::Build, 2, u"lblImg"_s, 14);
    row(WorkStage::Build, 2, u"lblImgFilename"_s, 56);
    row(WorkStage::Build, 2, u"spdImgFile"_s, 56);
    row(WorkStage::Build, 2, u"lblImgHeight"_s, 57);
    row(WorkStage::Build, 2, u"lblImgWidth"_s, 57);
    row(WorkStage::Build, 2, u"lblImgAlt"_s, 59);
    row(WorkStage::Build, 2, u"lblImgURL"_s, 53);
    row(WorkStage::Build, 2, u"lblImgLink"_s, 53);
    row(WorkStage::Build, 2, u"spdImageCenter"_s, 94);
    row(WorkStage::Build, 3, u"imgHeadingT"_s, 15);
    row(WorkStage::Build, 3, u"lblHead2"_s, 15);
    row(WorkStage::Build, 3, u"lblHeadSize"_s, 44);
    row(WorkStage::Build, 3, u"lblHeadHeading"_s, 45);
    row(WorkStage::Build, 3, u"spdHeadRight"_s, 93);
    row(WorkStage::Build, 4, u"lblEmailEG3"_s, 16);
    row(WorkStage::Build, 4, u"lblEmailPre"_s, 61);
    row(WorkStage::Build, 4, u"txtEmailPre"_s, 61);
    row(WorkStage::Build, 4, u"lblEmailAddr"_s, 62);
    row(WorkStage::Build, 4, u"txtEmail"_s, 62);
    row(WorkStage::Build, 4, u"lblEmailLink"_s, 63);
    row(WorkStage::Build, 4, u"txtEmailLink"_s, 63);
    row(WorkStage::Build, 4, u"lblEmailPost"_s, 64);
    row(WorkStage::Build, 4, u"txtEmailPost"_s, 64);
    row(WorkStage::Build, 5, u"lblLineDesc1"_s, 17);
    row(WorkStage::Build, 5, u"lblLineWidth"_s, 47);
    row(WorkStage::Build, 5, u"lblLineThick"_s, 48);
    // Choose, View and Send; the exit button is always there.
    row(WorkStage::Choose, -1, u"imgFrontDog"_s, 71);
    row(WorkStage::Choose, -1, u"imgExit"_s, 87);
    row(WorkStage::View, -1, u"lstStyles"_s, 31);
    row(WorkStage::View, -1, u"btnEditStyle"_s, 31);
    row(WorkStage::View, -1, u"pnlTitle"_s, 103);
    row(WorkStage::View, -1, u"imgView"_s, 76);
    row(WorkStage::Send, -1, u"imgUpload"_s, 40);
    row(WorkStage::Send, -1, u"lstFiles"_s, 41);
    row(WorkStage::Send, -1, u"chkLogo"_s, 104);
    row(WorkStage::Send, -1, u"imgWebBack"_s, 75, {4, 4});
}

void TestHelp::rightClickAsksForTheControlsTopic()
{
    QFETCH(int, stage);
    QFETCH(int, kind);
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(int, context);

    GoTo(WorkStage(stage), kind);
    QWidget *widget = Control(control);
    QVERIFY(widget);
    // A list or text box takes its mouse events on its viewport, not on the frame.
    if (auto *list = qobject_cast<QAbstractScrollArea *>(widget))
        widget = list->viewport(); // where the mouse lands
    HelpCommand command{};
    int asked = 0;
    // For the row imgBrPara, say, this clicks the brick's centre and expects 12 to come back.
    RightClickAndAsk(widget, at == QPoint(-1, -1) ? Centre(widget) : at, &command, &asked);
    QCOMPARE(asked, context);
    // The style list's topic opens whole in the help window; every other one is a pop-up.
    if (context == 31) {
        QCOMPARE(command, HelpCommand::Context);
        QVERIFY(m_frmMain->Help().Window()->isVisible());
        QCOMPARE(m_frmMain->Help().Window()->CurrentTopic(), u"styles"_s);
    } else {
        QCOMPARE(command, HelpCommand::ContextPopup);
        const HelpTopic *topic = HelpBook::Program().ByContext(context);
        QVERIFY(topic);
        QVERIFY(m_frmMain->Help().LastPopupHtml().contains(topic->Title.toHtmlEscaped()));
    }
}

void TestHelp::flashingPageInEitherPhase()
{
    GoTo(WorkStage::Send);
    auto *imgUpload = qobject_cast<QLabel *>(Control(u"imgUpload"_s));
    // timFlashPage switches imgUpload between two pictures while the page waits to be sent.
    auto *timer = m_frmMain->findChild<QTimer *>(u"timFlashPage"_s);
    QVERIFY(imgUpload && timer && timer->isActive());
    // Flash, plain, flash: each phase is checked with the label frozen on that phase's picture.
    for (const QString &phase : {u"Web_PageFlash"_s, u"Web_Page"_s, u"Web_PageFlash"_s}) {
        const QImage picture = LoadBitmapResource(phase).convertToFormat(QImage::Format_ARGB32);
        // Restarted for each phase so the label can move on; the QTRY waits until it shows this
        // phase's picture.
        timer->start();
        QTRY_VERIFY(imgUpload->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) == picture);
        timer->stop(); // the page holds still in this phase while it is right-clicked
        HelpCommand command{};
        int context = 0;
        RightClickAndAsk(imgUpload, Centre(imgUpload), &command, &context);
        QCOMPARE(context, 40);
        QCOMPARE(command, HelpCommand::ContextPopup);
    }
}

void TestHelp::otherButtonsAndDragsOfferNoMenu()
{
    GoTo(WorkStage::Build);
    QLabel *brick = m_frmMain->StackWidget()->Brick(int(WebBlockKind::Heading));
    QMenu *menu = m_frmMain->WhatsThis().popWhatsThis();
    // A left or middle click is no request for help.
    QTest::mouseClick(brick, Qt::MiddleButton, {}, Centre(brick));
    // A right click on lblBuildLeft brings no menu either. Context 1 is the value left when no
    // control has asked.
    QTest::mouseClick(Control(u"lblBuildLeft"_s), Qt::RightButton);
    // Lets any queued menu come up before checking that none did.
    QCoreApplication::processEvents();
    QVERIFY(!menu->isVisible());
    QCOMPARE(m_frmMain->WhatsThis().WhatsThisContext(), 1);
    // Right button let go while the left one still holds a brick: the drag goes on.
    QTest::mousePress(brick, Qt::LeftButton, {}, Centre(brick));
    QTest::mousePress(brick, Qt::RightButton, Qt::NoModifier, Centre(brick));
    // Built by hand: the event releases the right button while its button state still holds the
    // left one, which is down.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(Centre(brick)), brick->mapToGlobal(QPointF(Centre(brick))),
                        Qt::RightButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(brick, &release);
    QVERIFY(!menu->isVisible());
    // Letting go of the left button ends the drag. The context is still 1, so no help was asked
    // along the way.
    QTest::mouseRelease(brick, Qt::LeftButton, {}, Centre(brick));
    QCOMPARE(m_frmMain->WhatsThis().WhatsThisContext(), 1);
}

void TestHelp::templateListMenus()
{
    WebPage page;
    page.ClearPage();
    // An empty document in the save folder. With the templates removed, it is the list's only
    // entry.
    QVERIFY(WriteDocumentFile(DataFolder::SaveFolder() + u"/Mine.pve"_s, page, "[None]", {}));
    // Only this document in the list, so that there is room below it.
    for (const QString &name : QDir(DataFolder::TemplateFolder()).entryList(QDir::Files))
        QVERIFY(QFile::remove(DataFolder::TemplateFolder() + u'/' + name));
    // Returning to Choose rebuilds the list from the folders; the result is not checked.
    m_frmMain->ShowRedPill(WorkStage::Choose);
    QListWidget *list = m_frmMain->ChoosePanel()->lvTemplates();
    QCOMPARE(list->count(), 1);
    QMenu *popFiles = m_frmMain->ChoosePanel()->popFiles();
    QMenu *popWhatsThis = m_frmMain->WhatsThis().popWhatsThis();

    // Nothing selected: the what's-this menu, for topic 20.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, {5, list->viewport()->height() - 5});
    QTRY_VERIFY(popWhatsThis->isVisible());
    QVERIFY(!popFiles->isVisible());
    QCOMPARE(m_frmMain->WhatsThis().WhatsThisContext(), 20);
    popWhatsThis->hide();

    // An entry selected: Delete, Rename and What's This?, which asks for pop-up topic 20.
    list->item(0)->setSelected(true);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(0)).center());
    QTRY_VERIFY(popFiles->isVisible());
    QVERIFY(!popWhatsThis->isVisible());
    QStringList items;
    for (QAction *action : popFiles->actions())
        items << (action->isSeparator() ? u"-"_s : action->text());
    QCOMPARE(items, (QStringList{u"&Delete"_s, u"Re&name"_s, u"-"_s, u"What's This?"_s}));
    QSignalSpy asked(&m_frmMain->Help(), &THelpViewer::Requested);
    // The last action is "What's This?", after the separator.
    popFiles->actions().back()->trigger();
    popFiles->hide();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().at(0).value<HelpCommand>(), HelpCommand::ContextPopup);
    QCOMPARE(asked.front().at(1).toInt(), 20);
}

void TestHelp::wizardsHelp()
{
    QSignalSpy asked(&m_frmMain->Help(), &THelpViewer::Requested);
    THelpWindow *window = m_frmMain->Help().Window();

    // The server wizard's Help button, its ISP page's right click and F1.
    GoTo(WorkStage::Send);
    // Stays false if no modal window ever came up, which the check after the click reports.
    bool ran = false;
    OnModal([&](QWidget *wizard) {
        // The help window is parented to the wizard so it can take input while the wizard is
        // modal.
        wizard->findChild<QPushButton *>(u"butHelp"_s)->click();
        QCOMPARE(window->CurrentTopic(), u"server-wizard"_s);
        // The help window takes clicks and keys while the wizard waits.
        QVERIFY(window->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), wizard);
        QVERIFY(window->parentWidget() == wizard);
        // Shown directly, so the spy records no request for it.
        window->ShowTopic(u"ask-your-host"_s);
        wizard->findChild<QPushButton *>(u"NextButt"_s)->click(); // add: on to the ISP page
        auto *lblISP = wizard->findChild<QWidget *>(u"lblISP"_s);
        QVERIFY(lblISP->isVisible());
        QTest::mouseClick(lblISP, Qt::RightButton, {}, Centre(lblISP));
        QMenu *menu = m_frmMain->WhatsThis().popWhatsThis();
        QTRY_VERIFY(menu->isVisible());
        menu->actions().front()->trigger();
        menu->hide();
        auto *cancel = wizard->findChild<QPushButton *>(u"CancelButt"_s);
        cancel->setFocus();
        // F1 on the wizard's Cancel button asks for the wizard's own topic, 79, which is shown
        // again.
        QTest::keyClick(cancel, Qt::Key_F1);
        static_cast<QDialog *>(wizard)->reject();
        ran = true;
    });
    qobject_cast<QPushButton *>(Control(u"spdEditWWW"_s))->click();
    QVERIFY(ran);
    // The help window outlives the wizard it stood on.
    QVERIFY(window->isVisible());
    // Once the wizard has closed, the window has no parent. It still shows server-wizard, the
    // topic F1 opened.
    QVERIFY(!window->parentWidget());
    QCOMPARE(window->CurrentTopic(), u"server-wizard"_s);

    // The style wizard's Help button.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    ran = false;
    OnModal([&](QWidget *wizard) {
        wizard->findChild<QPushButton *>(u"butHelp"_s)->click();
        static_cast<QDialog *>(wizard)->reject();
        ran = true;
    });
    qobject_cast<QPushButton *>(Control(u"btnEditStyle"_s))->click();
    QVERIFY(ran);

    QList<std::pair<HelpCommand, int>> requests;
    for (const QList<QVariant> &request : asked)
        requests.append({request.at(0).value<HelpCommand>(), request.at(1).toInt()});
    // In order: server wizard Help 79, the lblISP pop-up 105, F1 79, style wizard Help 31. There
    // is no entry for the direct ShowTopic call.
    const QList<std::pair<HelpCommand, int>> expected{{HelpCommand::Context, 79},
                                                      {HelpCommand::ContextPopup, 105},
                                                      {HelpCommand::Context, 79},
                                                      {HelpCommand::Context, 31}};
    QCOMPARE(requests, expected);
    QCOMPARE(window->CurrentTopic(), u"styles"_s);
}

void TestHelp::helpKeyOpensTheFieldsTopic()
{
    GoTo(WorkStage::Build, int(WebBlockKind::Heading));
    QSignalSpy asked(&m_frmMain->Help(), &THelpViewer::Requested);
    QWidget *txtHeading = Control(u"txtHeading"_s);
    QVERIFY(txtHeading->isVisible());
    // The main window must be active for the key to reach the focused box on the offscreen
    // platform.
    m_frmMain->activateWindow();
    txtHeading->setFocus();
    QTest::keyClick(txtHeading, Qt::Key_F1);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().at(0).value<HelpCommand>(), HelpCommand::Context);
    QCOMPARE(asked.front().at(1).toInt(), 45);
    QCOMPARE(m_frmMain->Help().Window()->CurrentTopic(), u"heading-text"_s);
    // The key typed nothing into the box.
    QCOMPARE(qobject_cast<QLineEdit *>(txtHeading)->text(), QString());
}

void TestHelp::saveAdviceTutorialLink()
{
    // The save advice's link asks for the tutorial on links.
    QtPrompter prompter(m_frmMain.get());
    QList<int> asked;
    prompter.HelpTopic = [&asked](int context) { asked.append(context); };
    OnModal([](QWidget *advice) {
        auto *lblLink = advice->findChild<QLabel *>(u"lblLink"_s);
        QVERIFY(lblLink);
        // Emitted directly, standing in for a click on the label's link.
        Q_EMIT lblLink->linkActivated(u"help:102"_s);
        static_cast<QDialog *>(advice)->accept();
    });
    prompter.SaveAdvice();
    QCOMPARE(asked, QList<int>{102});
    QCOMPARE(HelpBook::Program().ByContext(102)->Id, u"linking-pages"_s);
}

void TestHelp::trustQuestionDefault_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("trustedOnReturn");
    // Return trusts a key never seen before, but not one that has changed.
    QTest::newRow("a key never seen") << false << true;
    QTest::newRow("a key that changed") << true << false;
}

void TestHelp::trustQuestionDefault()
{
    // Return on the question about a server's key: a key that changed since it was trusted
    // may be someone pretending to be the server, so Return must not trust it.
    QFETCH(bool, changed);
    QFETCH(bool, trustedOnReturn);
    QtPrompter prompter(m_frmMain.get());
    OnModal([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
    // Return is sent to the question box. Only `changed` differs between the two rows.
    QCOMPARE(prompter.TrustServerKey(u"ftp.example.com"_s, u"self-signed"_s, "sha256//x=", changed), trustedOnReturn);
}

void TestHelp::helpTopicsWindow()
{
    QSignalSpy asked(&m_frmMain->Help(), &THelpViewer::Requested);
    // Help Topics asks for the contents, which the window shows with an empty current topic.
    m_frmMain->findChild<QAction *>(u"mnuHelpTopics"_s)->trigger();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().at(0).value<HelpCommand>(), HelpCommand::Contents);
    THelpWindow *window = m_frmMain->Help().Window();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->CurrentTopic(), QString());
    const QString contents = window->txtTopic()->toPlainText();
    // The contents page names every book of the help.
    for (const QString &book : HelpBook::Program().Books())
        QVERIFY2(contents.contains(book), qPrintable(book));

    // A link of the contents, a link between topics, and Back along the way.
    const auto follow = [window](const QString &id) {
        // Emitted as a click on a "topic:" link in the text would emit it.
        Q_EMIT window->txtTopic()->anchorClicked(QUrl(u"topic:"_s + id));
    };
    follow(u"first-page"_s);
    QCOMPARE(window->CurrentTopic(), u"first-page"_s);
    QVERIFY(window->txtTopic()->toHtml().contains(u"topic:ask-your-host"_s));
    follow(u"ask-your-host"_s);
    QCOMPARE(window->CurrentTopic(), u"ask-your-host"_s);
    // The captions in the text are the window's own.
    QVERIFY(HelpBook::Program().ById(u"first-page"_s)->Html.contains(u"Edit WWW Server List"_s));
    // Back goes ask-your-host, then first-page, then the contents. A third Back fails, because the
    // history is empty.
    QVERIFY(window->Back());
    QCOMPARE(window->CurrentTopic(), u"first-page"_s);
    QVERIFY(window->Back());
    QCOMPARE(window->CurrentTopic(), QString());
    QVERIFY(!window->Back());

    // The search lists the topics holding every word.
    window->Search(u"sftp password"_s);
    const QStringList found = window->SearchResults();
    QVERIFY(found.contains(u"ask-your-host"_s));
    QVERIFY(found.contains(u"server-wizard"_s));
    QVERIFY(!found.contains(u"heading-block"_s));
    window->Search(u"zzxq"_s);
    QVERIFY(window->SearchResults().isEmpty());
}

void TestHelp::helpWindowDoesNotKeepTheProgramRunning()
{
    m_frmMain->Help().ShowContents();
    QVERIFY(m_frmMain->Help().Window()->isVisible());
    // Closing the main window ends the program's run; a help window still open would hold
    // it up until the time limit.
    QTimer::singleShot(0, m_frmMain.get(), &QWidget::close);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!m_frmMain->isVisible());
}

void TestHelp::everyContextInTheWindowHasATopic()
{
    // Every control that carries a number, in the window with blocks in its stack and in
    // both wizards: the help must have a topic for each.
    GoTo(WorkStage::Build);
    // Built as children of the main window but never shown, so the findChildren sweep below
    // reaches their controls too.
    TfrmServerWizard serverWizard(m_frmMain->Servers(), {}, *m_person, m_frmMain.get());
    StyleList styles;
    TfrmStyleWiz styleWizard(styles, *m_person, DataFolder::StylesFile(), DataFolder::HtmlFolder(), m_frmMain.get());
    QSet<int> seen;
    for (QWidget *widget : m_frmMain->findChildren<QWidget *>()) {
        // A control can carry either property. Each number found must have a help topic, and the
        // message names the control and the property.
        for (const char *property : {"whatsThisContext", "helpContext"}) {
            const QVariant context = widget->property(property);
            if (!context.isValid())
                continue;
            seen.insert(context.toInt());
            QVERIFY2(HelpBook::Program().ByContext(context.toInt()),
                     qPrintable(u"%1 %2 %3"_s.arg(widget->objectName(), QLatin1String(property)).arg(context.toInt())));
        }
    }
    // The sweep did reach the stack, the panels, the stages and the wizards.
    for (int context : {11, 12, 15, 20, 30, 31, 40, 57, 79, 95, 104, 105})
        QVERIFY2(seen.contains(context), qPrintable(QString::number(context)));
}

void TestHelp::aboutBoxHiddenWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changes");
    QTest::newRow("the word") << u"plonkish"_s << true;
    // Case matters, so "Plonkish" does not count. "plonkishly" counts because the box held exactly
    // the word before the last key, while "xplonkish" never holds only the word.
    QTest::newRow("with a capital") << u"Plonkish"_s << false;
    // The box must hold the word and nothing else at some moment.
    QTest::newRow("typed on past it") << u"plonkishly"_s << true;
    QTest::newRow("after other keys") << u"xplonkish"_s << false;
    QTest::newRow("half of it") << u"plonk"_s << false;
}

void TestHelp::aboutBoxHiddenWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, changes);
    // Sounds are switched on so the spy can see whether wavMate is played.
    WriteSetting(Settings::PlaySounds, "Yes");
    QSignalSpy sounds(&SoundPlayer::Instance(), &SoundPlayer::Started);
    bool ran = false;
    OnModal([&](QWidget *modal) {
        auto *about = qobject_cast<TfrmAbout *>(modal);
        QVERIFY(about);
        QCOMPARE(about->size(), TfrmAbout::ClientSize);
        QCOMPARE(about->windowTitle(), u"Pavlet Express"_s);
        auto *lblVersion = about->findChild<QLabel *>(u"lblVersion"_s);
        QCOMPARE(lblVersion->text(), u"Version 1.06"_s);
        QVERIFY(about->findChild<QLabel *>(u"imgAbout"_s)->isVisible());
        // The keys go to the box nobody sees.
        auto *txtHehe = about->findChild<QLineEdit *>(u"txtHehe"_s);
        // The focus goes to txtHehe, which lies outside the box's own rect, so nobody sees what is
        // typed.
        QTRY_COMPARE(QApplication::focusWidget(), txtHehe);
        QVERIFY(!about->rect().intersects(txtHehe->geometry()));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(about->Changed(), changes);
        QCOMPARE(about->findChild<QLabel *>(u"imgAbout"_s)->isVisible(), !changes);
        QCOMPARE(about->findChild<QLabel *>(u"lblCopyright"_s)->isVisible(), !changes);
        auto *imgVB = about->findChild<QLabel *>(u"imgVB"_s);
        QCOMPARE(imgVB->isVisible(), changes);
        if (changes) {
            QCOMPARE(lblVersion->text(), u"You bloody beauty plonkish!"_s);
            QCOMPARE(lblVersion->geometry().left(), 0);
            QCOMPARE(lblVersion->width(), about->width());
            QCOMPARE(sounds.size(), 1);
            QCOMPARE(sounds.front().front().toString(), u"wavMate"_s);
            // A click on the picture closes the box, so no reject is needed on this path.
            QTest::mouseClick(imgVB, Qt::LeftButton, {}, Centre(imgVB)); // closes it
        } else {
            QCOMPARE(lblVersion->text(), u"Version 1.06"_s);
            QCOMPARE(sounds.size(), 0);
            about->reject();
        }
        ran = true;
    });
    m_frmMain->findChild<QAction *>(u"menHelpAbout"_s)->trigger();
    QVERIFY(ran);
    // Whichever path ran, the About box has closed and no modal window remains.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestHelp::aboutBoxClosesOnAClick()
{
    // The three targets are imgAbout, lblVersion and, for the empty name, the dialog itself at
    // (360, 220). A left click on any of them accepts the box.
    for (const QString &where : {u"imgAbout"_s, u"lblVersion"_s, QString()}) {
        TfrmAbout about(m_frmMain.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QWidget *target = where.isEmpty() ? static_cast<QWidget *>(&about) : about.findChild<QWidget *>(where);
        QTest::mouseClick(target, Qt::LeftButton, {}, where.isEmpty() ? QPoint(360, 220) : Centre(target));
        QVERIFY2(!about.isVisible(), qPrintable(where));
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
}

// QTEST_MAIN builds the application and runs every slot. The moc include is needed because the
// class with Q_OBJECT is declared in this file.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
