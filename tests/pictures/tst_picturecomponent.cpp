/*
 * Tests the picture functions ReadPicture, PictureSize, ConvertToJpeg and WriteJpeg against real
 * files in several formats. initTestCase draws a 96 × 64 picture of four coloured quarters, saves
 * it as PNG and has GraphicsMagick's gm convert it into each sample listed by Samples. All of this
 * happens in one temporary folder that every test reaches through Path. The data-driven tests read
 * each sample, copy it under a wrong extension, cut it short, or replace it with hand-built
 * headers that declare enormous sizes, then check the decoded pixels and the exact wording of the
 * errors. The write tests check that a failed save or conversion leaves an existing file as it
 * was. initTestCase must run first, because every later test reads the samples it makes.
 */
#include "pictures/epsrenderer.h"
#include "pictures/picturecomponent.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The picture every sample is made from: four coloured quarters, 3:2 like a Photo CD frame.
constexpr int kWidth = 96;
constexpr int kHeight = 64;
// Any two of the four colours differ by 255 in at least one channel, so even the widest tolerance
// used here, 72, cannot mistake one quarter for another.
const QRgb kTopLeft = qRgb(255, 0, 0);
const QRgb kTopRight = qRgb(0, 255, 0);
const QRgb kBottomLeft = qRgb(0, 0, 255);
const QRgb kBottomRight = qRgb(255, 255, 0);

// Splits at kWidth / 2 = 48 and kHeight / 2 = 32, so pixel (47, 31) is the last red one and (48,
// 32) is the first yellow one.
QImage Quarters()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // 72 dots an inch, one pixel a point: gm writes an EPS of 96 × 64 points from it.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool left = x < kWidth / 2, top = y < kHeight / 2;
            image.setPixel(x, y, top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight));
        }
    }
    return image;
}

// True when the image shows the four quarters, each colour channel within `tolerance`.
bool ShowsQuarters(const QImage &image, int tolerance, QString *why)
{
    // Samples one pixel at the centre of each quarter, a quarter and three quarters of the way
    // across and down, so edges blurred by lossy formats or scaling are never looked at. For 96 ×
    // 64 the spots are (24, 16), (72, 16), (24, 48) and (72, 48), and for 768 × 512 they run from
    // (192, 128) to (576, 384). `why` must point to a string, and only the first failing spot is
    // written to it.
    const struct { double fx, fy; QRgb colour; } spots[] = {
        {0.25, 0.25, kTopLeft}, {0.75, 0.25, kTopRight}, {0.25, 0.75, kBottomLeft}, {0.75, 0.75, kBottomRight}};
    for (const auto &spot : spots) {
        const QPoint at(int(spot.fx * image.width()), int(spot.fy * image.height()));
        const QRgb seen = image.pixel(at);
        // Each channel is compared on its own, so a pixel off by 40 in one channel fails a
        // tolerance of 2 even when the others match. The message masks off the alpha byte and
        // prints both colours in hex.
        if (qAbs(qRed(seen) - qRed(spot.colour)) > tolerance || qAbs(qGreen(seen) - qGreen(spot.colour)) > tolerance
            || qAbs(qBlue(seen) - qBlue(spot.colour)) > tolerance) {
            *why = u"at (%1, %2) the colour is %3, expected %4"_s.arg(at.x()).arg(at.y()).arg(
                QString::number(seen & 0xFFFFFF, 16), QString::number(spot.colour & 0xFFFFFF, 16));
            return false;
        }
    }
    return true;
}

// Writes the low 16 bits least significant byte first, as PCX and GIF headers store numbers;
// Le16(72) gives 0x48 0x00, and any higher bits are dropped.
QByteArray Le16(int v)
{
    const char bytes[] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    return QByteArray(bytes, 2);
}

