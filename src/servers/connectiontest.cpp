#include "connectiontest.h"

#include "livecheck.h"
#include "serverlist.h"
#include "uploadsession.h"

#include <QRandomGenerator>
#include <QTemporaryFile>

#include <curl/curl.h>

namespace {

const QByteArray kTestContent = "Pavlet Express tried this server and takes this file away again.\r\n";

} // namespace

ConnectionTest::ConnectionTest(const ServerInfo &server, Prompter &prompter, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_prompter(prompter)
{
    m_ftp.ConnectTimeout = 15;
    m_ftp.ResponseTimeout = 15;
    m_ftp.StallTimeout = 15;
}

QString ConnectionTest::Words(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Works:
        //: The outcome of Test Connection in the server wizard: the last step, and in bold
        //: under the steps, each time with a full stop after it
        return tr("Everything works");
    case Outcome::BadDetails:
        return tr("The details hold a character a server cannot take");
    case Outcome::NotFound:
        return tr("Server not found");
    case Outcome::NoAnswer:
        return tr("The server did not answer");
    case Outcome::Untrusted:
        return tr("The server's identity was not confirmed");
    case Outcome::LoginRefused:
        return tr("Login or password not accepted");
    case Outcome::NoFolder:
        return tr("That folder does not exist");
    case Outcome::CannotWrite:
        return tr("You may not write in that folder");
    case Outcome::NotRemoved:
        return tr("The test file could not be removed from the server");
    case Outcome::NotPublished:
        return tr("The test file was written, but the web address does not show it. The folder on the "
                  "server may not be the one your web host publishes");
    case Outcome::AddressUnreachable:
        return tr("The test file was written, but the web address could not be reached");
    case Outcome::Cancelled:
        return tr("The test was cancelled");
    }
    return {};
}

ConnectionTest::Outcome ConnectionTest::Fail(Outcome outcome)
{
    if (m_cancelled)
        outcome = Outcome::Cancelled;
    if (outcome != Outcome::BadDetails && outcome != Outcome::Cancelled && m_detail.isEmpty())
        m_detail = m_ftp.ServerReply.isEmpty() ? m_ftp.ErrorText : m_ftp.ServerReply;
    m_outcome = outcome;
    Q_EMIT Step(Words(outcome) + u'.');
    return outcome;
}

void ConnectionTest::Cancel()
{
    m_cancelled = true;
    m_checkAbort = true;
    m_ftp.Abort();
}

