/*
 * Tests for the server list and the settings store file that holds it: saving and loading servers,
 * scrambled passwords, trusted keys, the last chosen server, ISP preset files and the web
 * addresses built from them. Before each test, init points the store at a new file in a fresh
 * temporary folder and opens it, so no test sees another's servers. Most tests save a list with
 * SaveServerList, read it back with LoadServerList and then inspect the store file's raw text. The
 * last test caps the process's file size to show that a failed save leaves the old list in place.
 */
#include "servers/serverlist.h"

#include <sys/resource.h>

#include <csignal>

#include "base/pavletreg.h"
#include "base/settings.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using B = QByteArray;

namespace {

// Builds a fully filled server whose address is derived from the description, e.g. "Home" gives
// "ftp.home.example"; the default password "secret" lets tests search the store's text for it.
ServerInfo Server(const B &description, const B &password = "secret")
{
    ServerInfo s;
    s.Description = description;
    s.Address = "ftp." + description.toLower() + ".example";
    s.Directory = "public_html";
    s.UserName = "ann";
    s.Password = password;
    s.URL = "http://www.example.org/~ann/";
    s.ISP = "Common";
    return s;
}

// A failed QVERIFY here returns only from this helper; the failure is still recorded against the
// running test.
void WriteFile(const QString &path, const B &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TestServerList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedWholeOrNotAtAll();
    void init();
    void scramble_data();
    void scramble();
    void unscrambleStoredTexts();
    void saveAndLoad();
    void lastServerSurvives();
    void protocolAndTrustedKey();
    void noStoreNoServers();
    void presets_data();
    void presets();
    void presetFolder();
    void shippedPresets();
    void buildUrl_data();
    void buildUrl();

private:
    // Replaced in every init, which deletes the previous folder together with its store file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestServerList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The store file is set before the key is opened, so the key is opened in this test's own
    // file.
    TPavletReg::SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    TPavletReg().OpenProductKey(QString(), true);
}

void TestServerList::scramble_data()
{
    QTest::addColumn<B>("password");
    QTest::newRow("word") << B("secret");
    QTest::newRow("two characters") << B("ab");
    QTest::newRow("one character") << B("7");
    QTest::newRow("longer than the key") << B("abcdefghijklmnopqrstuvwxyz0123456789");
    QTest::newRow("commas and bytes of any value") << B("a,b\x01\xff");
    // Empty and one-byte passwords take the round trip only; the format checks in scramble need
    // two or more bytes.
    QTest::newRow("empty") << B("");
}

void TestServerList::scramble()
{
    QFETCH(B, password);
    const B stored = ScramblePassword(password);
    QCOMPARE(UnscramblePassword(stored), password);
    // For two or more bytes the stored text is one decimal number per byte, joined by commas;
    // comparing with B::number rejects signs, leading zeros and blanks.
    if (password.size() >= 2) {
        const QList<B> numbers = stored.split(',');
        QCOMPARE(numbers.size(), password.size());
        for (const B &n : numbers) {
            bool ok = false;
            const int value = n.toInt(&ok);
            QVERIFY(ok && value >= 0 && value <= 255 && n == B::number(value));
        }
    }
    if (password.isEmpty())
        QCOMPARE(stored, B(""));
}

void TestServerList::unscrambleStoredTexts()
{
    // The key repeats every 19 characters.
    const B twenty(20, 'x');
    // Twenty equal bytes give twenty numbers; the first and the twentieth are scrambled with the
    // same key byte.
    const QList<B> numbers = ScramblePassword(twenty).split(',');
    QCOMPARE(numbers[19], numbers[0]);
    QCOMPARE(numbers[0], B::number('x' ^ 'Q'));
    // Typed into the store by hand: no comma, taken as it stands.
    QCOMPARE(UnscramblePassword("plain"), B("plain"));
    // A piece that is no number counts as 0; only the low 8 bits of a number count.
    QCOMPARE(UnscramblePassword("x,337"), B(1, char(0 ^ 'Q')) + B(1, char((337 & 0xFF) ^ 'u')));
}

void TestServerList::saveAndLoad()
{
    ServerInfo full = Server("B");
    full.FlatDir = true;
    full.NoAddressCheck = true;
    full.ExtendedA = "SoHo/Studios";
    full.ExtendedB = "2564";
    full.ExtendedE = "spare";
    // Saved in the order B, unnamed, A; the server with an empty description is dropped, and the
    // survivors come back sorted by name.
    const ServerList list{full, Server(""), Server("A", "")};
    QVERIFY(SaveServerList(list));

    const ServerList back = LoadServerList();
    QCOMPARE(back.size(), 2); // the server without a description is gone
    QCOMPARE(back[0], Server("A", "")); // the store's order: by name
    QCOMPARE(back[1], full);

    QFile ini(TPavletReg::StoreFile());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const B text = ini.readAll();
    QVERIFY(text.contains("FlatDir=1"));
    // Only the full server turns the address check off, so the flag appears exactly once.
    QCOMPARE(text.count("NoAddressCheck=1"), 1); // written only where the check is off
    QVERIFY(!text.contains("ExtendedC")); // empty spare values are not written
    QVERIFY(!text.contains("secret"));    // the password is scrambled
}

void TestServerList::protocolAndTrustedKey()
{
    ServerInfo secure = Server("S");
    secure.Protocol = "ftps";
    // The trusted key is written after the list is saved, under the server's description, address
    // and protocol.
    QVERIFY(SaveServerList({secure, Server("P")}));
    QVERIFY(WriteTrustedKey("S", secure.Address, secure.Protocol, "sha256//key="));

    const ServerList back = LoadServerList();
    QCOMPARE(back.size(), 2);
    // P sorts before S, so back[0] is the plain server.
    QCOMPARE(back[0].Protocol, B()); // stored without it: plain FTP
    QCOMPARE(back[1], secure);
    QFile ini(TPavletReg::StoreFile());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll().count("Protocol="), 1); // written only when not empty

