#include "base/datafolder.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartFillsTheFolder();
    void aBuildTreeRunUsesTheSourceTree();
};

void TestDataFolder::firstStartFillsTheFolder()
{
    QTemporaryDir shipped;
    QTemporaryDir data;
    DataFolder::Set(data.path());
    Write(shipped.filePath(QStringLiteral("Styles.data")), "shipped styles");
    Write(shipped.filePath(QStringLiteral("template/Club.pvt")), "club");
    Write(shipped.filePath(QStringLiteral("HTMLFiles/graphics/button.gif")), "GIF89a");
    // A person's own styles are never overwritten.
    Write(data.filePath(QStringLiteral("Styles.data")), "my styles");

    QVERIFY(DataFolder::FillFromShipped(shipped.path()).isEmpty());
    QCOMPARE(Read(DataFolder::StylesFile()), QByteArray("my styles"));
    QCOMPARE(Read(data.filePath(QStringLiteral("template/Club.pvt"))), QByteArray("club"));
    QCOMPARE(Read(data.filePath(QStringLiteral("HTMLFiles/graphics/button.gif"))), QByteArray("GIF89a"));
    for (const QString &folder : {DataFolder::SaveFolder(), DataFolder::ServersFolder(), DataFolder::BackgroundFolder()})
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));

    // A changed template stays as it is at the next start.
    Write(data.filePath(QStringLiteral("template/Club.pvt")), "changed");
    QVERIFY(DataFolder::FillFromShipped(shipped.path()).isEmpty());
    QCOMPARE(Read(data.filePath(QStringLiteral("template/Club.pvt"))), QByteArray("changed"));

    // One deleted, and one renamed, stay that way: no copy under the old name.
    QVERIFY(QFile::remove(data.filePath(QStringLiteral("template/Club.pvt"))));
    QVERIFY(QFile::rename(data.filePath(QStringLiteral("HTMLFiles/graphics/button.gif")),
                          data.filePath(QStringLiteral("HTMLFiles/graphics/mine.gif"))));
    QVERIFY(DataFolder::FillFromShipped(shipped.path()).isEmpty());
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("template/Club.pvt"))));
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("HTMLFiles/graphics/button.gif"))));

    // A template new in a later version arrives once; the person's own styles still stay.
    Write(shipped.filePath(QStringLiteral("template/Shop.pvt")), "shop");
    QVERIFY(DataFolder::FillFromShipped(shipped.path()).isEmpty());
    QCOMPARE(Read(data.filePath(QStringLiteral("template/Shop.pvt"))), QByteArray("shop"));
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("template/Club.pvt"))));
    QCOMPARE(Read(DataFolder::StylesFile()), QByteArray("my styles"));
}

void TestDataFolder::aBuildTreeRunUsesTheSourceTree()
{
    // This test runs from a sub-folder of the build folder, where nothing is installed.
    const QString source = QFileInfo(QStringLiteral(PAVLET_TESTS_SOURCE_DIR "/../resources/data")).canonicalFilePath();
    QCOMPARE(QFileInfo(DataFolder::ShippedFolder()).canonicalFilePath(), source);
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
