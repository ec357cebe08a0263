#include "datafolder.h"

#include "paths.h"

#include <QDir>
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

} // namespace DataFolder