ConnectionTest::Outcome ConnectionTest::Run()
{
    m_cancelled = false;
    m_checkAbort = false;
    m_detail.clear();
    m_testAddress.clear();
    const QString problem = ServerFieldProblem(m_server);
    if (!problem.isEmpty()) {
        m_detail = problem;
        return Fail(Outcome::BadDetails);
    }

    //: A step of Test Connection in the server wizard; %1 is the server's address
    Q_EMIT Step(tr("Connecting to %1 and logging in...").arg(QString::fromLocal8Bit(m_server.Address)));
    switch (ConnectTrusting(m_ftp, m_server, m_prompter, m_cancelled)) {
    case ConnectOutcome::Untrusted:
        return Fail(Outcome::Untrusted);
    case ConnectOutcome::Failed:
        switch (m_ftp.ErrorCode) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_URL_MALFORMAT:
            return Fail(Outcome::NotFound);
        case CURLE_LOGIN_DENIED:
            return Fail(Outcome::LoginRefused);
        default:
            return Fail(Outcome::NoAnswer);
        }
    case ConnectOutcome::Connected:
        break;
    }
    if (m_cancelled)
        return Fail(Outcome::Cancelled);
    Q_EMIT Step(tr("Logged in."));

    if (!m_server.Directory.isEmpty()) {
        //: A step of Test Connection; %1 is the folder on the server
    Q_EMIT Step(tr("Going to the folder %1...").arg(QString::fromLocal8Bit(m_server.Directory)));
        if (!m_server.FlatDir) {
            m_ftp.MakeDirectory(m_server.Directory);
            m_ftp.ErrorCode = 0;
        }
        m_ftp.ChangeDirectory(m_server.Directory);
        if (m_ftp.ErrorCode != 0) {
            const Outcome outcome = m_ftp.ErrorCode == CURLE_OPERATION_TIMEDOUT ? Outcome::NoAnswer : Outcome::NoFolder;
            m_ftp.Disconnect();
            return Fail(outcome);
        }
    }

    // A small file of a name nobody else uses, written, measured and taken away again.
    m_testFile = "pavlet-connection-test-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".txt";
    QTemporaryFile local;
    if (!local.open() || local.write(kTestContent) != kTestContent.size() || !local.flush()) {
        m_detail = local.errorString();
        m_ftp.Disconnect();
        return Fail(Outcome::CannotWrite);
    }
    Q_EMIT Step(tr("Writing a small test file..."));
    m_ftp.ErrorCode = 0;
    m_ftp.LocalFile = local.fileName();
    m_ftp.RemoteFile = m_testFile;
    m_ftp.Binary = true;
    m_ftp.SetAction(FtpClient::Store);
    const bool written = m_ftp.ErrorCode == 0 && !m_cancelled;
    QString writeFailure = m_ftp.ServerReply.isEmpty() ? m_ftp.ErrorText : m_ftp.ServerReply;
    qint64 size = -1;
    if (written) {
        //: A step of Test Connection: the size of the test file just written is asked of the server
        Q_EMIT Step(tr("Reading its size back..."));
        size = m_ftp.RemoteSize(m_testFile);
        if (size != kTestContent.size() && writeFailure.isEmpty())
            //: %1 and %2 are numbers of bytes
            writeFailure = tr("The server kept %1 of the %2 bytes sent.").arg(size).arg(kTestContent.size());
    }
    // The web shows the server's folder at its address: the test file must be there.
    std::optional<LiveCheck> check;
    if (written && size == kTestContent.size() && !m_server.URL.isEmpty() && !m_server.NoAddressCheck && !m_cancelled) {
        m_testAddress = m_server.URL + (m_server.URL.endsWith('/') ? "" : "/") + m_testFile;
        //: A step of Test Connection: the test file is fetched from the web; %1 is its web address
        Q_EMIT Step(tr("Looking for it at %1...").arg(QString::fromUtf8(m_testAddress)));
        check = CheckPageIsLiveWaiting(m_testAddress, kTestContent, {m_ftp.ConnectTimeout, m_ftp.StallTimeout},
                                       m_checkAbort);
    }
    // Taken away whatever happened above, a Cancel included: the test leaves nothing behind.
    bool removed = true;
    if (written || m_ftp.ErrorCode != 0) {
        Q_EMIT Step(tr("Deleting the test file..."));
        const bool wasCancelled = m_cancelled;
        m_cancelled = false;
        m_ftp.ErrorCode = 0;
        m_ftp.DeleteFile(m_testFile);
        removed = m_ftp.ErrorCode == 0 || !written;
        m_cancelled = wasCancelled;
    }
    const QString removeFailure = m_ftp.ServerReply.isEmpty() ? m_ftp.ErrorText : m_ftp.ServerReply;
    m_ftp.Disconnect();
    if (m_cancelled)
        return Fail(Outcome::Cancelled);
    if (!written || size != kTestContent.size()) {
        m_detail = writeFailure;
        return Fail(Outcome::CannotWrite);
    }
    if (!removed) {
        m_detail = removeFailure;
        return Fail(Outcome::NotRemoved);
    }
    if (check && check->Result != LiveCheck::Outcome::Live) {
        m_detail = QString::fromUtf8(m_testAddress) + QStringLiteral(": ") + check->Detail;
        return Fail(check->Result == LiveCheck::Outcome::Different ? Outcome::NotPublished
                                                                   : Outcome::AddressUnreachable);
    }
    m_outcome = Outcome::Works;
    Q_EMIT Step(Words(Outcome::Works) + u'.');
    return m_outcome;
}
