#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class FtpWorker;

/** Whether a text holds a control character (below 32, or 127): it must not reach a server. */
bool HasControlCharacter(const QByteArray &text);

/**
 * The regular files of a directory listing with their sizes: MLSD lines ("type=file;size=12;
 * ... name") and LIST lines in the usual Unix form ("-rw-r--r-- 1 owner group 12 Dec 12 10:00
 * name") are both understood; anything else is passed over.
 */
QHash<QByteArray, qint64> ParseListing(const QByteArray &listing);

/**
 * An FTP client with one connection for a whole upload. It runs on a thread of its own: each
 * call blocks its caller in a local event loop, so the windows keep working and a Cancel
 * button can call Abort() in the middle of a transfer. A failed call leaves ErrorCode above 0.
 *
 * Besides plain FTP it speaks explicit FTPS ("ftps": AUTH TLS on the FTP port) and SFTP
 * ("sftp"). A certificate or host key that cannot be verified fails with
 * `UnverifiedPeer`; the key's fingerprint is then in PeerFingerprint, and setting it as
 * TrustedFingerprint lets the next Connect() accept exactly that key.
 */
class FtpClient : public QObject
{
    Q_OBJECT

public:
    /** The value of Action that sends LocalFile to RemoteFile. */
    static constexpr short Store = 6;
    /** ErrorCode of a certificate or host key that could not be verified. */
    static constexpr int UnverifiedPeer = 1000;
    /** ErrorCode of a certificate or host key that is not the one trusted before. */
    static constexpr int ChangedPeer = 1001;

    explicit FtpClient(QObject *parent = nullptr);
    ~FtpClient() override;

    QByteArray HostAddress; // a host name, optionally followed by ":port"
    QByteArray UserName;
    QByteArray Password;
    QByteArray Protocol;            // "ftp" (also when empty), "ftps" or "sftp"
    QByteArray TrustedFingerprint;  // "sha256//..." of a key the person chose to trust
    QByteArray PeerFingerprint;     // the key of the last unverified or changed peer
    QString PeerProblem;            // why it could not be verified
    bool Blocking = true;           // calls always wait for their end
    int ErrorCode = 0;              // > 0 after a failed call; write 0 to forget it
    QString ErrorText;              // a readable cause of the last failure
    QString ServerReply;            // the server's own last refusal ("550 ..."), when it gave one
    QString LocalFile;
    QByteArray RemoteFile; // relative to the current remote directory, "/" between folders
    bool Binary = true;    // image transfer; false sends as text (TYPE A)

    /** Time-outs in seconds: for the connection, for each server reply, and for a transfer
     * that moves no byte. */
    int ConnectTimeout = 20;
    int ResponseTimeout = 30;
    int StallTimeout = 30;

    /** Writing Store sends LocalFile to RemoteFile and returns when it is done. */
    void SetAction(short action);
    bool Connected() const { return m_connected; }
    /** Connects to HostAddress and logs in. */
    void Connect();
    /**
     * Closes the connection, saying goodbye to the server; a server that does not answer
     * the goodbye is left after `GoodbyeTimeout` ms. Emits OnDisconnect when one was open.
     */
    void Disconnect();
    int GoodbyeTimeout = 2000;
    /** Abandons the running call: it ends at once (within some 20 ms) with a failure. */
    void Abort();
    /**
     * Enters `directory` as the person wrote it: from the login directory's point of view
     * when it begins with "/" not at all, and relative to the current one otherwise; ".."
     * goes to the server as it stands.
     */
    void ChangeDirectory(const QByteArray &directory);
    /** Creates `directory`, as ChangeDirectory reads it, and every missing folder above it. */
    void MakeDirectory(const QByteArray &directory);
    /** The size in bytes of `name` in the current remote directory, or -1 when it cannot be had. */
    qint64 RemoteSize(const QByteArray &name);
    /** Deletes `name` in the current remote directory. */
    void DeleteFile(const QByteArray &name);
    /**
     * Renames `from` to `to` in the current remote directory (RNFR and RNTO; SFTP's rename).
     * Over an existing `to` it replaces that file where the server allows it: FTP servers
     * mostly do, SFTP servers of the OpenSSH kind refuse.
     */
    void RenameFile(const QByteArray &from, const QByteArray &to);
    /**
     * The files of `folder` (below the current remote directory; empty for itself) with
     * their sizes, from one listing: MLSD where the server offers it, else LIST. False in
     * `ok` when neither could be read.
     */
    QHash<QByteArray, qint64> ListFiles(const QByteArray &folder, bool *ok);
    /** Frees the connection's resources. */
    void Release();
    /** Whether a call is running (the caller waits in its local event loop). */
    bool Busy() const { return m_busy > 0; }
    /** The remote directory the next transfer goes to, relative to the login directory. */
    QByteArray CurrentDirectory() const;

Q_SIGNALS:
    void OnDisconnect();

private:
    struct Result
    {
        int Code = 0;
        QString Text;
        QByteArray Fingerprint;
        QString Reply;
        qint64 Size = -1;
        QByteArray Data;
    };
    struct Request;
    /** The answer of a call refused before anything was sent, a control character in its details: `why` says which. */
    static Result Refused(const QString &why);
    /** Runs `request` on the worker thread and waits for it in a local event loop. */
    Result Run(const Request &request);
    void Finish(const Result &result);
    QByteArray BaseUrl(bool absolute) const;
    /** `name` in the current remote directory as an SFTP command names it, quoted. */
    QByteArray SftpPath(const QByteArray &name) const;
    /** Runs FTP or SFTP `commands` in the current remote directory, after checking `names`. */
    void FileCommand(const QList<QByteArray> &names, const QList<QByteArray> &commands);
    QByteArray DirectoryUrl(const QList<QByteArray> &dirs, bool absolute) const;
    /** The address of `name` in the current remote directory. */
    QByteArray FileUrl(const QByteArray &name) const;

    QThread *m_thread;
    FtpWorker *m_worker;
    std::shared_ptr<std::atomic_bool> m_abort;
    QList<QByteArray> m_dirs; // the current remote directory, its folders as written
    bool m_absolute = false;  // m_dirs starts at the server's root, not the login directory
    std::shared_ptr<std::atomic_int> m_socket; // the connection's socket, for a goodbye cut short
    bool m_connected = false;
    int m_busy = 0;

    friend class FtpWorker;
};
