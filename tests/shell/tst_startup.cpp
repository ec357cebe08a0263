/*
 * Drives the program's start-up, from the splash window to the main window, against a temporary
 * data folder and a settings store that each test gets afresh in init(). Start() builds the usual
 * SplashStart: an editor check answering a fixed value, the fixture's scripted prompter, and a
 * video folder that holds no video, so the still picture is shown unless a test adds a folder.
 * cleanup() then fails any test that left a scripted answer unused, met a prompt it had no answer
 * for, or showed any message. The last test starts the real executable as its own process and
 * reads its start-up steps from the log on standard error.
 */
#include "documents/documentfile.h"
#include "page/stackwidget.h"
#include "page/webpage.h"
#include "base/animation.h"
#include "shell/application.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "base/resources.h"
#include "base/settings.h"
#include "shell/splash.h"
#include "shell/toolbar.h"
#include "support/scriptedprompter.h"
#include "testpaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Counts the show events a window receives, to prove it was never on screen.
class ShowCounter : public QObject
{
public:
    // Counts only after the filter is installed, so a show during construction is caught by an
    // isVisible() check instead.
    int Shows = 0;

protected:
    // Returns false so that every event still reaches the window; the filter only watches.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++Shows;
        return false;
    }
};

// The four ways exceptionsAreDropped makes a handler throw, one per data row.
enum class Throw { Posted, Key, Timer, NotAnException };

// A window whose handlers throw, as a faulty handler of the program would.
class Thrower : public QWidget
{
public:
    // Two private event types above QEvent::User. Faulty makes event() throw, while Sound is
    // accepted and counted, so it can prove the event loop still runs after a throw.
    static constexpr QEvent::Type Faulty = QEvent::Type(QEvent::User + 1);
    static constexpr QEvent::Type Sound = QEvent::Type(QEvent::User + 2);
    int SoundEvents = 0;
    int KeysSeen = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == Faulty)
            throw std::runtime_error("faulty handler");
        if (event->type() == Sound) {
            ++SoundEvents;
            return true;
        }
        return QWidget::event(event);
    }
    void keyPressEvent(QKeyEvent *) override
    {
        // Only the first key press throws; each later one is counted and returns normally.
        if (++KeysSeen == 1)
            throw std::logic_error("faulty key handler");
    }
};

// Has a title, a heading and a paragraph, so a document loaded from it has two blocks, the first
// being the heading whose text commandLineDocument edits.
WebPage SamplePage()
{
    WebPage page;
    page.ClearPage();
    page.Title = "Named";
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Club news", BlockAlign::Center, 0}, {}});
    page.AppendBlock({ParagraphBlock{"We meet on Sunday.", BlockAlign::None, 0}, {}});
    return page;
}

