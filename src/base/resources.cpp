#include "resources.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>

#include <array>

namespace {

struct Folder
{
    const char *Path;
    const char *Suffix;
};

// Where each kind lives in the resource system; see resources/CMakeLists.txt.
constexpr std::array<Folder, 3> kFolders = {{
    {":/pavlet/bitmaps", ".png"},
    {":/pavlet/cursors", ".png"},
    {":/pavlet/sounds", ".wav"},
}};

/** One kind's files by upper-case name, read once from the resource system. */
struct Index
{
    QHash<QString, QString> PathByKey;
    QStringList Names;
};

Index BuildIndex(ResourceKind kind)
{
    const Folder &folder = kFolders[size_t(kind)];
    const QString suffix = QString::fromLatin1(folder.Suffix);
    Index index;
    const QDir dir(QString::fromLatin1(folder.Path));
    for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
        if (!file.endsWith(suffix))
            continue;
        const QString name = file.chopped(suffix.size());
        index.PathByKey.insert(name.toUpper(), dir.filePath(file));
        index.Names.append(name);
    }
    return index;
}

const Index &IndexOf(ResourceKind kind)
{
    // Built on first use; the resources never change while the program runs.
    static const std::array<Index, 3> indexes = {
        BuildIndex(ResourceKind::Bitmap), BuildIndex(ResourceKind::Cursor),
        BuildIndex(ResourceKind::Sound)};
    return indexes[size_t(kind)];
}

QString PathOf(ResourceKind kind, const QString &name)
{
    return IndexOf(kind).PathByKey.value(name.toUpper());
}

} // namespace

ResourceError::ResourceError(const QString &name)
    : std::runtime_error("no resource named \"" + name.toStdString() + '"')
    , m_name(name)
{
}

QImage LoadBitmapResource(const QString &name)
{
    const QString path = PathOf(ResourceKind::Bitmap, name);
    return path.isEmpty() ? QImage() : QImage(path);
}

void DrawBitmapResource(QPainter &canvas, const QString &name, int x, int y)
{
    const QImage bitmap = LoadBitmapResource(name);
    if (bitmap.isNull())
        throw ResourceError(name);
    canvas.drawImage(x, y, bitmap);
}

CursorResource LoadCursorResource(const QString &name)
{
    const QString path = PathOf(ResourceKind::Cursor, name);
    if (path.isEmpty())
        return {};
    CursorResource cursor;
    cursor.Image = QImage(path);
    // The build writes the hot spot into the picture as the text "x,y".
    const QStringList hotSpot = cursor.Image.text(QStringLiteral("HotSpot")).split(u',');
    if (hotSpot.size() == 2)
        cursor.HotSpot = QPoint(hotSpot[0].toInt(), hotSpot[1].toInt());
    return cursor;
}

QByteArray LoadSoundResource(const QString &name)
{
    const QString path = PathOf(ResourceKind::Sound, name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString SoundResourceUrl(const QString &name)
{
    const QString path = PathOf(ResourceKind::Sound, name);
    return path.isEmpty() ? QString() : QStringLiteral("qrc") + path;
}

QStringList ResourceNames(ResourceKind kind)
{
    return IndexOf(kind).Names;
}

QByteArray LoadLogoButtonGif()
{
    QFile file(QStringLiteral(":/pavlet/shipped/HTMLFiles/graphics/button.gif"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
