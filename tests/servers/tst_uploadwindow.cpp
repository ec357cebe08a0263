/*
 * Drives the Send stage's upload end to end, from a click on the Send panel's upload image to the
 * fireworks window, against a local FTP test server, then checks the remote files, settings,
 * sounds and screen-reader words. For each test, init makes a fresh temporary data folder,
 * settings store, remote folder and ScriptedPrompter, and cleanup fails the test if any prompt
 * went unanswered. OpenOnSend must run before ClickUpload: it saves the server list, shows the
 * main window, writes a photo, adds it to a page and queues the answers that let the page be saved
 * on the way to Send. WindowWatcher acts for the person at the upload and fireworks windows and
 * counts them. Two tests drive TfrmUpload and TfrmJoy directly, without the main window.
 */
#include "base/announcer.h"
#include "documents/documentcommands.h"
#include "servers/ftpserver.h"
#include "servers/joywindow.h"
#include "servers/sendpanel.h"
#include "servers/serverlist.h"
#include "servers/uploaddialog.h"
#include "servers/uploadsession.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "base/settings.h"
#include "base/soundplayer.h"
#include "base/stringtable.h"
#include "support/modalhand.h"
#include "support/scriptedprompter.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;
using B = QByteArray;

namespace {

/** A real JPEG, so that the page's thumbnail and preview can read it. */
B Photo()
{
    // A 40 by 30 image in one colour, encoded as JPEG into memory, so the uploaded copy can be
    // compared byte for byte.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Built once, so every test writes and compares exactly the same bytes.
const B kPhoto = Photo();

B ReadFile(const QString &path)
{
    QFile file(path);
    // An unreadable or absent file gives "(missing)" rather than empty bytes, so a comparison
    // shows that the file never arrived.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B("(missing)");
}

/** The person at the upload window and the fireworks, counting them as they come up. */
class WindowWatcher
{
public:
    // Both handlers are registered on m_hand here, so they act only on windows that come up while
    // this watcher lives.
    WindowWatcher()
    {
        m_hand.On<TfrmUpload>([this](TfrmUpload &upload) {
            // The handler can run more than once for the same window, as cancelDuringTransfer's
            // repeated checks rely on, so a window is counted only the first time its address is
            // seen.
            if (!m_uploadSeen.contains(&upload))
                m_uploadSeen.append(&upload), ++UploadWindows;
            // OnUpload is optional and runs on every call, not only the first.
            if (OnUpload)
                OnUpload(upload);
        });
        // Each fireworks window is counted, gets its checkbox set from TickJoy and then has btnJoy
        // clicked; the ticked state decides the ShowJoy setting that uploadsAndCelebrates checks
        // afterwards.
        m_hand.On<TfrmJoy>([this](TfrmJoy &joy) {
            ++JoyWindows;
            joy.chkJoy()->setChecked(TickJoy);
            joy.findChild<QPushButton *>(u"btnJoy"_s)->click();
        });
    }

    std::function<void(TfrmUpload &)> OnUpload;
    bool TickJoy = false;
    int UploadWindows = 0;
    int JoyWindows = 0;

private:
    // QPointer entries turn null when their window is destroyed, so a later window at a reused
    // address is not mistaken for one already counted.
    QList<QPointer<TfrmUpload>> m_uploadSeen;
    ModalHand m_hand; // last: it stops before the counters go
};

} // namespace

// The Send stage's upload from the click on the page to the fireworks, against a real FTP
// server (pyftpdlib) on 127.0.0.1, in a main window with a data folder and settings of its own.
class TestUploadWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void uploadsAndCelebrates_data();
    void uploadsAndCelebrates();
    void refusedBeforeStarting_data();
    void refusedBeforeStarting();
    void loginRefused();
    void cancelDuringTransfer();
    void uploadWindowShowsEachStep();
    void fireworksWhistleWithEveryRocket();

private:
    /** The window with `server` in its list (when it has a name), on Send with a saved page that shows a photo. */
    void OpenOnSend(const ServerInfo &server);
    ServerInfo Server(const TestFtpServer &ftp) const;
    void ClickUpload();

