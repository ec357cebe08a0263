#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/** A local file that a saved page refers to, and the name it is uploaded under. */
struct ReferencedFile
{
    QString LocalPath;   // full local path
    QByteArray PageName; // the name as written in the page, e.g. "graphics/dog.gif"
    QByteArray FileKind; // always "gif/jpg"

    friend bool operator==(const ReferencedFile &, const ReferencedFile &) = default;
};
using ReferencedFileList = QList<ReferencedFile>;

/** The page file of a document: its name without extension + ".html" in the HTML folder. */
QString PageFileOf(const QString &htmlFolder, const QString &documentFile);

/** True for a reference that names a place on the web rather than a local file. */
bool IsWebAddress(const QByteArray &value);

/**
 * The local files an HTML text refers to through "src" and "background" attributes, in
 * the order found, each once. Markup inside comments does not count; web addresses are
 * skipped; "file:" addresses and absolute paths stand as they are; other paths are taken
 * relative to the folder of `pageFile`.
 */
ReferencedFileList ScanReferencedFiles(const QByteArray &html, const QString &pageFile);

/**
 * Rebuilds `list` from the page file of the current document. Without a document file
 * nothing happens and the list keeps what it held; a missing page file gives an empty list.
 */
void CollectReferencedFiles(const QString &documentFile, const QString &htmlFolder,
                            ReferencedFileList &list);
