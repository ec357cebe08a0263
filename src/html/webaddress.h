#pragma once

#include <QByteArray>
#include <QString>

class TExecFile;

/** A page that sends the browser on to `address` at once; lines end with CR LF. */
QByteArray RedirectPage(const QByteArray &address);

/**
 * Shows a web address in the browser: writes the redirect page to `redirectFile` (the
 * temporary folder's "~pvxpreview.html") and starts the launcher on it. The page stays
 * afterwards. False when it could not be written or nothing could be started.
 */
bool OpenWebAddress(TExecFile &launcher, const QByteArray &address, const QString &redirectFile);