    std::unique_ptr<QTemporaryDir> m_dir;
    // The FTP server's root folder; the site lands under its public_html folder.
    QString m_remote;
    std::unique_ptr<ScriptedPrompter> m_person;
    // Declared after m_person, so it is destroyed first; it holds a raw pointer to the prompter.
    std::unique_ptr<TfrmMain> m_frmMain;
};

void TestUploadWindow::initTestCase()
{
    Animation::SetSpeedFactor(0);
}

void TestUploadWindow::init()
{
    // Replacing the pointer deletes the previous test's directory, so no test sees another's
    // server list, pages or settings.
    m_dir = std::make_unique<QTemporaryDir>();
    DataFolder::Set(m_dir->filePath(u"data"_s));
    TPavletReg::SetStoreFile(m_dir->filePath(u"settings.ini"_s));
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::SaveInfo, "No");
    QDir().mkpath(DataFolder::TemplateFolder());
    QDir().mkpath(DataFolder::SaveFolder());
    // Tests read the uploaded files back from here.
    m_remote = m_dir->filePath(u"remote"_s);
    QDir().mkpath(m_remote);
    m_person = std::make_unique<ScriptedPrompter>();
}

void TestUploadWindow::cleanup()
{
    // The unanswered prompts are joined into the failure message.
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    if (m_frmMain)
        m_frmMain->Page().Modified = false;
    m_frmMain.reset();
}

ServerInfo TestUploadWindow::Server(const TestFtpServer &ftp) const
{
    // loginRefused changes only the Password of this server to get a refused login.
    ServerInfo server;
    server.Description = "Home server";
    server.Address = ftp.Address();
    server.UserName = "pavlet";
    server.Password = "secret";
    server.Directory = "public_html";
    return server;
}

void TestUploadWindow::OpenOnSend(const ServerInfo &server)
{
    // An empty Description saves no server, which the "no server in the box" row relies on.
    if (!server.Description.isEmpty())
        QVERIFY(SaveServerList({server}));
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));

    // The photo must exist before the page refers to it by the relative path graphics/photo.jpg.
    QDir().mkpath(DataFolder::GraphicsFolder());
    QFile photo(DataFolder::GraphicsFolder() + u"/photo.jpg"_s);
    QVERIFY(photo.open(QIODevice::WriteOnly));
    photo.write(kPhoto);
    photo.close();
    WebPage &page = m_frmMain->Page();
    page.Title = "Holidays";
    ImageBlock image;
    image.FileName = "graphics/photo.jpg";
    page.AppendBlock({image, {}});
    page.Modified = true;

    // Send asks for the page to be saved first.
    m_person->AnswerMessage(Answer::Ok);
    // The answers are queued before ShowRedPill because the save message and file prompt arrive
    // inside that call.
    m_person->AnswerFile(DataFolder::SaveFolder() + u"/Holidays.pve"_s);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));
    QVERIFY(m_frmMain->SendPanel()->imgUpload()->isVisible());
}

void TestUploadWindow::ClickUpload()
{
    // A real mouse click, unlike the unsaved-page row, which emits UploadClicked directly.
    QTest::mouseClick(m_frmMain->SendPanel()->imgUpload(), Qt::LeftButton);
}

void TestUploadWindow::uploadsAndCelebrates_data()
{
    QTest::addColumn<B>("showJoy");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("joyShown");
    QTest::addColumn<B>("showJoyAfter");

    QTest::newRow("first time, left as it is") << B() << false << true << B("ERROR"); // the store's word for a missing value
    QTest::newRow("ticked: never again") << B() << true << true << B("No");
    QTest::newRow("switched off") << B("No") << false << false << B("No");
    // A lowercase "no" still shows the window and, being left unticked, stays as written.
    QTest::newRow("only the exact No switches off") << B("no") << false << true << B("no");
}

