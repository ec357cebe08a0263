#include "ftpclient.h"
#include "base/pagetext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <sys/socket.h>

#include <curl/curl.h>
#include <cctype>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace {

// A pin no real key has: asking for it makes the handshake stop before the login, with the
// server's certificate at hand.
constexpr char ProbePin[] = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

void InitCurlOnce()
{
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    Q_UNUSED(done);
}

/** The SHA-256 pin of a PEM certificate's public key, as curl's pinned keys are written. */
QByteArray PublicKeyPin(const QByteArray &pem)
{
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    if (!bio)
        return {};
    X509 *cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!cert)
        return {};
    unsigned char *der = nullptr;
    const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(cert), &der);
    QByteArray pin;
    if (length > 0) {
        const QByteArray hash = QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char *>(der), length), QCryptographicHash::Sha256);
        pin = "sha256//" + hash.toBase64();
    }
    OPENSSL_free(der);
    X509_free(cert);
    return pin;
}

// The answer of a call refused before anything was sent.
constexpr int kRefused = CURLE_URL_MALFORMAT;

// What holds a control character, when a call is refused for it.
enum class Holder { Login, Directory, FileName };

QString ControlCharacterText(Holder holder)
{
    switch (holder) {
    case Holder::Login:
        return QCoreApplication::translate("FtpClient", "The server's address, user name or password holds a control "
                                                        "character (such as a line break), so it was not sent to the "
                                                        "server.");
    case Holder::Directory:
        return QCoreApplication::translate("FtpClient", "The directory holds a control character (such as a line "
                                                        "break), so it was not sent to the server.");
    case Holder::FileName:
        break;
    }
    return QCoreApplication::translate("FtpClient", "The file name holds a control character (such as a line break), "
                                                    "so it was not sent to the server.");
}

} // namespace

FtpClient::Result FtpClient::Refused(const QString &why)
{
    FtpClient::Result result;
    result.Code = kRefused;
    result.Text = why;
    return result;
}

bool HasControlCharacter(const QByteArray &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 || byte == 127;
    });
}

/** One call's work, carried to the worker thread. */
struct FtpClient::Request
{
    enum Kind { Connect, Check, Store, Close } What = Connect;
    QByteArray Url;
    QByteArray UserName;
    QByteArray Password;
    bool Tls = false;
    bool Ssh = false;
    QByteArray Trusted;
    QList<QByteArray> PostQuote;
    bool List = false; // read the directory instead of only entering it
    bool Size = false; // ask for the size of the file the address names
    bool Capture = false; // keep what the server sends (a listing)
    QByteArray Custom; // a listing command of its own ("MLSD")
    QString LocalFile;
    bool Binary = true;
    int ConnectTimeout = 20;
    int ResponseTimeout = 30;
    int StallTimeout = 30;
};

/** Owns the curl handle and does every call's network work on the client's thread. */
class FtpWorker : public QObject
{
public:
    FtpWorker(std::shared_ptr<std::atomic_bool> abort, std::shared_ptr<std::atomic_int> socket)
        : m_abort(std::move(abort))
        , m_socket(std::move(socket))
    {
    }
    ~FtpWorker() override { Close(); }

    FtpClient::Result Do(const FtpClient::Request &request)
    {
        if (request.What == FtpClient::Request::Close) {
            Close();
            return {};
        }
        FtpClient::Result result = Perform(request, request.Trusted, false);
        // A command that timed out may still get its answer later: on this connection it
        // would be read as the answer to the next command, so the connection goes.
        if (result.Code == CURLE_OPERATION_TIMEDOUT) {
            Close();
            return result;
        }
        if (result.Code == CURLE_PEER_FAILED_VERIFICATION || result.Code == CURLE_SSL_PINNEDPUBKEYNOTMATCH
            || result.Code == CURLE_SSL_CACERT_BADFILE) {
            const bool changed = !request.Trusted.isEmpty();
            QString why = result.Text;
            FtpClient::Result probe = request.Ssh ? result : Perform(request, ProbePin, true);
            if (request.Ssh && m_hostKey.isEmpty())
                return result;
            result.Fingerprint = request.Ssh ? m_hostKey : probe.Fingerprint;
            result.Code = changed ? FtpClient::ChangedPeer : FtpClient::UnverifiedPeer;
            result.Text = why;
        }
        return result;
    }

private:
    void Close()
    {
        if (m_curl)
            curl_easy_cleanup(m_curl);
        m_curl = nullptr;
        // The connection lives in the multi handle's cache; this is what closes it (with
        // the goodbye, which the client cuts short by shutting the socket when the server
        // does not answer it).
        if (m_multi)
            curl_multi_cleanup(m_multi);
        m_multi = nullptr;
        m_socket->store(-1);
    }

