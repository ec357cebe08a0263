#include "base/announcer.h"
#include "documents/documentcommands.h"
#include "html/htmlgenerator.h"
#include "html/pagelogo.h"
#include "html/viewpanel.h"
#include "servers/ftpserver.h"
#include "servers/joywindow.h"
#include "servers/webserver.h"
#include "support/modalhand.h"
#include "servers/sendpanel.h"
#include "servers/serverlist.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "base/resources.h"
#include "base/settings.h"
#include "base/soundplayer.h"
#include "support/scriptedprompter.h"
#include "support/standinbrowser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;
using B = QByteArray;

namespace {

const char *const kSiteNames[] = {"imgBrinPage",     "imgTucowsPage",    "imgZDNetPage", "imgSunPage",
                                  "imgTechTalkPage", "imgLookSmartPage", "imgYourPage"};

B ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B("(missing)");
}

/** Two pictures are the same when every pixel is. */
bool SamePicture(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

QImage Shown(const QLabel *label)
{
    return label->pixmap().toImage();
}

} // namespace

// The Send stage's web in a real main window with its own data folder and settings: turning
// it with the arrows, the pictures under the glass and what they open, and the logo box.
class TestSendWeb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noLastServerIsNoServerCalledError();
    void initTestCase();
    void init();
    void cleanup();

    void turnsBeforeUpload_data();
    void turnsBeforeUpload();
    void turnDrawsFramesAndTakesANewDirection();
    void arrowsShowPressAndRelease_data();
    void arrowsShowPressAndRelease();
    void sitePicturesOpenTheirSites_data();
    void sitePicturesOpenTheirSites();
    void yourPageAfterUpload();
    void pageTheWebDoesNotShowIsSaid();

    void logoOffAndOnAgain();
    void logoBoxWithoutBodyEnd();
    void logoBoxFollowsThePage();

private:
    /** The window on Send with "My Page.pve" saved: a page with a photo, two servers in the list. */
    /** `homeUrl`: the home server's web address; without one it has a made-up one, not checked. */
    void OpenOnSend(const QByteArray &homeAddress = "127.0.0.1:1", const QByteArray &homeUrl = {});
    TSendPanel *Panel() const { return m_frmMain->SendPanel(); }
    /** Clicks an arrow ('L' or 'R') and waits until the web is at rest. */
    void Turn(char arrow);
    /** The pictures under the glass that can be seen. */
    QStringList VisibleSites() const;
    /** Clicks a picture under the glass; returns the address the browser was sent to, if any. */
    QByteArray ClickSite(QLabel *picture);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmMain> m_frmMain;
    std::unique_ptr<StandInBrowser> m_browser;
};

void TestSendWeb::initTestCase()
{
    Animation::SetSpeedFactor(0);
}

void TestSendWeb::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Whatever goes to the shared temporary folder stays in one of the test's own.
    QDir().mkpath(m_dir->filePath(u"tmp"_s));
    qputenv("TMPDIR", m_dir->filePath(u"tmp"_s).toLocal8Bit());
    DataFolder::Set(m_dir->filePath(u"data"_s));
    TPavletReg::SetStoreFile(m_dir->filePath(u"settings.ini"_s));
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::SaveInfo, "No");
    WriteSetting(Settings::ShowJoy, "No");
    WriteSetting(Settings::PlaySounds, "Yes");
    QDir().mkpath(DataFolder::TemplateFolder());
    QDir().mkpath(DataFolder::SaveFolder());
    m_person = std::make_unique<ScriptedPrompter>();
    m_browser = std::make_unique<StandInBrowser>();
}

void TestSendWeb::cleanup()
{
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    QCOMPARE(m_person->AlertsShown(), 0); // the program's own edits never question the person
    if (m_frmMain)
        m_frmMain->Page().Modified = false;
    m_frmMain.reset();
    m_browser.reset();
    qunsetenv("TMPDIR");
}

