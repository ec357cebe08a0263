#pragma once

#include "ftpclient.h"
#include "html/referencedfiles.h"
#include "livecheck.h"
#include "serverinfo.h"

#include <atomic>
#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

class Prompter;

/**
 * Where a referenced file is read from for the upload: the HTML folder joined with its page
 * name, letter case and all; it goes up under that same name. Empty when the reference leaves the HTML
 * folder (an absolute path, "..", a link pointing elsewhere): such a file is never sent.
 */
QString UploadSourceOf(const QString &htmlFolder, const QByteArray &pageName);

/** What the person is told when an upload stops at a key they did not trust. */
QString UntrustedKeyMessage();

enum class ConnectOutcome { Connected, Failed, Untrusted };

/**
 * Connects `ftp` to `server` and logs in. A certificate or host key that cannot be
 * verified is put to the person; a key they trust is remembered for the server, and the
 * connection tried again with it. Untrusted when they refused it; Failed (the reason in
 * `ftp`) for any other failure.
 */
ConnectOutcome ConnectTrusting(FtpClient &ftp, const ServerInfo &server, Prompter &prompter, const bool &cancelled);

/** The page text with the GeoCities banner before every "</BODY>". */
QByteArray WithGeoCitiesBanner(const QByteArray &html);

/**
 * One upload of a page and its pictures to a server: connect and log in, enter the
 * server's directory, send the page as text and the pictures in binary, disconnect. Tells
 * the person of failures through the prompter, and reports its progress through signals
 * for the upload dialog.
 *
 * Each file goes up under a name of its own (its name and PartSuffix) and is then renamed
 * over the old one, so that a visitor gets the old file or the new one, never a part of
 * it; files of that kind left by an interrupted run are removed first. A server that will
 * not rename gets the files straight over the old ones, and the status says so. After a
 * successful upload to a server with a web address the page is fetched from it and
 * compared with what was sent, unless the server is set not to be checked.
 */
class UploadSession : public QObject
{
    Q_OBJECT

public:
    UploadSession(const ServerInfo &server, const IspPreset &preset, Prompter *prompter, QObject *parent = nullptr);

    QString HtmlFolder;
    QString DocumentFile;
    ReferencedFileList Files;
    /**
     * The record of earlier uploads (`UploadRecord`): with one, a file that arrived before
     * and is still on the server unchanged is not sent again, and what arrives is added.
     * Without one every file is sent.
     */
    QString RecordFile;
    /** Every file is sent, unchanged or not (the record is still kept). */
    bool SendAll = false;

    /** Ends the name a file has on the server until it is whole. */
    static constexpr char PartSuffix[] = ".pavlet-upload";
    /** The server refused to rename a file: the rest went straight over the old ones. */
    bool RenameRefused() const { return m_renameRefused; }
    /** What the page's web address showed after the upload; nothing when it was not checked. */
    std::optional<LiveCheck> AddressCheck() const { return m_addressCheck; }
    /** Where the page is checked: the address the Send stage opens for it. */
    QByteArray PageAddress() const;

    FtpClient &Ftp() { return m_ftp; }
    bool Cancelled() const { return m_cancelled; }
    bool UploadSucceeded() const { return m_succeeded; }
    /** The last error the run put to the person; empty when there was none. */
    QString LastError() const { return m_lastError; }
    /** The page names that were left out because they lie outside the HTML folder. */
    QStringList Skipped() const { return m_skipped; }
    /** The files that did not arrive, each with why: "photo.jpg: the server refused it. ...". */
    QStringList Failed() const { return m_failed; }
    /** Every file has been sent, or has failed: what is left is the goodbye. */
    bool TransfersDone() const { return m_transfersDone; }
    /** How many files were not sent again, being unchanged on the server. */
    int Unchanged() const { return m_unchanged; }

    /** Connects, sends when that worked, and emits Finished. */
    void Run();
    bool ConnectToServer();
    bool SendFiles();
    /**
     * The Cancel button: ends a running call within a second and closes the connection.
     * Once the transfers are done their outcome stands: only the check of the web address
     * is called off.
     */
    void Cancel();
    /** The dialog closes: the connection goes. */
    void Close();

Q_SIGNALS:
    void StatusChanged(const QString &status);
    void ProgressRange(int maximum);
    void ProgressChanged(int value);
    void Finished();

private:
    void Status(const QString &text) { Q_EMIT StatusChanged(text); }
    void Error(const QString &text);
    /** Sends one file; false, with the reason noted among the failures, when it did not arrive. */
    bool StoreFile(const QString &local, const QByteArray &remote);
    /** Sends one file under `name`; a failure is noted under `shown`. */
    bool StoreOnce(const QString &local, const QByteArray &name, const QByteArray &shown);
    /**
     * Lists `folders` (empty: the server's directory), removes the unfinished files an
     * earlier run left there, and keeps the listings (name and size) in `listings`.
     */
    void ClearLeftovers(const QList<QByteArray> &folders, QHash<QByteArray, QHash<QByteArray, qint64>> &listings);
    /** Fetches the page from the server's web address and says what it shows. */
    void CheckAddress();

    ServerInfo m_server;
    IspPreset m_preset;
    Prompter *m_prompter;
    FtpClient m_ftp;
    bool m_cancelled = false;
    bool m_succeeded = false;
    QString m_lastError;
    bool m_transfersDone = false;
    bool m_renameRefused = false;
    std::atomic_bool m_checkAbort = false;
    QByteArray m_sentPage; // the page's bytes as they went up
    std::optional<LiveCheck> m_addressCheck;
    int m_unchanged = 0;
    QStringList m_skipped;
    QStringList m_failed;
};
