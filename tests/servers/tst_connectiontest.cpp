/*
 * Runs the server wizard's ConnectionTest against a real TestFtpServer child process, whose fault
 * argument makes it misbehave on purpose. Each row checks the sentence that ConnectionTest::Words
 * gives for the outcome, the text of the last Step signal, and the relative paths under the
 * server's root afterwards. init gives each test a new temporary folder that holds both the
 * settings file and the server's root, "remote", so files left by one test cannot be counted in
 * another. The test files make their servers as locals, so each server process is stopped as the
 * test function returns, even after a failed check.
 */
#include "servers/connectiontest.h"
#include "servers/ftpserver.h"
#include "servers/webserver.h"
#include "base/pavletreg.h"
#include "support/scriptedprompter.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using B = QByteArray;

// The server wizard's connection test against a real FTP server with its faults: each
// outcome in its words, and nothing left behind on the server.
class TestConnectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void outcomes_data();
    void outcomes();
    void cancelLeavesNothingBehind();
    void testFileLookedForOnTheWeb_data();
    void testFileLookedForOnTheWeb();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_remote;
};

// Assigning the new QTemporaryDir deletes the previous one, and with it the old folder and all it
// held.
void TestConnectionTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    TPavletReg::SetStoreFile(m_dir->filePath(u"settings.ini"_s));
    TPavletReg().OpenProductKey(QString(), true);
    m_remote = m_dir->filePath(u"remote"_s);
    QDir().mkpath(m_remote);
}

void TestConnectionTest::outcomes_data()
{
    QTest::addColumn<QString>("fault");
    // Besides empty, the address column holds a host name or the word "closed", which outcomes
    // handles specially.
    QTest::addColumn<QString>("address"); // empty: the test server's
    QTest::addColumn<B>("password");
    QTest::addColumn<B>("directory");
    QTest::addColumn<bool>("flatDir");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("folders"); // on the server afterwards

    QTest::newRow("works, folder made") << QString() << QString() << B("secret") << B("www/site") << false
                                        << u"Everything works"_s << QStringList{u"www"_s, u"www/site"_s};
    QTest::newRow("works in the login folder") << QString() << QString() << B("secret") << B() << false
                                               << u"Everything works"_s << QStringList();
    QTest::newRow("wrong password") << QString() << QString() << B("wrong") << B("www") << false
                                    << u"Login or password not accepted"_s << QStringList();
    QTest::newRow("no such host") << QString() << u"nowhere.invalid"_s << B("secret") << B("www") << false
                                  << u"Server not found"_s << QStringList();
    QTest::newRow("nothing listening") << QString() << u"closed"_s << B("secret") << B("www") << false
                                       << u"The server did not answer"_s << QStringList();
    QTest::newRow("folder not there, none made") << QString() << QString() << B("secret") << B("www") << true
                                                 << u"That folder does not exist"_s << QStringList();
    // The "readonly:" fault lets the test make www but refuses the write inside it, so www stays
    // behind while no test file does.
    QTest::newRow("folder not writable") << u"readonly:"_s << QString() << B("secret") << B("www") << false
                                         << u"You may not write in that folder"_s << QStringList{u"www"_s};
    // The folder holds CR LF followed by what reads as a second FTP command; the expected outcome
    // is a refusal, with nothing made on the server.
    QTest::newRow("a line break in the folder") << QString() << QString() << B("secret") << B("www\r\nRMD x")
                                                << false << u"The details hold a character a server cannot take"_s
                                                << QStringList();
}

