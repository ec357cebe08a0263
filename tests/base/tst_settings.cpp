/*
 * Tests the settings layer on a real INI file in a fresh temporary folder for each test.
 * TPavletReg opens or creates the product key and its sub-keys, while ReadSetting, WriteSetting
 * and IsSwitchedOff work on named settings beneath it. Writes succeed only once the product key
 * exists, and deleting the file takes the key away until TPavletReg creates it again. Reads of
 * anything missing give the bytes "ERROR" and never create the file. The store must also keep any
 * bytes, list and delete keys and values, and stay readable only by its owner.
 */
#include "base/pavletreg.h"
#include "base/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The settings store on a real INI file in a fresh folder for every test.
class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void freshAccountReadsError();
    void writeNeedsTheProductKey();
    void writeAndReadBack();
    void deletedProductKey();
    void openProductKey();
    void switchedOffOnlyByNo_data();
    void switchedOffOnlyByNo();
    void bytesSurvive_data();
    void bytesSurvive();
    void keysAndValues();
    void onlyTheOwnerReadsTheStore();

private:
    // Owns the current test's folder. Replacing it in init deletes the previous test's folder and
    // everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The store sits in a subfolder that does not exist yet, so whatever creates the store must
    // also create the folder.
    m_file = m_dir->filePath(QStringLiteral("settings/pavlet.ini"));
    TPavletReg::SetStoreFile(m_file);
}

void TestSettings::freshAccountReadsError()
{
    QVERIFY(!TPavletReg::ProductKeyExists());
    // A setting that was never written reads as the bytes "ERROR", not as an empty value.
    QCOMPARE(ReadSetting(Settings::PlaySounds), QByteArray("ERROR"));
    QVERIFY(!QFile::exists(m_file)); // reading creates nothing
}

void TestSettings::writeNeedsTheProductKey()
{
    // Without the product key the write is refused rather than creating the key.
    QVERIFY(!WriteSetting(Settings::PlaySounds, "Yes"));
    QVERIFY(!QFile::exists(m_file));

    TPavletReg reg;
    // An empty sub-key name with create set opens the product key itself and makes the store.
    QVERIFY(reg.OpenProductKey(QString(), true));
    QVERIFY(TPavletReg::ProductKeyExists());
    QCOMPARE(ReadSetting(Settings::PlaySounds), QByteArray("ERROR")); // key there, value not
    QVERIFY(WriteSetting(Settings::PlaySounds, "Yes"));
    QCOMPARE(ReadSetting(Settings::PlaySounds), QByteArray("Yes"));
}

void TestSettings::writeAndReadBack()
{
    TPavletReg().OpenProductKey(QString(), true);
    QVERIFY(WriteSetting(Settings::ShowJoy, "No"));
    QVERIFY(WriteSetting(QStringLiteral("General"), QStringLiteral("Empty"), QByteArray()));
    QCOMPARE(ReadSetting(Settings::ShowJoy), QByteArray("No"));
    // An empty value written under General reads back as empty bytes, while an unknown section
    // gives "ERROR".
    QCOMPARE(ReadSetting(QStringLiteral("General"), QStringLiteral("Empty")), QByteArray(""));
    QCOMPARE(ReadSetting(QStringLiteral("Nowhere"), QStringLiteral("ShowJoy")), QByteArray("ERROR"));

    // The file is one a person can read, with the sections below the product key.
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    // The INI text must hold the plain key=value line; the file's contents become the failure
    // message.
    QVERIFY2(ini.contains("ShowJoy=No"), ini.constData());
}

void TestSettings::deletedProductKey()
{
    TPavletReg().OpenProductKey(QString(), true);
    QVERIFY(WriteSetting(Settings::PlaySounds, "Yes"));
    // Removing the file takes the product key away with it.
    QVERIFY(QFile::remove(m_file));

    QVERIFY(!WriteSetting(Settings::PlaySounds, "No"));
    QCOMPARE(ReadSetting(Settings::PlaySounds), QByteArray("ERROR"));
    QVERIFY(!QFile::exists(m_file));

    // The registry class brings the key back, and with it the store.
    TPavletReg reg;
    // Opening a sub-key with create set makes the product key again, so ordinary settings can be
    // written afterwards.
    QVERIFY(reg.OpenProductKey(QStringLiteral("WWWServers"), true));
    QVERIFY(WriteSetting(Settings::PlaySounds, "No"));
    QCOMPARE(ReadSetting(Settings::PlaySounds), QByteArray("No"));
}

void TestSettings::openProductKey()
{
    TPavletReg reg;
    // With create off, the test expects the product key to be made but not the missing sub-key, so
    // the call fails and leaves reg closed.
    QVERIFY(!reg.OpenProductKey(QStringLiteral("WWWServers"), false)); // product key made, sub-key not
    QVERIFY(TPavletReg::ProductKeyExists());
    QVERIFY(!reg.IsOpen());
    QVERIFY(reg.OpenProductKey(QString(), false));
    QVERIFY(reg.OpenProductKey(QStringLiteral("WWWServers"), true));
    QVERIFY(reg.WriteString(QStringLiteral("LastServer"), "Home"));
    QVERIFY(reg.OpenProductKey(QStringLiteral("WWWServers"), false));
    QCOMPARE(reg.ReadString(QStringLiteral("LastServer")), QByteArray("Home"));
    // LastServer is read from the WWWServers sub-key, so a value written through reg shows up
    // through ReadSetting.
    QCOMPARE(ReadSetting(Settings::LastServer), QByteArray("Home"));
}

