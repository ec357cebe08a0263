#include "html/execfile.h"
#include "html/viewpanel.h"
#include "page/webpage.h"
#include "render/htmlviewer.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/paths.h"
#include "base/pavletreg.h"
#include "base/settings.h"
#include "styles/stylelist.h"
#include "styles/stylewiz.h"
#include "support/scriptedprompter.h"
#include "support/standinbrowser.h"
#include "testpaths.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

using B = QByteArray;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const PageStyle kNight{"Night Sky", "backgrnd\\Stars.JPG", 0x00402010, 0x00F0F0F0, 0x0000C0FF, 0x000000FF, 0x00FF80C0};

} // namespace

// The View stage in the main window: the HTML view and its change alert, styles, title, the
// full-window preview and the browser preview, on Qt's offscreen platform with a data folder
// and settings file of the test's own.
class TestViewStage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void alertOnceForTheHandEdits();
    void clickingTheChosenStyleAgainPutsItBack();
    void alertAnsweredNoTakesTheEditBack();
    void alertSwitchedOffForGood();
    void stylesRewriteTheBodyTag();
    void previewShowsThePageAsBrowsersDo();
    void titleGoesIntoTitleUnchanged();
    void fullWindowToggle();
    void previewFileGoneAtCloseAndStart();
    void externalPreviewByStage();
    void externalPreviewFailure();
    void openerOutcomeReachesThePerson_data();
    void openerOutcomeReachesThePerson();
    void webAddressPageIsNotInTheSharedFolder();
    void editStylesDeletingTheSelectedOne();
    void screenshots();

private:
    void NewWindow();
    void ToView();
    void Type(const QString &text);
    void ClickStyle(int row);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmMain> m_frmMain;
    TViewPanel *m_view = nullptr;
};

void TestViewStage::initTestCase()
{
    Animation::SetSpeedFactor(0);
}

void TestViewStage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    DataFolder::Set(m_dir->filePath(QStringLiteral("data")));
    TPavletReg::SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::SaveInfo, "No");
    WriteSetting(Settings::PlaySounds, "No");
    QDir().mkpath(DataFolder::TemplateFolder());
    QDir().mkpath(DataFolder::SaveFolder());
    QVERIFY(SaveStyleList(DataFolder::StylesFile(),
                          {{"Sunny Day", "", 0x00CCF4FF, 0x00203040, 0x00C05000, 0x000000FF, 0x00800080}, kNight}));
    m_person = std::make_unique<ScriptedPrompter>();
    NewWindow();
}

void TestViewStage::NewWindow()
{
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_view = m_frmMain->ViewPanel();
    m_frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
}

void TestViewStage::cleanup()
{
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    m_frmMain->Page().Modified = false;
    m_frmMain.reset();
}

void TestViewStage::ToView()
{
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    WebPage &page = m_frmMain->Page();
    page.Title = "Club";
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Welcome", BlockAlign::Center, 0}, {}});
    page.AppendBlock({LinkBlock{"Our", "http://example.com/", "friends", "", BlockAlign::Center, 0}, {}});
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
}

void TestViewStage::Type(const QString &text)
{
    m_view->memHTML()->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_view->memHTML(), text);
}