void TestUploadWindow::uploadsAndCelebrates()
{
    QFETCH(B, showJoy);
    QFETCH(bool, tick);
    QFETCH(bool, joyShown);
    QFETCH(B, showJoyAfter);

    TestFtpServer ftp(m_remote);
    QVERIFY(ftp.Port > 0);
    // A null array leaves the setting unwritten, giving the first-time case.
    if (!showJoy.isNull())
        WriteSetting(Settings::ShowJoy, showJoy);
    OpenOnSend(Server(ftp));
    QCOMPARE(m_frmMain->SendPanel()->cmbServers()->currentText(), u"Home server"_s);

    // Both spies start before the click, so the first sound and step are caught.
    QSignalSpy sounds(&SoundPlayer::Instance(), &SoundPlayer::Started);
    QSignalSpy steps(m_frmMain->SendPanel(), &TSendPanel::UploadStepped);
    // Compared after the upload to show that a successful upload asks nothing.
    const int asked = m_person->Messages().size();
    WindowWatcher person;
    person.TickJoy = tick;
    QVERIFY(!m_frmMain->PageUploaded());
    ClickUpload();
    QTRY_COMPARE_WITH_TIMEOUT(m_frmMain->CurrentStage(), WorkStage::Sent, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_frmMain->PageUploaded(), 30000);

    // The plane flew all ten steps, with the whoosh at its start, before the window opened.
    QCOMPARE(steps.size(), 10);
    // Ten signals numbered 0 to 9, one per step.
    QCOMPARE(steps.front().front().toInt(), 0);
    QCOMPARE(steps.back().front().toInt(), 9);
    QVERIFY(!sounds.isEmpty());
    QCOMPARE(sounds.front().front().toString(), u"wavUpload"_s);
    QCOMPARE(person.UploadWindows, 1);

    // On the server: the page under its own name and the photo in binary, byte for byte.
    const QString site = m_remote + u"/public_html/"_s;
    const B page = ReadFile(site + u"Holidays.html"_s);
    QCOMPARE(page, ReadFile(DataFolder::HtmlFolder() + u"/Holidays.html"_s));
    QVERIFY(page.contains("graphics/photo.jpg"));
    QCOMPARE(ReadFile(site + u"graphics/photo.jpg"_s), kPhoto);
    QCOMPARE(m_person->Messages().size(), asked);

    // Only whether a fireworks window came up is compared, not how many times.
    QCOMPARE(person.JoyWindows > 0, joyShown);
    QCOMPARE(ReadSetting(Settings::ShowJoy), showJoyAfter);
    QCOMPARE(m_frmMain->MagnifierPosition(), 6);
    // A server without a web address: a screen reader hears that the page is sent.
    QCOMPARE(TAnnouncer::Of(m_frmMain.get())->Words(), u"Sent! Your page is on the web"_s);
    QVERIFY(!m_frmMain->SendPanel()->imgUpload()->isVisible());
    QVERIFY(!m_frmMain->SendPanel()->Flashing());
}