    // The trusted key survives a rewrite of the list, but not a change of address.
    QVERIFY(SaveServerList(back));
    // Saving the unchanged list again keeps the key it already had.
    QCOMPARE(ReadTrustedKey("S", secure.Address, "ftps"), B("sha256//key="));
    // A key trusted for FTPS is not one for SFTP at the same address.
    QCOMPARE(ReadTrustedKey("S", secure.Address, "sftp"), B());
    ServerInfo other = secure;
    other.Protocol = "sftp";
    QVERIFY(SaveServerList({other}));
    QCOMPARE(ReadTrustedKey("S", other.Address, "sftp"), B());
    // The list and the key are written again so that the address change below starts from a known
    // key.
    QVERIFY(SaveServerList({secure}));
    QVERIFY(WriteTrustedKey("S", secure.Address, secure.Protocol, "sha256//key="));
    ServerInfo moved = secure;
    moved.Address = "elsewhere.example";
    QVERIFY(SaveServerList({moved}));
    QCOMPARE(ReadTrustedKey("S", moved.Address, "ftps"), B());
    // A different description at the same address and protocol finds no key.
    QCOMPARE(ReadTrustedKey("P", secure.Address, "ftps"), B());
}

void TestServerList::lastServerSurvives()
{
    QVERIFY(SaveServerList({Server("Home")}));
    QVERIFY(WriteSetting(Settings::LastServer, "Home"));
    // The last chosen server is kept even when the new list no longer has a server of that name.
    QVERIFY(SaveServerList({Server("Work")}));
    QCOMPARE(ReadSetting(Settings::LastServer), B("Home"));
    QCOMPARE(LoadServerList().size(), 1);

    QVERIFY(WriteSetting(Settings::LastServer, ""));
    QVERIFY(SaveServerList({Server("Work")}));
    // After an empty value the setting reads as "ERROR", so the empty text was not stored.
    QCOMPARE(ReadSetting(Settings::LastServer), B("ERROR")); // an empty one is not written back
}

void TestServerList::noStoreNoServers()
{
    // With no store file, and again with a freshly opened store that has no server key, loading
    // gives an empty list.
    QVERIFY(QFile::remove(TPavletReg::StoreFile()));
    QVERIFY(LoadServerList().isEmpty());
    TPavletReg().OpenProductKey(QString(), true);
    QVERIFY(LoadServerList().isEmpty()); // no server key yet
}

