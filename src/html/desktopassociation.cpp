/*
 * Finds the command that opens a file with the desktop's default program for its type. The type
 * comes from the file's extension alone, and the default application ids from the "Default
 * Applications" sections of every mimeapps.list and defaults.list found. Each id in turn is
 * resolved to a desktop entry under the applications folders, whose Exec line is split and filled
 * in with the file. The first entry whose program can be found wins; when none can, xdg-open is
 * the fallback.
 */
#include "desktopassociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace {

// The values of one section of a desktop-style INI file, keys as written (they hold "/").
QList<std::pair<QString, QString>> ReadSection(const QString &path, const QString &section)
{
    QList<std::pair<QString, QString>> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Only an exact, case-sensitive "[section]" header starts collecting; any other header
            // stops it, and a repeated section collects again.
            inSection = line == u'[' + section + u']';
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line beginning with "=" has no key and is skipped.
        if (inSection && equals > 0)
            values.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return values;
}

QString Value(const QList<std::pair<QString, QString>> &values, const QString &key)
{
    // With duplicate keys the first one read counts.
    for (const auto &[name, value] : values) {
        if (name == key)
            return value;
    }
    return {};
}

QStringList ApplicationFolders()
{
    QStringList folders;
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(data + QStringLiteral("/applications"));
    return folders;
}

// The desktop entry file of an application id, e.g. "firefox.desktop".
QString DesktopFile(const QString &id)
{
    // An id holding "/" is refused so that it cannot name a file outside the applications folders.
    if (id.isEmpty() || id.contains(u'/'))
        return {};
    for (const QString &folder : ApplicationFolders()) {
        const QString path = folder + u'/' + id;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

// The default application ids of a type, in the order the desktop's lists give them.
QStringList DefaultApplications(const QString &mimeType)
{
    QStringList lists;
    for (const QString &config : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists.append(config + QStringLiteral("/mimeapps.list"));
    for (const QString &folder : ApplicationFolders()) {
        lists.append(folder + QStringLiteral("/mimeapps.list"));
        lists.append(folder + QStringLiteral("/defaults.list"));
    }
    QStringList ids;
    // Ids from all lists are joined in list order, configuration folders before data folders,
    // duplicates kept, so earlier lists are tried first.
    for (const QString &list : lists) {
        const QString value = Value(ReadSection(list, QStringLiteral("Default Applications")), mimeType);
        for (const QString &id : value.split(u';', Qt::SkipEmptyParts))
            ids.append(id.trimmed());
    }
    return ids;
}

QString FindProgram(const QString &program)
{
    if (program.isEmpty())
        return {};
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? program : QString();
    }
    return QStandardPaths::findExecutable(program);
}

} // namespace

QStringList ExpandDesktopExec(const QString &exec, const QString &file)
{
    // Split into words: double quotes group, a backslash inside them escapes the next character.
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            // A backslash as the last character is kept as it is; outside quotes a backslash is an
            // ordinary character.
            if (c == u'\\' && i + 1 < exec.size()) {
                word += exec[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            quoted = true;
            // Marking the word here keeps an empty quoted word, "", as an empty argument.
            inWord = true;
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);

    QStringList arguments;
    bool fileGiven = false;
    for (const QString &w : std::as_const(words)) {
        static const QStringList fileCodes{QStringLiteral("%f"), QStringLiteral("%F"), QStringLiteral("%u"),
                                           QStringLiteral("%U")};
        if (fileCodes.contains(w)) {
            // Only the first standalone file code yields the file: "app %f %U" gives "app" and the
            // file once.
            if (!fileGiven)
                arguments.append(file);
            fileGiven = true;
            continue;
        }
        QString expanded;
        for (qsizetype i = 0; i < w.size(); ++i) {
            // A lone "%" at the end of a word is kept literally.
            if (w[i] != u'%' || i + 1 == w.size()) {
                expanded += w[i];
                continue;
            }
            const QChar code = w[++i];
            if (code == u'%') {
                expanded += u'%';
            } else if (code == u'f' || code == u'F' || code == u'u' || code == u'U') {
                expanded += file;
                fileGiven = true;
            }
            // %i, %c, %k and the deprecated codes stand for nothing here.
        }
        // A word emptied by dropped codes, such as "%i", disappears, while a word that was empty
        // from the start stays.
        if (!expanded.isEmpty() || w.isEmpty())
            arguments.append(expanded);
    }
    // An Exec line with no file code gets the file appended last; an empty Exec stays empty.
    if (!fileGiven && !arguments.isEmpty())
        arguments.append(file);
    return arguments;
}

std::optional<LaunchCommand> AssociatedCommand(const QString &file)
{
    QString mimeType = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name();
    // Without the desktop's type database the pages the program writes are still known.
    const QString suffix = QFileInfo(file).suffix().toLower();
    // The type is matched by extension only, so an unknown type falls back to the generic one,
    // which an HTML page is mapped away from here.
    if ((mimeType.isEmpty() || mimeType == QLatin1String("application/octet-stream"))
        && (suffix == QLatin1String("html") || suffix == QLatin1String("htm")))
        mimeType = QStringLiteral("text/html");
    for (const QString &id : DefaultApplications(mimeType)) {
        const QString desktop = DesktopFile(id);
        if (desktop.isEmpty())
            continue;
        const auto entry = ReadSection(desktop, QStringLiteral("Desktop Entry"));
        QStringList words = ExpandDesktopExec(Value(entry, QStringLiteral("Exec")), file);
        // An entry without a usable Exec line is skipped, as is one whose program cannot be found.
        if (words.isEmpty())
            continue;
        const QString program = FindProgram(words.takeFirst());
        if (!program.isEmpty())
            return LaunchCommand{program, words};
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // The opener is marked as such so that its caller judges success by its exit status.
    if (!opener.isEmpty())
        return LaunchCommand{opener, {file}, true};
    return std::nullopt;
}
