#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <QSet>
#include <QString>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/**
 * Debian's OpenSSH server as a child process on 127.0.0.1 and a free port, with its own
 * configuration and host key in `folder`, serving SFTP to one throwaway local account that
 * logs in with a password, as a person's web host account does. The account's home is
 * `folder`/home. Making an account needs root; without it Error says why and nothing runs.
 * The server stops and the account goes when this object goes.
 */
class TestSshServer
{
public:
    static constexpr char Password[] = "Sftp-secret-1";

    explicit TestSshServer(const QString &folder)
        : m_folder(folder)
    {
        if (geteuid() != 0) {
            Error = QStringLiteral("starting sshd with an account of its own needs root");
            return;
        }
        if (!QFile::exists(QStringLiteral("/usr/sbin/sshd"))) {
            Error = QStringLiteral("/usr/sbin/sshd is missing (package openssh-server)");
            return;
        }
        // sshd refuses to start without its privilege separation folder.
        QDir().mkpath(QStringLiteral("/run/sshd"));
        // The account must reach its home through the test's folder.
        QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::ExeOther);
        Home = folder + QStringLiteral("/home");
        QDir().mkpath(Home);
        RemoveLeftoverAccounts();
        User = "pvsftp" + QByteArray::number(getpid());
        if (!Run(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-d"), Home, QStringLiteral("-s"),
                                             QStringLiteral("/bin/sh"), QString::fromLatin1(User)})) {
            return;
        }
        m_userMade = true;
        if (!Run(QStringLiteral("chpasswd"), {}, User + ':' + Password + '\n')
            || !Run(QStringLiteral("chown"), {QString::fromLatin1(User), Home}))
            return;
        if (!NewHostKey())
            return;
        Start();
    }

    ~TestSshServer()
    {
        Stop();
        if (m_userMade)
            Run(QStringLiteral("userdel"), {QString::fromLatin1(User)});
    }

    /**
     * The accounts of earlier runs that were killed before they could remove their own:
     * each is named after its test process, so one whose process is gone is left over.
     */
    void RemoveLeftoverAccounts()
    {
        QFile passwd(QStringLiteral("/etc/passwd"));
        if (!passwd.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : passwd.readAll().split('\n')) {
            const QByteArray name = line.left(line.indexOf(':'));
            if (!name.startsWith("pvsftp"))
                continue;
            bool isNumber = false;
            const qint64 pid = name.mid(6).toLongLong(&isNumber);
            if (isNumber && !QFile::exists(QStringLiteral("/proc/%1").arg(pid)))
                Run(QStringLiteral("userdel"), {QString::fromLatin1(name)});
        }
    }

    /** Gives the server a new host key and starts it again on the same port. */
    bool ChangeHostKey()
    {
        Stop();
        return NewHostKey() && Start(Port);
    }

    QByteArray Address() const { return "127.0.0.1:" + QByteArray::number(Port); }

    /** The host key's fingerprint as OpenSSH shows it ("SHA256:" and unpadded base64). */
    QByteArray HostKeyFingerprint()
    {
        QProcess keygen;
        keygen.start(QStringLiteral("ssh-keygen"),
                     {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"), QStringLiteral("-f"),
                      m_folder + QStringLiteral("/hostkey.pub")});
        keygen.waitForFinished(20000);
        const QList<QByteArray> fields = keygen.readAllStandardOutput().split(' ');
        return fields.value(1);
    }

    QString Log() { return QString::fromLocal8Bit(m_sshd.readAll()); }

    /**
     * Sends `signal` to every process sshd started for its connections (not to sshd itself):
     * SIGSTOP makes the server stop answering in the middle of a session, SIGCONT wakes it.
     */
    void SignalSessions(int signal) const
    {
        QSet<qint64> tree{m_sshd.processId()};
        bool grew = true;
        while (grew) {
            grew = false;
            for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                bool number = false;
                const qint64 pid = entry.toLongLong(&number);
                if (!number || tree.contains(pid))
                    continue;
                QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
                if (!stat.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray line = stat.readAll();
                // "pid (name) state ppid ...": the name may hold blanks, so read after its ')'.
                const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
                if (rest.size() > 1 && tree.contains(rest[1].toLongLong())) {
                    tree.insert(pid);
                    grew = true;
                }
            }
        }
        tree.remove(m_sshd.processId());
        for (const qint64 pid : std::as_const(tree))
            ::kill(pid_t(pid), signal);
    }

    int Port = 0;
    QByteArray User;
    QString Home;
    QString Error; // why the server is not running; empty when it is

private:
    bool Run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
    {
        QProcess process;
        process.start(program, arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            Error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
            return false;
        }
        return true;
    }

    bool NewHostKey()
    {
        QFile::remove(m_folder + QStringLiteral("/hostkey"));
        QFile::remove(m_folder + QStringLiteral("/hostkey.pub"));
        return Run(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                                  QStringLiteral("-N"), QString(), QStringLiteral("-f"),
                                                  m_folder + QStringLiteral("/hostkey")});
    }

    static int FreePort()
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        close(fd);
        return port;
    }

    /** Starts sshd on `port`, or on a free one; another process may take a free port
     * between our look and sshd's bind, so that is tried a few times. */
    bool Start(int port = 0)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const int tryPort = port ? port : FreePort();
            const QString config = m_folder + QStringLiteral("/sshd_config");
            QFile file(config);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("ListenAddress 127.0.0.1\nPort " + QByteArray::number(tryPort) + "\nHostKey "
                       + m_folder.toLocal8Bit() + "/hostkey\nPidFile none\nUsePAM no\n"
                       "PasswordAuthentication yes\nKbdInteractiveAuthentication no\nPubkeyAuthentication no\n"
                       "PermitRootLogin no\nAllowUsers " + User + "\nSubsystem sftp internal-sftp\n"
                       "ForceCommand internal-sftp\nStrictModes no\nMaxStartups 50\n");
            file.close();
            m_sshd.setProgram(QStringLiteral("/usr/sbin/sshd"));
            m_sshd.setArguments({QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config});
            m_sshd.setProcessChannelMode(QProcess::MergedChannels); // its log is on standard error
            m_sshd.start();
            if (!m_sshd.waitForStarted(10000))
                break;
            QByteArray log;
            while (!log.contains("Server listening") && m_sshd.state() == QProcess::Running) {
                if (!m_sshd.waitForReadyRead(10000))
                    break;
                log += m_sshd.readAll();
            }
            if (log.contains("Server listening")) {
                Port = tryPort;
                Error.clear();
                return true;
            }
            Error = QStringLiteral("sshd did not start: ") + QString::fromLocal8Bit(log);
            Stop();
            if (port)
                break;
        }
        return false;
    }

    void Stop()
    {
        if (m_sshd.state() != QProcess::NotRunning) {
            m_sshd.terminate();
            if (!m_sshd.waitForFinished(5000)) {
                m_sshd.kill();
                m_sshd.waitForFinished(5000);
            }
        }
    }

    QString m_folder;
    QProcess m_sshd;
    bool m_userMade = false;
};