// A short Motion-JPEG AVI of plain frames, written by hand: the splash video of a test.
QByteArray MotionJpegAvi(int frames, int framesPerSecond, QSize size)
{
    // Little-endian, low byte first: 0x10 is written as 10 00 00 00.
    auto u32 = [](QByteArray &out, quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [](QByteArray &out, quint16 v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    };
    // A RIFF chunk is a four-byte id, the body's size without padding, then the body, plus one
    // zero byte when the size is odd so the next chunk starts on an even offset.
    auto chunk = [&](const char *id, const QByteArray &body) {
        QByteArray out(id, 4);
        u32(out, quint32(body.size()));
        out += body;
        if (body.size() % 2)
            out.append('\0');
        return out;
    };
    // The list's four-byte type goes in front of its body, so the size written counts the type as
    // well.
    auto list = [&](const char *type, const QByteArray &body) { return chunk("LIST", QByteArray(type, 4) + body); };

    QList<QByteArray> jpegs;
    // Each frame is filled with its own hue, i * 360 / frames. With 8 frames that gives 0, 45 and
    // so on up to 315, so consecutive frames differ. Each frame is JPEG-encoded into a byte array
    // through a QBuffer.
    for (int i = 0; i < frames; ++i) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(QColor::fromHsv(i * 360 / frames, 200, 230));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        frame.save(&buffer, "JPEG");
        jpegs.append(jpeg);
    }

    QByteArray avih;
    // Microseconds per frame: at 20 frames per second this is 1000000 / 20 = 50000.
    u32(avih, quint32(1000000 / framesPerSecond));
    u32(avih, 0);
    u32(avih, 0);
    u32(avih, 0x10); // has an index
    u32(avih, quint32(frames));
    u32(avih, 0);
    u32(avih, 1);
    u32(avih, 0);
    u32(avih, quint32(size.width()));
    u32(avih, quint32(size.height()));
    for (int i = 0; i < 4; ++i)
        u32(avih, 0);

    QByteArray strh("vidsMJPG", 8);
    u32(strh, 0);    // flags
    u16(strh, 0);    // priority
    u16(strh, 0);    // language
    u32(strh, 0);    // initial frames
    u32(strh, 1);    // scale
    u32(strh, quint32(framesPerSecond)); // rate
    u32(strh, 0);    // start
    u32(strh, quint32(frames));
    u32(strh, 0);    // buffer size
    u32(strh, quint32(-1)); // quality
    u32(strh, 0);    // sample size
    u16(strh, 0);
    u16(strh, 0);
    u16(strh, quint16(size.width()));
    u16(strh, quint16(size.height()));

    // A 40-byte bitmap header of 24 bits per pixel. Its image size for 200 by 200 is 200 * 200 * 3
    // = 120000.
    QByteArray strf;
    u32(strf, 40);
    u32(strf, quint32(size.width()));
    u32(strf, quint32(size.height()));
    u16(strf, 1);
    u16(strf, 24);
    strf.append("MJPG", 4);
    u32(strf, quint32(size.width() * size.height() * 3));
    for (int i = 0; i < 4; ++i)
        u32(strf, 0);

    // movi starts with its own four-byte type, and index offsets are measured from that type. The
    // first frame is therefore at offset 4, and the next at 4 + 8 + the first JPEG's size, plus
    // one if that size is odd.
    QByteArray movi("movi", 4);
    QByteArray index;
    for (const QByteArray &jpeg : jpegs) {
        index.append("00dc", 4);
        u32(index, 0x10); // a key frame
        u32(index, quint32(movi.size()));
        u32(index, quint32(jpeg.size()));
        movi += chunk("00dc", jpeg);
    }
    // The layout is RIFF "AVI ": the hdrl list holding avih and the strl list (strh, strf), then
    // the movi list, then idx1. movi goes through chunk("LIST", ...) because it already carries
    // its type, which keeps the offsets taken above correct.
    const QByteArray body = QByteArray("AVI ", 4) + list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)))
                            + chunk("LIST", movi) + chunk("idx1", index);
    return chunk("RIFF", body);
}

QImage Grab(QWidget &widget)
{
    // Both sides of every image comparison are converted to RGB32, so the pixels compare equal
    // regardless of the format each came in.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The start-up: the splash with its picture or video, the editor check, the main window
// made from the splash's timer, the document named on the command line, the exception
// handler, and the blinking hint of Build. In-process on Qt's offscreen platform, and the
// real program as a process of its own.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stillPictureThenMainWindow();
    void editorRunningShowsNoSplash();
    void commandLineDocument_data();
    void commandLineDocument();
    void videoThenTheWait();
    void unplayableVideoGivesThePicture();
    void exceptionsAreDropped_data();
    void exceptionsAreDropped();
    void buildHintBlinksUntilTheFirstBlock();
    void theProgramStarts_data();
    void theProgramStarts();

private:
    SplashStart Start(bool editorRunning = false);
    QString Path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    QString m_document;
};