// Writes all 32 bits most significant byte first, as PNG stores chunk lengths and CRCs; Be32(13)
// gives 00 00 00 0D.
QByteArray Be32(quint32 v)
{
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// Computes the CRC-32 that PNG chunks carry, one bit at a time with the reflected polynomial.
// Starting from all ones, each byte is XORed into the low end, and for each of its 8 bits the
// register shifts right. The final inversion completes the standard value, so the chunks carry
// correct CRCs and only their declared size is out of the ordinary.
quint32 Crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFF;
    for (char c : data) {
        crc ^= quint8(c);
        // 0u - (crc & 1) is all ones when the low bit is 1 and zero when it is 0, so the
        // polynomial is XORed in only for a 1 bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// A PNG whose header declares 100 000 × 100 000 pixels; its data is a few bytes.
QByteArray HugePng()
{
    // A chunk is its data length, then its four-letter type and data, then a CRC over type and
    // data. The IHDR data here is two 4-byte sizes plus 5 bytes, 13 in all, which is why Be32(13)
    // comes before it.
    const QByteArray ihdr = "IHDR" + Be32(100000) + Be32(100000) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // The IDAT data is the 8 bytes that the Be32(8) below announces, and its CRC covers the type
    // plus those bytes.
    const QByteArray idat = "IDAT" + QByteArray("\x78\x9C\x03\x00\x00\x00\x00\x01", 8);
    // The file is the 8-byte signature, then IHDR, IDAT and an IEND chunk of length 0.
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + Be32(13) + ihdr + Be32(Crc32(ihdr)) + Be32(8) + idat
           + Be32(Crc32(idat)) + Be32(0) + "IEND" + Be32(Crc32("IEND"));
}

// A PCX whose header declares 65 000 × 65 000 pixels in true colour.
QByteArray HugePcx()
{
    // The window is stored as inclusive bounds, so 0 to 64999 gives 64999 - 0 + 1 = 65000 pixels
    // each way.
    QByteArray pcx("\x0A\x05\x01\x08", 4);
    pcx += Le16(0) + Le16(0) + Le16(64999) + Le16(64999) + Le16(72) + Le16(72);
    pcx += QByteArray(48, '\0');
    pcx += QByteArray(1, '\0') + QByteArray(1, '\x03') + Le16(65000) + Le16(1);
    // The fields so far add up to 4 + 12 + 48 + 6 = 70 bytes, so 58 zero bytes bring the header to
    // exactly 128. 64 filler bytes follow as pixel data.
    pcx += QByteArray(128 - pcx.size(), '\0');
    return pcx + QByteArray(64, '\xC1');
}

// A GIF whose screen and image declare 65 535 × 65 535 pixels.
QByteArray HugeGif()
{
    // The 65535 × 65535 size is given twice, once for the screen and once for the image, each as
    // two Le16 values.
    return "GIF89a" + Le16(65535) + Le16(65535) + QByteArray("\x00\x00\x00", 3) + "\x2C" + Le16(0) + Le16(0)
           + Le16(65535) + Le16(65535) + QByteArray("\x00\x08\x02\x4C\x01\x00\x3B", 7);
}

// Uses a fixed seed, so every run writes the same bytes and a failing row can be repeated exactly;
// each byte is drawn from 0 to 255.
QByteArray Garbage(int size)
{
    QRandomGenerator random(20260101);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// A missing or unreadable file gives an empty array, the same as an empty file. That is why
// badInputGivesAnError checks that a whole sample is not empty before cutting it.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only when the file opens and every byte is written. WriteOnly truncates an existing
// file, so rewriting a name replaces all of its content.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/** A sample picture made by GraphicsMagick's gm tool from the quarters picture. */
struct Sample
{
    // The sample's name in the temporary folder, also used as the name of its test row.
    const char *File;
    // Extra gm options, placed between the source and the output name.
    QStringList GmOptions;
    // The size ReadPicture must report; it differs from the source only where GmOptions resize.
    QSize Size;
    int Tolerance; // how far a lossy format may stray from the original colours
};

// The function-local static builds the list once, on the first call, and every data function then
// walks it in the same order.
const QList<Sample> &Samples()
{
    static const QList<Sample> samples{
        {"sample.jpg", {}, {kWidth, kHeight}, 40},
        {"sample.bmp", {}, {kWidth, kHeight}, 2},
        {"sample.gif", {}, {kWidth, kHeight}, 2},
        {"sample.pcx", {}, {kWidth, kHeight}, 2},
        {"sample.png", {}, {kWidth, kHeight}, 2},
        // gm writes a Photo CD pack with the three lower resolutions; it centres a smaller
        // picture on a grey 768 × 512 base image, so the picture is scaled to fill it.
        {"sample.pcd", {u"-resize"_s, u"768x512!"_s}, {768, 512}, 48},
        {"sample.tif", {}, {kWidth, kHeight}, 2},
        // gm writes a picture of four colours as a colour-mapped TGA, which Qt's reader
        // refuses, and without the version 2 footer; both kinds must read.
        {"sample.tga", {}, {kWidth, kHeight}, 2},
        {"truecolour.tga", {u"-type"_s, u"TrueColor"_s}, {kWidth, kHeight}, 2},
        {"sample.eps", {}, {kWidth, kHeight}, 2},
    };
    return samples;
}

} // namespace

// Every test writes into m_dir, which lives as long as the test object, so the samples made by
// initTestCase stay available to every later test.
class TestPictureComponent : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Joins a name onto the temporary folder; a name with a slash gives a path in a subfolder.
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase();
    void readEachFormat_data();
    void readEachFormat();
    void misnamedFileStillReads_data();
    void misnamedFileStillReads();
    void badInputGivesAnError_data();
    void badInputGivesAnError();
    void jpegQuality();
    void transparencyBecomesWhite();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void failedConversionKeepsTheOldFile();
};

void TestPictureComponent::initTestCase()
{
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
    // Both tools are looked up on PATH. Without gm no sample can be made and without gs no EPS can
    // be drawn, so the whole test case stops here instead of failing row by row.
    const QString gm = QStandardPaths::findExecutable(u"gm"_s);
    QVERIFY2(!gm.isEmpty(), "GraphicsMagick's gm tool, which makes the sample pictures, is not installed "
                            "(scripts/setup.sh installs the package graphicsmagick)");
    QVERIFY2(!QStandardPaths::findExecutable(u"gs"_s).isEmpty(),
             "Ghostscript, which draws EPS pictures, is not installed (scripts/setup.sh installs ghostscript)");

    // The source is lossless PNG, so gm starts every sample from the exact colours.
    const QString source = Path(u"quarters.png"_s);
    QVERIFY(QImageWriter(source, "png").write(Quarters()));
    for (const Sample &sample : Samples()) {
        QProcess gmConvert;
        // Merged channels put gm's error text into the one buffer that the failure message reads.
        gmConvert.setProcessChannelMode(QProcess::MergedChannels);
        // The arguments run convert with the source, any extra options, then the output; gm picks
        // the output format from the output's extension.
        gmConvert.start(gm, QStringList{u"convert"_s, source} + sample.GmOptions
                                << Path(QString::fromLatin1(sample.File)));
        // Waits at most 60000 ms for each conversion; one still running after that fails the
        // set-up.
        QVERIFY(gmConvert.waitForFinished(60000));
        QVERIFY2(gmConvert.exitCode() == 0, gmConvert.readAll().constData());
    }
    // Keep the tests quick: a PostScript program that never ends is stopped after this.
    SetEpsRenderTimeout(3000);
}

void TestPictureComponent::readEachFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("tolerance");
    for (const Sample &sample : Samples())
        QTest::newRow(sample.File) << QString::fromLatin1(sample.File) << sample.Size << sample.Tolerance;
}

