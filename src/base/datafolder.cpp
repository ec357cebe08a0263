/*
 * Resolves every path of the data folder from one stored root, set by Set or taken on first use
 * from the platform's writable application data location. ShippedFolder finds the data that came
 * with the program, installed relative to the program or in the source tree for a program run from
 * its build folder. FillFromShipped copies each shipped file into the data folder once, keeping a
 * record of what it placed so that a file the person deleted is not restored.
 */
#include "datafolder.h"

#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace {

// A function-local static, so the root exists before first use; empty means not chosen yet.
QString &Folder()
{
    static QString folder;
    return folder;
}

// Compares canonical paths, so links and dot segments resolve; a path that does not exist has no
// canonical form and counts as outside. The added slash keeps a folder from containing a sibling
// whose name merely starts with its name.
bool IsSameOrInside(const QString &path, const QString &folder)
{
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalPath.isEmpty() || canonicalFolder.isEmpty())
        return false;
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + u'/');
}

} // namespace

namespace DataFolder {

void Set(const QString &folder)
{
    // Every later path follows the new root, including paths already derived once by Path.
    Folder() = QDir(folder).absolutePath();
}

QString Path()
{
    // Chosen once; later calls return the same root.
    if (Folder().isEmpty())
        Folder() = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return Folder();
}

QString HtmlFolder()
{
    return JoinPath(Path(), QStringLiteral("HTMLFiles"));
}

QString GraphicsFolder()
{
    return JoinPath(HtmlFolder(), QStringLiteral("graphics"));
}

QString BackgroundFolder()
{
    return JoinPath(HtmlFolder(), QStringLiteral("backgrnd"));
}

QString SaveFolder()
{
    return JoinPath(Path(), QStringLiteral("save"));
}

QString TemplateFolder()
{
    return JoinPath(Path(), QStringLiteral("template"));
}

QString ServersFolder()
{
    return JoinPath(Path(), QStringLiteral("servers"));
}

QString StylesFile()
{
    return JoinPath(Path(), QStringLiteral("Styles.data"));
}

QString ShippedFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
#ifdef PAVLET_INSTALLED_DATA_FROM_BIN
    // Found from where the program stands, so an installation works under any prefix.
    const QString installed = QDir::cleanPath(programFolder + u'/' + QStringLiteral(PAVLET_INSTALLED_DATA_FROM_BIN));
    if (QFileInfo(installed).isDir())
        return installed;
#endif
#if defined(PAVLET_SOURCE_DATA_DIR) && defined(PAVLET_BUILD_TREE_DIR)
    // Only a program still in its build folder reads the source tree; an installed one
    // never does, even on the machine it was built on.
    if (IsSameOrInside(programFolder, QStringLiteral(PAVLET_BUILD_TREE_DIR))) {
        const QString source = QStringLiteral(PAVLET_SOURCE_DATA_DIR);
        if (QFileInfo(source).isDir())
            return source;
    }
#endif
    return {};
}

QString StylesFileToRead()
{
    const QString own = StylesFile();
    // The person's own file wins whenever it exists; with no shipped copy the own path is returned
    // even if missing, and the reader reports that.
    if (QFileInfo::exists(own))
        return own;
    const QString shippedFolder = ShippedFolder();
    if (shippedFolder.isEmpty())
        return own;
    const QString shipped = JoinPath(shippedFolder, QStringLiteral("Styles.data"));
    return QFileInfo::exists(shipped) ? shipped : own;
}

QString UploadRecordFile()
{
    return JoinPath(Path(), QStringLiteral("uploads.record"));
}

QString ShippedRecordFile()
{
    return JoinPath(Path(), QStringLiteral("shipped.list"));
}

QStringList FillFromShipped(const QString &shippedFolder)
{
    // The folders are made even when nothing is shipped.
    for (const QString &folder : {GraphicsFolder(), BackgroundFolder(), SaveFolder(), TemplateFolder(), ServersFolder()})
        QDir().mkpath(folder);
    QStringList failed;
    if (shippedFolder.isEmpty())
        return failed;

    // What was placed at earlier starts, by its path in the data folder: a file named there
    // that is gone now was deleted or renamed by the person, and stays away.
    QSet<QString> placed;
    QFile record(ShippedRecordFile());
    if (record.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = record.readAll().split('\n');
        for (QByteArray line : lines) {
            line = line.trimmed();
            if (!line.isEmpty() && !line.startsWith('#'))
                placed.insert(QString::fromUtf8(line));
        }
        record.close();
    }

    const QDir shipped(shippedFolder);
    QStringList names;
    // Hidden files and every subfolder count; each name is relative to the shipped root and is
    // placed at the same relative path under the data folder.
    QDirIterator it(shippedFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(shipped.relativeFilePath(it.next()));
    names.sort();
    bool recordChanged = false;
    for (const QString &name : std::as_const(names)) {
        if (placed.contains(name))
            continue;
        const QString target = JoinPath(Path(), name);
        // An existing file is never overwritten, but it is still recorded as placed.
        if (!QFileInfo::exists(target)) {
            QDir().mkpath(QFileInfo(target).absolutePath());
            // A failed copy is left out of the record, so the next start tries again.
            if (!QFile::copy(shipped.filePath(name), target)) {
                failed.append(target);
                continue; // tried again at the next start
            }
            // Write permission for the owner is added, so a copy of a read-only shipped file can
            // still be edited.
            QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
        }
        placed.insert(name);
        recordChanged = true;
    }
    if (recordChanged) {
        // Names from earlier starts are kept even when their files are gone, which is what keeps
        // deleted files away.
        QStringList lines(placed.cbegin(), placed.cend());
        lines.sort();
        QByteArray bytes = "# The files that came with Pavlet Express and were placed here once each.\r\n"
                           "# One deleted or renamed is not brought back.\r\n";
        for (const QString &line : std::as_const(lines))
            bytes += line.toUtf8() + "\r\n";
        QSaveFile out(ShippedRecordFile());
        // QSaveFile replaces the record only when everything is written; on failure the record's
        // path is listed as failed.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            failed.append(ShippedRecordFile());
    }
    return failed;
}

} // namespace DataFolder
