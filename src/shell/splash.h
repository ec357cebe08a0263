#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QMediaPlayer;
class QTimer;
class QVideoWidget;
class Prompter;
class TfrmMain;
class TPavletReg;

/** What the start-up needs to know from outside: the editor's presence, the command line. */
struct SplashStart
{
    /** Whether the professional editor is running; asked once, before anything is shown. */
    std::function<bool()> EditorRunning;
    /** The first argument of the command line: a document to open on Build, or empty. */
    QString CommandLineDocument;
    /** Who the main window asks; Qt's dialogs when null. */
    Prompter *Person = nullptr;
    /** Where "splash.avi" is looked for, in order; DefaultVideoFolders() when empty. */
    QStringList VideoFolders;
};

/**
 * The splash window, and with it the program's start-up: it shows the splash video (or the
 * still picture when there is none), waits one second more, then creates and shows the
 * main window and hides itself for good. While the professional editor runs it shows
 * nothing and only waits.
 *
 * The start-up runs on the event loop: the constructor shows the splash and starts the
 * video or the wait; the main window comes from the timer `timWait`.
 */
class TfrmSplash : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize{464, 283};
    /** How long the splash stays after the video, or alone with the still picture. */
    static constexpr int WaitMs = 1000;
    /** A video that has not ended by then is cut short, so a stalled player cannot hold up the start. */
    static constexpr int LongestVideoMs = 20000;

    enum class Showing { Nothing, Video, Picture };

    explicit TfrmSplash(SplashStart start, QWidget *parent = nullptr);
    ~TfrmSplash() override;

    /** Beside the program, then the folder of what ships with it. */
    static QStringList DefaultVideoFolders();

    /** True from the start of the one-second wait until `timWait` ends it. */
    bool SplashWaiting() const { return m_splashWaiting; }
    bool EditorPresent() const { return m_editorPresent; }
    Showing Shows() const { return m_showing; }
    /** The folder of the program file, without a trailing separator. */
    QString ProgramFolder() const { return m_programFolder; }
    /** The main window, once `timWait` has made it. */
    TfrmMain *MainWindow() const { return m_frmMain.get(); }

Q_SIGNALS:
    /** The splash is on screen, showing the video or the still picture. */
    void SplashShown(TfrmSplash::Showing showing);
    /** The main window has been made and shown, and the splash hidden. */
    void MainWindowShown(TfrmMain *frmMain);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateControls();
    void CentreOnScreen();
    QString FindVideo() const;
    static bool CanPlayVideo();
    void PlayVideo(const QString &path);
    void VideoFailed();
    void ShowPicture();
    void ShowSplash();
    void Wait();
    void timWaitTimer();

    SplashStart m_start;
    bool m_editorPresent = false;
    bool m_splashWaiting = false;
    bool m_videoLoaded = false;
    Showing m_showing = Showing::Nothing;
    QString m_programFolder;
    std::unique_ptr<TPavletReg> m_reg;
    std::unique_ptr<TfrmMain> m_frmMain;

    QWidget *m_memAVI = nullptr;
    QLabel *m_imgSplash = nullptr;
    QMediaPlayer *m_medAVI = nullptr;
    QVideoWidget *m_vidAVI = nullptr;
    QTimer *m_timWait = nullptr;
    QTimer *m_videoLimit = nullptr;
};