void TestUploadWindow::refusedBeforeStarting_data()
{
    QTest::addColumn<bool>("withServer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("message");

    // The message id is stored as an int to pass through the data table; LoadStr turns it into
    // text.
    QTest::newRow("no server in the box") << false << true << int(Str::ChooseAServer);
    QTest::newRow("page never saved") << true << false << int(Str::SaveBeforeUpload);
}

void TestUploadWindow::refusedBeforeStarting()
{
    QFETCH(bool, withServer);
    QFETCH(bool, saved);
    QFETCH(int, message);

    ServerInfo server;
    if (withServer) {
        server.Description = "Somewhere";
        server.Address = "127.0.0.1:1";
    }
    WindowWatcher person;
    int asked = 0;
    if (saved) {
        OpenOnSend(server);
        asked = m_person->Messages().size();
        // The Ok for the refusal message the click will bring.
        m_person->AnswerMessage(Answer::Ok);
        ClickUpload();
    } else {
        // A page without a file cannot reach Send; the click still finds it out.
        QVERIFY(SaveServerList({server}));
        m_frmMain = std::make_unique<TfrmMain>(m_person.get());
        m_frmMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
        // Send was never reached, so the server box is filled by hand to leave exactly one server
        // in it.
        m_frmMain->SendPanel()->FillServerBox(m_frmMain->Servers(), {});
        QCOMPARE(m_frmMain->SendPanel()->cmbServers()->count(), 1);
        QVERIFY(m_frmMain->Documents().CurrentFile().isEmpty());
        m_person->AnswerMessage(Answer::Ok);
        Q_EMIT m_frmMain->SendPanel()->UploadClicked();
    }
    // Only messages after the click count, and there must be exactly one: the text of `message`.
    QCOMPARE(m_person->Messages().mid(asked), QStringList{QString::fromLocal8Bit(LoadStr(message))});
    QVERIFY(!m_frmMain->SendPanel()->UploadAnimating());
    QCOMPARE(person.UploadWindows, 0);
}

void TestUploadWindow::loginRefused()
{
    TestFtpServer ftp(m_remote);
    QVERIFY(ftp.Port > 0);
    ServerInfo server = Server(ftp);
    server.Password = "wrong";
    OpenOnSend(server);
    const int asked = m_person->Messages().size();
    WindowWatcher person;
    m_person->AnswerMessage(Answer::Ok);
    ClickUpload();
    // The message comes first and the upload image returns later, so each gets its own wait.
    QTRY_VERIFY_WITH_TIMEOUT(m_person->Messages().size() > asked, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_frmMain->SendPanel()->imgUpload()->isVisible(), 30000);
    QCOMPARE(m_person->Messages().mid(asked),
             QStringList{u"Couldn't log in.  Please check that the Login and Password are correct."_s});
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Send);
    QVERIFY(!m_frmMain->PageUploaded());
    QCOMPARE(person.JoyWindows, 0);
    // Once the window has gone a screen reader hears why, not the window's last step.
    QCOMPARE(TAnnouncer::Of(m_frmMain.get())->Words(),
             u"Couldn't log in.  Please check that the Login and Password are correct."_s);
}

void TestUploadWindow::cancelDuringTransfer()
{
    // The handler below cancels only once the server's output contains STALLED, that is, while the
    // page transfer hangs.
    TestFtpServer ftp(m_remote, u"stall:Holidays.html"_s);
    QVERIFY(ftp.Port > 0);
    OpenOnSend(Server(ftp));
    const int asked = m_person->Messages().size();
    WindowWatcher person;
    QString status;
    person.OnUpload = [&](TfrmUpload &upload) {
        // The Cancelled check makes the click happen once even though the handler keeps being
        // called.
        if (!upload.Cancelled() && ftp.Output().contains("STALLED")) {
            upload.findChild<QPushButton *>(u"butCancel"_s)->click();
            status = upload.StatusText();
        }
    };
    ClickUpload();
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_frmMain->SendPanel()->imgUpload()->isVisible(), 30000);
    // StatusText carries a leading space; the announced words on the next line do not.
    QCOMPARE(status, u" Connection to Web Server cancelled."_s);
    QCOMPARE(TAnnouncer::Of(m_frmMain.get())->Words(), u"Connection to Web Server cancelled."_s);
    QCOMPARE(m_person->Messages().size(), asked);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Send);
    QVERIFY(!m_frmMain->PageUploaded());
    QCOMPARE(person.JoyWindows, 0);
}