void TestServerList::presets_data()
{
    QTest::addColumn<B>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("createDir");
    QTest::addColumn<bool>("login");
    QTest::addColumn<B>("url");
    QTest::newRow("full") << B("[Server Options]\r\nCreateDir=1\r\nLogin=0\r\n[Server Details]\r\nName=Acme\r\n"
                               "Address=ftp.acme.example\r\nDirectory=www\r\nURL=http://acme.example/%login%/\r\n")
                          << true << true << false << B("http://acme.example/%login%/");
    // The defaults row shows that CreateDir starts false and Login starts true when the file does
    // not set them.
    QTest::newRow("defaults") << B("[Server Details]\nName=Acme\n") << true << false << true << B();
    QTest::newRow("names without regard to case, quotes and blanks")
        << B("[server details]\n  name = \"Acme\"  \nurl='http://a.example/'\n; comment\n") << true << false << true
        << B("http://a.example/");
    QTest::newRow("no name") << B("[Server Details]\nAddress=x\n") << false << false << true << B();
    QTest::newRow("flag not a number keeps the default") << B("[Server Options]\nLogin=yes\n[Server Details]\nName=A\n")
                                                         << true << false << true << B();
    // The explicit length keeps the embedded NUL byte and everything after it; the const char*
    // constructor would stop at the NUL.
    QTest::newRow("garbage") << B("\x00\xff[[=\n=\n[", 8) << false << false << true << B();
}

void TestServerList::presets()
{
    QFETCH(B, text);
    QFETCH(bool, valid);
    QFETCH(bool, createDir);
    QFETCH(bool, login);
    QFETCH(B, url);
    const std::optional<IspPreset> preset = ParseIspPreset(text);
    QCOMPARE(preset.has_value(), valid);
    // Fields are checked only when parsing gave a preset.
    if (!valid)
        return;
    QCOMPARE(preset->CreateDir, createDir);
    QCOMPARE(preset->Login, login);
    QCOMPARE(preset->URL, url);
}

void TestServerList::presetFolder()
{
    const QString folder = m_dir->filePath(QStringLiteral("servers"));
    QVERIFY(QDir().mkpath(folder));
    WriteFile(folder + QStringLiteral("/b.inf"), "[Server Details]\nName=Beta\n");
    WriteFile(folder + QStringLiteral("/a.inf"), "[Server Details]\nName=Alpha\n");
    // c.inf has no name and is dropped, and d.txt is skipped for its extension, which leaves a, b
    // and e: Alpha, Beta, Beta.
    WriteFile(folder + QStringLiteral("/c.inf"), "[Server Details]\nAddress=nameless\n");
    WriteFile(folder + QStringLiteral("/d.txt"), "[Server Details]\nName=NotAPreset\n");
    WriteFile(folder + QStringLiteral("/e.inf"), "[Server Details]\nName=Beta\n");
    const IspPresetList presets = LoadIspPresets(folder);
    QCOMPARE(presets.size(), 3);
    QCOMPARE(presets[0].Name, B("Alpha"));
    // Two presets share the name Beta, and the lookup returns the later one; the match is
    // case-sensitive.
    QCOMPARE(FindIspPreset(presets, "Beta"), 2); // the last of two
    QCOMPARE(FindIspPreset(presets, "beta"), -1);
    QVERIFY(LoadIspPresets(m_dir->filePath(QStringLiteral("none"))).isEmpty());
}

