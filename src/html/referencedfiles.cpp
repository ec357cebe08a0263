/*
 * Finds the local picture files that a saved page refers to. ScanReferencedFiles first cuts out
 * comments that hold markup. It then looks for "src=" and "background=" values, skips web
 * addresses, and turns each remaining value into a local path, keeping the first entry for each
 * path. CollectReferencedFiles runs the scan over the document's page file, which PageFileOf
 * names.
 */
#include "referencedfiles.h"

#include "base/paths.h"
#include "base/texthelpers.h"
#include "base/pagetext.h"

#include <QSet>
#include <QUrl>

#include <cctype>
#include <cstring>

namespace {

// Every entry found gets this kind, whatever the file's extension.
const QByteArray kFileKind = QByteArrayLiteral("gif/jpg");

// Cuts out every comment that holds markup (both "<" and ">"); a comment that holds none
// stays, and so does one that is never closed.
QByteArray WithoutMarkupComments(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype done = 0;
    // `done` marks how much of `text` has been copied. For example, "a<!--<b>-->c" gives "ac",
    // while "a<!--x-->b" is copied whole. A comment left open ends the loop, and the rest is
    // copied as it is.
    for (qsizetype open = text.indexOf("<!--"); open >= 0; open = text.indexOf("<!--", done)) {
        const qsizetype close = text.indexOf("-->", open + 4);
        if (close < 0)
            break;
        const char *inside = text.constData() + open + 4;
        const size_t length = size_t(close - open - 4);
        const bool markup = std::memchr(inside, '<', length) && std::memchr(inside, '>', length);
        out.append(text.constData() + done, (markup ? open : close + 3) - done);
        done = close + 3;
    }
    out.append(text.constData() + done, text.size() - done);
    return out;
}

bool StartsWithScheme(const QByteArray &lower)
{
    // letters, digits, "+", "-" and "." before "://"
    const qsizetype colon = lower.indexOf("://");
    if (colon <= 0 || !std::isalpha(static_cast<unsigned char>(lower[0])))
        return false;
    for (qsizetype i = 1; i < colon; ++i) {
        const char c = lower[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// A "file:" address as a local path: "file:///C|/pics/a.gif" gives "C:/pics/a.gif",
// "file:///home/ann/a.gif" gives "/home/ann/a.gif".
QString FileAddressToPath(const QByteArray &value, qsizetype at)
{
    QByteArray rest = QByteArray::fromPercentEncoding(value.mid(at + 7)); // keeps the third "/"
    // A drive letter is recognised only right after the leading "/", so "/home/..." keeps its
    // slash because its third character is not "|" or ":".
    if (rest.size() >= 3 && std::isalpha(static_cast<unsigned char>(rest[1]))
        && (rest[2] == '|' || rest[2] == ':')) {
        rest.remove(0, 1);
        rest[1] = ':';
    }
    QString path = DecodeText(rest);
    path.replace(u'\\', u'/');
    return path;
}

} // namespace

QString PageFileOf(const QString &htmlFolder, const QString &documentFile)
{
    return JoinPath(htmlFolder, StripExtension(FileNameOf(documentFile)) + QStringLiteral(".html"));
}

bool IsWebAddress(const QByteArray &value)
{
    const QByteArray lower = value.toLower();
    if (lower.contains("http://"))
        return true;
    if (lower.startsWith("file:"))
        return false;
    return StartsWithScheme(lower) || lower.startsWith("//") || lower.startsWith("data:");
}

ReferencedFileList ScanReferencedFiles(const QByteArray &html, const QString &pageFile)
{
    const QByteArray text = WithoutMarkupComments(html);
    // Lowering bytes keeps every byte at its place, so positions found in `lower` index `text`,
    // and values keep their case.
    const QByteArray lower = text.toLower();
    const qsizetype n = text.size();

    ReferencedFileList list;
    QSet<QString> seen;
    // Each name is scanned through the whole text in turn, so every "src" file is listed before
    // any "background" file.
    for (const QByteArray &name : {QByteArrayLiteral("src"), QByteArrayLiteral("background")}) {
        const QByteArray key = name + '=';
        qsizetype pos = 0;
        while (true) {
            const qsizetype found = lower.indexOf(name, pos);
            if (found < 0)
                break;
            // The value starts at the next "name=" at or after this match. A match with no "="
            // after it looks further on, and once no "name=" remains the scan of this name ends.
            const qsizetype at = lower.indexOf(key, found);
            if (at < 0)
                break;
            qsizetype start = at + key.size();
            qsizetype end;
            // A quote left open runs the value to the end of the text.
            if (start < n && text[start] == '"') {
                ++start; // a quoted value runs to the next quote, over blanks and line ends
                end = text.indexOf('"', start);
                if (end < 0)
                    end = n;
                pos = end + 1;
            } else {
                end = start;
                while (end < n && text[end] != ' ' && text[end] != '\r' && text[end] != '\n'
                       && text[end] != '>')
                    ++end;
                pos = end;
            }
            const QByteArray value = TrimBlanks(text.mid(start, end - start));
            if (value.isEmpty() || IsWebAddress(value))
                continue;

            ReferencedFile file;
            const qsizetype fileAt = value.toLower().indexOf("file:///");
            if (fileAt >= 0) {
                // For a file address, the page name is the decoded path encoded again rather than
                // the value as written.
                file.LocalPath = FileAddressToPath(value, fileAt);
                file.PageName = EncodeText(file.LocalPath);
            } else {
                QString path = DecodeText(value);
                path.replace(u'\\', u'/');
                file.LocalPath = IsAbsoluteReference(path) ? path : ResolvePath(pageFile, path);
                file.PageName = value;
            }
            file.FileKind = kFileKind;
            // Paths are compared as strings; a path that turns up again keeps the first entry and
            // its page name.
            if (seen.contains(file.LocalPath))
                continue;
            seen.insert(file.LocalPath);
            list.append(std::move(file));
        }
    }
    return list;
}

void CollectReferencedFiles(const QString &documentFile, const QString &htmlFolder,
                            ReferencedFileList &list)
{
    if (documentFile.isEmpty())
        return;
    // The page file is looked for in the HTML folder, not beside the document file.
    const QString pageFile = PageFileOf(htmlFolder, documentFile);
    list = ScanReferencedFiles(ReadTextFile(pageFile), pageFile);
}