void TestSendWeb::OpenOnSend(const QByteArray &homeAddress, const QByteArray &homeUrl)
{
    ServerInfo home;
    home.Description = "Home server";
    home.Address = homeAddress;
    home.UserName = "pavlet";
    home.Password = "secret";
    home.Directory = "public_html";
    home.URL = "http://home.example.org/~ann";
    home.NoAddressCheck = true; // a made-up address: there is no page to fetch
    if (!homeUrl.isEmpty()) {
        home.URL = homeUrl;
        home.NoAddressCheck = false;
    }
    ServerInfo other;
    other.Description = "Other server";
    other.Address = "127.0.0.1:1";
    other.URL = "http://other.example.net/pages/";
    QVERIFY(SaveServerList({home, other}));

    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
    QFile rose(DataFolder::GraphicsFolder() + u"/rose.gif"_s);
    QVERIFY(rose.open(QIODevice::WriteOnly));
    rose.write(LoadLogoButtonGif());
    rose.close();
    WebPage &page = m_frmMain->Page();
    page.Title = "Garden";
    ImageBlock image;
    image.FileName = "graphics/rose.gif";
    page.AppendBlock({image, {}});
    page.Modified = true;
    m_person->AnswerMessage(Answer::Ok); // save before continuing
    m_person->AnswerFile(DataFolder::SaveFolder() + u"/My Page.pve"_s);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QCOMPARE(Panel()->cmbServers()->currentText(), u"Home server"_s);
}

void TestSendWeb::Turn(char arrow)
{
    QTest::mouseClick(arrow == 'L' ? Panel()->imgUploadLeft() : Panel()->imgUploadRight(), Qt::LeftButton);
    QVERIFY(Panel()->WebTurning());
    QTRY_VERIFY(!Panel()->WebTurning());
}

QStringList TestSendWeb::VisibleSites() const
{
    QStringList visible;
    for (const char *name : kSiteNames) {
        if (Panel()->findChild<QLabel *>(QLatin1String(name))->isVisible())
            visible.append(QLatin1String(name));
    }
    return visible;
}

QByteArray TestSendWeb::ClickSite(QLabel *picture)
{
    const qsizetype before = m_browser->Arguments().size();
    QTest::mouseClick(picture, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return m_browser->Arguments().size() > before; }, 5000))
        return {};
    return m_browser->RedirectTarget();
}

void TestSendWeb::turnsBeforeUpload_data()
{
    QTest::addColumn<B>("arrows");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");

    QTest::newRow("left from the start: LookSmart") << B("L") << 5 << u"Click the logo to visit  LookSmart"_s;
    QTest::newRow("right from the start: the maker") << B("R") << 0 << u"Click the logo to visit  Brindle Software"_s;
    QTest::newRow("right from LookSmart: the maker, not your page") << B("LR") << 0
                                                                    << u"Click the logo to visit  Brindle Software"_s;
    QTest::newRow("left twice: TechTalk") << B("LL") << 4 << u"Click the logo to visit  TechTalk"_s;
    QTest::newRow("right round the six sites") << B("RRRRRRR") << 0 << u"Click the logo to visit  Brindle Software"_s;
    QTest::newRow("right four times: Sun") << B("RRRR") << 3 << u"Click the logo to visit  Sun Microsystems"_s;
}

void TestSendWeb::turnsBeforeUpload()
{
    QFETCH(B, arrows);
    QFETCH(int, position);
    QFETCH(QString, caption);

    OpenOnSend();
    // Nothing under the glass until the web is turned.
    QCOMPARE(m_frmMain->MagnifierPosition(), -1);
    QCOMPARE(VisibleSites(), QStringList());
    QVERIFY(Panel()->lblMag()->text().isEmpty());

    QSignalSpy sounds(&SoundPlayer::Instance(), &SoundPlayer::Started);
    for (const char arrow : arrows)
        Turn(arrow);
    QCOMPARE(m_frmMain->MagnifierPosition(), position);
    QCOMPARE(VisibleSites(), QStringList{QLatin1String(kSiteNames[position])});
    QCOMPARE(Panel()->lblMag()->text(), caption);
    QVERIFY(SamePicture(Shown(Panel()->imgWebBack()), LoadBitmapResource(u"Web_Back"_s)));
    QCOMPARE(sounds.size(), arrows.size());
    QCOMPARE(sounds.front().front().toString(), u"wavWebTurn"_s);

    // Coming back to the stage empties the glass again.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QCOMPARE(m_frmMain->MagnifierPosition(), -1);
    QCOMPARE(VisibleSites(), QStringList());
}

