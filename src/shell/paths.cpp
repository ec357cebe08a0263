#include "paths.h"

#include <QDir>

bool IsPathSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'/' || c == u'\\';
#else
    return c == u'/';
#endif
}

QString JoinPath(const QString &folder, const QString &name)
{
    const QString leaf = (!name.isEmpty() && IsPathSeparator(name.front())) ? name.mid(1) : name;
    if (!folder.isEmpty() && IsPathSeparator(folder.back()))
        return folder + leaf;
    return folder + u'/' + leaf;
}

QByteArray JoinUrl(const QByteArray &base, const QByteArray &name)
{
    if (base.endsWith('/'))
        return base + name;
    return base + '/' + name;
}

namespace {

// The part of a path that names its root: "c:" for a drive, "/" for the file system's
// root, nothing for a relative path.
QStringView RootOf(QStringView path)
{
    if (path.size() >= 2 && path[1] == u':')
        return path.left(2);
    if (!path.isEmpty() && IsPathSeparator(path[0]))
        return path.left(1);
    return {};
}

} // namespace

QString RelativePath(const QString &from, const QString &to)
{
    if (to.isEmpty())
        return {};
    if (from.size() < 2 || to.size() < 2 || RootOf(from) != RootOf(to))
        return to;

    // Drop the folders the two paths share, one whole folder at a time.
    qsizetype start = 0;
    for (qsizetype i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i] != to[i])
            break;
        if (IsPathSeparator(from[i]))
            start = i + 1;
    }
    QStringView restFrom = QStringView(from).mid(start);
    const QStringView restTo = QStringView(to).mid(start);

    QString result;
    for (QChar c : restFrom) {
        if (IsPathSeparator(c))
            result += QStringLiteral("../");
    }
    return result + restTo;
}

bool IsAbsoluteReference(const QString &reference)
{
    if (reference.size() >= 2 && reference[1] == u':')
        return true;
#ifdef Q_OS_WIN
    return false; // a rooted reference without a drive stays below the page's folder
#else
    return reference.startsWith(u'/');
#endif
}

namespace {

QString StripQuotesAndBlanks(QString text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    text = text.mid(first, last - first);
    if (text.startsWith(u'"')) {
        text.remove(0, 1);
        if (text.endsWith(u'"'))
            text.chop(1);
    }
    return text;
}

} // namespace

QString ResolvePath(const QString &base, const QString &reference)
{
    QString ref = reference;
    ref.replace(u'\\', u'/');
    ref = StripQuotesAndBlanks(ref);
    if (IsAbsoluteReference(ref))
        return ref;

    QString normalBase = base;
    normalBase.replace(u'\\', u'/');
    QString dir = normalBase.left(normalBase.lastIndexOf(u'/') + 1);
    const qsizetype cut = ref.lastIndexOf(u'/') + 1;
    QString refDir = ref.left(cut);
    const QString leaf = ref.mid(cut);

    while (refDir.startsWith(QStringLiteral("../"))) {
        refDir.remove(0, 3);
        // One level up: the text before the last separator that stands before the
        // final character.
        const qsizetype up = dir.size() >= 2 ? dir.lastIndexOf(u'/', dir.size() - 2) : -1;
        dir = up < 0 ? QString() : dir.left(up);
    }
    // The joins leave doubled separators wherever a part was empty or already ended in
    // one; every run of them stands for one.
    const QString joined = dir + u'/' + refDir + u'/' + leaf;
    QString result;
    result.reserve(joined.size());
    for (QChar c : joined) {
        if (c != u'/' || !result.endsWith(u'/'))
            result += c;
    }
    return result;
}

QString StripExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    qsizetype sep = -1;
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        if (IsPathSeparator(name[i])) {
            sep = i;
            break;
        }
    }
    if (dot < 0 || dot < sep)
        return name; // a dot in a folder's name is not an extension
    return name.left(dot);
}

QString FileNameOf(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (IsPathSeparator(path[i]))
            return path.mid(i + 1);
    }
    return path;
}

QString TempFolder()
{
    QString temp = QDir::tempPath();
    if (temp.isEmpty() || !IsPathSeparator(temp.back()))
        temp += u'/';
    return temp;
}

QString PreviewTempFile()
{
    return JoinPath(TempFolder(), QStringLiteral("~pvxpreview.html"));
}