void TestViewStage::ClickStyle(int row)
{
    QListWidget *list = m_view->lstStyles();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void TestViewStage::alertOnceForTheHandEdits()
{
    ToView();
    m_person->AnswerHtmlAlert(Answer::Yes);
    Type(QStringLiteral("<!-- a -->"));
    QCOMPARE(m_person->AlertsShown(), 1);
    QVERIFY(m_view->HtmlText().endsWith("<!-- a -->"));
    QVERIFY(m_view->HtmlEdited());

    // A style chosen refreshes the preview; the hand edit stays, and stays a hand edit
    // (the guard of the way back to Build must still know of it), so the next edit is not
    // questioned again.
    ClickStyle(1);
    QVERIFY(m_view->HtmlEdited());
    QVERIFY(m_view->HtmlText().endsWith("<!-- a -->")); // the style kept the hand edit
    Type(QStringLiteral("b"));
    QCOMPARE(m_person->AlertsShown(), 1);
    QCOMPARE(ReadSetting(Settings::ShowHTMLWarning), B(SettingMissing));
}

void TestViewStage::clickingTheChosenStyleAgainPutsItBack()
{
    ToView();
    ClickStyle(1);
    const B styled = m_view->HtmlText();
    // The BODY tag changed by hand, then the same style clicked again.
    QPlainTextEdit *memHTML = m_view->memHTML();
    const qsizetype at = memHTML->toPlainText().indexOf(QStringLiteral("<BODY"));
    QVERIFY(at >= 0);
    QTextCursor cursor(memHTML->document());
    cursor.setPosition(int(at + 5));
    memHTML->setTextCursor(cursor);
    m_person->AnswerHtmlAlert(Answer::Yes);
    QTest::keyClicks(memHTML, QStringLiteral(" CLASS=mine"));
    QVERIFY(m_view->HtmlText().contains("<BODY CLASS=mine"));
    ClickStyle(1);
    QCOMPARE(m_view->HtmlText(), styled);
}

void TestViewStage::alertAnsweredNoTakesTheEditBack()
{
    ToView();
    const B before = m_view->HtmlText();
    m_person->AnswerHtmlAlert(Answer::No);
    Type(QStringLiteral("x"));
    QCOMPARE(m_view->HtmlText(), before);
    QVERIFY(!m_view->HtmlEdited());
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build)); // nothing kept, nothing to lose: no question
}

void TestViewStage::alertSwitchedOffForGood()
{
    ToView();
    const B before = m_view->HtmlText();
    m_person->AnswerHtmlAlert(Answer::No, true);
    Type(QStringLiteral("x"));
    QCOMPARE(m_view->HtmlText(), before);
    QCOMPARE(ReadSetting(Settings::ShowHTMLWarning), B("No"));
    Type(QStringLiteral("y"));
    QVERIFY(m_view->HtmlText().endsWith("y"));

    // A later run does not ask either.
    m_frmMain->Page().Modified = false;
    NewWindow();
    ToView();
    Type(QStringLiteral("z"));
    QVERIFY(m_view->HtmlText().endsWith("z"));
    QCOMPARE(m_person->AlertsShown(), 1);
}

void TestViewStage::stylesRewriteTheBodyTag()
{
    ToView();
    QCOMPARE(m_view->lstStyles()->count(), 3);
    QCOMPARE(m_view->lstStyles()->item(0)->text(), QStringLiteral("[None]"));
    QCOMPARE(m_view->SelectedStyle(), 0); // the refresh selects "[None]"
    QVERIFY(m_view->HtmlText().contains("\r\n<BODY>\r\n"));

    ClickStyle(2);
    B tag = BuildBodyWithStyle(kNight);
    tag.replace("\r\n", "");
    QVERIFY(m_view->HtmlText().contains(B("\r\n" + tag + "\r\n")));
    QCOMPARE(m_frmMain->Page().StyleIndex, 2);
    QVERIFY(m_frmMain->Page().Modified);
    const QString preview = DataFolder::HtmlFolder() + QStringLiteral("/~tmpprvw.html");
    QCOMPARE(ReadAll(preview), m_view->HtmlText());
    QCOMPARE(m_view->ctlHTML()->Look().Background, QColor(0x10, 0x20, 0x40));

    ClickStyle(0);
    QVERIFY(m_view->HtmlText().contains("\r\n<BODY>\r\n"));
    QVERIFY(!m_view->HtmlText().contains("BGCOLOR"));

    // A BODY tag in lower case is left as it is.
    m_view->SetHtmlText("<HTML><body bgcolor=\"#FFFFFF\">x</body></HTML>");
    ClickStyle(1);
    QCOMPARE(m_view->HtmlText(), B("<HTML><body bgcolor=\"#FFFFFF\">x</body></HTML>"));
}

