/*
 * Checks the program's built-in pictures, cursors and sounds by name. Each listed bitmap and
 * cursor must load at its listed size under any spelling of its name, and each sound must be a
 * short 16-bit PCM WAV that is neither loud nor silent. Unknown names, names of another kind,
 * paths and suffixes must find nothing, and drawing such a name must throw a ResourceError and
 * leave the canvas alone. The tables kBitmaps, kCursors and kSounds feed the data-driven rows and
 * also give the exact name lists the registry must report. Two tests switch language with
 * UseLanguage, and cleanup puts English back after every test.
 */
#include "base/language.h"
#include "base/picturewords.h"
#include "base/resources.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <QTranslator>
#include <QtEndian>

#include <set>

namespace {

// One row of the size tables: a resource name spelled exactly as the registry stores it, with the
// width and height in pixels it must load at.
struct Expected
{
    const char *Name;
    int Width;
    int Height;
};

// Every picture the program asks for, with the size its windows are laid out for.
constexpr Expected kBitmaps[] = {
    {"Splash", 200, 200}, {"SPLASH_BACK", 464, 283}, {"About", 366, 139}, {"VBSlab", 366, 139},
    {"Toolbar", 620, 96}, {"PV4Toolbar", 620, 96},
    {"Toolbutt1", 146, 96}, {"Toolbutt2", 170, 96}, {"Toolbutt3", 170, 96},
    {"Toolbutt4", 170, 96}, {"Toolbutt5", 140, 96},
    {"PV4Toolbutt3", 170, 96}, {"PV4Toolbutt4", 170, 96}, {"PV4Toolbutt5", 140, 96},
    {"WindyDog", 64, 59}, {"WindyDogB", 64, 59},
    {"Logo", 160, 32}, {"Preview", 196, 219},
    {"Max_Dis", 104, 32}, {"Max_Up", 104, 32}, {"Max_Dn", 104, 32},
    {"Min_Up", 104, 32}, {"Min_Dn", 104, 32}, {"Exit_Up", 80, 32}, {"Exit_Dn", 80, 32},
    {"Page_Back", 301, 273},
    {"Para", 95, 22}, {"Link", 95, 22}, {"Image", 95, 22},
    {"Heading", 95, 22}, {"Email", 95, 22}, {"Line", 95, 22},
    {"Para_H", 95, 22}, {"Link_H", 95, 22}, {"Image_H", 95, 22},
    {"Heading_H", 95, 22}, {"Email_H", 95, 22}, {"Line_H", 95, 22},
    {"Para_T", 290, 36}, {"Link_T", 290, 36}, {"Image_T", 290, 36},
    {"Heading_T", 290, 36}, {"Email_T", 290, 36}, {"Line_T", 290, 36},
    {"Page_BuzzBack", 96, 24},
    {"Page_Buzz1", 78, 34}, {"Page_Buzz2", 78, 34}, {"Page_Buzz3", 78, 34}, {"Page_Buzz4", 78, 34},
    {"Page_Buzz5", 78, 34}, {"Page_Buzz6", 78, 34}, {"Page_Buzz7", 78, 34}, {"Page_Buzz8", 78, 34},
    {"Web_Back", 416, 212},
    {"Web_Rotate1", 344, 212}, {"Web_Rotate2", 344, 212}, {"Web_Rotate3", 344, 212},
    {"Web_Rotate4", 344, 212},
    {"Web_Page", 56, 72}, {"Web_PageFlash", 56, 72},
    {"Web_Upload1", 56, 72}, {"Web_Upload2", 56, 72}, {"Web_Upload3", 56, 72},
    {"Web_Upload4", 56, 72}, {"Web_Upload5", 56, 72}, {"Web_Upload6", 56, 72},
    {"Web_Upload7", 56, 72}, {"Web_Upload8", 56, 72}, {"Web_Upload9", 56, 72},
    {"Web_LeftUp", 48, 40}, {"Web_LeftDn", 48, 40}, {"Web_RightUp", 48, 40}, {"Web_RightDn", 48, 40},
    {"Web_Brin", 64, 48}, {"Web_Tucows", 64, 48}, {"Web_ZDNet", 64, 48}, {"Web_Sun", 64, 48},
    {"Web_TechTalk", 64, 48}, {"Web_LookSmart", 64, 48}, {"Web_Your", 64, 48},
    {"Fire1", 128, 160}, {"Fire2", 128, 160}, {"Fire3", 128, 160}, {"Fire4", 128, 160},
    {"Fire5", 128, 160}, {"Fire6", 128, 160}, {"Fire7", 128, 160}, {"Fire8", 128, 160},
    {"Fire9", 128, 160}, {"Fire10", 128, 160}, {"Fire11", 128, 160},
};

// The three cursor names; each must load as a 32 by 32 picture, and none of them may load as a
// bitmap.
constexpr Expected kCursors[] = {
    {"Cursor_Hand", 32, 32}, {"Hand_Open", 32, 32}, {"Hand_Closed", 32, 32}};

// Every sound name; unknownSound checks that the registry lists exactly these, in any order.
constexpr const char *kSounds[] = {"wavGlide", "wavWebTurn", "wavClick1", "wavClick2",
                                   "wavShred", "wavUpload", "wavWorks", "wavMate"};

// "Web_Page" -> "wEB_pAGE": neither the stored nor an all-upper or all-lower spelling.
QString SwapCase(const QString &text)
{
    QString out = text;
    // Letters flip case one by one; a character that has no case, such as '_' or a digit, goes
    // through toUpper and comes out unchanged.
    for (QChar &c : out)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return out;
}

QStringList Spellings(const QString &name)
{
    // The stored spelling and three others. Lookups are expected to ignore case, so each spelling
    // must return exactly what the stored one does; a name already all in capitals only repeats a
    // check.
    return {name, name.toUpper(), name.toLower(), SwapCase(name)};
}

} // namespace

