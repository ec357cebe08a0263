#include "datafolder.h"

#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString &Folder()
{
    static QString folder;
    return folder;
}

} // namespace

namespace DataFolder {

void Set(const QString &folder)
{
    Folder() = QDir(folder).absolutePath();
}

QString Path()
{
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
    const QString installed = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(
        QStringLiteral("../share/pavletexpress/data"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
#ifdef PAVLET_SOURCE_DATA_DIR
    const QString source = QStringLiteral(PAVLET_SOURCE_DATA_DIR);
    if (QFileInfo(source).isDir())
        return source;
#endif
    return {};
}

QStringList FillFromShipped(const QString &shippedFolder)
{
    for (const QString &folder : {GraphicsFolder(), BackgroundFolder(), SaveFolder(), TemplateFolder(), ServersFolder()})
        QDir().mkpath(folder);
    QStringList failed;
    if (shippedFolder.isEmpty())
        return failed;
    const QDir shipped(shippedFolder);
    QDirIterator it(shippedFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = JoinPath(Path(), shipped.relativeFilePath(source));
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            failed.append(target);
        else
            QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    }
    return failed;
}

} // namespace DataFolder
