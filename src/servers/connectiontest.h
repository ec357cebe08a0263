#pragma once

#include "ftpclient.h"
#include "serverinfo.h"

#include <atomic>

#include <QObject>
#include <QString>
#include <QStringList>

class Prompter;

/**
 * A trial run against a server with its details as they stand, before it is used: connect
 * (with the certificate or host-key question where it arises), log in, enter the directory
 * (making it where the server is set to make folders), write a small file, read its size
 * back, fetch it from the server's web address (unless the server is set not to be checked)
 * and delete it. Each step is reported as it goes; the outcome is said in a beginner's
 * words, with the server's own reply beside it. Nothing is left on the server.
 */
class ConnectionTest : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Works,
        BadDetails,   // a field holds a control character
        NotFound,     // the address leads nowhere
        NoAnswer,     // nothing answers there, or it stopped answering
        Untrusted,    // the person did not trust the server's key
        LoginRefused, // the user name or password was not accepted
        NoFolder,     // the directory cannot be entered
        CannotWrite,  // the test file could not be written, or not whole
        NotRemoved,   // the test file could not be deleted again
        NotPublished, // the web address shows no test file: the folder is not the one the web shows
        AddressUnreachable, // the web address did not answer
        Cancelled,
    };

    ConnectionTest(const ServerInfo &server, Prompter &prompter, QObject *parent = nullptr);

    /** Runs every step; the window keeps working meanwhile. */
    Outcome Run();
    /** Stops the running step; the test file, when written, is still removed. */
    void Cancel();

    Outcome Result() const { return m_outcome; }
    /** The outcome in a beginner's words: "Everything works", "Server not found", ... */
    static QString Words(Outcome outcome);
    /** What the server said when it refused (or what the connection reported), for whoever wants it. */
    QString Detail() const { return m_detail; }
    /** The name the test file had on the server. */
    QByteArray TestFileName() const { return m_testFile; }
    /** Where the test file was fetched from the web; empty when it was not. */
    QByteArray TestFileAddress() const { return m_testAddress; }
    FtpClient &Ftp() { return m_ftp; }

Q_SIGNALS:
    /** A step begins ("Connecting to ...") or ends ("Logged in."). */
    void Step(const QString &text);

private:
    Outcome Fail(Outcome outcome);

    ServerInfo m_server;
    Prompter &m_prompter;
    FtpClient m_ftp;
    bool m_cancelled = false;
    Outcome m_outcome = Outcome::Cancelled;
    QString m_detail;
    QByteArray m_testFile;
    QByteArray m_testAddress;
    std::atomic_bool m_checkAbort = false;
};