void TestSendWeb::turnDrawsFramesAndTakesANewDirection()
{
    OpenOnSend();
    Turn('R');
    Turn('R'); // Tucows under the glass
    QCOMPARE(VisibleSites(), QStringList{u"imgTucowsPage"_s});

    // Each tick's picture, taken as the tick ends; on the second tick the left arrow is clicked.
    QList<QImage> frames;
    QList<QStringList> sitesSeen;
    auto *timWebAn = Panel()->findChild<QTimer *>(u"timWebAn"_s);
    QVERIFY(timWebAn);
    const QMetaObject::Connection watch = connect(timWebAn, &QTimer::timeout, this, [&] {
        frames.append(Shown(Panel()->imgWebBack()));
        sitesSeen.append(VisibleSites());
        if (frames.size() == 2)
            QTest::mouseClick(Panel()->imgUploadLeft(), Qt::LeftButton);
    });
    QTest::mouseClick(Panel()->imgUploadRight(), Qt::LeftButton);
    QTRY_VERIFY(!Panel()->WebTurning());
    disconnect(watch);

    // One turn of five ticks, not a second one: right frames, then the left's for the rest.
    QCOMPARE(frames.size(), 5);
    const char *const expected[] = {"Web_Rotate1", "Web_Rotate2", "Web_Rotate2", "Web_Rotate1"};
    for (int tick = 0; tick < 4; ++tick) {
        QCOMPARE(frames.at(tick).size(), QSize(416, 212));
        const QImage turned = frames.at(tick).copy(72, 0, 344, 212);
        QVERIFY2(SamePicture(turned, LoadBitmapResource(QLatin1String(expected[tick]))), expected[tick]);
        // The glass's edge of the web is not redrawn.
        QVERIFY(SamePicture(frames.at(tick).copy(0, 0, 72, 212),
                            LoadBitmapResource(u"Web_Back"_s).copy(0, 0, 72, 212)));
        QCOMPARE(sitesSeen.at(tick), QStringList()); // the site goes while the web turns
    }
    QVERIFY(SamePicture(frames.at(4), LoadBitmapResource(u"Web_Back"_s)));
    QCOMPARE(m_frmMain->MagnifierPosition(), 0); // back to the maker: the left arrow won
    QCOMPARE(VisibleSites(), QStringList{u"imgBrinPage"_s});
}

void TestSendWeb::arrowsShowPressAndRelease_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::addColumn<int>("position");
    QTest::newRow("left") << u"imgUploadLeft"_s << u"Web_LeftUp"_s << u"Web_LeftDn"_s << 5;
    QTest::newRow("right") << u"imgUploadRight"_s << u"Web_RightUp"_s << u"Web_RightDn"_s << 0;
}

void TestSendWeb::arrowsShowPressAndRelease()
{
    QFETCH(QString, arrow);
    QFETCH(QString, up);
    QFETCH(QString, down);
    QFETCH(int, position);

    OpenOnSend();
    auto *label = Panel()->findChild<QLabel *>(arrow);
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->toolTip(), u"Rotate Web"_s);
    QVERIFY(SamePicture(Shown(label), LoadBitmapResource(up)));

    // Held down, let go outside: pressed and back, but no turn.
    QTest::mousePress(label, Qt::LeftButton);
    QVERIFY(SamePicture(Shown(label), LoadBitmapResource(down)));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
    QVERIFY(SamePicture(Shown(label), LoadBitmapResource(up)));
    QVERIFY(!Panel()->WebTurning());
    QCOMPARE(m_frmMain->MagnifierPosition(), -1);

    // The right button does nothing to it.
    QTest::mousePress(label, Qt::RightButton);
    QVERIFY(SamePicture(Shown(label), LoadBitmapResource(up)));
    QTest::mouseRelease(label, Qt::RightButton);

    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
    QVERIFY(SamePicture(Shown(label), LoadBitmapResource(up)));
    QTRY_VERIFY(!Panel()->WebTurning());
    QCOMPARE(m_frmMain->MagnifierPosition(), position);
}

void TestSendWeb::sitePicturesOpenTheirSites_data()
{
    QTest::addColumn<int>("rights");
    QTest::addColumn<B>("address");
    QTest::newRow("the maker") << 1 << B(MakerHomePage);
    QTest::newRow("Tucows") << 2 << B("https://www.example.com/tucows/");
    QTest::newRow("ZDNet") << 3 << B("https://www.example.com/zdnet/");
    QTest::newRow("Sun") << 4 << B("https://www.example.com/sun/");
    QTest::newRow("TechTalk") << 5 << B("https://www.example.com/techtalk/");
    QTest::newRow("LookSmart") << 6 << B("https://www.example.com/looksmart/");
}

