#include "uploadsession.h"

#include "magnifier.h"

#include "serverlist.h"
#include "uploadrecord.h"
#include "base/paths.h"
#include "base/prompter.h"
#include "base/texthelpers.h"
#include "base/pagetext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>

namespace {

const QByteArray kGeoCitiesBanner =
    "<hr><center><b>This page hosted by<a href=\"/\"><img src=\"/pictures/gc_icon.gif\" border=0 align=middle></a>"
    "Get your own <a href=\"/\">Free Home Page</a></b></center>\r\n";

bool IsInside(const QString &folder, const QString &path)
{
    const QString base = QDir::cleanPath(folder) + u'/';
    return QDir::cleanPath(path).startsWith(base);
}

bool IsTextFile(const QString &localFile)
{
    const QString name = QFileInfo(localFile).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    return extension == u"html" || extension == u"htm" || extension == u"txt" || extension == u"doc"
           || extension == u"shtml";
}

// What went wrong with a file, in a beginner's words: put after the file's name and a colon.
QString FailureWords(int code)
{
    switch (code) {
    case 9:  // CURLE_REMOTE_ACCESS_DENIED
    case 21: // CURLE_QUOTE_ERROR
    case 25: // CURLE_UPLOAD_FAILED
        //: Why a file did not arrive, after its name and a colon
        return QCoreApplication::translate("UploadSession", "the server refused it");
    case 70: // CURLE_REMOTE_DISK_FULL
        return QCoreApplication::translate("UploadSession", "the server has no room left for it");
    case 26: // CURLE_READ_ERROR
        return QCoreApplication::translate("UploadSession", "it could not be read on this computer");
    case 28: // CURLE_OPERATION_TIMEDOUT
        return QCoreApplication::translate("UploadSession", "the server stopped answering");
    case 3: // CURLE_URL_MALFORMAT: refused before it was sent
        return QCoreApplication::translate("UploadSession", "its name cannot be sent");
    default:
        return QCoreApplication::translate("UploadSession", "the connection was lost while it was being sent");
    }
}

} // namespace

QString UploadSourceOf(const QString &htmlFolder, const QByteArray &pageName)
{
    const QString name = DecodeText(pageName);
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(u'\\') || name.contains(u':'))
        return {};
    for (const QString &part : name.split(u'/')) {
        if (part == u"..")
            return {};
    }
    // The file of exactly the name the page gives: a web server, where letter case counts,
    // serves the picture only under that name, so it goes up under it too.
    const QDir folder(htmlFolder);
    const QString path = folder.filePath(name);
    if (!IsInside(folder.absolutePath(), folder.absoluteFilePath(path)))
        return {};
    // A link inside the folder must not lead out of it either.
    const QString canonicalFolder = QFileInfo(htmlFolder).canonicalFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty() && !IsInside(canonicalFolder, canonical))
        return {};
    return path;
}

QString UntrustedKeyMessage()
{
    return QCoreApplication::translate("UploadSession",
                                       "The server's identity was not confirmed, so nothing was sent.");
}

ConnectOutcome ConnectTrusting(FtpClient &ftp, const ServerInfo &server, Prompter &prompter, const bool &cancelled)
{
    ftp.ErrorCode = 0;
    ftp.HostAddress = server.Address;
    ftp.UserName = server.UserName;
    ftp.Password = server.Password;
    ftp.Protocol = server.Protocol;
    ftp.TrustedFingerprint = ReadTrustedKey(server.Description, server.Address, server.Protocol);
    ftp.Blocking = true;
    ftp.Connect();
    // A key that cannot be verified: the person decides, and the decision is remembered.
    while (!cancelled && (ftp.ErrorCode == FtpClient::UnverifiedPeer || ftp.ErrorCode == FtpClient::ChangedPeer)
           && !ftp.PeerFingerprint.isEmpty() && ftp.PeerFingerprint != ftp.TrustedFingerprint) {
        const bool changed = ftp.ErrorCode == FtpClient::ChangedPeer;
        if (!prompter.TrustServerKey(QString::fromLocal8Bit(server.Address), ftp.PeerProblem, ftp.PeerFingerprint,
                                     changed))
            return ConnectOutcome::Untrusted;
        WriteTrustedKey(server.Description, server.Address, server.Protocol, ftp.PeerFingerprint);
        ftp.TrustedFingerprint = ftp.PeerFingerprint;
        ftp.ErrorCode = 0;
        ftp.Connect();
    }
    return ftp.ErrorCode == 0 ? ConnectOutcome::Connected : ConnectOutcome::Failed;
}

