/*
 * Writes small HTML pages that send a browser straight on to a web address, and opens them through
 * a TExecFile launcher. OpenWebAddress calls WriteRedirectPage. That first clears redirect pages
 * older than an hour from the folder, then writes RedirectPage's text to a new, uniquely named
 * file that stays on disk.
 */
#include "webaddress.h"

#include "execfile.h"
#include "base/paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const QString kRedirectPrefix = QStringLiteral("~pvxpreview-");

void RemoveOldRedirectPages(const QString &folder)
{
    // The cut-off is now minus 3600 seconds: pages last modified before it are removed, and pages
    // modified at or after it stay.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
    // Only files matching the prefix and ending in .html are looked at, hidden and system ones
    // included.
    const QFileInfoList pages = QDir(folder).entryInfoList({kRedirectPrefix + QStringLiteral("*.html")},
                                                           QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &page : pages) {
        if (page.lastModified() < before)
            QFile::remove(page.filePath());
    }
}

} // namespace

QByteArray RedirectPage(const QByteArray &address)
{
    // The address is written as it was given: it is a link the program itself chose.
    return "<html>\r\n<head><meta http-equiv=\"refresh\" content=\"0; URL=" + address
           + "\">\r\n<title>Preview</title>\r\n</head>\r\n<BODY>\r\n</body>\r\n</html>\r\n";
}

QString WriteRedirectPage(const QByteArray &address, const QString &folder, QString *error)
{
    if (folder.isEmpty()) {
        if (error)
            *error =
                QCoreApplication::translate("WebAddress", "There is no folder for the page that opens the address.");
        return {};
    }
    RemoveOldRedirectPages(folder);
    // A new name each time: a browser still loading the last page is not given this one.
    QTemporaryFile file(JoinPath(folder, kRedirectPrefix + QStringLiteral("XXXXXX.html")));
    // The file must outlive the QTemporaryFile object, because the browser opens it after this
    // function returns.
    file.setAutoRemove(false);
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return {};
    }
    const QByteArray page = RedirectPage(address);
    // A short write or a failed flush removes the half-written file and returns an empty path.
    if (file.write(page) != page.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.remove();
        return {};
    }
    file.close();
    return file.fileName();
}

bool OpenWebAddress(TExecFile &launcher, const QByteArray &address, const QString &folder)
{
    const QString redirectFile = WriteRedirectPage(address, folder);
    if (redirectFile.isEmpty()) {
        // The failure is reported through the launcher's OnFail signal, with the launcher as its
        // argument, and nothing is started.
        Q_EMIT launcher.OnFail(&launcher);
        return false;
    }
    launcher.CommandLine = redirectFile;
    return launcher.Execute();
}
