#include "bridge/editorwindow.h"
#include "commandline.h"
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/splash.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

namespace {

void NameTheProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brindle"));
    QCoreApplication::setApplicationName(QStringLiteral("Pavlet Express"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.06"));
    // Ties the windows to the installed desktop entry (its name and icon on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("pavletexpress"));
}

// The commands speak for themselves on standard error; Qt's own notes about the platform
// (no runtime folder, no screen) would only muddle what a script reads there.
void QuietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(message + u'\n'), stderr);
}

// PAVLET_STARTUP_PROBE: the start-up benchmark's stopwatch. When the main window is first
// painted, one line on standard output tells how long that took and what the window shows;
// then the program ends, or with PAVLET_STARTUP_PROBE=close the main window is closed as a
// person closes it, which must end the program by itself.
class StartupProbe : public QObject
{
public:
    explicit StartupProbe(const QElapsedTimer &sinceMain)
        : m_sinceMain(sinceMain)
    {
    }

    void Watch(TfrmMain *frmMain)
    {
        m_frmMain = frmMain;
        frmMain->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_frmMain && event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            const WebPage &page = m_frmMain->Page();
            std::printf("shown %lld ms stage=%d blocks=%d current=%d\n", static_cast<long long>(m_sinceMain.elapsed()),
                        int(m_frmMain->CurrentStage()), page.Count(), page.CurrentBlock());
            std::fflush(stdout);
            if (qgetenv("PAVLET_STARTUP_PROBE") == "close")
                QTimer::singleShot(0, m_frmMain, &QWidget::close);
            else
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    const QElapsedTimer &m_sinceMain;
    TfrmMain *m_frmMain = nullptr;
    bool m_reported = false;
};

} // namespace

int main(int argc, char *argv[])
{
    if (CommandLine::IsCommand(argc, argv)) {
        // The commands need no screen: they draw thumbnails off-screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietMessages);
        QGuiApplication app(argc, argv);
        NameTheProgram();
        CommandLine line;
        line.Parser.process(app);
        ApplyCommonOptions(line);
        return RunCommand(line);
    }

    QElapsedTimer sinceMain;
    sinceMain.start();
    TPavletApplication app(argc, argv);
    NameTheProgram();
    // The program's name is already its title. A display name as well would be appended to
    // every window's title on X11 ("Pavlet Express - Page.pve — Pavlet Express").
    CommandLine line;
    line.Parser.process(app);
    ApplyCommonOptions(line);

    SplashStart start;
    // The professional editor running now puts the program into editor mode for the whole run.
    start.EditorRunning = [] { return EditorWindowPresent(); };
    // "" names no document, just as no argument does.
    start.CommandLineDocument = line.Parser.positionalArguments().value(0);

    TfrmSplash frmSplash(std::move(start));
    // The main window comes later, from the splash's timer.
    StartupProbe probe(sinceMain);
    if (qEnvironmentVariableIsSet("PAVLET_STARTUP_PROBE"))
        QObject::connect(&frmSplash, &TfrmSplash::MainWindowShown, &probe, &StartupProbe::Watch);
    QApplication::setWindowIcon(frmSplash.windowIcon());
    // The hidden splash keeps nothing alive: the program ends when the main window closes.
    return QApplication::exec();
}