void TestViewStage::previewShowsThePageAsBrowsersDo()
{
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    WebPage &page = m_frmMain->Page();
    page.AppendBlock({LinkBlock{"Our", "http://example.com/", "friends", "", BlockAlign::Center, 0}, {}});
    page.AppendBlock({EmailBlock{"Write to", "me@example.com", "us", "", BlockAlign::Center, 1}, {}});
    page.AppendBlock({HeadingBlock{"3 (Large)", "After", BlockAlign::None, 0}, {}});
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    const B html = m_view->HtmlText();
    QVERIFY(html.contains("<DIV ALIGN=Center>"));
    QVERIFY(html.contains("</DIV><BR>"));
    QVERIFY(ReadAll(DataFolder::HtmlFolder() + QStringLiteral("/~tmpprvw.html")).contains("<DIV ALIGN=Center>"));

    // The link line is centred, without a paragraph's space above and below it.
    const QTextDocument *shown = m_view->ctlHTML()->document();
    const QTextBlock link = shown->find(QStringLiteral("friends")).block();
    QVERIFY(link.isValid());
    QCOMPARE(link.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(link.blockFormat().topMargin(), 0.0);
    QCOMPARE(link.blockFormat().bottomMargin(), 0.0);
    // The BR after the e-mail line's DIV is the empty line browsers show before the next block.
    const QTextBlock mail = shown->find(QStringLiteral("Write to")).block();
    QVERIFY(mail.isValid());
    QCOMPARE(mail.next().text().trimmed(), QString());
    QCOMPARE(mail.next().next().text(), QStringLiteral("After"));

    // The same when the "Web" tab is chosen again.
    m_view->pagePreview()->setCurrentIndex(1);
    m_view->pagePreview()->setCurrentIndex(0);
    QCOMPARE(shown->find(QStringLiteral("Write to")).block().next().text().trimmed(), QString());
}

void TestViewStage::titleGoesIntoTitleUnchanged()
{
    ToView();
    m_frmMain->Page().Modified = false;
    QLineEdit *txtTitle = m_view->txtTitle();
    txtTitle->clear();
    QTest::keyClicks(txtTitle, QStringLiteral("Fish & <Chips>"));
    QVERIFY(m_view->HtmlText().contains("<TITLE>Fish & <Chips></TITLE>"));
    QCOMPARE(m_frmMain->Page().Title, B("Fish & <Chips>"));
    QVERIFY(m_frmMain->Page().Modified);
    QCOMPARE(m_person->AlertsShown(), 0); // the program's own change of the HTML is no hand edit
}

void TestViewStage::fullWindowToggle()
{
    ToView();
    auto *imgView = m_frmMain->findChild<QLabel *>(QStringLiteral("imgView"));
    auto *menFile = m_frmMain->findChild<QMenu *>(QStringLiteral("menFile"));
    QCOMPARE(imgView->property("picture").toString(), QStringLiteral("Max_Up"));

    m_view->pagePreview()->setCurrentIndex(1); // on the HTML tab the button does nothing
    QTest::mouseClick(imgView, Qt::LeftButton);
    QVERIFY(m_view->ViewerOnTab());
    m_view->pagePreview()->setCurrentIndex(0);

    QTest::mouseClick(imgView, Qt::LeftButton);
    QVERIFY(m_frmMain->FullWindowPreview());
    QCOMPARE(m_view->ctlHTML()->parentWidget()->objectName(), QStringLiteral("pnlMain"));
    QCOMPARE(imgView->property("picture").toString(), QStringLiteral("Min_Up"));
    QVERIFY(!menFile->isEnabled());
    QCOMPARE(m_view->ctlHTML()->pos(), QPoint(2, 2));

    QTest::mouseClick(imgView, Qt::LeftButton);
    QVERIFY(m_view->ViewerOnTab());
    QVERIFY(menFile->isEnabled());
    QCOMPARE(imgView->property("picture").toString(), QStringLiteral("Max_Up"));
    QTRY_COMPARE(m_frmMain->centralWidget()->size(), TfrmMain::ClientSize);
}

void TestViewStage::previewFileGoneAtCloseAndStart()
{
    ToView();
    const QString preview = DataFolder::HtmlFolder() + QStringLiteral("/~tmpprvw.html");
    QVERIFY(QFile::exists(preview));
    m_frmMain->Page().Modified = false;
    QVERIFY(m_frmMain->close());
    QVERIFY(!QFile::exists(preview));

    QFile left(preview);
    QVERIFY(left.open(QIODevice::WriteOnly) && left.write("left behind") > 0);
    left.close();
    NewWindow();
    QVERIFY(!QFile::exists(preview));
}

void TestViewStage::externalPreviewByStage()
{
    StandInBrowser browser;
    auto *preview = m_frmMain->findChild<QAction *>(QStringLiteral("ExternalPreview1"));
    ToView();
    ClickStyle(2);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));

    // From Build: the page with a plain BODY, in the preview file; the HTML view stays empty.
    preview->trigger();
    const QString previewFile = DataFolder::HtmlFolder() + QStringLiteral("/~tmpprvw.html");
    QTRY_COMPARE(browser.Arguments(), QStringList{previewFile});
    QVERIFY(ReadAll(previewFile).contains("<BODY>"));
    QVERIFY(!ReadAll(previewFile).contains("BGCOLOR"));
    QVERIFY(m_view->HtmlText().isEmpty());

    // From View with a document: its page file, styled and with hand edits.
    const QString doc = DataFolder::SaveFolder() + QStringLiteral("/My Page.pve");
    m_person->AnswerMessage(Answer::Ok); // save before continuing
    m_person->AnswerFile(doc);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    m_person->AnswerHtmlAlert(Answer::Yes);
    Type(QStringLiteral("<!-- mine -->"));
    preview->trigger();
    const QString pageFile = DataFolder::HtmlFolder() + QStringLiteral("/My Page.html");
    QTRY_COMPARE(browser.Arguments(), (QStringList{previewFile, pageFile}));
    QCOMPARE(ReadAll(pageFile), m_view->HtmlText());
    QVERIFY(ReadAll(pageFile).contains("BGCOLOR=\"#102040\""));
    QVERIFY(m_person->Messages().size() == 1);
}