    /**
     * One transfer on our own multi handle, which keeps the connection from one call to
     * the next. curl_easy_perform() would do the same but sleeps up to a second whenever
     * libcurl has nothing to wait on, which it sometimes has between an EPSV reply and
     * connecting the data channel: a stalled second for some of the files of an upload of
     * many small pictures. Here a wait lasts at most kLongestWait, and Abort() is seen
     * within that time as well.
     */
    CURLcode PerformOnMulti(CURL *curl, int stallMs)
    {
        constexpr int kLongestWait = 20; // ms
        if (!m_multi)
            m_multi = curl_multi_init();
        if (!m_multi || curl_multi_add_handle(m_multi, curl) != CURLM_OK)
            return CURLE_OUT_OF_MEMORY;
        CURLcode code = CURLE_OK;
        bool done = false;
        m_moved = -1;
        m_sinceMove.start();
        while (!done) {
            int running = 0;
            if (curl_multi_perform(m_multi, &running) != CURLM_OK) {
                code = CURLE_SEND_ERROR;
                break;
            }
            int queued = 0;
            while (CURLMsg *message = curl_multi_info_read(m_multi, &queued)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
                    code = message->data.result;
                    done = true;
                }
            }
            if (done)
                break;
            if (running == 0) { // ended without a word: not a success
                code = CURLE_GOT_NOTHING;
                break;
            }
            if (m_abort->load()) {
                code = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            // Over SFTP libcurl has no time limit of its own for a server's answers after
            // the login: a wait in which nothing moves ends as over FTP.
            if (stallMs > 0 && m_sinceMove.elapsed() > stallMs) {
                code = CURLE_OPERATION_TIMEDOUT;
                break;
            }
            long timeout = -1;
            curl_multi_timeout(m_multi, &timeout);
            const int wait = timeout < 0 || timeout > kLongestWait ? kLongestWait : int(timeout);
            curl_multi_poll(m_multi, nullptr, 0, wait, nullptr);
        }
        // The control connection's socket, while the handle still knows it: a goodbye the
        // server does not answer is cut short by shutting it.
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD)
            m_socket->store(int(socket));
        curl_multi_remove_handle(m_multi, curl);
        return code;
    }

    static int OnProgress(void *self, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up)
    {
        auto *worker = static_cast<FtpWorker *>(self);
        if (down + up != worker->m_moved) {
            worker->m_moved = down + up;
            worker->m_sinceMove.restart();
        }
        return worker->m_abort->load() ? 1 : 0;
    }
    // The server's replies: the last refusal is kept to be shown with the failure.
    static size_t OnHeader(char *buffer, size_t size, size_t count, void *self)
    {
        const QByteArray line = QByteArray(buffer, qsizetype(size * count)).trimmed();
        if (line.size() >= 3 && (line[0] == '4' || line[0] == '5') && std::isdigit(uchar(line[1]))
            && std::isdigit(uchar(line[2])))
            static_cast<FtpWorker *>(self)->m_reply = QString::fromLocal8Bit(line);
        return size * count;
    }
    static size_t OnRead(char *buffer, size_t size, size_t count, void *file)
    {
        const qint64 read = static_cast<QFile *>(file)->read(buffer, qint64(size * count));
        return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
    }
    static size_t OnWrite(char *data, size_t size, size_t count, void *self)
    {
        auto *worker = static_cast<FtpWorker *>(self);
        if (worker->m_capturing && worker->m_captured.size() < 64 * 1024 * 1024)
            worker->m_captured.append(data, qsizetype(size * count));
        return size * count;
    }
    static int OnHostKey(void *self, int, const char *key, size_t length)
    {
        auto *worker = static_cast<FtpWorker *>(self);
        const QByteArray hash = QCryptographicHash::hash(QByteArrayView(key, qsizetype(length)),
                                                         QCryptographicHash::Sha256);
        worker->m_hostKey = "sha256//" + hash.toBase64();
        return worker->m_hostKey == worker->m_trustedHostKey ? CURLKHMATCH_OK : CURLKHMATCH_MISMATCH;
    }

    FtpClient::Result Perform(const FtpClient::Request &request, const QByteArray &pin, bool probing)
    {
        if (!m_curl)
            m_curl = curl_easy_init();
        else
            curl_easy_reset(m_curl);
        CURL *curl = m_curl;
        m_reply.clear();
        char error[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(curl, CURLOPT_URL, request.Url.constData());
        curl_easy_setopt(curl, CURLOPT_USERNAME, request.UserName.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, request.Password.constData());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(request.ConnectTimeout));
        curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(request.ResponseTimeout));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(request.StallTimeout));
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &FtpWorker::OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &FtpWorker::OnWrite);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        m_capturing = request.Capture;
        m_captured.clear();
        if (!request.Custom.isEmpty())
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.Custom.constData());
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &FtpWorker::OnHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
        // The folders go to the server as the person wrote them, ".." included.
        curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
        if (request.Tls) {
            curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            if (!pin.isEmpty()) {
                // A key the person chose to trust: it must be exactly that key.
                curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
                curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
                curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, pin.constData());
            }
            if (probing)
                curl_easy_setopt(curl, CURLOPT_CERTINFO, 1L);
        }
        if (request.Ssh) {
            m_hostKey.clear();
            m_trustedHostKey = pin;
            curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            curl_easy_setopt(curl, CURLOPT_SSH_HOSTKEYFUNCTION, &FtpWorker::OnHostKey);
            curl_easy_setopt(curl, CURLOPT_SSH_HOSTKEYDATA, this);
        }

        curl_slist *quote = nullptr;
        for (const QByteArray &command : request.PostQuote)
            quote = curl_slist_append(quote, command.constData());
        if (quote)
            curl_easy_setopt(curl, request.Ssh ? CURLOPT_QUOTE : CURLOPT_POSTQUOTE, quote);

        QFile file(request.LocalFile);
        if (request.What == FtpClient::Request::Store) {
            if (!file.open(QIODevice::ReadOnly)) {
                curl_slist_free_all(quote);
                FtpClient::Result unread;
                unread.Code = CURLE_READ_ERROR;
                //: %1 is a file on this computer, %2 why it cannot be read
                unread.Text = QCoreApplication::translate("FtpClient", "Cannot read %1: %2")
                                  .arg(request.LocalFile, file.errorString());
                return unread;
            }
            curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, &FtpWorker::OnRead);
            curl_easy_setopt(curl, CURLOPT_READDATA, &file);
            curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
            // SFTP has no text mode: curl would turn each line end into CR LF on its own
            // and the server would keep the doubled CR.
            curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, request.Binary || request.Ssh ? 0L : 1L);
        } else if (!request.List) {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
            if (request.Size)
                curl_easy_setopt(curl, CURLOPT_FILETIME, 0L);
        }

        FtpClient::Result result;
        result.Code = int(PerformOnMulti(curl, request.Ssh ? request.StallTimeout * 1000 : 0));
        if (result.Code != CURLE_OK) {
            result.Text = QString::fromLocal8Bit(error[0] ? error : curl_easy_strerror(CURLcode(result.Code)));
            result.Reply = m_reply;
        } else if (request.Capture) {
            result.Data = m_captured;
        } else if (request.Size) {
            curl_off_t size = -1;
            if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) == CURLE_OK)
                result.Size = qint64(size);
        }

        if (probing) {
            curl_certinfo *info = nullptr;
            if (curl_easy_getinfo(curl, CURLINFO_CERTINFO, &info) == CURLE_OK && info && info->num_of_certs > 0) {
                for (curl_slist *item = info->certinfo[0]; item; item = item->next) {
                    const QByteArray line(item->data);
                    if (line.startsWith("Cert:"))
                        result.Fingerprint = PublicKeyPin(line.mid(5));
                }
            }
        }
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
        curl_easy_setopt(curl, CURLOPT_READDATA, nullptr);
        curl_slist_free_all(quote);
        curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
        return result;
    }

    std::shared_ptr<std::atomic_bool> m_abort;
    std::shared_ptr<std::atomic_int> m_socket;
    qint64 m_moved = -1;
    QElapsedTimer m_sinceMove;
    QString m_reply;
    bool m_capturing = false;
    QByteArray m_captured;
    CURL *m_curl = nullptr;
    CURLM *m_multi = nullptr;
    QByteArray m_hostKey;
    QByteArray m_trustedHostKey;
};