QByteArray WithGeoCitiesBanner(const QByteArray &html)
{
    return ReplaceAllNoCase(html, "</BODY>", kGeoCitiesBanner + "</BODY>");
}

UploadSession::UploadSession(const ServerInfo &server, const IspPreset &preset, Prompter *prompter, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_preset(preset)
    , m_prompter(prompter)
{
}

void UploadSession::Error(const QString &text)
{
    if (m_cancelled)
        return;
    m_lastError = text;
    m_prompter->Message(MessageKind::Error, text, MessageButtons::Ok);
}

void UploadSession::Run()
{
    m_succeeded = false;
    m_transfersDone = false;
    m_lastError.clear();
    const QString problem = ServerFieldProblem(m_server);
    if (!problem.isEmpty()) {
        Error(problem);
        Q_EMIT Finished();
        return;
    }
    m_addressCheck.reset();
    m_renameRefused = false;
    if (ConnectToServer() && !m_cancelled)
        m_succeeded = SendFiles() && !m_cancelled;
    if (m_succeeded)
        CheckAddress();
    Q_EMIT Finished();
}

QByteArray UploadSession::PageAddress() const
{
    return TMagnifier::YourPageAddress(m_server.URL, FileNameOf(DocumentFile).toLocal8Bit());
}

void UploadSession::CheckAddress()
{
    if (m_server.URL.isEmpty() || m_server.NoAddressCheck || m_sentPage.isEmpty())
        return;
    const QByteArray address = PageAddress();
    //: The upload's status line: the page is fetched from the web; %1 is its web address
    Status(tr("Checking your page at %1...").arg(QString::fromUtf8(address)));
    m_checkAbort = false;
    const LiveCheck check =
        CheckPageIsLiveWaiting(address, m_sentPage, {m_ftp.ConnectTimeout, m_ftp.StallTimeout}, m_checkAbort);
    if (m_checkAbort) {
        Status(tr("The check of your page's address was cancelled."));
        return;
    }
    m_addressCheck = check;
    const QString line = LiveCheckLine(check, address);
    Status(line);
    if (check.Result != LiveCheck::Outcome::Live && m_prompter)
        m_prompter->Message(MessageKind::Warning, line, MessageButtons::Ok);
}

bool UploadSession::ConnectToServer()
{
    //: The upload's status line; %1 is the server's address
    Status(tr("Connecting to %1").arg(QString::fromLocal8Bit(m_server.Address)));
    if (ConnectTrusting(m_ftp, m_server, *m_prompter, m_cancelled) == ConnectOutcome::Untrusted) {
        Error(UntrustedKeyMessage());
        return false;
    }
    if (m_ftp.ErrorCode > 0 && !m_cancelled) {
        Error(tr("Couldn't log in.  Please check that the Login and Password are correct."));
        m_ftp.ErrorCode = 0;
        return false;
    }
    if (m_cancelled)
        return true;
    Status(tr("Connecting to %1").arg(QString::fromLocal8Bit(m_server.Address)));
    if (!m_server.Directory.isEmpty() && !m_cancelled) {
        if (!m_server.FlatDir) {
            m_ftp.MakeDirectory(m_server.Directory);
            m_ftp.ErrorCode = 0;
        }
        if (!m_cancelled)
            m_ftp.ChangeDirectory(m_server.Directory);
    }
    if (m_ftp.ErrorCode > 0 && !m_cancelled) {
        Error(tr("Couldn't change to the specified directory.\r\nPlease check your directory details and try again."));
        m_ftp.Abort();
        return false;
    }
    return true;
}

bool UploadSession::StoreOnce(const QString &local, const QByteArray &name, const QByteArray &shown)
{
    if (m_cancelled)
        return false;
    m_ftp.ErrorCode = 0;
    m_ftp.ServerReply.clear();
    m_ftp.LocalFile = local;
    m_ftp.RemoteFile = name;
    const bool binary = !IsTextFile(local);
    if (m_ftp.Binary != binary)
        m_ftp.Binary = binary;
    m_ftp.SetAction(FtpClient::Store);
    if (m_ftp.ErrorCode == 0 || m_cancelled)
        return !m_cancelled;
    // Which file, why in words, then what the server itself said (or, when it said nothing,
    // what the connection reported).
    //: A file that did not arrive: %1 is its name, %2 why (such as "the server refused it")
    QString line = tr("%1: %2.").arg(DecodeText(shown), FailureWords(m_ftp.ErrorCode));
    //: After the reason a file did not arrive; %1 is the server's own reply, such as "550 Permission denied"
    if (!m_ftp.ServerReply.isEmpty())
        line += u' ' + tr("The server said: %1").arg(m_ftp.ServerReply);
    else if (!m_ftp.ErrorText.isEmpty())
        line += QStringLiteral(" (") + m_ftp.ErrorText + u')';
    m_failed.append(line);
    return false;
}

bool UploadSession::StoreFile(const QString &local, const QByteArray &remote)
{
    if (m_renameRefused)
        return StoreOnce(local, remote, remote);
    // Under a name of its own first, then renamed over the old file: a visitor gets the old
    // file or the new one, never a part.
    const QByteArray part = remote + PartSuffix;
    if (!StoreOnce(local, part, remote))
        return false;
    m_ftp.ErrorCode = 0;
    m_ftp.RenameFile(part, remote);
    if (m_ftp.ErrorCode != 0 && !m_cancelled && m_server.Protocol == "sftp") {
        // SFTP servers of the OpenSSH kind rename onto no existing file: the old one goes
        // first, for the moment the rename takes.
        m_ftp.ErrorCode = 0;
        m_ftp.DeleteFile(remote);
        m_ftp.ErrorCode = 0;
        m_ftp.RenameFile(part, remote);
    }
    if (m_ftp.ErrorCode == 0 || m_cancelled)
        return !m_cancelled;
    // The server renames nothing: this file and the rest go straight over the old ones.
    const QString refusal = m_ftp.ServerReply.isEmpty() ? m_ftp.ErrorText : m_ftp.ServerReply;
    m_ftp.ErrorCode = 0;
    m_ftp.DeleteFile(part);
    m_ftp.ErrorCode = 0;
    m_renameRefused = true;
    //: The upload's status line; %1 is the server's reply to the rename
    Status(tr("The server would not rename files (%1), so they are sent straight over the old ones.")
               .arg(refusal.trimmed()));
    return StoreOnce(local, remote, remote);
}

void UploadSession::ClearLeftovers(const QList<QByteArray> &folders,
                                   QHash<QByteArray, QHash<QByteArray, qint64>> &listings)
{
    for (const QByteArray &folder : folders) {
        if (m_cancelled || listings.contains(folder))
            continue;
        bool listed = false;
        const QHash<QByteArray, qint64> files = m_ftp.ListFiles(folder, &listed);
        m_ftp.ErrorCode = 0;
        listings.insert(folder, listed ? files : QHash<QByteArray, qint64>());
        for (auto it = files.cbegin(); it != files.cend() && !m_cancelled; ++it) {
            if (!it.key().endsWith(PartSuffix))
                continue;
            //: The upload's status line; %1 is the name of a half-sent file on the server
            Status(tr("Removing %1, left unfinished by an earlier upload...").arg(DecodeText(it.key())));
            m_ftp.DeleteFile(folder.isEmpty() ? it.key() : QByteArray(folder + '/' + it.key()));
            m_ftp.ErrorCode = 0;
        }
    }
}

bool UploadSession::SendFiles()
{
    m_skipped.clear();
    m_failed.clear();
    QList<QPair<QString, QByteArray>> pictures; // local file, remote name
    for (const ReferencedFile &file : std::as_const(Files)) {
        const QString local = UploadSourceOf(HtmlFolder, file.PageName);
        if (local.isEmpty()) {
            m_skipped.append(DecodeText(file.PageName));
            continue;
        }
        QByteArray remote = file.PageName;
        if (m_server.FlatDir)
            remote = ReplaceAllNoCase(ReplaceAllNoCase(remote, "backgrnd/", {}), "graphics/", {});
        pictures.append({local, remote});
    }

    int progress = 0;
    Q_EMIT ProgressChanged(0);
    Q_EMIT ProgressRange(int(pictures.size()) + 1);
    Status(tr("Uploading files to Web Server..."));

    // The page is read whole before anything is sent: a page that cannot be read must not
    // go up empty over the one the web shows.
    const QString pageFile = PageFileOf(HtmlFolder, DocumentFile);
    const QString pageName = QFileInfo(pageFile).fileName();
    QFile page(pageFile);
    QByteArray html;
    const bool pageRead = page.open(QIODevice::ReadOnly) && (html = page.readAll(), page.error() == QFile::NoError);
    if (!pageRead) {
        //: %1 is the page's file name, %2 why it could not be read
        Error(tr("An error has occurred uploading the files to your Web server.\r\n\r\n"
                 "The page %1 could not be read on this computer (%2), so nothing was sent.")
                  .arg(pageName, page.errorString()));
        m_ftp.Disconnect();
        Status(tr("Upload failed."));
        return false;
    }
    page.close();

    QString sendFile = pageFile;
    if (m_server.FlatDir) {
        html = ReplaceAllNoCase(ReplaceAllNoCase(html, "graphics/", {}), "backgrnd/", {});
        sendFile = QDir(HtmlFolder).filePath(QFileInfo(pageFile).completeBaseName() + QStringLiteral(".nodir.html"));
        QSaveFile copy(sendFile);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(html) != html.size() || !copy.commit())
            sendFile.clear();
    }
    // What arrived before and is still there unchanged is not sent again: one listing per
    // remote folder, compared with the record of earlier uploads. A listing that cannot be
    // read leaves that folder's files to be sent.
    m_unchanged = 0;
    UploadRecord record(RecordFile);
    // Read even when every file goes again: what it holds of other servers must stay.
    const bool recordRead = !RecordFile.isEmpty() && record.Load();
    const bool incremental = recordRead && !SendAll;

    // The picture folders are made before anything is sent; when earlier uploads are on
    // record, only a folder that a file is about to go into is (most often none).
    QSet<QByteArray> foldersMade;
    const auto makeFolder = [&](const QByteArray &folder) {
        if (m_server.FlatDir || m_cancelled || folder.isEmpty() || foldersMade.contains(folder))
            return;
        foldersMade.insert(folder);
        const int before = m_ftp.ErrorCode;
        m_ftp.MakeDirectory(folder);
        m_ftp.ErrorCode = before;
    };
    if (!incremental) {
        makeFolder("graphics");
        makeFolder("backgrnd");
    }

    // The banner goes into a copy that is sent, so that the page itself stays as it is and
    // a second upload does not add a second banner.
    QTemporaryFile bannered(QDir(HtmlFolder).filePath(QStringLiteral("upload-XXXXXX.html")));
    if (!sendFile.isEmpty() && m_preset.Name.toLower() == "geocities") {
        const QByteArray withBanner = WithGeoCitiesBanner(html);
        if (bannered.open() && bannered.write(withBanner) == withBanner.size() && bannered.flush())
            sendFile = bannered.fileName();
        else
            sendFile.clear();
    }

    m_sentPage.clear();
    if (!sendFile.isEmpty()) {
        QFile sent(sendFile);
        if (sent.open(QIODevice::ReadOnly))
            m_sentPage = sent.readAll();
    }

    const QByteArray serverKey = UploadRecord::ServerKey(m_server.Protocol, m_server.UserName, m_server.Address,
                                                         m_server.Directory);
    QHash<QByteArray, QHash<QByteArray, qint64>> listings; // folder -> name -> size
    // Every folder a file goes into, listed once: what an interrupted run left half-sent
    // goes, and the listing tells which files are there unchanged.
    QList<QByteArray> folders{QByteArray()};
    for (const auto &[local, remote] : std::as_const(pictures)) {
        const qsizetype slash = remote.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray() : remote.left(slash);
        if (!folders.contains(folder))
            folders.append(folder);
    }
    ClearLeftovers(folders, listings);
    const auto sendOrSkip = [&](const QString &local, const QByteArray &remote) {
        // A file not touched since it was last sent keeps the hash recorded then; any
        // other is read.
        QByteArray sha;
        qint64 size = -1;
        qint64 modified = -1;
        if (!RecordFile.isEmpty()) {
            const QFileInfo info(local);
            size = info.size();
            modified = info.lastModified().toMSecsSinceEpoch();
            if (incremental)
                sha = record.KnownSha256(serverKey, remote, size, modified);
            QFile file(local);
            if (sha.isEmpty() && file.open(QIODevice::ReadOnly)) {
                QCryptographicHash hash(QCryptographicHash::Sha256);
                if (hash.addData(&file))
                    sha = hash.result().toHex();
                size = file.size();
            }
        }
        if (incremental && !sha.isEmpty() && record.Unchanged(serverKey, remote, size, sha)) {
            const qsizetype slash = remote.lastIndexOf('/');
            const QByteArray folder = slash < 0 ? QByteArray() : remote.left(slash);
            if (!listings.contains(folder)) {
                bool listed = false;
                QHash<QByteArray, qint64> files = m_ftp.ListFiles(folder, &listed);
                listings.insert(folder, listed ? files : QHash<QByteArray, qint64>());
                m_ftp.ErrorCode = 0;
            }
            if (listings.value(folder).value(remote.mid(slash + 1), -1) == size) {
                ++m_unchanged;
                return true;
            }
        }
        const qsizetype slash = remote.lastIndexOf('/');
        if (slash > 0)
            makeFolder(remote.left(slash));
        const bool arrived = StoreFile(local, remote);
        if (arrived && !sha.isEmpty())
            record.Arrived(serverKey, remote, size, sha, modified);
        return arrived;
    };

    Q_EMIT ProgressChanged(++progress);
    const QByteArray remotePage = pageName.toLocal8Bit().replace(' ', QByteArray());
    bool pageSent = false;
    if (sendFile.isEmpty())
        m_failed.append(tr("%1: %2.").arg(DecodeText(remotePage), FailureWords(26)));
    else
        pageSent = sendOrSkip(sendFile, remotePage);
    // Without its page the pictures are of no use; with it, every picture is tried, and
    // each one that fails is named.
    if (pageSent) {
        for (const auto &[local, remote] : std::as_const(pictures)) {
            if (m_cancelled)
                break;
            Q_EMIT ProgressChanged(++progress);
            sendOrSkip(local, remote);
        }
    }
    m_transfersDone = true;
    // Only what arrived is recorded, whatever became of the rest.
    if (!RecordFile.isEmpty())
        record.Save();
    if (m_unchanged == 1 && !m_cancelled)
        //: The upload's status line; %1 is the number 1
        Status(tr("%1 unchanged file was not sent again.").arg(m_unchanged));
    else if (m_unchanged > 1 && !m_cancelled)
        //: The upload's status line; %1 is a number greater than one
        Status(tr("%1 unchanged files were not sent again.").arg(m_unchanged));
    const bool ok = m_failed.isEmpty() && !m_cancelled;
    if (m_cancelled)
        return false;
    Status(tr("Disconnecting from Web Server..."));
    m_ftp.Disconnect();
    if (!ok) {
        Status(tr("Upload failed."));
        //: %1 is the list of files that did not arrive, one a line, each with why
        Error(tr("An error has occurred uploading the files to your Web server.\r\n\r\n%1")
                  .arg(m_failed.join(QStringLiteral("\r\n"))));
        m_ftp.ErrorCode = m_ftp.ErrorCode ? m_ftp.ErrorCode : 1;
        return false;
    }
    if (!m_skipped.isEmpty()) {
        Status(tr("Upload Completed, but some files were not sent."));
        //: %1 is the list of files left out, one a line
        m_prompter->Message(MessageKind::Warning,
                            tr("Your page was sent, but these files were not, because they lie outside "
                               "the page's folder:\r\n\r\n%1")
                                .arg(m_skipped.join(QStringLiteral("\r\n"))),
                            MessageButtons::Ok);
        return true;
    }
    Status(tr("Upload Completed."));
    return true;
}

void UploadSession::Cancel()
{
    // The files are all there: a Cancel during the goodbye or the check of the web address
    // changes nothing of that.
    if (m_transfersDone) {
        m_checkAbort = true;
        return;
    }
    m_cancelled = true;
    m_ftp.Abort();
    if (m_ftp.Connected())
        m_ftp.Disconnect();
    m_ftp.Release();
    Status(tr("Connection to Web Server cancelled."));
    m_succeeded = false;
    QCoreApplication::processEvents();
}

void UploadSession::Close()
{
    if (m_ftp.Connected())
        m_ftp.Disconnect();
    m_ftp.Release();
    QCoreApplication::processEvents();
}
