/*
 * Works out where the program keeps its data, and the fixed folders under it, and fills that
 * folder from the data that ships with the program. `Path` holds one shared value, kept in
 * `Folder`. `Set` gives that value, or `Path` falls back to the per-user location on its first
 * call. Every folder getter joins onto `Path` each time it is called. `ShippedFolder` finds the
 * shipped data either beside the program or in the source tree. `StylesFileToRead` and
 * `FillFromShipped` fall back to that data or copy from it.
 */
#include "datafolder.h"

#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A function-local static, shared by every getter. It stays empty until `Set` or the first `Path`
// call fills it.
QString &Folder()
{
    static QString folder;
    return folder;
}

// Canonical paths resolve links and "..". A path that does not exist has an empty canonical form,
// so it never counts as inside. The added '/' keeps "/a/build2" from counting as inside
// "/a/build".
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
    // A relative folder is made absolute against the current directory at the time of this call.
    Folder() = QDir(folder).absolutePath();
}

QString Path()
{
    // The fallback is stored, so every later call returns the same folder.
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
    // Empty means nothing is shipped, and callers test for that.
    return {};
}

QString StylesFileToRead()
{
    // The person's own file wins even when a shipped one exists. When neither exists, the person's
    // path is returned, which is where a later save goes.
    const QString own = StylesFile();
    if (QFileInfo::exists(own))
        return own;
    const QString shippedFolder = ShippedFolder();
    if (shippedFolder.isEmpty())
        return own;
    const QString shipped = JoinPath(shippedFolder, QStringLiteral("Styles.data"));
    return QFileInfo::exists(shipped) ? shipped : own;
}

QStringList FillFromShipped(const QString &shippedFolder)
{
    // These folders are made even when nothing is shipped. Making them also makes `HtmlFolder` and
    // the data folder itself.
    for (const QString &folder : {GraphicsFolder(), BackgroundFolder(), SaveFolder(), TemplateFolder(), ServersFolder()})
        QDir().mkpath(folder);
    QStringList failed;
    if (shippedFolder.isEmpty())
        return failed;
    const QDir shipped(shippedFolder);
    QDirIterator it(shippedFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The layout is kept: "shipped/template/a.txt" goes to "<data>/template/a.txt".
        const QString target = JoinPath(Path(), shipped.relativeFilePath(source));
        // A file already there is never overwritten, so the person's edits survive any later fill.
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            failed.append(target);
        else
            QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    }
    // The targets that could not be copied. The list is empty on full success or when nothing was
    // shipped.
    return failed;
}

} // namespace DataFolder
