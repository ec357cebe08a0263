#include "documents/choosepanel.h"
#include "html/viewpanel.h"
#include "page/blockpanels.h"
#include "page/stackcontroller.h"
#include "page/stackwidget.h"
#include "page/webblockpicture.h"
#include "servers/ftpserver.h"
#include "servers/joywindow.h"
#include "servers/sendpanel.h"
#include "servers/webserver.h"
#include "servers/serverlist.h"
#include "servers/serverwizard.h"
#include "servers/uploaddialog.h"
#include "servers/uploadsession.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "shell/splash.h"
#include "shell/toolbar.h"
#include "support/modalhand.h"
#include "support/scriptedprompter.h"
#include "support/standinbrowser.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using B = QByteArray;
using SC = StackController;

namespace {

B ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B("(missing)");
}

/** Every file under `folder`, by its path relative to it, with its bytes. */
QMap<QString, B> FilesUnder(const QString &folder)
{
    QMap<QString, B> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadFile(path));
    }
    return files;
}

QStringList Texts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

template<typename T>
T *Control(const QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The bytes of the style the person picks on View, as its BODY tag.
const B kSummerSkyBody = "<BODY BACKGROUND=\"backgrnd/sky.jpg\" BGCOLOR=\"#D6EAFA\" TEXT=\"#102840\" LINK=\"#0050A0\" "
                         "ALINK=\"#FF4000\" VLINK=\"#205080\">";

} // namespace

// A new user's first page from the first start of the program to the page on a real FTP
// server (pyftpdlib on 127.0.0.1), through the main window's own controls. Only the person's
// answers to questions are given in advance; files, settings and the browser are real.
class TestFirstPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fromTemplateToTheWeb();

private:
    /** A left click on the toolbar at `x`, where a stage's picture is. */
    void ClickStage(int x);
    /** What a person does in the server wizard to add the test's server. */
    void AddServerInWizard(TfrmServerWizard &wizard, quint16 port, quint16 webPort);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmSplash> m_splash;
    TfrmMain *m_frmMain = nullptr;
};

void TestFirstPage::initTestCase()
{
    Animation::SetSpeedFactor(0);
}

void TestFirstPage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Whatever goes to the shared temporary folder stays in one of the test's own.
    QDir().mkpath(m_dir->filePath(u"tmp"_s));
    qputenv("TMPDIR", m_dir->filePath(u"tmp"_s).toLocal8Bit());
    // Neither the data folder nor the settings file exists yet: this is the first start.
    DataFolder::Set(m_dir->filePath(u"data"_s));
    TPavletReg::SetStoreFile(m_dir->filePath(u"settings.ini"_s));
    m_person = std::make_unique<ScriptedPrompter>();
}

void TestFirstPage::cleanup()
{
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    if (m_frmMain)
        m_frmMain->Page().Modified = false;
    m_frmMain = nullptr;
    m_splash.reset();
    qunsetenv("TMPDIR");
}

void TestFirstPage::ClickStage(int x)
{
    QTest::mouseClick(m_frmMain->Toolbar(), Qt::LeftButton, {}, QPoint(x, 40));
}

