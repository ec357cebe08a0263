#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "testpaths.h"

/**
 * The web side of a test server (webhttpd.py): publishes a folder over HTTP on 127.0.0.1 and
 * a free port, as a web host publishes the folder its FTP server writes to, with a free
 * host's banner on request. It stops when this object goes.
 */
class TestWebServer
{
public:
    /**
     * `redirect` ("/old/=/new/") sends requests under one path to another; "stall" makes
     * the server take every request and never answer.
     */
    explicit TestWebServer(const QString &root, bool banner = false, const QString &redirect = QString())
    {
        QStringList arguments{QStringLiteral(PAVLET_TESTS_SOURCE_DIR "/servers/webhttpd.py"), QStringLiteral("--root"),
                              root};
        if (banner)
            arguments.append(QStringLiteral("--banner"));
        if (redirect == QLatin1String("stall"))
            arguments.append(QStringLiteral("--stall"));
        else if (!redirect.isEmpty())
            arguments += QStringList{QStringLiteral("--redirect"), redirect};
        m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
        if (!m_process.waitForStarted(10000))
            return;
        QByteArray output;
        for (int i = 0; i < 40 && !output.contains('\n'); ++i) {
            m_process.waitForReadyRead(500);
            output += m_process.readAllStandardOutput();
        }
        if (output.startsWith("PORT "))
            Port = output.mid(5, output.indexOf('\n') - 5).toInt();
    }
    ~TestWebServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    /** The address of `path` ("/folder/page.html") on this server. */
    QByteArray Url(const QByteArray &path) const { return "http://127.0.0.1:" + QByteArray::number(Port) + path; }

    int Port = 0;

private:
    QProcess m_process;
};