// Every format reads with the right size and colours, PictureSize agrees, and the picture
// converts to a JPEG that shows the same.
void TestPictureComponent::readEachFormat()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, tolerance);

    const PictureResult picture = ReadPicture(Path(file));
    QVERIFY2(picture.ok(), qPrintable(picture.Error));
    QCOMPARE(picture.Image.size(), size);
    QString why;
    QVERIFY2(ShowsQuarters(picture.Image, tolerance, &why), qPrintable(why));

    // The error string starts out non-empty, so the check below proves that PictureSize clears it
    // on success rather than leaving it alone.
    QString error = u"stale"_s;
    QCOMPARE(PictureSize(Path(file), &error), size);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The converted copy gets a name of its own, so the sample itself is never overwritten and
    // later tests can still read it.
    const QString jpeg = Path(file + u".converted.jpg"_s);
    QVERIFY2(ConvertToJpeg(Path(file), jpeg, 100, &error), qPrintable(error));
    const PictureResult converted = ReadPicture(jpeg);
    QVERIFY2(converted.ok(), qPrintable(converted.Error));
    QCOMPARE(converted.Image.size(), size);
    // A second lossy step earns 24 more per channel: 40 + 24 = 64 for the JPEG sample, 48 + 24 =
    // 72 for the Photo CD one, and 2 + 24 = 26 for the lossless samples, whose only lossy step is
    // this one.
    QVERIFY2(ShowsQuarters(converted.Image, tolerance + 24, &why), qPrintable(why));
}