void TestSettings::switchedOffOnlyByNo_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("off");
    // Only the exact bytes "No" switch a setting off; other case, a trailing blank, empty and
    // never written all count as on.
    QTest::newRow("No") << QByteArray("No") << true;
    QTest::newRow("no") << QByteArray("no") << false;
    QTest::newRow("NO") << QByteArray("NO") << false;
    QTest::newRow("No with a blank") << QByteArray("No ") << false;
    QTest::newRow("Yes") << QByteArray("Yes") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestSettings::switchedOffOnlyByNo()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, off);
    TPavletReg().OpenProductKey(QString(), true);
    // The missing row writes nothing, so the setting stays absent.
    if (!value.isNull())
        QVERIFY(WriteSetting(Settings::SaveInfo, value));
    QCOMPARE(IsSwitchedOff(Settings::SaveInfo), off);
}

void TestSettings::bytesSurvive_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("latin-1 bytes") << QByteArray("caf\xe9 \xa3" "5");
    QTest::newRow("control bytes") << QByteArray("a\x01\x02\r\nb");
    QTest::newRow("ini syntax") << QByteArray("a=b;c [d] \"e\" \\f");
    QTest::newRow("long") << QByteArray(100000, 'x');
}

void TestSettings::bytesSurvive()
{
    QFETCH(QByteArray, value);
    TPavletReg().OpenProductKey(QString(), true);
    // Bytes above 127, control characters, INI syntax and 100000 characters must all come back
    // byte for byte.
    QVERIFY(WriteSetting(QStringLiteral("General"), QStringLiteral("Text"), value));
    QCOMPARE(ReadSetting(QStringLiteral("General"), QStringLiteral("Text")), value);
}

void TestSettings::keysAndValues()
{
    TPavletReg reg;
    // Sub-key paths nest with '/', and create makes each missing level.
    QVERIFY(reg.OpenProductKey(QStringLiteral("WWWServers/My Server"), true));
    QVERIFY(reg.WriteString(QStringLiteral("Address"), "ftp.example.com"));
    QVERIFY(reg.WriteInteger(QStringLiteral("FlatDir"), 1));
    QVERIFY(reg.OpenProductKey(QStringLiteral("WWWServers/Other"), true));
    QVERIFY(reg.WriteString(QStringLiteral("Address"), "x"));

    QVERIFY(reg.OpenProductKey(QStringLiteral("WWWServers"), false));
    // GetKeyNames lists only the direct children of the open key, not their values.
    QCOMPARE(reg.GetKeyNames(), (QStringList{QStringLiteral("My Server"), QStringLiteral("Other")}));
    QVERIFY(reg.KeyExists(QStringLiteral("Other")));
    QVERIFY(reg.DeleteKey(QStringLiteral("Other")));
    QVERIFY(!reg.KeyExists(QStringLiteral("Other")));

    QVERIFY(reg.OpenProductKey(QStringLiteral("WWWServers/My Server"), false));
    QCOMPARE(reg.ReadInteger(QStringLiteral("FlatDir")), 1);
    QVERIFY(reg.ValueExists(QStringLiteral("Address")));
    QVERIFY(!reg.ValueExists(QStringLiteral("Password")));
    // A missing value reads back empty through reg, unlike the "ERROR" that ReadSetting gives.
    QCOMPARE(reg.ReadString(QStringLiteral("Password")), QByteArray());
    QVERIFY(reg.DeleteValue(QStringLiteral("Address")));
    QVERIFY(!reg.ValueExists(QStringLiteral("Address")));

    QVERIFY(reg.OpenProductKey(QString(), false));
    // Deleting a key takes its sub-keys with it, so WWWServers can no longer be opened without
    // create.
    QVERIFY(reg.DeleteKey(QStringLiteral("WWWServers")));
    QVERIFY(!reg.OpenProductKey(QStringLiteral("WWWServers"), false));
}

void TestSettings::onlyTheOwnerReadsTheStore()
{
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // These are the group and other read or write bits of the store file; an empty result means
    // only the owner has access.
    const auto others = [this] {
        return QFile::permissions(m_file)
               & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    };
    // A store made by the program, and one written again.
    QVERIFY(TPavletReg().OpenProductKey(QString(), true));
    QVERIFY(WriteSetting(Settings::PlaySounds, "Yes"));
    // Masking with owner read, owner write and other read and expecting only the owner bits checks
    // that the owner can read and write while others cannot read.
    QCOMPARE(QFile::permissions(m_file) & (ownerOnly | QFileDevice::ReadOther), ownerOnly);
    QCOMPARE(others(), QFileDevice::Permissions());

    // One left readable by everyone by an older version is made owner-only when the
    // program reads it, before anything is written.
    QVERIFY(QFile::setPermissions(m_file, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // A plain read must be enough to tighten the permissions.
    QCOMPARE(ReadSetting(Settings::PlaySounds), QByteArray("Yes"));
    QCOMPARE(others(), QFileDevice::Permissions());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