void TestViewStage::externalPreviewFailure()
{
    StandInBrowser browser(false);
    ToView();
    const B html = m_view->HtmlText();
    m_person->AnswerMessage(Answer::Ok);
    m_frmMain->findChild<QAction *>(QStringLiteral("ExternalPreview1"))->trigger();
    QCOMPARE(m_person->Messages(), QStringList{QStringLiteral("There has been an error previewing this site with your Web Browser.")});
    QCOMPARE(m_person->Log.back().Kind, MessageKind::Plain);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::View);
    QCOMPARE(m_view->HtmlText(), html);
    QCOMPARE(ReadAll(DataFolder::HtmlFolder() + QStringLiteral("/~tmpprvw.html")), html); // the file stays written

    // A web address fails the same way, and its redirect page stays.
    m_person->AnswerMessage(Answer::Ok);
    m_frmMain->OpenWebAddress("http://www.example.com/");
    QCOMPARE(m_person->Messages().size(), 2);
    const QFileInfoList pages = QDir(TempFolder()).entryInfoList({QStringLiteral("~pvxpreview-*.html")}, QDir::Files);
    QCOMPARE(pages.size(), 1);
    QVERIFY(ReadAll(pages.front().filePath()).contains("URL=http://www.example.com/\""));
}

void TestViewStage::openerOutcomeReachesThePerson_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::newRow("handed on") << 0;
    QTest::newRow("no program for the page") << 3;
}

// No browser of the desktop's choosing: xdg-open is left to find one. The window goes on
// while it works, and when it finds none the person hears of it.
void TestViewStage::openerOutcomeReachesThePerson()
{
    QFETCH(int, exitCode);
    StandInBrowser browser;
    browser.InstallOpener(exitCode);
    ToView();
    browser.Hold();
    m_frmMain->findChild<QAction *>(QStringLiteral("ExternalPreview1"))->trigger();
    QCOMPARE(m_frmMain->ExecFile().OpenersRunning(), 1);
    QTRY_COMPARE(browser.Arguments(), QStringList{DataFolder::HtmlFolder() + QStringLiteral("/~tmpprvw.html")});
    // The window answers meanwhile: the person goes back to Build.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    QVERIFY(m_person->Messages().isEmpty());

    if (exitCode != 0)
        m_person->AnswerMessage(Answer::Ok);
    browser.Release();
    QTRY_COMPARE(m_frmMain->ExecFile().OpenersRunning(), 0);
    if (exitCode != 0) {
        QTRY_COMPARE(m_person->Messages(), QStringList{QStringLiteral("There has been an error previewing this site with your Web Browser.")});
        QCOMPARE(m_person->Log.back().Kind, MessageKind::Plain);
    } else {
        QVERIFY(m_person->Messages().isEmpty());
    }
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
}