void TestStartup::init()
{
    // Every test starts at speed factor 0; the tests that time a wait set their own factor.
    Animation::SetSpeedFactor(0);
    m_dir = std::make_unique<QTemporaryDir>();
    DataFolder::Set(Path(u"data"_s));
    // A store that does not exist yet: the start-up makes its product key.
    TPavletReg::SetStoreFile(Path(u"settings.ini"_s));
    // The novideo folder exists but stays empty, so a splash built from Start() finds no video
    // there.
    QVERIFY(QDir().mkpath(DataFolder::SaveFolder()));
    QVERIFY(QDir().mkpath(Path(u"novideo"_s)));
    m_document = DataFolder::SaveFolder() + u"/Named.pve"_s;
    QVERIFY(WriteDocumentFile(m_document, SamplePage(), "[None]", {}));
    m_person = std::make_unique<ScriptedPrompter>();
}

void TestStartup::cleanup()
{
    // Unanswered lists the prompts that had no scripted answer, joined one per line into the
    // failure text.
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    // No test in this file expects a message, so any message shown is a failure.
    QCOMPARE(m_person->Messages(), QStringList());
}

SplashStart TestStartup::Start(bool editorRunning)
{
    SplashStart start;
    // The lambda captures the flag by value, so each call gives the same answer. The prompter is
    // only borrowed from m_person, which the fixture owns.
    start.EditorRunning = [editorRunning] { return editorRunning; };
    start.Person = m_person.get();
    start.VideoFolders = {Path(u"novideo"_s)};
    return start;
}

