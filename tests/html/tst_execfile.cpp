#include "html/desktopassociation.h"
#include "html/execfile.h"
#include "html/previewfile.h"
#include "html/webaddress.h"
#include "support/standinbrowser.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using B = QByteArray;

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
    void webAddressThroughRedirectPage();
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
    QVERIFY(exec.Execute());
    QTRY_COMPARE(browser.Arguments(), QStringList{page}); // one argument, spaces and all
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

void TestExecFile::webAddressThroughRedirectPage()
{
    StandInBrowser browser;
    QTemporaryDir dir;
    const QString redirect = dir.filePath(QStringLiteral("~pvxpreview.html"));
    QVERIFY(SaveFromHTML(redirect, "an older page that is longer than the new one ......................................"
                                   "..............................................................................."
                                   ".........................................................................."));
    TExecFile exec;
    exec.Associate = true;
    const B address = "http://www.example.com/a page?x=1&y=\"2\"";
    QVERIFY(OpenWebAddress(exec, address, redirect));
    QTRY_COMPARE(browser.Arguments(), QStringList{redirect});
    QFile file(redirect);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), B("<html>\r\n<head><meta http-equiv=\"refresh\" content=\"0; URL=") + address
                                 + B("\">\r\n<title>Preview</title>\r\n</head>\r\n<BODY>\r\n</body>\r\n</html>\r\n"));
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
