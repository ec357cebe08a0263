#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

/** What the web showed at a page's address after an upload. */
struct LiveCheck
{
    enum class Outcome {
        Live,        // the address shows the page that was sent
        Different,   // it answered with another page (or an error status)
        Unreachable, // it did not answer
    };
    Outcome Result = Outcome::Unreachable;
    QByteArray Address; // where the page was fetched from, after any redirects
    int Status = 0;     // the HTTP status, 0 when none came
    QString Detail;     // what differs, or why it could not be reached
};

/** How long a fetch may take: the upload's own limits. */
struct LiveCheckLimits
{
    int ConnectSeconds = 20;
    int StallSeconds = 30;
};

/**
 * Whether `text` (as the web shows it) holds the page `sent`: every non-blank line of the
 * page, trimmed, in order, with anything a host puts in between or around (a banner, a
 * script). Line ends and the spaces at a line's ends do not count. On a difference
 * `firstMissing` gets the first line of the page that was not found.
 */
bool ShowsPage(const QByteArray &text, const QByteArray &sent, QByteArray *firstMissing = nullptr);

/**
 * Fetches `address` over HTTP or HTTPS, following redirects and checking certificates as
 * browsers do, and tells whether it shows `sent`. A status of 400 or more is a different
 * page whatever its body. `abort`, when set, ends the fetch within moments (unreachable,
 * "cancelled").
 */
LiveCheck CheckPageIsLive(const QByteArray &address, const QByteArray &sent, const LiveCheckLimits &limits = {},
                          const std::atomic_bool *abort = nullptr);

/** The same on a thread of its own: the caller waits in a local event loop, so windows keep working. */
LiveCheck CheckPageIsLiveWaiting(const QByteArray &address, const QByteArray &sent, const LiveCheckLimits &limits,
                                 const std::atomic_bool &abort);

/** The line the upload window and the command line show for a check. */
QString LiveCheckLine(const LiveCheck &check, const QByteArray &address);