void TestStartup::stillPictureThenMainWindow()
{
    Animation::SetSpeedFactor(1); // the real one-second wait
    // The store is new, so the key must not exist until the splash's constructor runs.
    QVERIFY(!TPavletReg::ProductKeyExists());
    QStringList steps;
    TfrmSplash *watched = nullptr;
    // Tags a step when the splash is still visible at the moment the step is recorded. The
    // expected list at the end therefore shows whether the splash was gone before the main window
    // appeared.
    auto record = [&](const QString &step) {
        steps << step + (watched && watched->isVisible() ? u" (splash on screen)"_s : u""_s);
    };

    TfrmSplash frmSplash(Start());
    watched = &frmSplash;
    connect(&frmSplash, &TfrmSplash::MainWindowShown, this, [&](TfrmMain *frmMain) {
        record(u"main window"_s + (frmMain->isVisible() ? u" shown"_s : u" hidden"_s));
    });

    // Right after its creation: the splash with the still picture, waiting one second.
    QVERIFY(TPavletReg::ProductKeyExists());
    QVERIFY(frmSplash.isVisible());
    QCOMPARE(frmSplash.size(), TfrmSplash::ClientSize);
    QCOMPARE(frmSplash.Shows(), TfrmSplash::Showing::Picture);
    auto *imgSplash = frmSplash.findChild<QLabel *>(u"imgSplash"_s);
    QVERIFY(imgSplash->isVisible());
    QCOMPARE(imgSplash->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             LoadBitmapResource(u"Splash"_s).convertToFormat(QImage::Format_RGB32));
    QVERIFY(!frmSplash.findChild<QWidget *>(u"memAVI"_s)->isVisible());
    for (const auto &[name, text] : {std::pair{"Label1", "Pavlet Express"}, std::pair{"lblVersion", "Version 1.06"},
                                     std::pair{"Label2", "Pavlet Professional 4 Aware"}})
        QCOMPARE(frmSplash.findChild<QLabel *>(QLatin1String(name))->text(), QLatin1String(text));
    // Every line fits its place in the fonts this machine has.
    for (const char *name : {"Label1", "lblCopyright", "lblVersion", "Label2"}) {
        const auto *label = frmSplash.findChild<QLabel *>(QLatin1String(name));
        // The name of the label is the failure text, so a failure names the line that overflows.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }
    QVERIFY(frmSplash.SplashWaiting());
    auto *timWait = frmSplash.findChild<QTimer *>(u"timWait"_s);
    QVERIFY(timWait->isActive());
    QCOMPARE(timWait->interval(), 1000);
    QVERIFY(!frmSplash.MainWindow());

    // The window paints its background picture under the controls.
    QVERIFY(QTest::qWaitForWindowExposed(&frmSplash));
    const QImage back = LoadBitmapResource(u"SPLASH_BACK"_s).convertToFormat(QImage::Format_RGB32);
    const QImage shown = Grab(frmSplash);
    QDir().mkpath(QStringLiteral(PAVLET_ARTEFACTS_DIR));
    shown.save(QStringLiteral(PAVLET_ARTEFACTS_DIR "/splash.png"));
    // At each of these three points the grab must equal the background resource, which shows the
    // background is painted and left uncovered there.
    for (const QPoint at : {QPoint(300, 60), QPoint(400, 250), QPoint(240, 20)})
        QCOMPARE(shown.pixel(at), back.pixel(at));

    QSignalSpy mainShown(&frmSplash, &TfrmSplash::MainWindowShown);
    // The one-second timer should fire well within the five seconds allowed.
    QVERIFY(mainShown.wait(5000));
    QCOMPARE(steps, QStringList{u"main window shown"_s}); // the splash already hidden by then
    QVERIFY(!frmSplash.SplashWaiting());
    QVERIFY(!frmSplash.isVisible());
    TfrmMain *frmMain = frmSplash.MainWindow();
    QCOMPARE(frmMain->CurrentStage(), WorkStage::Choose);
}

void TestStartup::editorRunningShowsNoSplash()
{
    // Counts calls to the editor check, to prove it is made exactly once, at construction, and not
    // again when the main window is made.
    int asked = 0;
    SplashStart start = Start();
    start.EditorRunning = [&asked] {
        ++asked;
        return true;
    };
    ShowCounter splashShows;
    TfrmSplash frmSplash(std::move(start));
    frmSplash.installEventFilter(&splashShows);
    QCOMPARE(asked, 1);
    QVERIFY(frmSplash.EditorPresent());
    QVERIFY(TPavletReg::ProductKeyExists());
    QVERIFY(!frmSplash.isVisible());
    QCOMPARE(frmSplash.Shows(), TfrmSplash::Showing::Nothing);
    QVERIFY(frmSplash.SplashWaiting());
    QVERIFY(!frmSplash.MainWindow());

    QSignalSpy mainShown(&frmSplash, &TfrmSplash::MainWindowShown);
    QVERIFY(mainShown.wait(5000));
    QCOMPARE(splashShows.Shows, 0);
    QCOMPARE(asked, 1);
    TfrmMain *frmMain = frmSplash.MainWindow();
    QVERIFY(frmMain->isVisible());

    // The main window knows the editor is there: its toolbar is the editor mode's.
    TToolbar editorBar(LoadBitmapResource, true);
    TToolbar normalBar(LoadBitmapResource, false);
    for (TToolbar *bar : {&editorBar, &normalBar})
        bar->ShowHighlight(WorkStage::Choose);
    const QImage shown = Grab(*frmMain->Toolbar());
    QCOMPARE(shown, Grab(editorBar));
    QVERIFY(shown != Grab(normalBar));
}

void TestStartup::commandLineDocument_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<WorkStage>("stage");

    // The first row's argument column is unused, since the test passes m_document instead. The
    // other two rows tell a null string from an empty one, and both must give the Choose stage
    // with an empty page.
    QTest::newRow("a document") << true << QString() << WorkStage::Build;
    QTest::newRow("an empty argument") << false << u""_s << WorkStage::Choose;
    QTest::newRow("no argument") << false << QString() << WorkStage::Choose;
}

