#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include "testpaths.h"

/** Every file and folder under `folder` (a server's root, say), by relative path, sorted. */
inline QStringList Tree(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

/**
 * The test FTP server (faultyftpd.py on pyftpdlib) as a child process on 127.0.0.1 and a
 * free port. It stops when this object goes, also when a test fails half-way.
 */
class TestFtpServer
{
public:
    TestFtpServer(const QString &root, const QString &fault = QString(), const QStringList &extra = {})
    {
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments(QStringList{QStringLiteral(PAVLET_TESTS_SOURCE_DIR "/servers/faultyftpd.py"),
                                           QStringLiteral("--root"), root, QStringLiteral("--fault"), fault}
                               + extra);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return;
        // Wait for the "PORT n" line, at most 20 seconds.
        for (int i = 0; i < 40 && !m_output.contains('\n'); ++i) {
            m_process.waitForReadyRead(500);
            m_output += m_process.readAllStandardOutput();
        }
        const QByteArray line = m_output.left(m_output.indexOf('\n'));
        if (line.startsWith("PORT "))
            Port = line.mid(5).toInt();
    }
    ~TestFtpServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QByteArray Address() const { return "127.0.0.1:" + QByteArray::number(Port); }
    /** Everything the server printed so far. */
    QByteArray Output()
    {
        m_output += m_process.readAllStandardOutput();
        return m_output;
    }
    QProcess &Process() { return m_process; }
    QString Log() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

    int Port = 0;

private:
    QProcess m_process;
    QByteArray m_output;
};

/** A self-signed certificate and its key for 127.0.0.1, made by openssl, for the FTPS server. */
inline bool MakeTestCertificate(const QString &cert, const QString &key)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}