// The registry of pictures, cursors and sounds, as the compiled program holds it.
class TestResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void bitmapLoadsAtItsSize_data();
    void bitmapLoadsAtItsSize();
    void everyBitmapIsListed();
    void unknownBitmap_data();
    void unknownBitmap();
    void cursorHasHotSpotOnThePicture_data();
    void cursorHasHotSpotOnThePicture();
    void unknownCursor();
    void soundIsShortQuietPcmWav_data();
    void soundIsShortQuietPcmWav();
    void unknownSound();
    void logoButtonIsGif();
    void wordsInPicturesFollowTheLanguage_data();
    void wordsInPicturesFollowTheLanguage();
    void everyPictureWordIsTranslated_data();
    void everyPictureWordIsTranslated();
};

void TestResources::cleanup()
{
    // Runs after every test function and row, passed or failed, so a row that switched to German,
    // French or Spanish cannot leave later tests seeing translated pictures.
    UseLanguage(QStringLiteral("en"));
}

void TestResources::bitmapLoadsAtItsSize_data()
{
    // One row per entry of kBitmaps, named after the picture so that a failure names it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Expected &e : kBitmaps)
        QTest::newRow(e.Name) << QString::fromLatin1(e.Name) << QSize(e.Width, e.Height);
}

void TestResources::bitmapLoadsAtItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    // Loaded by its stored name first; the other spellings are compared with this image pixel for
    // pixel.
    const QImage image = LoadBitmapResource(name);
    QCOMPARE(image.size(), size);
    for (const QString &spelling : Spellings(name))
        QCOMPARE(LoadBitmapResource(spelling), image);

    // Drawn with its top-left corner at the point given, and nowhere else.
    QImage canvas(size + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    // The canvas is the picture plus a 20-pixel margin, filled with one colour. Any pixel drawn
    // outside the picture's place at (7, 11) would make it differ from the reference.
    canvas.fill(QColor(12, 34, 56));
    // A copy of the blank canvas becomes the reference, painted with the loaded image by QPainter
    // directly.
    QImage expected = canvas;
    {
        // Each painter lives in its own block, so it is destroyed and its painting finished before
        // the images are compared.
        QPainter painter(&expected);
        painter.drawImage(7, 11, image);
    }
    {
        QPainter painter(&canvas);
        // Drawn under the lower-case name, so drawing must ignore case just as loading does.
        DrawBitmapResource(painter, name.toLower(), 7, 11);
    }
    QCOMPARE(canvas, expected);
}

