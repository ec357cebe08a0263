#include "uploadsession.h"

#include "serverlist.h"
#include "shell/prompter.h"
#include "shell/texthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

} // namespace

QString UploadSourceOf(const QString &htmlFolder, const QByteArray &pageName)
{
    const QString name = QString::fromLocal8Bit(pageName);
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(u'\\') || name.contains(u':'))
        return {};
    for (const QString &part : name.split(u'/')) {
        if (part == u"..")
            return {};
    }
    const QDir folder(htmlFolder);
    QString path = folder.filePath(name);
    if (!QFileInfo::exists(path))
        path = folder.filePath(name.toLower());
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
    return QStringLiteral("The server's identity was not confirmed, so nothing was sent.");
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
    if (!m_cancelled)
        m_prompter->Message(MessageKind::Error, text, MessageButtons::Ok);
}

void UploadSession::Run()
{
    m_succeeded = false;
    if (ConnectToServer() && !m_cancelled)
        m_succeeded = SendFiles() && !m_cancelled;
    Q_EMIT Finished();
}

bool UploadSession::ConnectToServer()
{
    m_ftp.ErrorCode = 0;
    Status(QStringLiteral("Connecting to ") + QString::fromLocal8Bit(m_server.Address));
    m_ftp.HostAddress = m_server.Address;
    m_ftp.UserName = m_server.UserName;
    m_ftp.Password = m_server.Password;
    m_ftp.Protocol = m_server.Protocol;
    m_ftp.TrustedFingerprint = ReadTrustedKey(m_server.Description, m_server.Address);
    m_ftp.ErrorCode = 0;
    m_ftp.Blocking = true;
    m_ftp.Connect();
    // A key that cannot be verified: the person decides, and the decision is remembered.
    while (!m_cancelled
           && (m_ftp.ErrorCode == FtpClient::UnverifiedPeer || m_ftp.ErrorCode == FtpClient::ChangedPeer)
           && !m_ftp.PeerFingerprint.isEmpty() && m_ftp.PeerFingerprint != m_ftp.TrustedFingerprint) {
        const bool changed = m_ftp.ErrorCode == FtpClient::ChangedPeer;
        if (!m_prompter->TrustServerKey(QString::fromLocal8Bit(m_server.Address), m_ftp.PeerProblem,
                                        m_ftp.PeerFingerprint, changed)) {
            Error(UntrustedKeyMessage());
            return false;
        }
        WriteTrustedKey(m_server.Description, m_server.Address, m_ftp.PeerFingerprint);
        m_ftp.TrustedFingerprint = m_ftp.PeerFingerprint;
        m_ftp.ErrorCode = 0;
        m_ftp.Connect();
    }
    if (m_ftp.ErrorCode > 0 && !m_cancelled) {
        Error(QStringLiteral("Couldn't log in.  Please check that the Login and Password are correct."));
        m_ftp.ErrorCode = 0;
        return false;
    }
    if (m_cancelled)
        return true;
    Status(QStringLiteral("Connecting to ") + QString::fromLocal8Bit(m_server.Address));
    if (!m_server.Directory.isEmpty() && !m_cancelled) {
        if (!m_server.FlatDir) {
            m_ftp.MakeDirectory(m_server.Directory);
            m_ftp.ErrorCode = 0;
        }
        if (!m_cancelled)
            m_ftp.ChangeDirectory(m_server.Directory);
    }
    if (m_ftp.ErrorCode > 0 && !m_cancelled) {
        Error(QStringLiteral("Couldn't change to the specified directory.\r\nPlease check your directory details and try again."));
        m_ftp.Abort();
        return false;
    }
    return true;
}

void UploadSession::StoreFile(const QString &local, const QByteArray &remote)
{
    if (m_cancelled)
        return;
    m_ftp.LocalFile = local;
    m_ftp.RemoteFile = remote;
    const bool binary = !IsTextFile(local);
    if (m_ftp.Binary != binary)
        m_ftp.Binary = binary;
    m_ftp.SetAction(FtpClient::Store);
}