void TestFirstPage::AddServerInWizard(TfrmServerWizard &wizard, quint16 port, quint16 webPort)
{
    const auto click = [&wizard](const char *name) {
        auto *button = Control<QAbstractButton>(&wizard, name);
        QVERIFY2(button->isVisible() && button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const auto type = [&wizard](const char *name, const QString &text) {
        auto *box = Control<QLineEdit>(&wizard, name);
        QVERIFY2(box->isVisible() && box->isEnabled() && !box->isReadOnly(), name);
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    const auto page = [&wizard] { return Control<QStackedWidget>(&wizard, "PageControl1")->currentWidget()->objectName(); };

    // "Add a server" is the first choice; on the next page the provider's presets shipped
    // with the program stand below "Common".
    click("NextButt");
    QCOMPARE(page(), u"tabISP"_s);
    auto *cmbServerType = Control<QComboBox>(&wizard, "cmbServerType");
    QCOMPARE(cmbServerType->count(), 5);
    cmbServerType->setFocus();
    QTest::keyClick(cmbServerType, Qt::Key_Home);
    QCOMPARE(cmbServerType->currentText(), u"Common"_s);
    click("NextButt");
    QCOMPARE(page(), u"tab2"_s);
    type("txtName", u"Family Server"_s);
    type("txtAddress", u"127.0.0.1:"_s + QString::number(port));
    type("txtLogin", u"sam"_s);
    type("txtPassword", u"b1scuit"_s);
    click("butAdvanced");
    QCOMPARE(page(), u"tab3"_s);
    type("txtDirectory", u"family"_s);
    type("txtURL", u"http://127.0.0.1:%1/family/"_s.arg(webPort));
    click("BackButt");
    m_person->AnswerMessage(Answer::Yes); // save the changed server list
    click("FinishButt");
}

void TestFirstPage::fromTemplateToTheWeb()
{
    // The person starts the program for the first time: the splash, then the main window.
    QVERIFY(!QFileInfo::exists(DataFolder::Path()));
    QVERIFY(!TPavletReg::ProductKeyExists());
    QDir().mkpath(m_dir->filePath(u"novideo"_s));
    SplashStart start;
    start.EditorRunning = [] { return false; };
    start.Person = m_person.get();
    start.VideoFolders = {m_dir->filePath(u"novideo"_s)};
    m_splash = std::make_unique<TfrmSplash>(std::move(start));
    QTRY_VERIFY_WITH_TIMEOUT(m_splash->MainWindow() && m_splash->MainWindow()->isVisible(), 10000);
    m_frmMain = m_splash->MainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain));
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Choose);

    // The data folder holds everything that ships with the program, byte for byte.
    const QString shipped = DataFolder::ShippedFolder();
    QVERIFY(!shipped.isEmpty());
    const QMap<QString, B> shippedFiles = FilesUnder(shipped);
    const QMap<QString, B> dataFiles = FilesUnder(DataFolder::Path());
    for (auto it = shippedFiles.cbegin(); it != shippedFiles.cend(); ++it)
        QVERIFY2(dataFiles.value(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(QFileInfo(DataFolder::SaveFolder()).isDir());

    // Choose lists the shipped templates; there are no documents yet.
    QListWidget *lvTemplates = m_frmMain->ChoosePanel()->lvTemplates();
    QCOMPARE(Texts(lvTemplates), (QStringList{u"Club or Society"_s, u"Family News"_s, u"Personal Home Page"_s,
                                              u"Photo Page"_s, u"Resume"_s, u"Small Business"_s}));

    // The person double-clicks "Family News": the window moves to Build with its blocks.
    QListWidgetItem *familyNews = lvTemplates->findItems(u"Family News"_s, Qt::MatchExactly).value(0);
    QVERIFY(familyNews);
    // A double click is a click and then the second press, which the window sees as the double click.
    const QPoint at = lvTemplates->visualItemRect(familyNews).center();
    QTest::mouseClick(lvTemplates->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(lvTemplates->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    WebPage &page = m_frmMain->Page();
    QCOMPARE(page.Title, B("The Family News"));
    QCOMPARE(page.Count(), 11);
    QCOMPARE(page.Block(0).As<HeadingBlock>()->Text, B("The Family News"));
    QVERIFY(!page.Modified);

    // The person clicks the first block and changes its heading.
    TStackWidget *stack = m_frmMain->StackWidget();
    QCOMPARE(stack->SlotPicture(0)->BlockIndex, 0);
    QTest::mouseClick(stack->SlotPicture(0), Qt::LeftButton);
    auto *txtHeading = Control<QLineEdit>(m_frmMain, "txtHeading");
    QVERIFY(txtHeading->isVisible());
    QCOMPARE(txtHeading->text(), u"The Family News"_s);
    txtHeading->selectAll();
    QTest::keyClicks(txtHeading, u"The Miller Family News"_s);
    QCOMPARE(page.Block(0).As<HeadingBlock>()->Text, B("The Miller Family News"));

    // A heading brick dragged into the stack, under the first block, and a heading typed in.
    QLabel *brick = stack->Brick(int(WebBlockKind::Heading));
    const QPoint home = brick->pos();
    const auto moveBrickTo = [brick](QPoint to) { QTest::mouseMove(brick, to - brick->pos() + SC::GrabPoint); };
    QTest::mousePress(brick, Qt::LeftButton, {}, SC::GrabPoint);
    QTest::mouseMove(brick, SC::GrabPoint);
    moveBrickTo(QPoint(170, brick->y()));
    moveBrickTo(QPoint(170, 40));
    QTest::mouseRelease(brick, Qt::LeftButton, {}, SC::GrabPoint);
    QTRY_COMPARE(brick->pos(), home);
    QCOMPARE(page.Count(), 12);
    const int puppy = page.CurrentBlock();
    QCOMPARE(page.Block(puppy).Kind(), WebBlockKind::Heading);
    QTest::keyClicks(txtHeading, u"Our new puppy"_s);

    // Alt+1 adds a paragraph below it; the person writes two lines.
    QTest::keyClick(txtHeading, Qt::Key_1, Qt::AltModifier);
    QCOMPARE(page.Count(), 13);
    QCOMPARE(page.CurrentBlock(), puppy + 1);
    QCOMPARE(page.Block(puppy + 1).Kind(), WebBlockKind::Paragraph);
    auto *txtParagraph = Control<QPlainTextEdit>(m_frmMain, "txtParagraph");
    QVERIFY(txtParagraph->isVisible());
    QTest::keyClicks(txtParagraph, u"Meet Biscuit, a spaniel who loves long walks."_s);
    QTest::keyClick(txtParagraph, Qt::Key_Return);
    QTest::keyClicks(txtParagraph, u"He is nine weeks old."_s);
    QCOMPARE(page.Block(puppy).As<HeadingBlock>()->Text, B("Our new puppy"));
    QCOMPARE(page.Block(puppy + 1).As<ParagraphBlock>()->Text,
             B("Meet Biscuit, a spaniel who loves long walks.\r\nHe is nine weeks old."));
    QVERIFY(page.Modified);

    // On View the person picks "Summer Sky" instead of the template's style.
    ClickStage(350);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::View);
    TViewPanel *view = m_frmMain->ViewPanel();
    QListWidget *lstStyles = view->lstStyles();
    QCOMPARE(lstStyles->currentItem()->text(), u"Cream Paper"_s);
    QVERIFY(view->HtmlText().contains("BACKGROUND=\"backgrnd/paper.jpg\""));
    QListWidgetItem *summerSky = lstStyles->findItems(u"Summer Sky"_s, Qt::MatchExactly).value(0);
    QVERIFY(summerSky);
    QTest::mouseClick(lstStyles->viewport(), Qt::LeftButton, {}, lstStyles->visualItemRect(summerSky).center());
    const B html = view->HtmlText();
    QVERIFY2(html.contains(kSummerSkyBody), html.constData());
    QVERIFY(!html.contains("paper.jpg"));
    for (const B &typed : {B("The Miller Family News"), B("Our new puppy"), B("Meet Biscuit, a spaniel who loves long walks."),
                           B("He is nine weeks old."), B("graphics/cake.jpg"), B("graphics/lake.jpg")})
        QVERIFY2(html.contains(typed), typed.constData());

    // On to Send: the page must be saved first, and the person gives it a name of their own.
    const QString document = DataFolder::SaveFolder() + u"/My First Page.pve"_s;
    m_person->AnswerMessage(Answer::Ok);
    m_person->AnswerAdvice(false); // the advice on saving, read and left as it is
    m_person->AnswerFile(document);
    ClickStage(450);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Send);
    QCOMPARE(m_person->Messages(), QStringList{u"Before continuing, you will need to save the Pavlet Express File."_s});
    QVERIFY(m_person->Log.back().File.Save);
    QVERIFY(QFileInfo::exists(document));
    const QString localPage = DataFolder::HtmlFolder() + u"/My First Page.html"_s;
    QCOMPARE(ReadFile(localPage), view->HtmlText());
    TSendPanel *send = m_frmMain->SendPanel();
    QCOMPARE(send->cmbServers()->count(), 0);
    const QStringList toUpload = {u"My First Page.html"_s, u"backgrnd/sky.jpg"_s, u"graphics/button.gif"_s,
                                  u"graphics/cake.jpg"_s, u"graphics/lake.jpg"_s};
    QStringList listed = Texts(send->lstFiles());
    listed.sort();
    QCOMPARE(listed, toUpload);

    // The person adds the server with the wizard of the Send stage.
    const QString remote = m_dir->filePath(u"remote"_s);
    QDir().mkpath(remote);
    TestFtpServer ftp(remote, QString(), {u"--user"_s, u"sam"_s, u"--password"_s, u"b1scuit"_s});
    QVERIFY(ftp.Port > 0);
    TestWebServer web(remote); // the host publishes what its FTP server holds
    QVERIFY(web.Port > 0);
    {
        int wizards = 0;
        ModalHand hand;
        hand.On<TfrmServerWizard>([&](TfrmServerWizard &wizard) {
            if (wizards++ > 0)
                return;
            AddServerInWizard(wizard, quint16(ftp.Port), quint16(web.Port));
            if (wizard.isVisible())
                wizard.reject(); // the script went wrong: the test must not wait on the wizard
        });
        QTest::mouseClick(Control<QAbstractButton>(send, "spdEditWWW"), Qt::LeftButton);
        QVERIFY(wizards > 0);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(m_person->Messages().back(), u"Do you want to save the changes to your WWW Server List?"_s);
    QCOMPARE(send->cmbServers()->count(), 1);
    QCOMPARE(send->cmbServers()->currentText(), u"Family Server"_s);
    const ServerList stored = LoadServerList();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].Address, "127.0.0.1:" + B::number(ftp.Port));
    QCOMPARE(stored[0].UserName, B("sam"));
    QCOMPARE(stored[0].Directory, B("family"));
    QCOMPARE(stored[0].URL, web.Url("/family/"));

    // The person clicks the flashing page: it flies, the upload window works, fireworks follow.
    const QMap<QString, B> localBefore = FilesUnder(DataFolder::Path());
    const int asked = m_person->Log.size();
    int uploadWindows = 0;
    int joyWindows = 0;
    QStringList statuses;
    {
        ModalHand hand;
        hand.On<TfrmUpload>([&](TfrmUpload &upload) {
            uploadWindows = 1;
            connect(&upload.Session(), &UploadSession::StatusChanged, this,
                    [&statuses](const QString &status) { statuses.append(status); });
        });
        hand.On<TfrmJoy>([&](TfrmJoy &joy) {
            ++joyWindows;
            QTest::mouseClick(Control<QAbstractButton>(&joy, "btnJoy"), Qt::LeftButton);
        });
        QVERIFY(send->Flashing());
        QTest::mouseClick(send->imgUpload(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_frmMain->PageUploaded(), 30000);
    }
    QCOMPARE(m_person->Log.size(), asked); // no error, no question
    QCOMPARE(uploadWindows, 1);
    // The web shows the page that was sent, and the upload window says so.
    QVERIFY2(statuses.contains(u"Your page is live at "_s + QString::fromLatin1(web.Url("/family/MyFirstPage.html"))),
             qPrintable(statuses.join(u'\n')));
    QCOMPARE(joyWindows, 1);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Sent);

    // On the server: the page without the spaces in its name, and every picture it shows,
    // byte for byte as they are here; nothing else. Nothing here changed.
    const QMap<QString, B> arrived = FilesUnder(remote);
    QCOMPARE(arrived.keys(), (QStringList{u"family/MyFirstPage.html"_s, u"family/backgrnd/sky.jpg"_s,
                                          u"family/graphics/button.gif"_s, u"family/graphics/cake.jpg"_s,
                                          u"family/graphics/lake.jpg"_s}));
    const B sent = arrived.value(u"family/MyFirstPage.html"_s);
    QCOMPARE(sent, ReadFile(localPage));
    QVERIFY(sent.contains(kSummerSkyBody));
    QVERIFY(sent.contains("Our new puppy"));
    QVERIFY(sent.contains("He is nine weeks old."));
    for (const QString &picture : toUpload.mid(1)) {
        QVERIFY2(arrived.value(u"family/"_s + picture) == ReadFile(DataFolder::HtmlFolder() + u'/' + picture),
                 qPrintable(picture));
        QVERIFY2(sent.contains(picture.toLocal8Bit()), qPrintable(picture));
    }
    QCOMPARE(arrived.value(u"family/graphics/cake.jpg"_s), ReadFile(shipped + u"/HTMLFiles/graphics/cake.jpg"_s));
    // Nothing here changed, but for the record of what arrived, which names every file sent.
    QMap<QString, B> localAfter = FilesUnder(DataFolder::Path());
    const B record = localAfter.take(u"uploads.record"_s);
    QCOMPARE(localAfter, localBefore);
    for (const QString &file : arrived.keys())
        QVERIFY2(record.contains(file.mid(7).toLocal8Bit()), qPrintable(file));

    // Under the glass: the person's page; a click on it opens the page's web address.
    QCOMPARE(m_frmMain->MagnifierPosition(), 6);
    auto *imgYourPage = Control<QLabel>(send, "imgYourPage");
    QVERIFY(imgYourPage->isVisible());
    QCOMPARE(send->lblMag()->text(), u"Click the logo to view your Web Page"_s);
    StandInBrowser browser;
    QTest::mouseClick(imgYourPage, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!browser.Arguments().isEmpty(), 10000);
    QCOMPARE(browser.RedirectTarget(), web.Url("/family/MyFirstPage.html"));
}

QTEST_MAIN(TestFirstPage)
#include "tst_firstpage.moc"