void TestPictureComponent::misnamedFileStillReads_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("misnamed");
    // Each row copies a sample under another format's extension, so only reading by content can
    // give the right size.
    QTest::newRow("PNG named .jpg") << u"sample.png"_s << u"png-inside.jpg"_s;
    QTest::newRow("PCX named .gif") << u"sample.pcx"_s << u"pcx-inside.gif"_s;
    QTest::newRow("JPEG named .pcx") << u"sample.jpg"_s << u"jpeg-inside.pcx"_s;
    QTest::newRow("EPS named .png") << u"sample.eps"_s << u"eps-inside.png"_s;
    QTest::newRow("Photo CD named .tif") << u"sample.pcd"_s << u"pcd-inside.tif"_s;
}

void TestPictureComponent::misnamedFileStillReads()
{
    QFETCH(QString, sample);
    QFETCH(QString, misnamed);
    QVERIFY(QFile::copy(Path(sample), Path(misnamed)));

    // The correctly named sample is the reference, so each row compares with the size that format
    // really yields, 768 × 512 for the Photo CD copy.
    const PictureResult expected = ReadPicture(Path(sample));
    const PictureResult picture = ReadPicture(Path(misnamed));
    QVERIFY2(picture.ok(), qPrintable(picture.Error));
    QCOMPARE(picture.Image.size(), expected.Image.size());
    // PictureSize is called without an error string here; only the size it returns is compared.
    QCOMPARE(PictureSize(Path(misnamed)), expected.Image.size());
}

void TestPictureComponent::badInputGivesAnError_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cutSample"); // when set, the file is this sample cut short
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("sizeFailsToo"); // whether even the header is unusable

    // The empty array serves both as the empty file's content and as a placeholder for rows whose
    // content comes from cutSample.
    const QByteArray none;
    QTest::newRow("missing") << u"missing.png"_s << QString() << none << true;
    QTest::newRow("empty") << u"empty.jpg"_s << QString() << none << true;
    QTest::newRow("garbage .jpg") << u"garbage.jpg"_s << QString() << Garbage(5000) << true;
    QTest::newRow("garbage .pcx") << u"garbage.pcx"_s << QString() << Garbage(5000) << true;
    QTest::newRow("garbage .tga") << u"garbage.tga"_s << QString() << Garbage(5000) << true;
    QTest::newRow("garbage .pcd") << u"garbage.pcd"_s << QString() << Garbage(5000) << true;
    QTest::newRow("text named .txt") << u"notes.txt"_s << QString() << QByteArray("Just some words.\n") << true;
    // The EPS rows with a bounding box have a usable header, so their size may read even though
    // drawing fails or is stopped by the render timeout.
    QTest::newRow("EPS without a bounding box")
        << u"nobox.eps"_s << QString() << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\nshowpage\n") << true;
    QTest::newRow("EPS with broken PostScript")
        << u"broken.eps"_s << QString()
        << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n0 0 moveto nonsense-here\n%%EOF\n") << false;
    QTest::newRow("EPS that never ends")
        << u"endless.eps"_s << QString() << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n{} loop\n%%EOF\n")
        << false;
    QTest::newRow("huge PNG") << u"huge.png"_s << QString() << HugePng() << true;
    QTest::newRow("huge GIF") << u"huge.gif"_s << QString() << HugeGif() << true;
    QTest::newRow("huge PCX") << u"huge.pcx"_s << QString() << HugePcx() << true;
    // The bounding box declares 60000 × 60000 points, and even the size must be refused.
    QTest::newRow("huge EPS")
        << u"huge.eps"_s << QString() << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 60000 60000\n")
        << true;
    // One more row for each sample, the file cut to 60 percent of its length. Whether its size
    // still reads depends on the format, so sizeFailsToo is false.
    for (const Sample &sample : Samples()) {
        const QString file = QString::fromLatin1(sample.File);
        QTest::addRow("%s cut short", sample.File) << u"cut-"_s + file << file << none << false;
    }
}

