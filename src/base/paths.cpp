#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

namespace {

// Makes `path` a folder that only this account can enter: made with rights for its owner
// alone when missing; when there already, it must be a real folder (not a link) that this
// account owns, and it loses any rights others had. Its parent must be a place where no
// one else can rename or replace it.
bool MakePrivateFolder(const QString &path, QString *reason)
{
#ifdef Q_OS_UNIX
    const QByteArray parent = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat info {};
    if (::stat(parent.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        //: Why a folder for temporary files cannot be had; %1 is a folder
        *reason = QCoreApplication::translate("Paths", "%1 is no folder").arg(QFile::decodeName(parent));
        return false;
    }
    // A group of the person's own (one of their own name, say) is no other account.
    const bool othersMayWrite = (info.st_mode & S_IWOTH) || ((info.st_mode & S_IWGRP) && info.st_gid != ::getegid());
    const bool othersMayReplace = othersMayWrite && !(info.st_mode & S_ISVTX);
    if ((info.st_uid != ::geteuid() && info.st_uid != 0) || othersMayReplace) {
        *reason = QCoreApplication::translate("Paths", "%1 can be changed by other accounts")
                      .arg(QFile::decodeName(parent));
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        //: %1 is a folder, %2 the system's reason
        *reason = QCoreApplication::translate("Paths", "%1 cannot be made (%2)").arg(path, why);
        return false;
    }
    // Opened without following a link, so that what is checked is what is used.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int failure = errno;
        *reason = failure == ELOOP || failure == ENOTDIR
                      ? QCoreApplication::translate("Paths", "%1 is a link or no folder").arg(path)
                      //: %1 is a folder, %2 the system's reason
                      : QCoreApplication::translate("Paths", "%1 cannot be opened (%2)")
                            .arg(path, QString::fromLocal8Bit(std::strerror(failure)));
        return false;
    }
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && info.st_uid != ::geteuid()) {
        *reason = QCoreApplication::translate("Paths", "%1 belongs to another account").arg(path);
        ok = false;
    } else if (ok && (info.st_mode & (S_IRWXG | S_IRWXO)) && ::fchmod(fd, S_IRWXU) != 0) {
        *reason = QCoreApplication::translate("Paths", "%1 is open to other accounts").arg(path);
        ok = false;
    }
    ::close(fd);
    return ok;
#else
    // Elsewhere the cache folder lies in the person's own profile.
    if (!QDir().mkpath(path)) {
        *reason = QCoreApplication::translate("Paths", "%1 cannot be made").arg(path);
        return false;
    }
    return true;
#endif
}

} // namespace

QString TempFolder(QString *error)
{
    QStringList reasons;
    const auto tryFolder = [&reasons](const QString &folder) {
        QString reason;
        if (MakePrivateFolder(folder, &reason))
            return true;
        reasons.append(reason);
        return false;
    };
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Not QStandardPaths::RuntimeLocation: without XDG_RUNTIME_DIR it picks a folder in
    // the shared temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) {
        const QString folder = JoinPath(runtime, QStringLiteral("pavlet-express"));
        if (tryFolder(folder))
            return folder + u'/';
    }
#endif
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (QDir::isAbsolutePath(cache) && QDir().mkpath(cache)) {
        const QString folder = JoinPath(cache, QStringLiteral("temp"));
        if (tryFolder(folder))
            return folder + u'/';
    }
    if (error && reasons.isEmpty()) {
        *error = QCoreApplication::translate("Paths", "There is no folder of your own for temporary files.");
    } else if (error) {
        //: %1 is one or more reasons such as "/run/user/1000 belongs to another account"
        *error = QCoreApplication::translate("Paths", "No folder of your own for temporary files: %1.")
                     .arg(reasons.join(QStringLiteral("; ")));
    }
    return {};
}
