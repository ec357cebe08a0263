#include "shell/mainwindow.h"
#include "shell/pavletreg.h"
#include "shell/stringtable.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brindle"));
    QApplication::setApplicationName(QStringLiteral("Pavlet Express"));
    QApplication::setApplicationDisplayName(QString::fromLocal8Bit(LoadStr(Str::AppTitle)));
    QApplication::setApplicationVersion(QStringLiteral("1.06"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Build a web page from blocks and put it on the internet."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"), QStringLiteral("Keep the settings in FILE."), QStringLiteral("FILE"));
    const QCommandLineOption dataOption(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep pages, documents, templates and styles in DIR."), QStringLiteral("DIR"));
    parser.addOption(settingsOption);
    parser.addOption(dataOption);
    parser.addPositionalArgument(QStringLiteral("document"),
                                 QStringLiteral("A Pavlet Express document to open."),
                                 QStringLiteral("[document]"));
    parser.process(app);

    if (parser.isSet(settingsOption))
        TPavletReg::SetStoreFile(parser.value(settingsOption));
    // The product key exists from the first start on.
    TPavletReg reg;
    reg.OpenProductKey(QString(), true);
    reg.CloseKey();

    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