FtpClient::FtpClient(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread(this))
    , m_abort(std::make_shared<std::atomic_bool>(false))
    , m_socket(std::make_shared<std::atomic_int>(-1))
{
    InitCurlOnce();
    m_worker = new FtpWorker(m_abort, m_socket);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

FtpClient::~FtpClient()
{
    m_abort->store(true);
    m_thread->quit();
    m_thread->wait();
}

QByteArray FtpClient::BaseUrl(bool absolute) const
{
    const bool sftp = Protocol == "sftp";
    const QByteArray scheme = sftp ? "sftp" : "ftp";
    QByteArray host = HostAddress.trimmed();
    // A literal IPv6 address goes in brackets; "host:port" stays as it is.
    if (host.count(':') > 1 && !host.startsWith('['))
        host = '[' + host + ']';
    // Paths start in the login directory; one from the server's root starts with "/",
    // which an FTP address writes as "%2F".
    if (absolute)
        return scheme + "://" + host + (sftp ? "/" : "/%2F");
    return scheme + "://" + host + (sftp ? "/~/" : "/");
}

QByteArray FtpClient::DirectoryUrl(const QList<QByteArray> &dirs, bool absolute) const
{
    QByteArray url = BaseUrl(absolute);
    for (const QByteArray &dir : dirs)
        url += QUrl::toPercentEncoding(DecodeText(dir)) + '/';
    return url;
}

QByteArray FtpClient::CurrentDirectory() const
{
    return (m_absolute ? "/" : "") + m_dirs.join('/');
}

FtpClient::Result FtpClient::Run(const Request &base)
{
    Request request = base;
    request.UserName = UserName;
    request.Password = Password;
    request.Tls = Protocol == "ftps";
    request.Ssh = Protocol == "sftp";
    request.Trusted = TrustedFingerprint;
    request.ConnectTimeout = ConnectTimeout;
    request.ResponseTimeout = ResponseTimeout;
    request.StallTimeout = StallTimeout;

    struct State
    {
        bool Done = false;
        Result Value;
        QPointer<QEventLoop> Loop;
    };
    auto state = std::make_shared<State>();
    QEventLoop loop;
    state->Loop = &loop;
    // The goodbye waits no longer than its time: then the socket is shut, which ends the
    // worker's wait for the server's answer at once.
    QTimer goodbye;
    if (request.What == Request::Close) {
        goodbye.setSingleShot(true);
        connect(&goodbye, &QTimer::timeout, this, [socket = m_socket] {
            const int fd = socket->load();
            if (fd >= 0)
                ::shutdown(fd, SHUT_RDWR);
        });
        goodbye.start(GoodbyeTimeout);
    }
    QPointer<FtpClient> self(this);
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, request, state, self] {
        Result result = worker->Do(request);
        if (self)
            QMetaObject::invokeMethod(self.data(), [state, result] {
                state->Done = true;
                state->Value = result;
                if (state->Loop)
                    state->Loop->quit();
            }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    ++m_busy;
    if (!state->Done)
        loop.exec();
    --m_busy;
    return state->Value;
}

void FtpClient::Finish(const Result &result)
{
    if (result.Code == 0)
        return;
    ErrorCode = result.Code;
    ErrorText = result.Text;
    ServerReply = result.Reply;
    if (result.Code == UnverifiedPeer || result.Code == ChangedPeer) {
        PeerFingerprint = result.Fingerprint;
        PeerProblem = result.Text;
    }
}

void FtpClient::Connect()
{
    m_abort->store(false);
    m_dirs.clear();
    m_absolute = false;
    if (HasControlCharacter(HostAddress) || HasControlCharacter(UserName) || HasControlCharacter(Password)) {
        Finish(Refused(ControlCharacterText(Holder::Login)));
        m_connected = false;
        return;
    }
    Request request;
    request.What = Request::Connect;
    request.Url = BaseUrl(false);
    const Result result = Run(request);
    Finish(result);
    m_connected = result.Code == 0;
}

void FtpClient::Disconnect()
{
    const bool wasConnected = m_connected;
    m_connected = false;
    if (Busy())
        m_abort->store(true);
    Request request;
    request.What = Request::Close;
    Run(request);
    if (wasConnected)
        Q_EMIT OnDisconnect();
}

void FtpClient::Abort()
{
    m_abort->store(true);
}

namespace {

// The folders of a directory as written, without empty ones and ".".
QList<QByteArray> FoldersOf(const QByteArray &directory)
{
    QList<QByteArray> folders;
    for (const QByteArray &part : directory.split('/')) {
        if (!part.isEmpty() && part != ".")
            folders.append(part);
    }
    return folders;
}

} // namespace

void FtpClient::ChangeDirectory(const QByteArray &directory)
{
    if (!Busy())
        m_abort->store(false);
    if (HasControlCharacter(directory)) {
        Finish(Refused(ControlCharacterText(Holder::Directory)));
        return;
    }
    const bool fromRoot = directory.startsWith('/');
    QList<QByteArray> dirs = fromRoot ? QList<QByteArray>() : m_dirs;
    dirs.append(FoldersOf(directory));
    const bool absolute = fromRoot || m_absolute;
    Request request;
    request.What = Request::Check;
    request.Url = DirectoryUrl(dirs, absolute);
    request.List = Protocol == "sftp";
    const Result result = Run(request);
    Finish(result);
    if (result.Code == 0) {
        m_dirs = dirs;
        m_absolute = absolute;
    }
}

void FtpClient::MakeDirectory(const QByteArray &directory)
{
    if (!Busy())
        m_abort->store(false);
    if (HasControlCharacter(directory)) {
        Finish(Refused(ControlCharacterText(Holder::Directory)));
        return;
    }
    const bool fromRoot = directory.startsWith('/');
    const QList<QByteArray> folders = FoldersOf(directory);
    if (folders.isEmpty())
        return;
    Request request;
    request.What = Request::Check;
    request.Url = DirectoryUrl(m_dirs, m_absolute);
    // Each level in turn, as CWD will enter them; a level that is there already is no
    // failure ("*"), only the last one's answer counts. SFTP names them from the login
    // directory, FTP from the current one.
    const bool sftp = Protocol == "sftp";
    QByteArray base;
    if (!fromRoot && sftp && !m_dirs.isEmpty())
        base = (m_absolute ? "/" : "") + m_dirs.join('/') + '/';
    for (qsizetype level = 1; level <= folders.size(); ++level) {
        QByteArray path = base + (fromRoot ? "/" : "") + folders.mid(0, level).join('/');
        const QByteArray mark = level < folders.size() ? "*" : "";
        if (sftp)
            request.PostQuote.append(mark + "mkdir \"" + path.replace('"', "\\\"") + '"');
        else
            request.PostQuote.append(mark + "MKD " + path);
    }
    Finish(Run(request));
}

QByteArray FtpClient::FileUrl(const QByteArray &name) const
{
    QByteArray url = DirectoryUrl(m_dirs, m_absolute);
    const QList<QByteArray> parts = name.split('/');
    for (int i = 0; i < parts.size(); ++i) {
        url += QUrl::toPercentEncoding(DecodeText(parts[i]));
        if (i + 1 < parts.size())
            url += '/';
    }
    return url;
}

qint64 FtpClient::RemoteSize(const QByteArray &name)
{
    if (!Busy())
        m_abort->store(false);
    if (HasControlCharacter(name)) {
        Finish(Refused(ControlCharacterText(Holder::FileName)));
        return -1;
    }
    Request request;
    request.What = Request::Check;
    request.Url = FileUrl(name);
    request.Size = true;
    const Result result = Run(request);
    Finish(result);
    return result.Code == 0 ? result.Size : -1;
}

QByteArray FtpClient::SftpPath(const QByteArray &name) const
{
    QByteArray path = (m_absolute ? "/" : "") + (m_dirs.isEmpty() ? name : m_dirs.join('/') + '/' + name);
    return '"' + path.replace('"', "\\\"") + '"';
}

void FtpClient::FileCommand(const QList<QByteArray> &names, const QList<QByteArray> &commands)
{
    if (!Busy())
        m_abort->store(false);
    for (const QByteArray &name : names) {
        if (HasControlCharacter(name)) {
            Finish(Refused(ControlCharacterText(Holder::FileName)));
            return;
        }
    }
    Request request;
    request.What = Request::Check;
    request.Url = DirectoryUrl(m_dirs, m_absolute);
    request.PostQuote = commands;
    Finish(Run(request));
}

void FtpClient::DeleteFile(const QByteArray &name)
{
    const QByteArray command = Protocol == "sftp" ? QByteArray("rm " + SftpPath(name)) : QByteArray("DELE " + name);
    FileCommand({name}, {command});
}

void FtpClient::RenameFile(const QByteArray &from, const QByteArray &to)
{
    if (Protocol == "sftp")
        FileCommand({from, to}, {QByteArray("rename " + SftpPath(from) + ' ' + SftpPath(to))});
    else
        FileCommand({from, to}, {QByteArray("RNFR " + from), QByteArray("RNTO " + to)});
}

QHash<QByteArray, qint64> ParseListing(const QByteArray &listing)
{
    QHash<QByteArray, qint64> files;
    for (QByteArray line : listing.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(' ');
        if (line.contains('=') && line.contains(';') && space > 0 && line.at(space - 1) == ';') {
            // MLSD: facts, one blank, the name.
            bool file = false;
            qint64 size = -1;
            for (const QByteArray &fact : line.left(space).split(';')) {
                const qsizetype equals = fact.indexOf('=');
                const QByteArray name = fact.left(equals).toLower();
                if (name == "type")
                    file = fact.mid(equals + 1).toLower() == "file";
                else if (name == "size")
                    size = fact.mid(equals + 1).toLongLong();
            }
            if (file && size >= 0)
                files.insert(line.mid(space + 1), size);
            continue;
        }
        // LIST: permissions, links, owner, group, size, three parts of a date, the name.
        if (!line.startsWith('-'))
            continue;
        qsizetype at = 0;
        QList<QByteArray> fields;
        while (fields.size() < 8 && at < line.size()) {
            while (at < line.size() && line.at(at) == ' ')
                ++at;
            const qsizetype end = line.indexOf(' ', at);
            fields.append(line.mid(at, end < 0 ? -1 : end - at));
            at = end < 0 ? line.size() : end;
        }
        while (at < line.size() && line.at(at) == ' ')
            ++at;
        bool sized = false;
        const qint64 size = fields.size() == 8 ? fields[4].toLongLong(&sized) : -1;
        if (sized && at < line.size())
            files.insert(line.mid(at), size);
    }
    return files;
}

QHash<QByteArray, qint64> FtpClient::ListFiles(const QByteArray &folder, bool *ok)
{
    if (!Busy())
        m_abort->store(false);
    *ok = false;
    if (HasControlCharacter(folder))
        return {};
    QList<QByteArray> dirs = m_dirs;
    dirs.append(FoldersOf(folder));
    Request request;
    request.What = Request::Check;
    request.Url = DirectoryUrl(dirs, m_absolute);
    request.List = true;
    request.Capture = true;
    const bool sftp = Protocol == "sftp";
    if (!sftp)
        request.Custom = "MLSD";
    Result result = Run(request);
    if (result.Code != 0 && !sftp && !m_abort->load()) {
        request.Custom.clear(); // a server without MLSD: its LIST
        result = Run(request);
    }
    if (result.Code != 0)
        return {};
    *ok = true;
    return ParseListing(result.Data);
}

void FtpClient::SetAction(short action)
{
    if (action != Store)
        return;
    if (!Busy())
        m_abort->store(false);
    if (HasControlCharacter(RemoteFile)) {
        Finish(Refused(ControlCharacterText(Holder::FileName)));
        return;
    }
    Request request;
    request.What = Request::Store;
    request.Url = FileUrl(RemoteFile);
    request.LocalFile = LocalFile;
    request.Binary = Binary;
    Finish(Run(request));
}

void FtpClient::Release()
{
    // Letting go of the connection is closing it.
    Disconnect();
}