void TestConnectionTest::outcomes()
{
    QFETCH(QString, fault);
    QFETCH(QString, address);
    QFETCH(B, password);
    QFETCH(B, directory);
    QFETCH(bool, flatDir);
    QFETCH(QString, words);
    QFETCH(QStringList, folders);

    // Port stays 0 if the server never printed its "PORT n" line, so the QVERIFY below stops the
    // row before any connection is tried.
    TestFtpServer ftp(m_remote, fault);
    QVERIFY(ftp.Port > 0);
    ServerInfo server;
    server.Address = ftp.Address();
    // A second server starts on its own free port and is destroyed at the closing brace, so its
    // port was open a moment ago and now nothing listens on it.
    if (address == u"closed"_s) {
        TestFtpServer gone(m_remote);
        server.Address = gone.Address(); // a port that had a server a moment ago
    } else if (!address.isEmpty()) {
        server.Address = address.toLatin1();
    }
    server.UserName = "pavlet";
    server.Password = password;
    server.Directory = directory;
    server.FlatDir = flatDir;
    ScriptedPrompter person;
    ConnectionTest test(server, person);
    QSignalSpy steps(&test, &ConnectionTest::Step);
    test.Run();
    QCOMPARE(ConnectionTest::Words(test.Result()), words);
    // The last Step text is the outcome's words with a full stop added.
    QCOMPARE(steps.constLast().constFirst().toString(), words + u'.');
    // For these two outcomes Detail carries the FTP server's own reply, whose 5xx code is a
    // permanent refusal.
    if (words == u"Login or password not accepted"_s || words == u"You may not write in that folder"_s)
        QVERIFY2(test.Detail().startsWith(u"5"_s), qPrintable(test.Detail())); // the server's own reply
    QCOMPARE(Tree(m_remote), folders); // no test file left anywhere
    QVERIFY(person.Log.isEmpty());
}

// The "stall:never" fault makes the server stall, and the lambda cancels once the test reports the
// step that reads the uploaded file's size back, so the file was already written. Cancel runs
// inside the Step emission, which is itself inside Run. Afterwards only the folder www the test
// made may remain.
void TestConnectionTest::cancelLeavesNothingBehind()
{
    TestFtpServer ftp(m_remote, u"stall:never"_s);
    ServerInfo server;
    server.Address = ftp.Address();
    server.UserName = "pavlet";
    server.Password = "secret";
    server.Directory = "www";
    ScriptedPrompter person;
    ConnectionTest test(server, person);
    QObject::connect(&test, &ConnectionTest::Step, &test, [&test](const QString &text) {
        if (text.startsWith(u"Reading its size back"_s))
            test.Cancel();
    });
    QCOMPARE(test.Run(), ConnectionTest::Outcome::Cancelled);
    QCOMPARE(Tree(m_remote), QStringList{u"www"_s});
}


void TestConnectionTest::testFileLookedForOnTheWeb_data()
{
    QTest::addColumn<B>("url"); // on the web server publishing the FTP server's files
    QTest::addColumn<QString>("words");

    QTest::newRow("the folder the web shows") << B("/www/") << u"Everything works"_s;
    QTest::newRow("without its slash") << B("/www") << u"Everything works"_s;
    QTest::newRow("another folder") << B("/") << u"The test file was written, but the web address does not show it. "
                                                 u"The folder on the server may not be the one your web host "
                                                 u"publishes"_s;
    QTest::newRow("nothing answers") << B("closed") << u"The test file was written, but the web address could not "
                                                       u"be reached"_s;
}

// The web server publishes the same root folder that the FTP server writes to, so the test file
// uploaded into www shows at /www/ and at nothing else. Port 1 has nothing listening, which gives
// the unreachable case. Whatever the outcome, Tree must show only www, so the test file is always
// deleted.
void TestConnectionTest::testFileLookedForOnTheWeb()
{
    QFETCH(B, url);
    QFETCH(QString, words);
    TestFtpServer ftp(m_remote);
    TestWebServer web(m_remote);
    QVERIFY(ftp.Port > 0 && web.Port > 0);
    ServerInfo server;
    server.Address = ftp.Address();
    server.UserName = "pavlet";
    server.Password = "secret";
    server.Directory = "www";
    server.URL = url == "closed" ? B("http://127.0.0.1:1/") : web.Url(url);
    ScriptedPrompter person;
    ConnectionTest test(server, person);
    test.Run();
    QCOMPARE(ConnectionTest::Words(test.Result()), words);
    // The test file's web address is the server's URL followed by the test file's name.
    QVERIFY(test.TestFileAddress().startsWith(server.URL));
    QVERIFY(test.TestFileAddress().endsWith(test.TestFileName()));
    if (test.Result() != ConnectionTest::Outcome::Works)
        QVERIFY2(test.Detail().startsWith(QString::fromLatin1(test.TestFileAddress()) + u": "_s), qPrintable(test.Detail()));
    QCOMPARE(Tree(m_remote), QStringList{u"www"_s}); // the test file is gone
    QVERIFY(person.Log.isEmpty());
}

QTEST_GUILESS_MAIN(TestConnectionTest)
#include "tst_connectiontest.moc"