void TestStartup::commandLineDocument()
{
    QFETCH(bool, named);
    QFETCH(QString, argument);
    QFETCH(WorkStage, stage);

    SplashStart start = Start();
    start.CommandLineDocument = named ? m_document : argument;
    TfrmSplash frmSplash(std::move(start));
    QSignalSpy mainShown(&frmSplash, &TfrmSplash::MainWindowShown);
    QVERIFY(mainShown.wait(5000));
    TfrmMain *frmMain = frmSplash.MainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));
    QCOMPARE(frmMain->CurrentStage(), stage);
    WebPage &page = frmMain->Page();
    // A freshly opened document is neither still loading nor counted as modified.
    QVERIFY(!page.Loading);
    QVERIFY(!page.Modified);
    if (!named) {
        QCOMPARE(page.Count(), 0);
        QCOMPARE(frmMain->windowTitle(), u"Pavlet Express"_s);
        return;
    }

    QCOMPARE(page.Count(), 2);
    QCOMPARE(page.CurrentBlock(), 0);
    QCOMPARE(frmMain->windowTitle(), u"Pavlet Express - Named.pve"_s);
    // Later edits of the current block's fields reach the page.
    auto *txtHeading = frmMain->findChild<QWidget *>(u"txtHeading"_s);
    QVERIFY(txtHeading->isVisible());
    // One typed character goes into the heading field of block 0, turning "Club news" into "Club
    // news!" and marking the page modified.
    QTest::keyClicks(txtHeading, u"!"_s);
    QVERIFY(page.Modified);
    QCOMPARE(page.Block(0).As<HeadingBlock>()->Text, QByteArray("Club news!"));
    page.Modified = false;
}

void TestStartup::videoThenTheWait()
{
    const QString folder = Path(u"video"_s);
    QVERIFY(QDir().mkpath(folder));
    QFile video(folder + u"/splash.avi"_s);
    QVERIFY(video.open(QIODevice::WriteOnly));
    // 8 frames at 20 frames per second make 0.4 s of video, 200 by 200 pixels.
    video.write(MotionJpegAvi(8, 20, {200, 200})); // 0.4 s of changing colours
    video.close();

    SplashStart start = Start();
    // The empty folder comes first, so the splash has to look past it to find the file in the
    // second folder.
    start.VideoFolders = {Path(u"novideo"_s), folder};
    TfrmSplash frmSplash(std::move(start));
    QCOMPARE(frmSplash.Shows(), TfrmSplash::Showing::Video);
    QVERIFY(frmSplash.isVisible());
    QVERIFY(!frmSplash.SplashWaiting()); // the wait starts when the video has played
    auto *medAVI = frmSplash.findChild<QMediaPlayer *>(u"medAVI"_s);
    QVERIFY(medAVI);
    QVERIFY(frmSplash.findChild<QWidget *>(u"vidAVI"_s)->isVisible());
    QVERIFY(!frmSplash.findChild<QLabel *>(u"imgSplash"_s)->isVisible());

    QMediaPlayer::MediaStatus statusAtMainWindow = QMediaPlayer::NoMedia;
    // Records the player's state at the moment the signal fires, which is later compared with
    // EndOfMedia.
    connect(&frmSplash, &TfrmSplash::MainWindowShown, this, [&] { statusAtMainWindow = medAVI->mediaStatus(); });
    QSignalSpy mainShown(&frmSplash, &TfrmSplash::MainWindowShown);
    // The longer timeout leaves room for the video to play before the one-second wait starts.
    QVERIFY(mainShown.wait(15000));
    QCOMPARE(statusAtMainWindow, QMediaPlayer::EndOfMedia); // played to its end, not cut short
    QCOMPARE(frmSplash.Shows(), TfrmSplash::Showing::Video);
    QVERIFY(!frmSplash.isVisible());
}

