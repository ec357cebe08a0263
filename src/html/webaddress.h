#pragma once

#include <QByteArray>
#include <QString>

class TExecFile;

/** A page that sends the browser on to `address` at once; lines end with CR LF. */
QByteArray RedirectPage(const QByteArray &address);

/**
 * Writes the redirect page for `address` as a new file of its own in `folder` (the person's
 * temporary folder, TempFolder()): a name no other file has had, readable by its owner
 * alone. The redirect pages there older than an hour go, so that they do not pile up; a
 * newer one may still be on its way into a browser. The new file's path, or empty with
 * the reason in `error`.
 */
QString WriteRedirectPage(const QByteArray &address, const QString &folder, QString *error = nullptr);

/**
 * Shows a web address in the browser: writes the redirect page into `folder` and starts
 * the launcher on it. The page stays afterwards. False when it could not be written or
 * nothing could be started.
 */
bool OpenWebAddress(TExecFile &launcher, const QByteArray &address, const QString &folder);
