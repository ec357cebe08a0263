/*
 * Table tests for the path helpers JoinPath, JoinUrl, RelativePath, ResolvePath and
 * StripExtension, plus TempFolder. EnvGuard sets XDG_RUNTIME_DIR and XDG_CACHE_HOME for one test
 * and restores them when it is destroyed, so TempFolder and QStandardPaths see folders inside a
 * QTemporaryDir. tempFolder plants something at runtime/pavlet-express, then checks which location
 * TempFolder picks and that the result is a directory the effective user owns, with mode 0700.
 * Lstat uses lstat, so a link is reported as a link, not as what it points to.
 */
#include "base/paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

/** Sets environment variables for one test and puts the old values back afterwards. */
class EnvGuard
{
public:
    // Saves each old value before changing it; a null QString unsets the variable rather than
    // setting it empty.
    EnvGuard(std::initializer_list<std::pair<const char *, QString>> values)
    {
        for (const auto &[name, value] : values) {
            m_old.append({name, qgetenv(name)});
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value.toLocal8Bit());
        }
    }
    ~EnvGuard()
    {
        for (const auto &[name, value] : std::as_const(m_old)) {
            // A null saved value means the variable was unset before, so it is unset again.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    QList<std::pair<const char *, QByteArray>> m_old;
};

struct stat Lstat(const QString &path)
{
    // Zero-initialised, so if lstat fails st_mode stays 0 and the S_ISDIR check fails.
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

} // namespace

// Path helpers, with the classic cases carried over to '/' separators and root-based
// absolute paths.
class TestPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void joinPath_data();
    void joinPath();
    void joinUrl_data();
    void joinUrl();
    void relativePath_data();
    void relativePath();
    void resolvePath_data();
    void resolvePath();
    void stripExtension_data();
    void stripExtension();
    void tempFolder_data();
    void tempFolder();
    void noTempFolderOfOwn();
};

void TestPaths::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leading separator of name dropped") << "/site" << "/pages/a.htm" << "/site/pages/a.htm";
    QTest::newRow("folder ends with separator") << "/" << "a" << "/a";
    QTest::newRow("drive root") << "c:/" << "a" << "c:/a";
    QTest::newRow("plain") << "/site" << "a.htm" << "/site/a.htm";
    // Only one leading separator is removed: "//a" gives "/site//a".
    QTest::newRow("only one leading separator dropped") << "/site" << "//a" << "/site//a";
    QTest::newRow("empty name") << "/site" << "" << "/site/";
    QTest::newRow("empty name, folder ends with separator") << "/site/" << "" << "/site/";
    // An empty folder still gets a separator: "" and "a" give "/a".
    QTest::newRow("empty folder") << "" << "a" << "/a";
}

void TestPaths::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(JoinPath(folder, name), expected);
}

void TestPaths::joinUrl_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("slash added") << QByteArray("a") << QByteArray("b") << QByteArray("a/b");
    // Unlike JoinPath, a leading slash on the name is kept: "a/" and "/b" give "a//b".
    QTest::newRow("leading slash of name kept") << QByteArray("a/") << QByteArray("/b") << QByteArray("a//b");
    QTest::newRow("base ends with slash") << QByteArray("http://x.org/") << QByteArray("p.html")
                                          << QByteArray("http://x.org/p.html");
}

void TestPaths::joinUrl()
{
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);
    QCOMPARE(JoinUrl(base, name), expected);
}

void TestPaths::relativePath_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("below the page's folder")
        << "/site/htmlfiles/page.htm" << "/site/htmlfiles/graphics/dog.gif" << "graphics/dog.gif";
    QTest::newRow("beside the page's folder")
        << "/site/htmlfiles/page.htm" << "/site/pictures/dog.gif" << "../pictures/dog.gif";
    QTest::newRow("other drive unchanged") << "c:/site/page.htm" << "d:/dog.gif" << "d:/dog.gif";
    // Drive letters "c" and "C" count as different, so the target comes back unchanged.
    QTest::newRow("drive letters compared with case") << "c:/a/p.htm" << "C:/a/b.gif" << "C:/a/b.gif";
    QTest::newRow("relative against absolute unchanged") << "/site/p.htm" << "dog.gif" << "dog.gif";
    QTest::newRow("same file gives its name") << "/site/a/page.htm" << "/site/a/page.htm" << "page.htm";
    QTest::newRow("first differing character of a folder") << "/h/x" << "/g/y" << "../g/y";
    // Folders are compared by whole name: "/ab" and "/abc" share three characters but are still
    // different folders, giving "../abc/y".
    QTest::newRow("folder names that share a beginning") << "/ab/x" << "/abc/y" << "../abc/y";
    QTest::newRow("two levels up") << "/s/a/b/p.htm" << "/s/c.gif" << "../../c.gif";
    QTest::newRow("empty to") << "/s/p.htm" << "" << "";
    // A from path of "/" gives the target unchanged.
    QTest::newRow("short from") << "/" << "/a/b" << "/a/b";
}

void TestPaths::relativePath()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    QCOMPARE(RelativePath(from, to), expected);
}