void TestStartup::unplayableVideoGivesThePicture()
{
    const QString folder = Path(u"video"_s);
    QVERIFY(QDir().mkpath(folder));
    QFile video(folder + u"/splash.avi"_s);
    QVERIFY(video.open(QIODevice::WriteOnly));
    // The bytes begin like a RIFF file but hold no playable video. The explicit length of 40 keeps
    // the embedded zero bytes that a length taken from the C string would cut off.
    video.write(QByteArray("RIFF\x10\x00\x00\x00" "AVI junk that is no video at all", 40));
    video.close();

    SplashStart start = Start();
    start.VideoFolders = {Path(u"novideo"_s), folder};
    TfrmSplash frmSplash(std::move(start));
    QSignalSpy mainShown(&frmSplash, &TfrmSplash::MainWindowShown);
    // Polls for up to ten seconds until the splash switches from video to the still picture after
    // the failed load.
    QTRY_COMPARE_WITH_TIMEOUT(frmSplash.Shows(), TfrmSplash::Showing::Picture, 10000);
    // isVisibleTo is checked against the splash because the splash itself may already be hidden by
    // then.
    QVERIFY(frmSplash.findChild<QLabel *>(u"imgSplash"_s)->isVisibleTo(&frmSplash));
    QVERIFY(!frmSplash.findChild<QWidget *>(u"memAVI"_s)->isVisibleTo(&frmSplash));
    // The signal may already have fired during the polling above, so a count of one is enough
    // without waiting again.
    QVERIFY(mainShown.count() == 1 || mainShown.wait(5000));
    QVERIFY(frmSplash.MainWindow()->isVisible());
    QVERIFY(!frmSplash.isVisible());
    // No message: cleanup() checks that nobody was asked anything.
}

void TestStartup::exceptionsAreDropped_data()
{
    QTest::addColumn<Throw>("how");
    QTest::newRow("posted event") << Throw::Posted;
    QTest::newRow("key press") << Throw::Key;
    QTest::newRow("timer callback") << Throw::Timer;
    QTest::newRow("not a std::exception") << Throw::NotAnException;
}

void TestStartup::exceptionsAreDropped()
{
    QFETCH(Throw, how);
    Thrower window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The key case throws synchronously inside keyClick, so it checks its counts at once. The
    // other cases throw later, from the event loop.
    switch (how) {
    case Throw::Posted:
        QCoreApplication::postEvent(&window, new QEvent(Thrower::Faulty));
        break;
    case Throw::Key:
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(window.KeysSeen, 1);
        QTest::keyClick(&window, Qt::Key_B); // the next key is handled as ever
        QCOMPARE(window.KeysSeen, 2);
        break;
    case Throw::Timer:
        QTimer::singleShot(0, &window, [] { throw std::runtime_error("faulty timer"); });
        break;
    case Throw::NotAnException:
        QTimer::singleShot(0, &window, [] { throw 42; });
        break;
    }
    // The program goes on with the next event.
    QCoreApplication::postEvent(&window, new QEvent(Thrower::Sound));
    QTRY_COMPARE(window.SoundEvents, 1);
    QVERIFY(window.isVisible());
}

void TestStartup::buildHintBlinksUntilTheFirstBlock()
{
    // A hundredth of the real speed: 10 ms shown, 5 ms hidden.
    Animation::SetSpeedFactor(0.01);
    // The main window is made directly here, without a splash, so the store and setting are
    // prepared by hand.
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::SaveInfo, "No");
    TfrmMain frmMain(m_person.get());
    auto *timInit = frmMain.StackWidget()->findChild<QTimer *>(u"timInit"_s);
    auto *hint = frmMain.findChild<QLabel *>(u"lblBuildRight"_s);
    QVERIFY(timInit->isActive());
    // At speed factor 0.01, Interval(1000) is 10 ms.
    QCOMPARE(timInit->interval(), Animation::Interval(1000));

    // Each tick turns the hint over; the next interval follows what it now shows. It blinks
    // from the window's creation, also while another stage is on screen.
    QList<std::pair<bool, int>> ticks;
    // The window's own timeout handler was connected first, so it runs before this one, and each
    // entry records the hint and interval as the tick left them. Tick 0 hides the hint with a
    // 500-based interval, tick 1 shows it with a 1000-based one.
    connect(timInit, &QTimer::timeout, this, [&] { ticks.append({hint->isHidden(), timInit->interval()}); });
    frmMain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frmMain));
    QCOMPARE(frmMain.CurrentStage(), WorkStage::Choose);
    // At least four ticks, that is two full blinks, before the pattern is checked.
    QTRY_VERIFY(ticks.size() >= 4);
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const bool hidden = i % 2 == 0;
        QCOMPARE(ticks[i].first, hidden);
        QCOMPARE(ticks[i].second, Animation::Interval(hidden ? 500 : 1000));
    }

    // The first block in the stack stops it for good, with the hint shown.
    QVERIFY(frmMain.ShowRedPill(WorkStage::Build));
    frmMain.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frmMain));
    auto *txtParagraph = frmMain.findChild<QWidget *>(u"txtParagraph"_s);
    // Alt+1 in the paragraph field adds the first block, as the count of 1 shows, and that stops
    // the timer.
    QTest::keyClick(txtParagraph, Qt::Key_1, Qt::AltModifier);
    QCOMPARE(frmMain.Page().Count(), 1);
    QVERIFY(!timInit->isActive());
    QVERIFY(!hint->isHidden());
    QVERIFY(hint->isVisible());
    // Cleared again after the edit, as at the end of commandLineDocument.
    frmMain.Page().Modified = false;
}