void TestResources::everyBitmapIsListed()
{
    // A picture nobody asks for under its exact name is a misspelt one.
    std::set<QString> expected;
    // The set is built from the stored spellings. The comparison below ignores order but is
    // case-sensitive, so the registry must report each name exactly as kBitmaps spells it; any
    // extra or missing name fails.
    for (const Expected &e : kBitmaps)
        expected.insert(QString::fromLatin1(e.Name));
    const QStringList names = ResourceNames(ResourceKind::Bitmap);
    const std::set<QString> actual(names.begin(), names.end());
    QCOMPARE(actual, expected);
}

void TestResources::unknownBitmap_data()
{
    QTest::addColumn<QString>("name");
    // Each row is a name that must find no bitmap. The rows are a near miss, the empty name, a
    // sound and a cursor name, and a real picture's name dressed as a file name, a relative path,
    // a language folder or a Qt resource path. The lookup must refuse all of these rather than
    // strip them down.
    QTest::newRow("no such picture") << QStringLiteral("Toolbutt6");
    QTest::newRow("empty") << QString();
    QTest::newRow("a sound") << QStringLiteral("wavGlide");
    QTest::newRow("a cursor") << QStringLiteral("Hand_Open");
    QTest::newRow("with a file suffix") << QStringLiteral("Toolbar.png");
    QTest::newRow("a path") << QStringLiteral("../cursors/Hand_Open");
    QTest::newRow("a language's folder") << QStringLiteral("de/Toolbar");
    QTest::newRow("resource path") << QStringLiteral(":/pavlet/bitmaps/Toolbar.png");
}

void TestResources::unknownBitmap()
{
    QFETCH(QString, name);
    // Loading an unknown name returns a null image rather than throwing.
    QVERIFY(LoadBitmapResource(name).isNull());

    QImage canvas(40, 30, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(200, 100, 50));
    const QImage before = canvas;
    QPainter painter(&canvas);
    // DrawBitmapResource must throw; if it returns normally, the QFAIL below is reached.
    try {
        DrawBitmapResource(painter, name, 0, 0);
        QFAIL("an unknown picture was drawn");
    } catch (const ResourceError &error) {
        // The error carries the name exactly as it was asked for, the empty name included.
        QCOMPARE(error.Name(), name);
    }
    // The painter is ended first, so the canvas is no longer being painted on when it is compared.
    painter.end();
    QCOMPARE(canvas, before);
}

void TestResources::cursorHasHotSpotOnThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Expected &e : kCursors)
        QTest::newRow(e.Name) << QString::fromLatin1(e.Name) << QSize(e.Width, e.Height);
}

void TestResources::cursorHasHotSpotOnThePicture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    const CursorResource cursor = LoadCursorResource(name);
    QCOMPARE(cursor.Image.size(), size);
    // The hot spot must lie inside the image rectangle before pixel() can read it; the name goes
    // into the failure message.
    QVERIFY2(cursor.Image.rect().contains(cursor.HotSpot), qPrintable(name));
    // The point that does the pointing is on the hand, not on the clear ground round it.
    QVERIFY(qAlpha(cursor.Image.pixel(cursor.HotSpot)) > 0);
    // Every spelling must give the same image and the same hot spot.
    for (const QString &spelling : Spellings(name)) {
        const CursorResource again = LoadCursorResource(spelling);
        QCOMPARE(again.Image, cursor.Image);
        QCOMPARE(again.HotSpot, cursor.HotSpot);
    }
    QVERIFY(LoadBitmapResource(name).isNull()); // a cursor is not a bitmap
}

