#pragma once

#include <QByteArray>
#include <QString>

/** The file the preview is written to: "~tmpprvw.html" in the HTML folder. */
QString PreviewFilePath(const QString &htmlFolder);

/** Removes the preview file of the HTML folder, if there is one. */
void DeletePreviewFile(const QString &htmlFolder);

/**
 * The HTML with its first "<TITLE>" through the next "</TITLE>" replaced by a TITLE element
 * holding `title` as it is (no escaping). Without "<TITLE>" the text is unchanged.
 */
QByteArray ReplaceTitle(const QByteArray &html, const QByteArray &title);

/**
 * Writes the HTML view's text to `path` byte for byte, adding nothing at the end. The file
 * is written whole or not at all; `error` says why it was not.
 */
bool SaveFromHTML(const QString &path, const QByteArray &html, QString *error = nullptr);