void TestPaths::resolvePath_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one level up") << "/site/pages/index.html" << "../img/a.gif" << "/site/img/a.gif";
    QTest::newRow("same folder") << "/site/pages/index.html" << "pic.gif" << "/site/pages/pic.gif";
    QTest::newRow("backslashes") << "/site/pages/index.html" << "graphics\\dog.gif"
                                 << "/site/pages/graphics/dog.gif";
    QTest::newRow("quoted") << "/site/p/index.html" << "  \"graphics/dog.gif\"" << "/site/p/graphics/dog.gif";
    QTest::newRow("up twice") << "/a/b/c/i.html" << "../../x/y.gif" << "/a/x/y.gif";
    // Each ".." beyond the root is dropped, so three steps up from /a end at "/y.gif".
    QTest::newRow("up past the root stays at the root") << "/a/i.html" << "../../../y.gif" << "/y.gif";
    QTest::newRow("drive path unchanged") << "/site/i.html" << "c:\\pics\\a.gif" << "c:/pics/a.gif";
    QTest::newRow("absolute path unchanged") << "/site/i.html" << "/home/ann/a.gif" << "/home/ann/a.gif";
    // Only a whole ".." part is a step up.
    QTest::newRow("a folder named ..x is no step up") << "/s/i.html" << "..x/a.gif" << "/s/..x/a.gif";
}

void TestPaths::resolvePath()
{
    QFETCH(QString, base);
    QFETCH(QString, reference);
    QFETCH(QString, expected);
    QCOMPARE(ResolvePath(base, reference), expected);
}

void TestPaths::stripExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("extension") << "page.pve" << "page";
    QTest::newRow("none") << "index" << "index";
    QTest::newRow("last dot only") << "my.page.pve" << "my.page";
    QTest::newRow("empty") << "" << "";
    // A dot in a folder's name is no extension of the file.
    QTest::newRow("dot in a folder") << "/home/ann/.local/my.docs/page" << "/home/ann/.local/my.docs/page";
    QTest::newRow("full path") << "/my.docs/page.pve" << "/my.docs/page";
}

void TestPaths::stripExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(StripExtension(name), expected);
}

void TestPaths::tempFolder_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("runtimeUsed");
    // Each value of planted names what stands at runtime/pavlet-express before the call;
    // runtimeUsed says whether TempFolder should still choose it.
    QTest::newRow("nothing there yet") << "nothing" << true;
    QTest::newRow("our own folder, open to all") << "open folder" << true;
    QTest::newRow("a link to a folder elsewhere") << "link" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("another account's folder") << "foreign folder" << false;
    QTest::newRow("runtime folder anyone can write") << "shared runtime" << false;
    QTest::newRow("no runtime folder") << "unset" << false;
}

// The person's temporary folder: in their runtime folder unless what stands there could be
// someone else's doing; then in their cache folder. Always a real folder only they can enter.
void TestPaths::tempFolder()
{
    QFETCH(QString, planted);
    QFETCH(bool, runtimeUsed);
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(elsewhere));
    // The runtime folder is owner-only, except in the "shared runtime" row, where anyone can write
    // to it.
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), planted == u"shared runtime" ? 0777 : 0700) == 0);
    const QString place = runtime + QStringLiteral("/pavlet-express");
    if (planted == u"open folder") {
        QVERIFY(QDir().mkdir(place) && ::chmod(QFile::encodeName(place).constData(), 0777) == 0);
    } else if (planted == u"link") {
        QVERIFY(QFile::link(elsewhere, place));
    } else if (planted == u"file") {
        QFile file(place);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("theirs") == 6);
    } else if (planted == u"foreign folder") {
        if (::geteuid() != 0)
            QSKIP("Only root can hand a folder to another account.");
        QVERIFY(QDir().mkdir(place) && ::chmod(QFile::encodeName(place).constData(), 0777) == 0);
        QVERIFY(::chown(QFile::encodeName(place).constData(), 65534, 65534) == 0);
    }

    const EnvGuard env{{"XDG_RUNTIME_DIR", planted == u"unset" ? QString() : runtime},
                       {"XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache"))}};
    // Read after EnvGuard so it uses the new XDG_CACHE_HOME; the check below makes sure the
    // fallback lies inside the test's folder.
    const QString cacheTemp = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/temp");
    QVERIFY(cacheTemp.startsWith(dir.path()));
    QString error;
    const QString folder = TempFolder(&error);
    // The folder comes back with a trailing slash, which chopped removes before lstat.
    QCOMPARE(folder, (runtimeUsed ? place : cacheTemp) + u'/');
    const struct stat info = Lstat(folder.chopped(1));
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    // Masking with 07777 includes the setuid, setgid and sticky bits, so only plain 0700 passes.
    QCOMPARE(info.st_mode & 07777, mode_t(0700));

    // What someone else put there is left as it was and not gone through.
    QVERIFY(QDir(elsewhere).isEmpty());
    if (planted == u"link")
        QCOMPARE(QFile::symLinkTarget(place), elsewhere);
    if (planted == u"foreign folder")
        QCOMPARE(Lstat(place).st_uid, uid_t(65534));
}

void TestPaths::noTempFolderOfOwn()
{
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
    const EnvGuard env{{"XDG_RUNTIME_DIR", runtime}, {"XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache"))}};
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QVERIFY(QDir().mkpath(cache));
    // Both candidates are links, so neither can be used: the result is empty and the error names
    // both paths.
    QVERIFY(QFile::link(dir.path(), runtime + QStringLiteral("/pavlet-express")));
    QVERIFY(QFile::link(dir.path(), cache + QStringLiteral("/temp")));
    QString error;
    QCOMPARE(TempFolder(&error), QString());
    QVERIFY2(error.contains(runtime) && error.contains(cache), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