void TestStartup::theProgramStarts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown");

    // Each expected string must end the program's single line of standard output.
    QTest::newRow("no argument") << QStringList() << u"stage=0 blocks=0 current=-1"_s;
    QTest::newRow("an empty argument") << QStringList{QString()} << u"stage=0 blocks=0 current=-1"_s;
    QTest::newRow("a document") << QStringList{u"DOCUMENT"_s} << u"stage=1 blocks=2 current=0"_s;
}

void TestStartup::theProgramStarts()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    // The data rows are built before init() makes the temporary folder, so they carry a
    // placeholder that is swapped here for the real path.
    arguments.replaceInStrings(u"DOCUMENT"_s, m_document);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // The main window is closed once it is up: the program must then end by itself,
    // the hidden splash keeping nothing alive.
    env.insert(u"PAVLET_STARTUP_PROBE"_s, u"close"_s);
    // Turns on the start-up category's debug output, which the program writes to standard error.
    env.insert(u"QT_LOGGING_RULES"_s, u"pavlet.startup.debug=true"_s);
    program.setProcessEnvironment(env);
    // The data folder and settings store point the program at this test's own folder, so it shares
    // the store that is checked for a product key afterwards.
    program.start(QStringLiteral(PAVLET_EXECUTABLE),
                  QStringList{u"--data-dir"_s, Path(u"data"_s), u"--settings"_s, Path(u"settings.ini"_s)} + arguments);
    // A program that does not end within 30 s is killed, so it cannot outlive the test.
    if (!program.waitForFinished(30000)) {
        program.kill();
        QFAIL("the program did not end when its main window was closed");
    }
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // The splash with its picture, then the main window, then the splash goes.
    QStringList steps;
    // Keeps only the lines about the splash or the main window, and from each the part after the
    // first ": ", dropping the logging prefix.
    for (const QString &line : err.split(u'\n'))
        if (line.contains(u"splash"_s) || line.contains(u"main window"_s))
            steps << line.section(u": "_s, 1).trimmed();
    QCOMPARE(steps, (QStringList{u"splash shown: picture"_s, u"main window shown"_s, u"splash hidden"_s}));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed();
    QVERIFY2(out.startsWith(u"shown "_s) && out.endsWith(shown), qPrintable(out));
    QVERIFY(TPavletReg::ProductKeyExists());
}

int main(int argc, char *argv[])
{
    // Debian's Qt Multimedia carries two back ends; the FFmpeg one decodes with the libav
    // libraries it already depends on, while the GStreamer one needs plugin packages of its
    // own to open an AVI file.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // The program's own application class, not a plain QApplication, so exceptionsAreDropped runs
    // under the program's event handling.
    TPavletApplication app(argc, argv);
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
