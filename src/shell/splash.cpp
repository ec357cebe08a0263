#include "splash.h"

#include "base/animation.h"
#include "base/datafolder.h"
#include "mainwindow.h"
#include "base/paths.h"
#include "base/pavletreg.h"
#include "base/resources.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLoggingCategory>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>
#include <utility>

// The steps of the start-up, for whoever wants to follow them (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcStartup, "pavlet.startup", QtWarningMsg)

namespace {

const QColor kSilver(192, 192, 192);
// How long a video may take to open, and how long past its own length it may run.
constexpr int kVideoLoadMs = 5000;
constexpr int kVideoSlackMs = 2000;

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// The lettering of the splash in pixel sizes, in the named family or, where a machine lacks
// it, the metric-compatible one fontconfig offers in its place.
QFont PixelFont(const QStringList &families, int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

TfrmSplash::TfrmSplash(SplashStart start, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_start(std::move(start))
    , m_timWait(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    m_timWait->setObjectName(QStringLiteral("timWait"));
    m_timWait->setInterval(WaitMs);
    connect(m_timWait, &QTimer::timeout, this, &TfrmSplash::timWaitTimer);
    CreateControls();

    // While the professional editor runs, nothing is shown: the settings store is made
    // ready and the wait follows at once.
    m_editorPresent = m_start.EditorRunning && m_start.EditorRunning();
    // The program-wide exception handler needs no installing: it is the application
    // object's (TPavletApplication), there from the first event on.

    // The product key of the settings store exists from the first start on. The store
    // is let go when the main window closes.
    m_reg = std::make_unique<TPavletReg>();
    m_reg->OpenProductKey(QString(), true);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] { m_reg.reset(); });

    if (m_editorPresent) {
        qCDebug(lcStartup, "editor running: no splash");
        Wait();
        return;
    }

    m_programFolder = QCoreApplication::applicationDirPath();

    const QString video = FindVideo();
    if (!video.isEmpty() && CanPlayVideo()) {
        PlayVideo(video);
        return;
    }
    ShowPicture();
    ShowSplash();
    Wait();
}

TfrmSplash::~TfrmSplash() = default;

QStringList TfrmSplash::DefaultVideoFolders()
{
    QStringList folders{QCoreApplication::applicationDirPath()};
    const QString shipped = DataFolder::ShippedFolder();
    if (!shipped.isEmpty())
        folders.append(shipped);
    return folders;
}

void TfrmSplash::CreateControls()
{
    setFixedSize(ClientSize);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, kSilver);
    silver.setColor(QPalette::Base, kSilver);
    setPalette(silver);
    setAutoFillBackground(true);
    setWindowIcon(QIcon(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("Splash")))));

    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::Panel);
    bevel->setFrameShadow(QFrame::Raised);
    bevel->setLineWidth(2);
    bevel->setGeometry(rect());
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *memAVI = new QPlainTextEdit(this);
    memAVI->setObjectName(QStringLiteral("memAVI"));
    memAVI->setGeometry(31, 31, 200, 200);
    memAVI->setEnabled(false);
    memAVI->setFrameShape(QFrame::NoFrame);
    memAVI->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memAVI->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memAVI = memAVI;

    m_imgSplash = new QLabel(this);
    m_imgSplash->setObjectName(QStringLiteral("imgSplash"));
    m_imgSplash->setGeometry(31, 31, 200, 200);
    m_imgSplash->hide();

    const QStringList arial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList sansSerif{QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")};
    //: The program's name on the splash screen (short: one line of 233 pixels)
    MakeLabel(this, "Label1", tr("Pavlet Express"), {231, 128, 233, 25}, PixelFont(sansSerif, 16, true));
    //: On the splash screen (short: one line of 232 pixels)
    MakeLabel(this, "lblCopyright", tr("© 2026 the Pavlet Express team"), {230, 158, 232, 16}, PixelFont(arial, 13));
    //: On the splash screen; %1 is the version number (short: one line of 232 pixels)
    MakeLabel(this, "lblVersion", tr("Version %1").arg(QStringLiteral("1.06")), {230, 180, 232, 16},
              PixelFont(arial, 13));
    //: On the splash screen: the program works together with the professional editor (short: one line of 232 pixels)
    MakeLabel(this, "Label2", tr("Pavlet Professional 4 Aware"), {230, 200, 232, 16}, PixelFont(arial, 13));

    m_videoLimit = new QTimer(this);
    m_videoLimit->setSingleShot(true);
    connect(m_videoLimit, &QTimer::timeout, this, [this] {
        if (!m_videoLoaded) {
            VideoFailed(); // it never opened
            return;
        }
        qCDebug(lcStartup, "video cut short");
        m_medAVI->pause(); // its last picture stays for the wait
        Wait();
    });
}

