#include "html/desktopassociation.h"
#include "html/execfile.h"
#include "base/previewfile.h"
#include "html/webaddress.h"
#include "base/paths.h"
#include "support/standinbrowser.h"

#include <QDateTime>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using B = QByteArray;

namespace {

B ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B("(missing)");
}

struct stat Lstat(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

} // namespace

// The launcher against real processes: a stand-in browser that records what it was given,
// found through PATH and the desktop's association of HTML files.
class TestExecFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programStartsWithoutAssociation();
    void documentOpensInAssociatedBrowser();
    void withoutAssociateADocumentFails();
    void failures_data();
    void failures();
    void waitForTheProgram_data();
    void waitForTheProgram();
    void openerOutcome_data();
    void openerOutcome();
    void webAddressThroughRedirectPage();
    void secondAccountOpensAddressesToo();
    void desktopExec_data();
    void desktopExec();
    void titleAndPageFile();
};

void TestExecFile::programStartsWithoutAssociation()
{
    StandInBrowser browser;
    TExecFile exec;
    exec.Associate = true;
    exec.CommandLine = QStringLiteral("standin-browser");
    exec.Parameters = QStringLiteral("one \"two words\"");
    QVERIFY(exec.Execute());
    QTRY_COMPARE(browser.Arguments(), (QStringList{QStringLiteral("one"), QStringLiteral("two words")}));
    QVERIFY(exec.AssociatedProgram().isEmpty()); // no association was looked up
    QVERIFY(exec.ProcessId() > 0);
}

void TestExecFile::documentOpensInAssociatedBrowser()
{
    StandInBrowser browser;
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("My Page.html"));
    QVERIFY(SaveFromHTML(page, "<HTML></HTML>"));
    TExecFile exec;
    exec.Associate = true;
    exec.CommandLine = page;
    QSignalSpy failed(&exec, &TExecFile::OnFail);
    // The browser the desktop names keeps running, and is no business of the launcher's.
    browser.Hold();
    QVERIFY(exec.Execute());
    QTRY_COMPARE(browser.Arguments(), QStringList{page}); // one argument, spaces and all
    QCOMPARE(exec.OpenersRunning(), 0);
    browser.Release();
    QCOMPARE(exec.AssociatedProgram(), browser.Program);
    QCOMPARE(failed.count(), 0);
}

void TestExecFile::withoutAssociateADocumentFails()
{
    StandInBrowser browser;
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QVERIFY(SaveFromHTML(page, "<HTML></HTML>"));
    TExecFile exec;
    exec.CommandLine = page;
    QSignalSpy failed(&exec, &TExecFile::OnFail);
    QVERIFY(!exec.Execute());
    QCOMPARE(failed.count(), 1);
    QVERIFY(exec.AssociatedProgram().isEmpty());
    QVERIFY(!exec.LastError().isEmpty());
    QVERIFY(browser.Arguments().isEmpty());
}

void TestExecFile::failures_data()
{
    QTest::addColumn<bool>("browserStarts");
    QTest::addColumn<bool>("associated");
    QTest::newRow("browser cannot start") << false << true;
    QTest::newRow("no association") << true << false;
}

void TestExecFile::failures()
{
    QFETCH(bool, browserStarts);
    QFETCH(bool, associated);
    StandInBrowser browser(browserStarts);
    if (!associated)
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list"));
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QVERIFY(SaveFromHTML(page, "<HTML></HTML>"));
    TExecFile exec;
    exec.Associate = true;
    exec.CommandLine = page;
    QSignalSpy failed(&exec, &TExecFile::OnFail);
    QVERIFY(!exec.Execute());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.front().front().value<TExecFile *>(), &exec);
    QVERIFY(!exec.LastError().isEmpty());
}

void TestExecFile::waitForTheProgram_data()
{
    QTest::addColumn<TExecFile::TWaitStyle>("style");
    QTest::addColumn<bool>("eventsRun");
    QTest::newRow("regular") << TExecFile::TWaitStyle::wRegular << true;
    QTest::newRow("suspend") << TExecFile::TWaitStyle::wSuspend << false;
}

void TestExecFile::waitForTheProgram()
{
    QFETCH(TExecFile::TWaitStyle, style);
    QFETCH(bool, eventsRun);
    StandInBrowser browser;
    qputenv("STANDIN_EXIT", "3");
    TExecFile exec;
    exec.CommandLine = browser.Program;
    exec.Parameters = QStringLiteral("waited");
    exec.Wait = true;
    exec.WaitStyle = style;
    // A timer due at once: it fires during the wait only when the wait keeps the events going.
    bool sawWaiting = false;
    bool fired = false;
    QTimer::singleShot(0, this, [&] {
        fired = true;
        sawWaiting = exec.Waiting();
    });
    QVERIFY(exec.Execute());
    qunsetenv("STANDIN_EXIT");
    QCOMPARE(exec.ExitCode(), 3);
    QCOMPARE(browser.Arguments(), QStringList{QStringLiteral("waited")}); // ended before Execute returned
    QVERIFY(!exec.Waiting());
    QCOMPARE(sawWaiting, eventsRun);
    QCOMPARE(fired, eventsRun);
    QTRY_VERIFY(fired);
}