void TestSendWeb::sitePicturesOpenTheirSites()
{
    QFETCH(int, rights);
    QFETCH(B, address);

    OpenOnSend();
    for (int i = 0; i < rights; ++i)
        Turn('R');
    const QStringList visible = VisibleSites();
    QCOMPARE(visible.size(), 1);
    auto *picture = Panel()->findChild<QLabel *>(visible.front());
    QCOMPARE(picture->cursor().shape(), Qt::BitmapCursor); // the program's pointing hand
    QCOMPARE(ClickSite(picture), address);

    // The person's own page is not there before an upload, and its picture opens nothing.
    QSignalSpy opened(Panel(), &TSendPanel::OpenAddressRequested);
    QTest::mouseClick(Panel()->findChild<QLabel *>(u"imgYourPage"_s), Qt::LeftButton);
    QCOMPARE(opened.size(), 0);
}

void TestSendWeb::pageTheWebDoesNotShowIsSaid()
{
    const QString remote = m_dir->filePath(u"remote"_s);
    QDir().mkpath(remote);
    TestFtpServer ftp(remote);
    TestWebServer web(remote);
    QVERIFY(ftp.Port > 0 && web.Port > 0);
    WriteSetting(Settings::ShowJoy, "Yes");
    // The web address names the server's top folder; the page goes into public_html.
    OpenOnSend(ftp.Address(), web.Url("/"));
    const QString line = u"Your page was uploaded, but %1 shows a different page. The folder on the server may not be "
                         u"the one your web host publishes: check the server's folder in Edit WWW Server List (the "
                         u"server answered with status 404)"_s.arg(QString::fromLatin1(web.Url("/MyPage.html")));
    m_person->AnswerMessage(Answer::Ok);
    int joyWindows = 0;
    {
        ModalHand hand;
        hand.On<TfrmJoy>([&](TfrmJoy &joy) {
            ++joyWindows;
            joy.close();
        });
        QTest::mouseClick(Panel()->imgUpload(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_frmMain->PageUploaded(), 30000);
    }
    QVERIFY(QFile::exists(remote + u"/public_html/MyPage.html"_s));
    QCOMPARE(m_person->Messages().constLast(), line);
    QCOMPARE(joyWindows, 0); // no fireworks for a page the web does not show
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Sent); // the files are there all the same
    // A screen reader hears the same, once the upload window has gone.
    QCOMPARE(TAnnouncer::Of(m_frmMain.get())->Words(), line);
}

void TestSendWeb::yourPageAfterUpload()
{
    const QString remote = m_dir->filePath(u"remote"_s);
    QDir().mkpath(remote);
    TestFtpServer ftp(remote);
    QVERIFY(ftp.Port > 0);
    OpenOnSend(ftp.Address());

    QTest::mouseClick(Panel()->imgUpload(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_frmMain->PageUploaded(), 30000);
    QVERIFY(QFile::exists(remote + u"/public_html/MyPage.html"_s));
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Sent);

    // The page is under the glass at once, and opens where the chosen server shows it.
    QCOMPARE(m_frmMain->MagnifierPosition(), 6);
    QCOMPARE(VisibleSites(), QStringList{u"imgYourPage"_s});
    QCOMPARE(Panel()->lblMag()->text(), u"Click the logo to view your Web Page"_s);
    auto *yourPage = Panel()->findChild<QLabel *>(u"imgYourPage"_s);
    QCOMPARE(ClickSite(yourPage), B("http://home.example.org/~ann/MyPage.html"));
    // Another server chosen afterwards: its address, though the page went to the first.
    Panel()->cmbServers()->setCurrentIndex(1);
    QCOMPARE(ClickSite(yourPage), B("http://other.example.net/pages/MyPage.html"));

    // The web now has seven places.
    Turn('R');
    QCOMPARE(m_frmMain->MagnifierPosition(), 0);
    Turn('L');
    QCOMPARE(m_frmMain->MagnifierPosition(), 6);
    Turn('L');
    QCOMPARE(m_frmMain->MagnifierPosition(), 5);
    Turn('R');
    QCOMPARE(m_frmMain->MagnifierPosition(), 6);
    QCOMPARE(VisibleSites(), QStringList{u"imgYourPage"_s});

    // Back on Send the glass is empty, and the first turn left brings the page.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QCOMPARE(VisibleSites(), QStringList());
    Turn('L');
    QCOMPARE(m_frmMain->MagnifierPosition(), 6);
}

