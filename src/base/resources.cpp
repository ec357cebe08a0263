#include "resources.h"

#include "language.h"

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

Index BuildIndex(const QString &path, const QString &suffix)
{
    Index index;
    const QDir dir(path);
    for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
        if (!file.endsWith(suffix))
            continue;
        const QString name = file.chopped(suffix.size());
        index.PathByKey.insert(name.toUpper(), dir.filePath(file));
        index.Names.append(name);
    }
    return index;
}

Index BuildIndex(ResourceKind kind)
{
    const Folder &folder = kFolders[size_t(kind)];
    return BuildIndex(QString::fromLatin1(folder.Path), QString::fromLatin1(folder.Suffix));
}

const Index &IndexOf(ResourceKind kind)
{
    // Built on first use; the resources never change while the program runs.
    static const std::array<Index, 3> indexes = {
        BuildIndex(ResourceKind::Bitmap), BuildIndex(ResourceKind::Cursor),
        BuildIndex(ResourceKind::Sound)};
    return indexes[size_t(kind)];
}

/**
 * The pictures drawn with their words in another language, by language code: each
 * language's folder beside the English pictures (:/pavlet/bitmaps/de, ...) holds those
 * of its pictures that show words.
 */
const QHash<QString, Index> &BitmapsInLanguages()
{
    static const QHash<QString, Index> languages = [] {
        QHash<QString, Index> all;
        const QDir dir(QString::fromLatin1(kFolders[size_t(ResourceKind::Bitmap)].Path));
        for (const QString &code : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            all.insert(code, BuildIndex(dir.filePath(code), QStringLiteral(".png")));
        return all;
    }();
    return languages;
}

QString PathOf(ResourceKind kind, const QString &name)
{
    const QString key = name.toUpper();
    if (kind == ResourceKind::Bitmap) {
        // The run's language is asked each time: it may change while the program runs.
        const auto language = BitmapsInLanguages().constFind(CurrentLanguage());
        if (language != BitmapsInLanguages().cend()) {
            const QString path = language->PathByKey.value(key);
            if (!path.isEmpty())
                return path;
        }
    }
    return IndexOf(kind).PathByKey.value(key);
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