void TestExecFile::openerOutcome_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("wait");
    QTest::newRow("handed on") << 0 << false;
    QTest::newRow("no program for it") << 3 << false;
    QTest::newRow("handed on, waited for") << 0 << true;
    QTest::newRow("no program for it, waited for") << 3 << true;
}

// Without a browser of the desktop's choosing, xdg-open hands the file on, and only its exit
// status says whether a program took it. It is watched while the program goes on.
void TestExecFile::openerOutcome()
{
    QFETCH(int, exitCode);
    QFETCH(bool, wait);
    StandInBrowser browser;
    browser.InstallOpener(exitCode);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("My Page.html"));
    QVERIFY(SaveFromHTML(page, "<HTML></HTML>"));
    TExecFile exec;
    exec.Associate = true;
    exec.Wait = wait;
    exec.CommandLine = page;
    QSignalSpy failed(&exec, &TExecFile::OnFail);
    if (wait) {
        QCOMPARE(exec.Execute(), exitCode == 0);
        QCOMPARE(failed.count(), exitCode == 0 ? 0 : 1);
        QCOMPARE(exec.OpenersRunning(), 0);
        return;
    }

    browser.Hold();
    bool eventsRan = false;
    QTimer::singleShot(0, this, [&] { eventsRan = exec.OpenersRunning() == 1; });
    QVERIFY(exec.Execute()); // back at once, the opener still at work
    QCOMPARE(exec.OpenersRunning(), 1);
    QCOMPARE(exec.AssociatedProgram(), QFileInfo(browser.Program).absolutePath() + QStringLiteral("/xdg-open"));
    QTRY_VERIFY(eventsRan);
    QTRY_COMPARE(browser.Arguments(), QStringList{page});
    QCOMPARE(failed.count(), 0);

    browser.Release();
    QTRY_COMPARE(exec.OpenersRunning(), 0);
    QCOMPARE(failed.count(), exitCode == 0 ? 0 : 1);
    if (exitCode != 0) {
        QCOMPARE(failed.front().front().value<TExecFile *>(), &exec);
        QVERIFY2(exec.LastError().contains(QStringLiteral("exit status 3")), qPrintable(exec.LastError()));
    }
}

void TestExecFile::webAddressThroughRedirectPage()
{
    StandInBrowser browser;
    const QString folder = TempFolder();
    QVERIFY(folder.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    // Pages left by earlier runs: the one from two hours ago goes, a recent one stays, and
    // so does a file that is no redirect page.
    const QString old = folder + QStringLiteral("~pvxpreview-abcdef.html");
    const QString recent = folder + QStringLiteral("~pvxpreview-ghijkl.html");
    const QString other = folder + QStringLiteral("notes.html");
    for (const QString &path : {old, recent, other})
        QVERIFY(SaveFromHTML(path, "an older page"));
    QFile oldFile(old);
    QVERIFY(oldFile.open(QIODevice::ReadWrite));
    QVERIFY(oldFile.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    oldFile.close();

    TExecFile exec;
    exec.Associate = true;
    const B address = "http://www.example.com/a page?x=1&y=\"2\"";
    QVERIFY(OpenWebAddress(exec, address, folder));
    QTRY_COMPARE(browser.Arguments().size(), 1); // the two browsers' records come in order
    QVERIFY(OpenWebAddress(exec, "http://www.example.com/next", folder));
    QTRY_COMPARE(browser.Arguments().size(), 2);
    // Each address has a page of its own: a browser still loading the first is not sent on to the second.
    const QStringList pages = browser.Arguments();
    QVERIFY(pages[0] != pages[1]);
    for (const QString &page : pages) {
        QVERIFY2(page.startsWith(folder + QStringLiteral("~pvxpreview-")) && page.endsWith(QStringLiteral(".html")),
                 qPrintable(page));
        QCOMPARE(Lstat(page).st_mode & 0777, mode_t(0600));
    }
    QCOMPARE(ReadAll(pages[0]), B("<html>\r\n<head><meta http-equiv=\"refresh\" content=\"0; URL=") + address
                                    + B("\">\r\n<title>Preview</title>\r\n</head>\r\n<BODY>\r\n</body>\r\n</html>\r\n"));
    QCOMPARE(browser.RedirectTarget(), B("http://www.example.com/next"));
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(recent));
    QVERIFY(QFile::exists(other));

    // No folder of one's own: the page cannot be written, and the person is told.
    QSignalSpy failed(&exec, &TExecFile::OnFail);
    QVERIFY(!OpenWebAddress(exec, address, QString()));
    QCOMPARE(failed.count(), 1);
}

// Two accounts whose sessions name the same shared runtime folder: the first makes its
// folder there; the second finds it someone else's, goes to its own cache folder and still
// gets its page. Run as root, the second is a real other account (nobody); otherwise it is
// a second run of the same account, which must not meet the first's page either.
void TestExecFile::secondAccountOpensAddressesToo()
{
    QTemporaryDir dir;
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0); // the other account passes through
    const QString shared = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    StandInBrowser first; // the first account's own folders; its runtime folder is the shared one
    qputenv("XDG_RUNTIME_DIR", shared.toLocal8Bit());
    const QString firstFolder = TempFolder();
    const QString firstPage = WriteRedirectPage("http://first.example/", firstFolder);
    QCOMPARE(firstFolder, shared + QStringLiteral("/pavlet-express/"));
    QVERIFY(!firstPage.isEmpty());

    const QString home = dir.filePath(QStringLiteral("second-home"));
    QVERIFY(QDir().mkdir(home));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared);
    env.remove(QStringLiteral("XDG_CACHE_HOME"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess second;
    second.setProcessEnvironment(env);
    const bool otherAccount = ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
    const QStringList command{QStringLiteral(PAVLET_WRITEREDIRECT), QStringLiteral("http://second.example/")};
    if (otherAccount) {
        QVERIFY(::chown(QFile::encodeName(home).constData(), 65534, 65534) == 0);
        second.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                            QStringLiteral("--clear-groups"), QStringLiteral("--")}
                                                    + command);
    } else {
        second.start(command.front(), command.mid(1));
    }
    QVERIFY(second.waitForFinished(60000));
    QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());
    const QString secondPage = QString::fromLocal8Bit(second.readAllStandardOutput()).trimmed();
    QVERIFY(secondPage != firstPage);
    if (otherAccount) {
        QVERIFY2(secondPage.startsWith(home + QStringLiteral("/.cache/")), qPrintable(secondPage));
        QCOMPARE(Lstat(secondPage).st_uid, uid_t(65534));
        const QString secondFolder = QFileInfo(secondPage).absolutePath();
        QCOMPARE(Lstat(secondFolder).st_uid, uid_t(65534));
        QCOMPARE(Lstat(secondFolder).st_mode & 07777, mode_t(0700));
    }
    QCOMPARE(ReadAll(firstPage), RedirectPage("http://first.example/"));
    QCOMPARE(ReadAll(secondPage), RedirectPage("http://second.example/"));
}