void TfrmSplash::CentreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString TfrmSplash::FindVideo() const
{
    const QStringList folders = m_start.VideoFolders.isEmpty() ? DefaultVideoFolders() : m_start.VideoFolders;
    for (const QString &folder : folders) {
        const QFileInfo video(JoinPath(folder, QStringLiteral("splash.avi")));
        if (video.isFile())
            return video.absoluteFilePath();
    }
    return {};
}

bool TfrmSplash::CanPlayVideo()
{
    // Asked before any player is made: a multimedia back end that can decode nothing on
    // this machine (GStreamer without its plugin packages) may fall over when a player is
    // made, instead of reporting the video unplayable.
    return !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
}

void TfrmSplash::PlayVideo(const QString &path)
{
    m_showing = Showing::Video;
    m_medAVI = new QMediaPlayer(this);
    m_medAVI->setObjectName(QStringLiteral("medAVI"));
    m_vidAVI = new QVideoWidget(this);
    m_vidAVI->setObjectName(QStringLiteral("vidAVI"));
    m_vidAVI->setGeometry(m_memAVI->geometry());
    m_medAVI->setVideoOutput(m_vidAVI);
    connect(m_medAVI, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        qCDebug(lcStartup) << "video:" << status;
        switch (status) {
        case QMediaPlayer::LoadedMedia:
            if (m_videoLoaded)
                break;
            // A file with neither pictures nor a length is no video to wait for. (Some back
            // ends learn one of the two only later: either is enough to go on.)
            if (!m_medAVI->hasVideo() && m_medAVI->duration() <= 0) {
                VideoFailed();
                break;
            }
            m_videoLoaded = true;
            m_videoLimit->start(m_medAVI->duration() > 0
                                    ? int(std::min<qint64>(m_medAVI->duration() + kVideoSlackMs, LongestVideoMs))
                                    : LongestVideoMs);
            break;
        case QMediaPlayer::EndOfMedia:
            Wait();
            break;
        case QMediaPlayer::InvalidMedia:
            VideoFailed();
            break;
        default:
            break;
        }
    });
    connect(m_medAVI, &QMediaPlayer::errorOccurred, this, [this] { VideoFailed(); });
    m_videoLimit->start(kVideoLoadMs);
    m_medAVI->setSource(QUrl::fromLocalFile(path));
    ShowSplash();
    if (m_showing == Showing::Video) // not refused while it was opened
        m_medAVI->play();
}

void TfrmSplash::VideoFailed()
{
    // A video that cannot be played leaves the still picture in its place, without a word.
    if (m_showing != Showing::Video || m_splashWaiting || m_frmMain)
        return;
    qCDebug(lcStartup) << "video failed:" << m_medAVI->errorString();
    m_videoLimit->stop();
    m_medAVI->stop();
    m_vidAVI->hide();
    ShowPicture();
    if (isVisible())
        Q_EMIT SplashShown(m_showing);
    Wait();
}

void TfrmSplash::ShowPicture()
{
    m_showing = Showing::Picture;
    m_memAVI->hide();
    const QPixmap picture = QPixmap::fromImage(LoadBitmapResource(QStringLiteral("Splash")));
    m_imgSplash->setPixmap(picture);
    m_imgSplash->resize(picture.size());
    m_imgSplash->show();
}

void TfrmSplash::ShowSplash()
{
    CentreOnScreen();
    show();
    qCDebug(lcStartup, "splash shown: %s", m_showing == Showing::Video ? "video" : "picture");
    Q_EMIT SplashShown(m_showing);
}

void TfrmSplash::Wait()
{
    if (m_splashWaiting || m_frmMain)
        return;
    m_videoLimit->stop();
    m_splashWaiting = true;
    m_timWait->start(Animation::Interval(WaitMs));
}

void TfrmSplash::timWaitTimer()
{
    m_timWait->stop();
    m_splashWaiting = false;
    m_frmMain = std::make_unique<TfrmMain>(m_start.Person, m_editorPresent);
    m_frmMain->SetCommandLineDocument(m_start.CommandLineDocument);
    m_frmMain->show();
    qCDebug(lcStartup, "main window shown");
    hide();
    qCDebug(lcStartup, "splash hidden");
    // The keyboard comes to the main window with the splash gone, also where no window
    // manager hands the focus on.
    m_frmMain->activateWindow();
    Q_EMIT MainWindowShown(m_frmMain.get());
}

void TfrmSplash::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter canvas(this);
    DrawBitmapResource(canvas, QStringLiteral("SPLASH_BACK"), 0, 0);
}
