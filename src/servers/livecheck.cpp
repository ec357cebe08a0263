#include "livecheck.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QThread>

#include <curl/curl.h>

#include <memory>

namespace {

// A page as large as any a person builds, and then some: more is not read.
constexpr qsizetype kMostRead = 32 * 1024 * 1024;

size_t Collect(char *data, size_t size, size_t count, void *target)
{
    auto *body = static_cast<QByteArray *>(target);
    const qsizetype bytes = qsizetype(size * count);
    if (body->size() + bytes > kMostRead)
        return 0; // ends the transfer
    body->append(data, bytes);
    return size * count;
}

int Progress(void *abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return abort && static_cast<const std::atomic_bool *>(abort)->load() ? 1 : 0;
}

} // namespace

bool ShowsPage(const QByteArray &text, const QByteArray &sent, QByteArray *firstMissing)
{
    qsizetype from = 0;
    const QList<QByteArray> lines = sent.split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype at = text.indexOf(line, from);
        if (at < 0) {
            if (firstMissing)
                *firstMissing = line;
            return false;
        }
        from = at + line.size();
    }
    return true;
}

LiveCheck CheckPageIsLive(const QByteArray &address, const QByteArray &sent, const LiveCheckLimits &limits,
                          const std::atomic_bool *abort)
{
    LiveCheck check;
    check.Address = address;
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(ready ? curl_easy_init() : nullptr,
                                                                    &curl_easy_cleanup);
    if (!curl) {
        //: Why a page's web address could not be checked: put in brackets after a sentence
        check.Detail = QCoreApplication::translate("LiveCheck", "the web could not be reached from this program");
        return check;
    }
    QByteArray body;
    char error[CURL_ERROR_SIZE] = {};
    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(limits.ConnectSeconds));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(limits.StallSeconds));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, ""); // whatever the server compresses with
    // A proxy or cache between must not answer with the page as it was.
    curl_slist *headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Pavlet Express (checking a page just uploaded)");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool *>(abort));
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = curl_easy_perform(handle);
    curl_slist_free_all(headers);

    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    check.Status = int(status);
    char *effective = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        check.Address = effective;
    if (code != CURLE_OK) {
        check.Result = LiveCheck::Outcome::Unreachable;
        //: Why a page's web address could not be checked: the person cancelled; put in brackets after a sentence
        check.Detail = code == CURLE_ABORTED_BY_CALLBACK ? QCoreApplication::translate("LiveCheck", "cancelled")
                                                          : QString::fromUtf8(error[0] ? error : curl_easy_strerror(code));
        return check;
    }
    if (status >= 400) {
        check.Result = LiveCheck::Outcome::Different;
        //: Why a web address shows another page: %1 is an HTTP status such as 404; put in brackets after a sentence
        check.Detail = QCoreApplication::translate("LiveCheck", "the server answered with status %1").arg(status);
        return check;
    }
    QByteArray missing;
    if (ShowsPage(body, sent, &missing)) {
        check.Result = LiveCheck::Outcome::Live;
        return check;
    }
    check.Result = LiveCheck::Outcome::Different;
    //: Why a web address shows another page: %1 is a line of the page sent; put in brackets after a sentence
    check.Detail = QCoreApplication::translate("LiveCheck", "its page lacks the line \"%1\"")
                       .arg(QString::fromUtf8(missing.left(120)));
    return check;
}

LiveCheck CheckPageIsLiveWaiting(const QByteArray &address, const QByteArray &sent, const LiveCheckLimits &limits,
                                 const std::atomic_bool &abort)
{
    LiveCheck check;
    QEventLoop loop;
    std::unique_ptr<QThread> thread(
        QThread::create([&] { check = CheckPageIsLive(address, sent, limits, &abort); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    return check;
}

QString LiveCheckLine(const LiveCheck &check, const QByteArray &address)
{
    const QString shown = QString::fromUtf8(address);
    switch (check.Result) {
    case LiveCheck::Outcome::Live:
        //: The upload's status line after the check of the page's web address; %1 is the address
        return QCoreApplication::translate("LiveCheck", "Your page is live at %1").arg(shown);
    case LiveCheck::Outcome::Different:
        //: %1 is the page's web address, %2 what differs. "Edit WWW Server List" is the Send stage's button
        return QCoreApplication::translate("LiveCheck",
                                           "Your page was uploaded, but %1 shows a different page. The folder on the "
                                           "server may not be the one your web host publishes: check the server's "
                                           "folder in Edit WWW Server List (%2)")
            .arg(shown, check.Detail);
    case LiveCheck::Outcome::Unreachable:
        break;
    }
    //: %1 is the page's web address, %2 why it could not be reached
    return QCoreApplication::translate("LiveCheck", "Your page was uploaded, but %1 could not be reached (%2)")
        .arg(shown, check.Detail);
}