// The presets that ship with the program read back whole, and GeoCities builds its address.
void TestServerList::shippedPresets()
{
    const IspPresetList presets = LoadIspPresets(QStringLiteral(PAVLET_SHIPPED_SERVERS_DIR));
    QVERIFY(presets.size() >= 3);
    for (const IspPreset &preset : presets) {
        QVERIFY2(!preset.Address.isEmpty() && preset.URL.startsWith("http://"), preset.Name.constData());
        QVERIFY2(preset.Address.endsWith(".example.com") || preset.Address.endsWith(".example.net"),
                 preset.Name.constData());
    }
    const int geo = FindIspPreset(presets, "GeoCities");
    QVERIFY(geo >= 0);
    // The GeoCities preset puts the neighbourhood and the number into its address; the login "fan"
    // does not appear in the result.
    QCOMPARE(BuildURL(&presets[geo], "fan", "SoHo/Studios", "2564", {}, {}),
             B("http://www.geocities.example.com/SoHo/Studios/2564/"));
    const int open = FindIspPreset(presets, "Example Open Pages");
    QVERIFY(open >= 0);
    // This preset has Login set to false.
    QVERIFY(!presets[open].Login);
}

void TestServerList::buildUrl_data()
{
    QTest::addColumn<int>("which"); // -1 Common, 0 a preset, 1 GeoCities
    QTest::addColumn<B>("template_");
    QTest::addColumn<B>("expected");
    QTest::newRow("common") << -1 << B() << B("http://ftp.host.example/~ann/");
    QTest::newRow("login in capitals") << 0 << B("http://x.example/%LOGIN%/%neighbourhood%")
                                       << B("http://x.example/bob/%neighbourhood%");
    // For a preset named GeoCities all three placeholders are filled, and the placeholder names
    // match without regard to case.
    QTest::newRow("geocities fills all three") << 1 << B("http://www.geocities.com/%neighbourhood%/%GeoNumber%/%login%")
                                               << B("http://www.geocities.com/SoHo/Studios/2564/bob");
}

void TestServerList::buildUrl()
{
    QFETCH(int, which);
    QFETCH(B, template_);
    QFETCH(B, expected);
    IspPreset preset;
    // The name decides whether %neighbourhood% is filled; the "login in capitals" row leaves it in
    // place because that preset is named Acme.
    preset.Name = which == 1 ? "GeoCities" : "Acme";
    preset.URL = template_;
    QCOMPARE(BuildURL(which < 0 ? nullptr : &preset, "bob", "SoHo/Studios", "2564", "ftp.host.example", "ann"),
             expected);
    QCOMPARE(BuildURL(nullptr, "", "", "", "h", ""), B("http://h/~/"));
}

// No GUI application is created, since these tests open no windows.
QTEST_GUILESS_MAIN(TestServerList)
void TestServerList::savedWholeOrNotAtAll()
{
    // A disk that takes no more than a few kilobytes per file meets a long new list: the
    // save fails and says so, and the old list is still there, every server of it.
    const ServerList before{Server("Alpha"), Server("Beta"), Server("Gamma")};
    QVERIFY(SaveServerList(before));
    WriteSetting(Settings::LastServer, "Beta");
    // The store's current bytes are read to size the file-size limit below.
    const QByteArray file = [] {
        QFile f(TPavletReg::StoreFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ServerList longer;
    // Two hundred servers need far more than the 2048 bytes of headroom.
    for (int i = 0; i < 200; ++i)
        longer.append(Server("Server " + B::number(i)));
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit limited = saved;
    // The limit is the current store size plus 2048 bytes.
    limited.rlim_cur = rlim_t(file.size() + 2048);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    const bool written = SaveServerList(longer);
    // The limit is restored before any check, so a failing check cannot leave it in force for the
    // tests that follow.
    QVERIFY(setrlimit(RLIMIT_FSIZE, &saved) == 0);
    QVERIFY(!written);
    QCOMPARE(LoadServerList(), before);
    QCOMPARE(ReadSetting(Settings::LastServer), B("Beta"));
    // No half-written copy is left beside the store, and a save that can be made still is.
    const QFileInfo store(TPavletReg::StoreFile());
    // The folder holds the store file and nothing else, so no temporary copy remains after the
    // failed save.
    QCOMPARE(store.dir().entryList(QDir::Files), QStringList{store.fileName()});
    // With the limit lifted, the same long list saves and loads back whole.
    QVERIFY(SaveServerList(longer));
    QCOMPARE(LoadServerList().size(), 200);
    QCOMPARE(store.dir().entryList(QDir::Files), QStringList{store.fileName()});
}

#include "tst_serverlist.moc"
