#include "previewfile.h"

#include "safesave.h"
#include "paths.h"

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

QByteArray ReplaceTitle(const QByteArray &html, const QByteArray &title)
{
    const QByteArray open = "<TITLE>";
    const QByteArray close = "</TITLE>";
    const qsizetype at = html.indexOf(open);
    if (at < 0)
        return html;
    const qsizetype from = at + open.size();
    qsizetype end = html.indexOf(close, from);
    if (end >= 0) {
        end += close.size();
    } else {
        // A title left open by a hand edit ends where its line or the next tag begins;
        // everything after that is the person's and stays.
        end = from;
        while (end < html.size() && html[end] != '<' && html[end] != '\r' && html[end] != '\n')
            ++end;
    }
    return html.left(at) + open + title + close + html.mid(end);
}

bool SaveFromHTML(const QString &path, const QByteArray &html, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SaveFileWhole(path, html, error);
}