void TestSendWeb::logoOffAndOnAgain()
{
    OpenOnSend();
    TViewPanel *view = m_frmMain->ViewPanel();
    const QString pageFile = DataFolder::HtmlFolder() + u"/My Page.html"_s;
    const B before = view->HtmlText();
    QVERIFY(before.endsWith(LogoFooter()));
    QCOMPARE(ReadFile(pageFile), before);
    QCheckBox *chkLogo = Panel()->chkLogo();
    QVERIFY(chkLogo->isChecked());
    const QStringList filesBefore = {u"graphics/rose.gif"_s, u"graphics/button.gif"_s, u"My Page.html"_s};
    QStringList listed;
    for (int row = 0; row < Panel()->lstFiles()->count(); ++row)
        listed.append(Panel()->lstFiles()->item(row)->text());
    QCOMPARE(listed, filesBefore);

    // Off: the logo goes from the HTML and the page file, and its picture from the list.
    chkLogo->click();
    const B without = view->HtmlText();
    // What the page is without the logo: as the generator writes it with the logo off.
    QCOMPARE(without, before.chopped(LogoFooter().size()) + "</BODY>\r\n</HTML>\r\n");
    QCOMPARE(ReadFile(pageFile), without);
    QVERIFY(!m_frmMain->Page().ShowLogo);
    listed.clear();
    for (int row = 0; row < Panel()->lstFiles()->count(); ++row)
        listed.append(Panel()->lstFiles()->item(row)->text());
    QCOMPARE(listed, (QStringList{u"graphics/rose.gif"_s, u"My Page.html"_s}));

    // On again: the former footer, byte for byte.
    chkLogo->click();
    QCOMPARE(view->HtmlText(), before);
    QCOMPARE(ReadFile(pageFile), before);
    QVERIFY(m_frmMain->Page().ShowLogo);
    QCOMPARE(Panel()->lstFiles()->count(), 3);
}

void TestSendWeb::logoBoxWithoutBodyEnd()
{
    OpenOnSend();
    Panel()->chkLogo()->click(); // off
    const B html = "<HTML><P>Hi</P>\r\n</body></HTML>\r\n"; // the end marker counts its case
    m_frmMain->ViewPanel()->SetHtmlText(html);
    Panel()->chkLogo()->click(); // on again
    QVERIFY(Panel()->chkLogo()->isChecked());
    QCOMPARE(m_frmMain->ViewPanel()->HtmlText(), html);
    QCOMPARE(ReadFile(DataFolder::HtmlFolder() + u"/My Page.html"_s), html);
}

void TestSendWeb::logoBoxFollowsThePage()
{
    OpenOnSend();
    Panel()->chkLogo()->click();

    // The HTML as it was left comes back to Send with the box as it was left.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QVERIFY(!Panel()->chkLogo()->isChecked());
    QVERIFY(!m_frmMain->ViewPanel()->HtmlText().contains("button.gif"));

    // A page made anew from its blocks keeps the box as the person left it.
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Build));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QVERIFY(!m_frmMain->ViewPanel()->HtmlText().contains("button.gif"));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QVERIFY(!Panel()->chkLogo()->isChecked());
    QVERIFY(!m_frmMain->Page().ShowLogo);
    QVERIFY(!m_frmMain->ViewPanel()->HtmlText().contains("button.gif"));

    // A template ticks it again.
    m_frmMain->Documents().DoTemplate(DataFolder::SaveFolder() + u"/My Page.pve"_s, false);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    QVERIFY(Panel()->chkLogo()->isChecked());
    QVERIFY(m_frmMain->Page().ShowLogo);
}

void TestSendWeb::noLastServerIsNoServerCalledError()
{
    // No server was chosen yet: the text a missing setting reads as must not pick the
    // server that happens to have that name.
    ServerInfo first;
    first.Description = "Alpha";
    first.Address = "alpha.example";
    ServerInfo named = first;
    named.Description = "ERROR";
    QVERIFY(SaveServerList({first, named}));
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
    m_person->AnswerMessage(Answer::Ok);
    m_person->AnswerFile(DataFolder::SaveFolder() + u"/Mine.pve"_s);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QCOMPARE(Panel()->cmbServers()->currentText(), u"Alpha"_s);
    // Chosen once, it is the one chosen the next time.
    WriteSetting(Settings::LastServer, "ERROR");
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::View));
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QCOMPARE(Panel()->cmbServers()->currentText(), u"ERROR"_s);
}

QTEST_MAIN(TestSendWeb)
#include "tst_sendweb.moc"
