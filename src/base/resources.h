#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <stdexcept>

class QPainter;

/**
 * The program's pictures, cursors and sounds, compiled into it and found by name without
 * regard to letter case: "Toolbar" finds TOOLBAR, "wavGlide" finds WAVGLIDE.
 */

/** A resource the program asked for by a name it does not have. */
class ResourceError : public std::runtime_error
{
public:
    explicit ResourceError(const QString &name);
    QString Name() const { return m_name; }

private:
    QString m_name;
};

/** A cursor picture and the point of it that does the pointing. */
struct CursorResource
{
    QImage Image;
    QPoint HotSpot;

    bool isNull() const { return Image.isNull(); }
};

enum class ResourceKind { Bitmap, Cursor, Sound };

/**
 * The bitmap of that name, or a null image when there is none. A picture that shows words
 * is drawn in the run's language (CurrentLanguage) where the build made it in that
 * language, and in English otherwise.
 */
QImage LoadBitmapResource(const QString &name);

/**
 * Draws the bitmap of that name with its top-left corner at (x, y). An unknown name
 * throws ResourceError and leaves the canvas as it was.
 */
void DrawBitmapResource(QPainter &canvas, const QString &name, int x, int y);

/** The cursor of that name, or a null one when there is none. */
CursorResource LoadCursorResource(const QString &name);

/** The WAV file of the sound of that name, or empty bytes when there is none. */
QByteArray LoadSoundResource(const QString &name);

/** Where the sound of that name lives in the resource system ("qrc:" form), or empty. */
QString SoundResourceUrl(const QString &name);

/** The names of every resource of a kind, as they were drawn or recorded, sorted. */
QStringList ResourceNames(ResourceKind kind);

/** The GIF logo button that pages made with the program show (graphics/button.gif). */
QByteArray LoadLogoButtonGif();
