// The check after an upload that the page's web address shows the page sent: the line
// comparison, and real fetches from a real HTTP server publishing a folder.
#include "servers/livecheck.h"

#include "webserver.h"

#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using B = QByteArray;

namespace {

// The page has CR LF line ends and upper-case tags; the rows derive their variants from it with
// replace.
const B kPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Family News</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                "<H1>Family News</H1>\r\n<P>Hello</P>\r\n</BODY>\r\n</HTML>\r\n";

// The QFile closes and flushes as it goes out of scope, before the web server reads the file.
void Write(const QString &path, const B &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestLiveCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsPage_data();
    void showsPage();
    void fetched_data();
    void fetched();
    void nobodyAnswers();
    void lines();
};

// The rows show what ShowsPage demands: each line of kPage must be found in the fetched text, in
// order, though it may sit inside a longer line, be indented, end in LF alone or have other lines
// between. "missing" is the first page line not found. With the lines swapped, "<H1>Family
// News</H1>" is found after the "<P>Hello</P>" line, so the search for "<P>Hello</P>" starts after
// it and fails. The error page's lower-case "<html>" does not match "<HTML>", so the very first
// line is the one reported.
void TestLiveCheck::showsPage_data()
{
    QTest::addColumn<B>("text");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<B>("missing");

    QTest::newRow("the same") << kPage << true << B();
    QTest::newRow("other line ends") << B(kPage).replace("\r\n", "\n") << true << B();
    QTest::newRow("indented") << B(kPage).replace("<P>", "   <P>") << true << B();
    QTest::newRow("a banner between lines")
        << B(kPage).replace("<H1>", "<div>Free hosting</div>\r\n<H1>") << true << B();
    QTest::newRow("a script on a line of the page's")
        << B(kPage).replace("</BODY>", "<script>x()</script></BODY>") << true << B();
    QTest::newRow("an older page") << B(kPage).replace("Hello", "Hi") << false << B("<P>Hello</P>");
    QTest::newRow("lines swapped") << B(kPage).replace("<H1>Family News</H1>\r\n<P>Hello</P>",
                                                       "<P>Hello</P>\r\n<H1>Family News</H1>")
                                   << false << B("<P>Hello</P>");
    QTest::newRow("the host's error page") << B("<html><body>Not Found</body></html>") << false << B("<HTML>");
    QTest::newRow("nothing") << B() << false << B("<HTML>");
}

void TestLiveCheck::showsPage()
{
    QFETCH(B, text);
    QFETCH(bool, shows);
    QFETCH(B, missing);
    B found;
    QCOMPARE(ShowsPage(text, kPage, &found), shows);
    QCOMPARE(found, missing);
}

// The outcome column holds the enum as an int, so the test data needs no registered metatype. The
// root's news.html says "An older page" where the page says Hello, which is why that row reports
// that "<P>Hello</P>" is missing.
void TestLiveCheck::fetched_data()
{
    QTest::addColumn<B>("path");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("detail");

    const auto row = [](const char *name, const B &path, bool banner, LiveCheck::Outcome outcome, int status,
                        const QString &detail) {
        QTest::newRow(name) << path << banner << int(outcome) << status << detail;
    };
    row("live", "/public_html/news.html", false, LiveCheck::Outcome::Live, 200, QString());
    row("the address of another folder", "/news.html", false, LiveCheck::Outcome::Different, 200,
        u"its page lacks the line \"<P>Hello</P>\""_s);
    row("no such page", "/public_html/gone.html", false, LiveCheck::Outcome::Different, 404,
        u"the server answered with status 404"_s);
    // The folder's address without its slash: the server redirects to the folder's index.
    row("a redirect", "/site", false, LiveCheck::Outcome::Live, 200, QString());
    row("a host with a banner", "/public_html/news.html", true, LiveCheck::Outcome::Live, 200, QString());
}

void TestLiveCheck::fetched()
{
    QFETCH(B, path);
    QFETCH(bool, banner);
    QFETCH(int, outcome);
    QFETCH(int, status);
    QFETCH(QString, detail);
    // Three copies are served: the page in public_html, the page as site's index, and an older
    // page at the root.
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(u"public_html"_s));
    QVERIFY(QDir(root.path()).mkpath(u"site"_s));
    Write(root.filePath(u"public_html/news.html"_s), kPage);
    Write(root.filePath(u"site/index.html"_s), kPage);
    Write(root.filePath(u"news.html"_s), B(kPage).replace("Hello", "An older page"));
    TestWebServer web(root.path(), banner);
    QVERIFY(web.Port > 0);

    const LiveCheck check = CheckPageIsLive(web.Url(path), kPage);
    QCOMPARE(int(check.Result), outcome);
    QCOMPARE(check.Status, status);
    QCOMPARE(check.Detail, detail);
    // After a redirect, Address is the final URL, here the folder with its slash, not the one
    // asked for.
    if (path == "/site")
        QCOMPARE(check.Address, web.Url("/site/"));
}

void TestLiveCheck::nobodyAnswers()
{
    // Nothing listens on port 1.
    const B address = "http://127.0.0.1:1/news.html";
    // Port 1 has nothing listening, so the fetch fails without any HTTP status and Status stays 0.
    const LiveCheck check = CheckPageIsLive(address, kPage, {2, 2});
    QCOMPARE(check.Result, LiveCheck::Outcome::Unreachable);
    QCOMPARE(check.Status, 0);
    QVERIFY2(!check.Detail.isEmpty(), "the reason is told");
}

// The Live line ignores Detail, while the Different and Unreachable lines end with Detail in
// parentheses.
void TestLiveCheck::lines()
{
    LiveCheck check;
    check.Result = LiveCheck::Outcome::Live;
    QCOMPARE(LiveCheckLine(check, "http://example.org/news.html"),
             u"Your page is live at http://example.org/news.html"_s);
    check.Result = LiveCheck::Outcome::Different;
    check.Detail = u"the server answered with status 404"_s;
    QCOMPARE(LiveCheckLine(check, "http://example.org/news.html"),
             u"Your page was uploaded, but http://example.org/news.html shows a different page. The folder on the "
             u"server may not be the one your web host publishes: check the server's folder in Edit WWW Server List "
             u"(the server answered with status 404)"_s);
    check.Result = LiveCheck::Outcome::Unreachable;
    check.Detail = u"Could not resolve host"_s;
    QCOMPARE(LiveCheckLine(check, "http://example.org/"),
             u"Your page was uploaded, but http://example.org/ could not be reached (Could not resolve host)"_s);
}

QTEST_GUILESS_MAIN(TestLiveCheck)
#include "tst_livecheck.moc"