void TestResources::unknownCursor()
{
    // Unknown, bitmap and empty names all give a cursor whose isNull() is true; no exception is
    // expected here.
    QVERIFY(LoadCursorResource(QStringLiteral("Hand_Wave")).isNull());
    QVERIFY(LoadCursorResource(QStringLiteral("Toolbar")).isNull()); // a bitmap, not a cursor
    QVERIFY(LoadCursorResource(QString()).isNull());
}

void TestResources::soundIsShortQuietPcmWav_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : kSounds)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResources::soundIsShortQuietPcmWav()
{
    QFETCH(QString, name);
    // These are the WAV bytes as stored. Every spelling must return the same bytes, and a known
    // sound must also have a non-empty SoundResourceUrl.
    const QByteArray wav = LoadSoundResource(name);
    for (const QString &spelling : Spellings(name))
        QCOMPARE(LoadSoundResource(spelling), wav);
    QVERIFY(!SoundResourceUrl(name).isEmpty());

    // 44 bytes is the smallest canonical WAV: a 12-byte RIFF header, a 24-byte fmt chunk and an
    // 8-byte data header. A file no bigger than that holds no samples.
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size at byte 4 counts everything after the size field itself, so it must be the
    // file size less 8; a 1000-byte file must say 992.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));

    // Walk the chunks: a PCM "fmt " first, then "data".
    quint16 format = 0, channels = 0, bits = 0;
    quint32 byteRate = 0;
    QByteArray data;
    // Chunks start at byte 12, after "RIFF", its size and "WAVE". Each chunk has a 4-byte id and a
    // 4-byte little-endian length, and the walk stops when fewer than 8 bytes remain for another
    // header.
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 length = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        // A chunk that claims more bytes than the file holds fails here, before any of its body is
        // read.
        QVERIFY(at + 8 + qsizetype(length) <= wav.size());
        if (id == "fmt ") {
            QVERIFY(length >= 16);
            // Offsets inside the fmt body, all little-endian: format tag at 0, channel count at 2,
            // bytes per second at 8 and bits per sample at 14.
            const char *fmt = wav.constData() + at + 8;
            format = qFromLittleEndian<quint16>(fmt);
            channels = qFromLittleEndian<quint16>(fmt + 2);
            byteRate = qFromLittleEndian<quint32>(fmt + 8);
            bits = qFromLittleEndian<quint16>(fmt + 14);
        } else if (id == "data") {
            // If several data chunks occur, the last one is kept.
            data = wav.mid(at + 8, length);
        }
        // Chunk bodies are padded to an even length: a 5-byte chunk at 12 puts the next header at
        // 12 + 8 + 5 + 1 = 26.
        at += 8 + length + (length & 1);
    }
    QCOMPARE(format, quint16(1)); // PCM
    QVERIFY(channels == 1 || channels == 2);
    QCOMPARE(bits, quint16(16));
    QVERIFY(!data.isEmpty());
    // The duration is data bytes divided by byte rate. For 16-bit mono at 22050 Hz the rate is
    // 44100 bytes per second, so 8820 bytes last 0.2 s. A missing fmt chunk leaves format at 0 and
    // has already failed above, so byteRate is never 0 here.
    const double seconds = double(data.size()) / byteRate;
    QVERIFY2(seconds > 0.02 && seconds < 2.0, qPrintable(QString::number(seconds)));

    // Not loud: no sample above 60 % of full scale.
    int peak = 0;
    // Samples are read two bytes at a time as signed little-endian. With two channels both are
    // checked alike, and a trailing odd byte is skipped.
    for (qsizetype i = 0; i + 1 < data.size(); i += 2)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(data.constData() + i))));
    // Integer arithmetic makes the limits 19660 for loud and 1638 for silent, out of a full scale
    // of 32768.
    QVERIFY2(peak < 32768 * 6 / 10, qPrintable(QString::number(peak)));
    QVERIFY(peak > 32768 / 20); // and not silent either
}