// The page that opens a web address lies in the person's own folder, under a name of its
// own; what another account put at the old name in the shared temporary folder is left alone.
void TestViewStage::webAddressPageIsNotInTheSharedFolder()
{
    StandInBrowser browser;
    QTemporaryDir shared;
    const QString theirs = shared.filePath(QStringLiteral("theirs.txt"));
    {
        QFile file(theirs);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not yours") == 9);
    }
    const QString planted = shared.filePath(QStringLiteral("~pvxpreview.html"));
    QVERIFY(QFile::link(theirs, planted));
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", shared.path().toLocal8Bit());
    m_frmMain->OpenWebAddress("http://www.example.com/");
    if (oldTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp);

    QTRY_COMPARE(browser.RedirectTarget(), B("http://www.example.com/"));
    QVERIFY(browser.Arguments().back().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/'));
    QCOMPARE(QFile::symLinkTarget(planted), theirs);
    QCOMPARE(ReadAll(theirs), B("not yours"));
    QVERIFY(m_person->Messages().isEmpty());
}

void TestViewStage::editStylesDeletingTheSelectedOne()
{
    ToView();
    ClickStyle(2);
    // The wizard runs modally: its buttons are pressed from inside its own event loop.
    QTimer::singleShot(0, this, [this] {
        auto *wiz = m_frmMain->findChild<TfrmStyleWiz *>();
        QVERIFY(wiz);
        wiz->findChild<QAbstractButton *>(QStringLiteral("radDelete"))->click();
        wiz->findChild<QAbstractButton *>(QStringLiteral("NextButt"))->click();
        wiz->findChild<QListWidget *>(QStringLiteral("lstStyles"))->setCurrentRow(1);
        wiz->findChild<QAbstractButton *>(QStringLiteral("butDelete"))->click();
        m_person->AnswerMessage(Answer::Yes);
        wiz->findChild<QAbstractButton *>(QStringLiteral("FinishButt"))->click();
    });
    m_view->findChild<QAbstractButton *>(QStringLiteral("btnEditStyle"))->click();
    QCOMPARE(m_frmMain->Styles().size(), 1);
    QCOMPARE(m_view->lstStyles()->count(), 2);
    QCOMPARE(m_view->SelectedStyle(), 0);
    QVERIFY(m_view->HtmlText().contains("\r\n<BODY>\r\n"));

    // Nothing changed in the wizard: the selection is found again by its name.
    ClickStyle(1);
    QTimer::singleShot(0, this, [this] {
        m_frmMain->findChild<TfrmStyleWiz *>()->findChild<QAbstractButton *>(QStringLiteral("CancelButt"))->click();
    });
    m_view->findChild<QAbstractButton *>(QStringLiteral("btnEditStyle"))->click();
    QCOMPARE(m_view->SelectedStyle(), 1);
    QVERIFY(m_view->HtmlText().contains("BGCOLOR=\"#FFF4CC\""));
}

void TestViewStage::screenshots()
{
    // Pictures for a person to look at; only under a real X server (the test runs offscreen otherwise).
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("screenshots are taken under Xvfb");
    ToView();
    ClickStyle(1);
    const QString folder = QStringLiteral(PAVLET_ARTEFACTS_DIR);
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    QVERIFY(m_frmMain->grab().save(folder + QStringLiteral("/view-styled.png")));
    QTimer::singleShot(0, this, [this, folder] {
        auto *wiz = m_frmMain->findChild<TfrmStyleWiz *>();
        wiz->findChild<QAbstractButton *>(QStringLiteral("NextButt"))->click();
        QCoreApplication::processEvents();
        QVERIFY(wiz->grab().save(folder + QStringLiteral("/stylewiz-editor.png")));
        wiz->findChild<QAbstractButton *>(QStringLiteral("CancelButt"))->click();
    });
    m_view->findChild<QAbstractButton *>(QStringLiteral("btnEditStyle"))->click();
}

QTEST_MAIN(TestViewStage)
#include "tst_viewstage.moc"