bool UploadSession::SendFiles()
{
    m_skipped.clear();
    QList<QPair<QString, QByteArray>> pictures; // local file, remote name
    for (const ReferencedFile &file : std::as_const(Files)) {
        const QString local = UploadSourceOf(HtmlFolder, file.PageName);
        if (local.isEmpty()) {
            m_skipped.append(QString::fromLocal8Bit(file.PageName));
            continue;
        }
        QByteArray remote = file.PageName.toLower();
        if (m_server.FlatDir)
            remote = ReplaceAll(ReplaceAll(remote, "backgrnd/", {}), "graphics/", {});
        pictures.append({local, remote});
    }

    int progress = 0;
    Q_EMIT ProgressChanged(0);
    Q_EMIT ProgressRange(int(pictures.size()) + 1);
    Status(QStringLiteral("Uploading files to Web Server..."));

    const QString pageFile = PageFileOf(HtmlFolder, DocumentFile);
    const QString pageName = QFileInfo(pageFile).fileName();
    QString sendFile = pageFile;
    bool ok = true;
    if (m_server.FlatDir) {
        QFile page(pageFile);
        QByteArray html;
        if (page.open(QIODevice::ReadOnly))
            html = page.readAll();
        html = ReplaceAllNoCase(ReplaceAllNoCase(html, "graphics/", {}), "backgrnd/", {});
        sendFile = QDir(HtmlFolder).filePath(QFileInfo(pageFile).completeBaseName() + QStringLiteral(".nodir.html"));
        QSaveFile copy(sendFile);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(html) != html.size() || !copy.commit())
            sendFile = pageFile; // the control reports what cannot be sent
    } else if (!m_cancelled) {
        m_ftp.MakeDirectory("graphics");
        if (!m_cancelled)
            m_ftp.MakeDirectory("backgrnd");
        m_ftp.ErrorCode = 0;
    }

    // The banner goes into a copy that is sent, so that the page itself stays as it is and
    // a second upload does not add a second banner.
    QTemporaryFile bannered(QDir(HtmlFolder).filePath(QStringLiteral("upload-XXXXXX.html")));
    if (m_preset.Name.toLower() == "geocities") {
        QFile page(sendFile);
        if (page.open(QIODevice::ReadOnly) && bannered.open()) {
            const QByteArray html = WithGeoCitiesBanner(page.readAll());
            if (bannered.write(html) == html.size() && bannered.flush())
                sendFile = bannered.fileName();
        }
    }

    Q_EMIT ProgressChanged(++progress);
    StoreFile(sendFile, pageName.toLocal8Bit().replace(' ', QByteArray()));
    if (m_ftp.ErrorCode != 0 || m_cancelled) {
        Error(QStringLiteral("An error has occurred uploading the files to your Web server."));
        ok = false;
    } else {
        for (const auto &[local, remote] : std::as_const(pictures)) {
            if (m_cancelled)
                break;
            Q_EMIT ProgressChanged(++progress);
            const int before = m_ftp.ErrorCode;
            StoreFile(local, remote);
            // One failed picture is enough to fail the upload; the others are still sent.
            if (before != 0 && m_ftp.ErrorCode == 0)
                m_ftp.ErrorCode = before;
        }
        ok = m_ftp.ErrorCode == 0 && !m_cancelled;
    }
    if (!m_cancelled) {
        Status(QStringLiteral("Disconnecting from Web Server..."));
        m_ftp.Disconnect();
        Status(QStringLiteral("Upload Completed."));
    }
    return ok;
}

void UploadSession::Cancel()
{
    m_cancelled = true;
    m_ftp.Abort();
    if (m_ftp.Connected())
        m_ftp.Disconnect();
    m_ftp.Release();
    Status(QStringLiteral("Connection to Web Server cancelled."));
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
