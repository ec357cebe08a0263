#pragma once

#include "ftpclient.h"
#include "html/referencedfiles.h"
#include "serverinfo.h"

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

    FtpClient &Ftp() { return m_ftp; }
    bool Cancelled() const { return m_cancelled; }
    bool UploadSucceeded() const { return m_succeeded; }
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
     * Once the transfers are done it changes nothing: their outcome stands.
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

    ServerInfo m_server;
    IspPreset m_preset;
    Prompter *m_prompter;
    FtpClient m_ftp;
    bool m_cancelled = false;
    bool m_succeeded = false;
    bool m_transfersDone = false;
    int m_unchanged = 0;
    QStringList m_skipped;
    QStringList m_failed;
};
