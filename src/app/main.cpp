#include "bridge/editorwindow.h"
#include "commandline.h"
#include "shell/mainwindow.h"
#include "shell/pavletreg.h"
#include "shell/stringtable.h"

#include <QApplication>
#include <QGuiApplication>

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

    QApplication app(argc, argv);
    NameTheProgram();
    QGuiApplication::setApplicationDisplayName(QString::fromLocal8Bit(LoadStr(Str::AppTitle)));
    CommandLine line;
    line.Parser.process(app);
    ApplyCommonOptions(line);

    // The product key exists from the first start on.
    TPavletReg reg;
    reg.OpenProductKey(QString(), true);
    reg.CloseKey();

    // The professional editor running now puts the program into editor mode for the whole run.
    TfrmMain frmMain(nullptr, EditorWindowPresent());
    const QStringList documents = line.Parser.positionalArguments();
    if (!documents.isEmpty())
        frmMain.SetCommandLineDocument(documents.front());
    frmMain.show();
    return QApplication::exec();
}