void TestPictureComponent::badInputGivesAnError()
{
    QFETCH(QString, name);
    QFETCH(QString, cutSample);
    QFETCH(QByteArray, content);
    QFETCH(bool, sizeFailsToo);

    // For a 1000-byte sample, whole.size() * 6 / 10 keeps 600 bytes; multiplying before dividing
    // keeps the integer division from rounding the 6 / 10 down to 0.
    if (!cutSample.isEmpty()) {
        const QByteArray whole = FileBytes(Path(cutSample));
        QVERIFY(!whole.isEmpty());
        content = whole.left(whole.size() * 6 / 10);
    }
    // The missing row writes nothing, so ReadPicture meets a file that does not exist.
    if (name != u"missing.png")
        QVERIFY(WriteBytes(Path(name), content));

    // Every error must name the file by its bare name, not its path, and then give a reason.
    const QString start = u"The picture '%1' could not be read: "_s.arg(name);
    const PictureResult picture = ReadPicture(Path(name));
    QVERIFY(!picture.ok());
    // A failed read must not hand back a partly decoded image.
    QVERIFY(picture.Image.isNull());
    QVERIFY2(picture.Error.startsWith(start) && picture.Error.endsWith(u'.'), qPrintable(picture.Error));
    // More than 5 characters after the prefix means a real reason was given, not just the closing
    // full stop.
    QVERIFY2(picture.Error.size() > start.size() + 5, qPrintable(picture.Error));

    QString error;
    const QSize size = PictureSize(Path(name), &error);
    if (sizeFailsToo) {
        QVERIFY2(!size.isValid(), qPrintable(u"%1 × %2"_s.arg(size.width()).arg(size.height())));
        QVERIFY2(error.startsWith(start), qPrintable(error));
    } else {
        // When the size alone may still read, the two outputs must agree: a valid size goes with
        // an empty error, and an invalid size goes with an error.
        QCOMPARE(size.isValid(), error.isEmpty());
    }
}

// A higher quality keeps more and so makes a larger file; both read back whole.
void TestPictureComponent::jpegQuality()
{
    // Red and green ramp smoothly and blue follows a pattern, which gives JPEG real detail to
    // drop, so the two qualities produce files of clearly different sizes. At x = 319 the red is
    // 319 * 255 / 319 = 255.
    QImage image(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 319, y * 255 / 199, (x * y) % 256));

    QString error;
    QVERIFY2(WriteJpeg(image, Path(u"best.jpg"_s), 100, &error), qPrintable(error));
    QVERIFY2(WriteJpeg(image, Path(u"small.jpg"_s), 10, &error), qPrintable(error));
    // Both files must decode at the full 320 × 200.
    for (const QString &name : {u"best.jpg"_s, u"small.jpg"_s}) {
        const PictureResult back = ReadPicture(Path(name));
        QVERIFY2(back.ok(), qPrintable(back.Error));
        QCOMPARE(back.Image.size(), image.size());
    }
    const qint64 best = QFileInfo(Path(u"best.jpg"_s)).size();
    const qint64 small = QFileInfo(Path(u"small.jpg"_s)).size();
    QVERIFY2(small < best, qPrintable(u"quality 10: %1 bytes, quality 100: %2 bytes"_s.arg(small).arg(best)));

    // At quality 100 the colours stay close to the original.
    const QImage back = ReadPicture(Path(u"best.jpg"_s)).Image;
    // At (160, 100) the original has red 160 * 255 / 319 = 127 and green 100 * 255 / 199 = 128;
    // only these two channels are checked.
    const QRgb seen = back.pixel(160, 100), wanted = image.pixel(160, 100);
    QVERIFY(qAbs(qRed(seen) - qRed(wanted)) < 12 && qAbs(qGreen(seen) - qGreen(wanted)) < 12);
}