void TestExecFile::desktopExec_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("expected");
    const QString f = QStringLiteral("/tmp/My Page.html");
    QTest::newRow("%u") << QStringLiteral("firefox %u") << QStringList{QStringLiteral("firefox"), f};
    QTest::newRow("%U once") << QStringLiteral("b --new %U %F") << QStringList{QStringLiteral("b"), QStringLiteral("--new"), f};
    QTest::newRow("no code") << QStringLiteral("browser") << QStringList{QStringLiteral("browser"), f};
    QTest::newRow("quoted") << QStringLiteral("\"/opt/my browser/run\" --x=\"a \\\"b\\\"\" %f")
                            << QStringList{QStringLiteral("/opt/my browser/run"), QStringLiteral("--x=a \"b\""), f};
    QTest::newRow("%% and dropped codes") << QStringLiteral("b 100%% %i %c %k %u")
                                          << QStringList{QStringLiteral("b"), QStringLiteral("100%"), f};
}

void TestExecFile::desktopExec()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, expected);
    QCOMPARE(ExpandDesktopExec(exec, QStringLiteral("/tmp/My Page.html")), expected);
}

void TestExecFile::titleAndPageFile()
{
    QCOMPARE(ReplaceTitle("<HEAD><TITLE>Old</TITLE></HEAD>", "a<b & \"c\""),
             B("<HEAD><TITLE>a<b & \"c\"</TITLE></HEAD>"));
    QCOMPARE(ReplaceTitle("<title>lower</title>", "New"), B("<title>lower</title>"));
    QCOMPARE(ReplaceTitle("<TITLE>Old and the rest", "New"), B("<TITLE>New</TITLE>"));
    // A title a hand edit left open: only the title changes, the rest stays byte for byte.
    QCOMPARE(ReplaceTitle("<HEAD>\r\n<TITLE>Old\r\n</HEAD>\r\n<BODY>\r\nMine\r\n", "New"),
             B("<HEAD>\r\n<TITLE>New</TITLE>\r\n</HEAD>\r\n<BODY>\r\nMine\r\n"));
    QCOMPARE(ReplaceTitle("<TITLE>Old</HEAD><BODY>Mine", "New"), B("<TITLE>New</TITLE></HEAD><BODY>Mine"));

    // Byte for byte: CR LF kept, nothing added at the end, an older longer file replaced.
    QTemporaryDir dir;
    const QString path = PreviewFilePath(dir.path());
    QVERIFY(SaveFromHTML(path, B(2000, 'x')));
    QVERIFY(SaveFromHTML(path, "<HTML>\r\n<BODY>\r\n</HTML>"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), B("<HTML>\r\n<BODY>\r\n</HTML>"));
    file.close();
    DeletePreviewFile(dir.path());
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestExecFile)
#include "tst_execfile.moc"