void TestResources::unknownSound()
{
    // Unknown, empty and bitmap names give no bytes, and an unknown sound has no URL.
    QVERIFY(LoadSoundResource(QStringLiteral("wavBark")).isEmpty());
    QVERIFY(LoadSoundResource(QString()).isEmpty());
    QVERIFY(LoadSoundResource(QStringLiteral("Toolbar")).isEmpty());
    QVERIFY(SoundResourceUrl(QStringLiteral("wavBark")).isEmpty());

    QStringList expected;
    for (const char *name : kSounds)
        expected.append(QString::fromLatin1(name));
    // Both lists are sorted before the comparison, so order does not matter, but a name listed
    // twice would still fail.
    QStringList names = ResourceNames(ResourceKind::Sound);
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
}

void TestResources::logoButtonIsGif()
{
    QByteArray gif = LoadLogoButtonGif();
    // Both GIF signatures are accepted. The reader below must also detect the format from the
    // bytes alone, since a buffer has no file name to go by.
    QVERIFY(gif.startsWith("GIF87a") || gif.startsWith("GIF89a"));
    QBuffer buffer(&gif);
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage image = reader.read();
    // A failed read gives a null image, whose size would not match.
    QCOMPARE(image.size(), QSize(88, 31));
}

void TestResources::wordsInPicturesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    // Nine rows: three languages times three pictures that contain words, named like "de Toolbar".
    for (const char *language : {"de", "fr", "es"}) {
        // The toolbar with the four steps, a brick and a panel title of the Build step.
        for (const char *name : {"Toolbar", "Heading", "Heading_T"})
            QTest::addRow("%s %s", language, name) << QString::fromLatin1(language)
                                                     << QString::fromLatin1(name);
    }
}

void TestResources::wordsInPicturesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, name);

    // The English versions are loaded before the switch and serve as the reference both for the
    // change and for the return.
    const QImage english = LoadBitmapResource(name);
    const QImage logo = LoadBitmapResource(QStringLiteral("Logo"));
    const QImage splash = LoadBitmapResource(QStringLiteral("Splash"));
    const CursorResource hand = LoadCursorResource(QStringLiteral("Hand_Open"));
    QVERIFY(!english.isNull() && !logo.isNull() && !splash.isNull() && !hand.isNull());

    // UseLanguage reports whether the language could be switched on; the row fails if it could
    // not.
    QVERIFY(UseLanguage(language));
    const QImage translated = LoadBitmapResource(name);
    // The translated picture keeps the English size, since windows are laid out for it, but must
    // differ in at least one pixel.
    QCOMPARE(translated.size(), english.size());
    QVERIFY2(translated != english, "the picture's words are still English");
    // Case-insensitive lookup still holds after the switch and gives the translated picture.
    QCOMPARE(LoadBitmapResource(name.toLower()), translated);

    // The name and the dog have no words to translate.
    QCOMPARE(LoadBitmapResource(QStringLiteral("Logo")), logo);
    QCOMPARE(LoadBitmapResource(QStringLiteral("Splash")), splash);
    QCOMPARE(LoadCursorResource(QStringLiteral("Hand_Open")).Image, hand.Image);

    // Back in English, the English picture again.
    QVERIFY(UseLanguage(QStringLiteral("en")));
    // Switching back must give the English pixels again.
    QCOMPARE(LoadBitmapResource(name), english);
}

void TestResources::everyPictureWordIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("fr") << QStringLiteral("fr");
    QTest::newRow("es") << QStringLiteral("es");
}

void TestResources::everyPictureWordIsTranslated()
{
    // A word without a translation would be drawn in English among translated ones.
    QFETCH(QString, language);
    QTranslator translator;
    // Loads the compiled translation for the row's language from the program's resources; a
    // missing file fails the row.
    QVERIFY(translator.load(QStringLiteral(":/pavlet/translations/pavlet_%1.qm").arg(language)));
    // QTranslator::translate returns an empty string when it has no entry. So each word of
    // kPictureWords must have a translation under kPictureWordsContext, and the word itself is the
    // failure message.
    for (const char *word : kPictureWords)
        QVERIFY2(!translator.translate(kPictureWordsContext, word).isEmpty(), word);
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