void TestPictureComponent::transparencyBecomesWhite()
{
    // The left half, x 0 to 19, stays fully transparent, and the right half, x 20 to 39, is opaque
    // blue.
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgba(0, 0, 255, 255));

    QString error;
    QVERIFY2(WriteJpeg(image, Path(u"flat.jpg"_s), 95, &error), qPrintable(error));
    const QImage back = ReadPicture(Path(u"flat.jpg"_s)).Image;
    // (5, 10) lies in the transparent half, which must come back near white; (35, 10) lies in the
    // blue half, which must stay blue.
    QVERIFY(qRed(back.pixel(5, 10)) > 240 && qGreen(back.pixel(5, 10)) > 240 && qBlue(back.pixel(5, 10)) > 240);
    QVERIFY(qBlue(back.pixel(35, 10)) > 220 && qRed(back.pixel(35, 10)) < 40);
}

void TestPictureComponent::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("folder");  // below the temporary folder
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("noPicture");
    QTest::addColumn<int>("quality");

    // Neither level of this path exists; at the end the test checks that the save created no
    // folder there.
    QTest::newRow("folder does not exist") << u"nowhere/deeper"_s << u"a.jpg"_s << false << false << 90;
    QTest::newRow("read-only folder") << u"locked"_s << u"a.jpg"_s << true << false << 90;
    // The file's name leaves no room for the temporary file written beside it, so the
    // save fails even for a user whom permissions do not stop.
    QTest::newRow("no room for the temporary file")
        << u"long"_s << QString(250, u'n') + u".jpg"_s << false << false << 90;
    // A null QImage is passed, so there is nothing to encode.
    QTest::newRow("no picture") << u"empty"_s << u"a.jpg"_s << false << true << 90;
    // 101 is one past the 100 used as the best quality everywhere else in these tests.
    QTest::newRow("quality above 100") << u"quality"_s << u"a.jpg"_s << false << false << 101;
}

void TestPictureComponent::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, noPicture);
    QFETCH(int, quality);

    const QString dir = Path(folder);
    const QString target = dir + u'/' + file;
    const QByteArray old = "the old file, which must stay whole";
    // Only the row whose folder starts with nowhere leaves its folder uncreated; every other row
    // first puts an old file at the target.
    const bool folderExists = !folder.startsWith(u"nowhere");
    if (folderExists) {
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(WriteBytes(target, old));
    }
    if (readOnlyFolder) {
        // A geteuid of 0 is the superuser, whom folder permissions do not stop, so the read-only
        // row would prove nothing and is skipped.
        if (::geteuid() == 0)
            QSKIP("permissions do not stop the superuser; the row 'no room for the temporary file' covers this case");
        // Read and search but no write: nothing can be created, renamed or removed inside the
        // folder.
        QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    QString error;
    const bool written = WriteJpeg(noPicture ? QImage() : Quarters(), target, quality, &error);
    // Permissions are given back before any check, because a failing QVERIFY returns at once and
    // the temporary folder must stay removable.
    if (readOnlyFolder)
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!written);
    // Errors name the target by its file name alone, followed by a reason.
    QVERIFY2(error.startsWith(u"The picture could not be saved as '%1': "_s.arg(file)), qPrintable(error));
    if (folderExists) {
        QCOMPARE(FileBytes(target), old);
        // Hidden files are listed too, so any file left beside the target, hidden or not, fails
        // the row.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    } else {
        QVERIFY(!QFileInfo::exists(dir));
    }
}

// A picture that cannot be read is never half-converted over an existing JPEG.
void TestPictureComponent::failedConversionKeepsTheOldFile()
{
    const QByteArray old = FileBytes(Path(u"sample.jpg"_s));
    QVERIFY(QFile::copy(Path(u"sample.jpg"_s), Path(u"keep.jpg"_s)));
    // Keeping the first 200 bytes leaves the 128-byte header whole but only 72 bytes of pixel
    // data.
    QVERIFY(WriteBytes(Path(u"broken.pcx"_s), FileBytes(Path(u"sample.pcx"_s)).left(200)));

    QString error;
    QVERIFY(!ConvertToJpeg(Path(u"broken.pcx"_s), Path(u"keep.jpg"_s), 100, &error));
    QVERIFY2(error.startsWith(u"The picture 'broken.pcx' could not be read: "_s), qPrintable(error));
    // keep.jpg must still match, byte for byte, the sample JPEG it was copied from.
    QCOMPARE(FileBytes(Path(u"keep.jpg"_s)), old);
}

// Runs with a core application and no GUI; image reading and writing need no more.
QTEST_GUILESS_MAIN(TestPictureComponent)
#include "tst_picturecomponent.moc"