void TestUploadWindow::uploadWindowShowsEachStep()
{
    TestFtpServer ftp(m_remote);
    QVERIFY(ftp.Port > 0);
    const QString html = m_dir->filePath(u"html"_s);
    QDir().mkpath(html + u"/graphics"_s);
    QFile page(html + u"/Trip.html"_s);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<HTML><BODY><IMG SRC=\"graphics/photo.jpg\"></BODY></HTML>\r\n");
    page.close();
    QFile photo(html + u"/graphics/photo.jpg"_s);
    QVERIFY(photo.open(QIODevice::WriteOnly));
    photo.write(kPhoto);
    photo.close();

    ServerInfo server = Server(ftp);
    // Changing the password after construction shows the window kept its own copy: the upload
    // still logs in.
    TfrmUpload frmUpload(server, {}, *m_person);
    server.Password = "changed after the window took its copy";
    // One extra file: its local path, its path on the server and its kind, so the progress bar
    // counts two files.
    frmUpload.SetPage(html, m_dir->filePath(u"Trip.pve"_s), {{html + u"/graphics/photo.jpg"_s, "graphics/photo.jpg", "gif/jpg"}});
    QSignalSpy statuses(&frmUpload.Session(), &UploadSession::StatusChanged);
    // exec returns once the window has closed itself.
    frmUpload.exec(); // starts by itself and closes when done

    QVERIFY(frmUpload.UploadSucceeded());
    QVERIFY(!frmUpload.isVisible());
    QCOMPARE(frmUpload.StatusText(), u" Upload Completed."_s);
    // Each status was said to a screen reader as it came.
    QCOMPARE(TAnnouncer::Of(&frmUpload)->Words(), u"Upload Completed."_s);
    QVERIFY(!statuses.isEmpty());
    // The first status names the server's address.
    QCOMPARE(statuses.front().front().toString(), u"Connecting to "_s + QString::fromLocal8Bit(server.Address));
    auto *pbProgress = frmUpload.findChild<QProgressBar *>(u"pbProgress"_s);
    QCOMPARE(pbProgress->maximum(), 2); // the page and its photo
    QCOMPARE(pbProgress->value(), 2);
    QCOMPARE(ReadFile(m_remote + u"/public_html/graphics/photo.jpg"_s), kPhoto);
    QCOMPARE(frmUpload.windowTitle(), u"Uploading Files to Web Server"_s);
}

void TestUploadWindow::fireworksWhistleWithEveryRocket()
{
    // Sounds are switched on so the player emits Started for each whistle.
    WriteSetting(Settings::PlaySounds, "Yes");
    QSignalSpy sounds(&SoundPlayer::Instance(), &SoundPlayer::Started);
    TfrmJoy frmJoy;
    QList<int> frames;
    connect(frmJoy.findChild<QTimer *>(u"timAnimation"_s), &QTimer::timeout, &frmJoy,
            [&] {
                frames.append(frmJoy.Frame());
                // Stopping after 2 * FrameCount + 1 ticks leaves the animation on the first frame
                // of its third round.
                if (frames.size() == 2 * TfrmJoy::FrameCount + 1)
                    frmJoy.findChild<QTimer *>(u"timAnimation"_s)->stop(); // into the third round
            });
    frmJoy.show();
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 2 * TfrmJoy::FrameCount + 1, 10000);
    frmJoy.hide();
    for (int i = 0; i < frames.size(); ++i)
        QCOMPARE(frames.at(i), i % TfrmJoy::FrameCount + 1);
    QCOMPARE(frmJoy.findChild<QLabel *>(u"imgJoy"_s)->pixmap().size(), QSize(128, 160));
    // One whistle for each first picture: the loop brings it back every eleven frames.
    QStringList played;
    for (const QList<QVariant> &signal : sounds)
        played.append(signal.front().toString());
    // Frame 1 appears at ticks 0, FrameCount and 2 * FrameCount, hence three wavWorks.
    QCOMPARE(played, QStringList(3, u"wavWorks"_s));
}

// Creates the application and runs every private slot, with init and cleanup around each test.
QTEST_MAIN(TestUploadWindow)
#include "tst_uploadwindow.moc"
