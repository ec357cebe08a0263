/*
 * Gives the preview file a fixed name in the HTML folder and deletes it there. It also prepares
 * page text for showing and saving: a preview copy with DIV elements turned into paragraphs, a
 * title swap, and a save that first creates the file's folder.
 */
#include "previewfile.h"

#include "documents/safesave.h"
#include "shell/paths.h"
#include "shell/texthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString PreviewFilePath(const QString &htmlFolder)
{
    return JoinPath(htmlFolder, QStringLiteral("~tmpprvw.html"));
}

void DeletePreviewFile(const QString &htmlFolder)
{
    QFile::remove(PreviewFilePath(htmlFolder));
}

QByteArray PreviewVariant(const QByteArray &html)
{
    QByteArray shown = ReplaceAllNoCase(html, "<DIV", "<P");
    // This must run before the plain "</DIV>" replacement below; otherwise that would take only
    // the DIV's end and leave the BR behind it as an extra line break.
    shown = ReplaceAllNoCase(shown, "</DIV><BR>", "</P>");
    return ReplaceAllNoCase(shown, "</DIV>", "</P>");
}

QByteArray ReplaceTitle(const QByteArray &html, const QByteArray &title)
{
    return ReplaceSection(html, "<TITLE>", "</TITLE>", "<TITLE>" + title + "</TITLE>");
}

bool SaveFromHTML(const QString &path, const QByteArray &html, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SaveFileWhole(path, html, error);
}
