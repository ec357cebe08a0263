/*
 * Runs the built program in a process of its own with --upload against a test FTP server whose
 * files sit in a temporary folder, then checks the exit status, standard output, standard error
 * and the files that reached the server. init gives each test a fresh folder holding a settings
 * file, a saved document with a heading and a picture, an older page file, the pictures and a
 * style whose background is the tile. Each test first saves a server list naming its own FTP
 * server and only then calls Pavlet, since the run reads that list. RemoteFiles and ReadFile read
 * the server's folder straight from disk. Two table tests cover exit statuses 0, 1 and 2 and the
 * error messages.
 */
#include "documents/documentfile.h"
#include "page/webpage.h"
#include "servers/ftpserver.h"
#include "servers/serverlist.h"
#include "servers/webserver.h"
#include "base/pavletreg.h"
#include "styles/stylelist.h"
#include "support/commandrun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using B = QByteArray;

namespace {

// The older page file, with CRLF line ends, naming both pictures; the tests check that the upload
// replaces it rather than sending it as written.
const B kPage = "<HTML>\r\n<BODY>\r\n<IMG SRC=\"graphics/Dog.GIF\">\r\n<IMG SRC=\"backgrnd/tile.jpg\">\r\n</BODY>\r\n"
                "</HTML>\r\n";
// Built with an explicit length of 11 so the embedded zero bytes are kept, then 5000 more bytes;
// the upload must carry all 5011 unchanged.
const B kDog = B("GIF89a\r\n\x00\x01\x02", 11) + B(5000, '\xfe');
// Ten fixed bytes then 2000 newlines, compared byte for byte after upload, so a transfer that
// altered newlines or stopped early would fail.
const B kTile = B("\xff\xd8\xff\xe0 tile\n", 10) + B(2000, '\n');

using Run = CommandRun;

// Walks every file under the folder, subfolders included, and gives paths relative to it with '/'
// separators. Sorting keeps comparisons independent of directory order, and an empty folder gives
// an empty list, which is how the failures test shows nothing was sent.
QStringList RemoteFiles(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

B ReadFile(const QString &path)
{
    QFile file(path);
    // An unreadable file yields the marker text rather than an empty array, so a missing file can
    // never match expected empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B("(missing)");
}

} // namespace

// The upload command, run as a script runs it: the real program in a process of its own,
// with no display, against a real FTP server.
class TestUploadCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void uploadsPageAndPictures();
    void makesAMissingPageFile();
    void aLinkInPlaceOfThePageIsNotFollowed();
    void aFailedPictureIsNamedOnStandardError();
    void aSecondUploadSendsOnlyWhatChanged();
    void exitStatusSaysWhetherThePageIsLive_data();
    void exitStatusSaysWhetherThePageIsLive();
    void failures_data();
    void failures();

private:
    // Passes the test's own data folder and settings.ini to RunCommand together with the given
    // arguments.
    Run Pavlet(const QStringList &args);
    QString Path(const QString &name) const { return m_dir->filePath(name); }
    void WriteBytes(const QString &name, const B &bytes);
    ServerInfo Server(const TestFtpServer &ftp) const;

    // Replaced in each init, which removes the previous test's folder along with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_doc;
};

Run TestUploadCommand::Pavlet(const QStringList &args)
{
    return RunCommand(QStringLiteral(PAVLET_EXECUTABLE), Path(u"data"_s), Path(u"settings.ini"_s), args);
}

void TestUploadCommand::WriteBytes(const QString &name, const B &bytes)
{
    QDir().mkpath(QFileInfo(Path(name)).absolutePath());
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

ServerInfo TestUploadCommand::Server(const TestFtpServer &ftp) const
{
    ServerInfo server;
    server.Description = "Club Site";
    server.Address = ftp.Address();
    server.UserName = "pavlet";
    server.Password = "secret";
    server.Directory = "www";
    return server;
}

void TestUploadCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Points the settings store at the same settings.ini that Pavlet hands to the program, so what
    // a test saves is what the run reads.
    TPavletReg::SetStoreFile(Path(u"settings.ini"_s));
    // The FTP server's root; uploads land under its www subfolder.
    QDir().mkpath(Path(u"remote"_s));
    // A saved document: the document itself, its page file and the pictures the page shows.
    WebPage page;
    page.ClearPage();
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Welcome", BlockAlign::Center, 0}, {}});
    page.AppendBlock({ImageBlock{"graphics/Dog.GIF", "10", "20", "A dog", {}, BlockAlign::None, 0}, {}});
    // The name has a space, yet the uploaded page is expected as clubnews.html, without it.
    m_doc = Path(u"club news.pve"_s);
    QVERIFY(WriteDocumentFile(m_doc, page, "Ocean", {}));
    // An older page file of the document's name, which an upload must not send as it is.
    WriteBytes(u"data/HTMLFiles/club news.html"_s, kPage);
    // The page names Dog.GIF and the style names tile.jpg; button.gif is named by neither, yet the
    // first test expects it on the server too.
    WriteBytes(u"data/HTMLFiles/graphics/Dog.GIF"_s, kDog);
    WriteBytes(u"data/HTMLFiles/backgrnd/tile.jpg"_s, kTile);
    WriteBytes(u"data/HTMLFiles/graphics/button.gif"_s, "GIF89a logo");
    // The style gives its background with a backslash; the upload is expected to send it as
    // backgrnd/tile.jpg.
    QVERIFY(SaveStyleList(Path(u"data/Styles.data"_s),
                          {{"Ocean", "backgrnd\\tile.jpg", 0xFFEECC, 0x000000, 0xFF0000, 0x0000FF, 0x800080}}));
}

void TestUploadCommand::uploadsPageAndPictures()
{
    TestFtpServer ftp(Path(u"remote"_s));
    QVERIFY(ftp.Port > 0);
    QVERIFY(SaveServerList({Server(ftp)}));

    const Run run = Pavlet({u"--upload"_s, m_doc, u"--server"_s, u"Club Site"_s});
    QVERIFY2(run.Status == 0, run.Err.constData());
    QCOMPARE(run.Err, B());
    const B connecting = "Connecting to " + ftp.Address() + '\n';
    // Standard output is compared whole, both Connecting lines included, so any added or missing
    // line fails the test.
    QCOMPARE(run.Out, connecting + connecting
                          + "Uploading files to Web Server...\nDisconnecting from Web Server...\nUpload Completed.\n");
    const QString remote = Path(u"remote"_s);
    // Every picture goes up under the very name the page gives it: letter case counts on the server.
    QCOMPARE(RemoteFiles(remote), (QStringList{u"www/backgrnd/tile.jpg"_s, u"www/clubnews.html"_s,
                                        u"www/graphics/Dog.GIF"_s, u"www/graphics/button.gif"_s}));
    // The page sent is the document's, made as the Send stage makes it, byte for byte what
    // --export-html writes; the older page file is gone.
    const Run exported = Pavlet({u"--export-html"_s, m_doc});
    QCOMPARE(exported.Status, 0);
    // Both the sent page and the page file left on disk must equal what --export-html prints,
    // which shows that the kPage bytes written in init were replaced.
    QCOMPARE(ReadFile(remote + u"/www/clubnews.html"_s), exported.Out);
    QCOMPARE(ReadFile(Path(u"data/HTMLFiles/club news.html"_s)), exported.Out);
    QCOMPARE(ReadFile(remote + u"/www/graphics/Dog.GIF"_s), kDog);
    QCOMPARE(ReadFile(remote + u"/www/backgrnd/tile.jpg"_s), kTile);
}

void TestUploadCommand::makesAMissingPageFile()
{
    // A document whose page file is gone: the page is made from the document, as the Send
    // stage makes it, and sent with the pictures it shows.
    QVERIFY(QFile::remove(Path(u"data/HTMLFiles/club news.html"_s)));
    WriteBytes(u"data/HTMLFiles/graphics/button.gif"_s, "GIF89a logo");
    TestFtpServer ftp(Path(u"remote"_s));
    QVERIFY(SaveServerList({Server(ftp)}));

    const Run run = Pavlet({u"--upload"_s, m_doc, u"--server"_s, u"Club Site"_s});
    QVERIFY2(run.Status == 0, run.Err.constData());
    const B page = ReadFile(Path(u"data/HTMLFiles/club news.html"_s));
    // The heading block built in init, rendered as a centred H1, is the mark that the page came
    // from the document.
    QVERIFY2(page.contains("<H1 ALIGN=Center>Welcome</H1>"), page.constData());
    QCOMPARE(ReadFile(Path(u"remote/www/clubnews.html"_s)), page);
    QCOMPARE(ReadFile(Path(u"remote/www/graphics/button.gif"_s)), B("GIF89a logo"));
}

void TestUploadCommand::aLinkInPlaceOfThePageIsNotFollowed()
{
    // The page file is a link to a file outside the page's folder: the upload neither sends
    // that file nor writes through the link.
    WriteBytes(u"outside.html"_s, "someone else's file");
    QVERIFY(QFile::remove(Path(u"data/HTMLFiles/club news.html"_s)));
    // On Unix this makes a symbolic link, so the page's path points at outside.html.
    QVERIFY(QFile::link(Path(u"outside.html"_s), Path(u"data/HTMLFiles/club news.html"_s)));
    TestFtpServer ftp(Path(u"remote"_s));
    QVERIFY(SaveServerList({Server(ftp)}));
    const Run run = Pavlet({u"--upload"_s, m_doc, u"--server"_s, u"Club Site"_s});
    QVERIFY2(run.Status == 0, run.Err.constData());
    QCOMPARE(ReadFile(Path(u"outside.html"_s)), B("someone else's file"));
    // The run leaves an ordinary file at the page's path, and outside.html keeps its text.
    QVERIFY(!QFileInfo(Path(u"data/HTMLFiles/club news.html"_s)).isSymLink());
    QVERIFY(ReadFile(Path(u"remote/www/clubnews.html"_s)).contains("Welcome"));
}

void TestUploadCommand::aFailedPictureIsNamedOnStandardError()
{
    // The second argument makes the test server refuse to store Dog.GIF. The run must then end
    // with status 1, name the picture by its path below the page folder, pass on the server's
    // reply, and never print the completion line.
    TestFtpServer ftp(Path(u"remote"_s), u"refuse:Dog.GIF"_s);
    QVERIFY(SaveServerList({Server(ftp)}));
    const Run run = Pavlet({u"--upload"_s, m_doc, u"--server"_s, u"Club Site"_s});
    QCOMPARE(run.Status, 1);
    QVERIFY2(run.Err.contains("graphics/Dog.GIF: the server refused it."), run.Err.constData());
    QVERIFY2(run.Err.contains("550 Not allowed here."), run.Err.constData());
    QVERIFY2(!run.Out.contains("Completed"), run.Out.constData());
}

void TestUploadCommand::aSecondUploadSendsOnlyWhatChanged()
{
    TestFtpServer ftp(Path(u"remote"_s));
    QVERIFY(SaveServerList({Server(ftp)}));
    const QStringList upload{u"--upload"_s, m_doc, u"--server"_s, u"Club Site"_s};
    QCOMPARE(Pavlet(upload).Status, 0);
    // QTRY_COMPARE retries until the server's log matches or times out. Counting "\nSTOR " counts
    // store commands: the page plus three pictures makes 4.
    QTRY_COMPARE(ftp.Output().count("\nSTOR "), 4);

    // Nothing changed: nothing is sent, and the output says so.
    Run again = Pavlet(upload);
    QCOMPARE(again.Status, 0);
    QTRY_COMPARE(ftp.Output().count("\nSTOR "), 4);
    // Four files are unchanged, so the count stays at 4 and the output says why.
    QVERIFY2(again.Out.contains("4 unchanged files were not sent again.\n"), again.Out.constData());
    QVERIFY(again.Out.endsWith("Upload Completed.\n"));

    // A picture changed: that one goes. With --all, every file goes.
    WriteBytes(u"data/HTMLFiles/graphics/Dog.GIF"_s, kDog + "!");
    QCOMPARE(Pavlet(upload).Status, 0);
    // Only the changed Dog.GIF goes, so 4 becomes 5.
    QTRY_COMPARE(ftp.Output().count("\nSTOR "), 5);
    QCOMPARE(ReadFile(Path(u"remote/www/graphics/Dog.GIF"_s)), kDog + "!");
    QCOMPARE(Pavlet(upload + QStringList{u"--all"_s}).Status, 0);
    // --all sends all four again: 5 + 4 = 9.
    QTRY_COMPARE(ftp.Output().count("\nSTOR "), 9);
}

void TestUploadCommand::exitStatusSaysWhetherThePageIsLive_data()
{
    QTest::addColumn<B>("url"); // on the web server publishing the FTP server's files
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // the last line of standard output; %1 the page's address

    // "/www/" makes the web address serve the folder the upload writes to, so clubnews.html is
    // found there. "/" serves the root, where it is missing, giving a 404 and status 2.
    QTest::newRow("live") << B("/www/") << 0 << u"Your page is live at %1"_s;
    QTest::newRow("another folder") << B("/") << 2
                                    << u"Your page was uploaded, but %1 shows a different page. The folder on the "
                                       u"server may not be the one your web host publishes: check the server's "
                                       u"folder in Edit WWW Server List (the server answered with status 404)"_s;
    // Port 1 on the local machine; the expected text ends at "(" because the reason that follows
    // can vary, and the check only looks at how the line starts.
    QTest::newRow("nothing answers") << B("closed") << 2 << u"Your page was uploaded, but %1 could not be reached ("_s;
}

void TestUploadCommand::exitStatusSaysWhetherThePageIsLive()
{
    QFETCH(B, url);
    QFETCH(int, status);
    QFETCH(QString, line);
    TestFtpServer ftp(Path(u"remote"_s));
    TestWebServer web(Path(u"remote"_s));
    QVERIFY(ftp.Port > 0 && web.Port > 0);
    ServerInfo server = Server(ftp);
    // The "closed" row uses an address where nothing answers; the other rows ask the web server
    // for an address under its root.
    server.URL = url == "closed" ? B("http://127.0.0.1:1/") : web.Url(url);
    QVERIFY(SaveServerList({server}));
    const Run run = Pavlet({u"--upload"_s, m_doc, u"--server"_s, u"Club Site"_s});
    QCOMPARE(run.Status, status);
    const QString address = QString::fromLatin1(server.URL + "clubnews.html");
    // trimmed drops the final newline, so the last element is the last line of text rather than an
    // empty string.
    const QList<B> lines = run.Out.trimmed().split('\n');
    QVERIFY2(QString::fromUtf8(lines.constLast()).startsWith(line.arg(address)), run.Out.constData());
    // What is wrong is said on standard error too, where problems go.
    QCOMPARE(run.Err.isEmpty(), status == 0);
}

void TestUploadCommand::failures_data()
{
    QTest::addColumn<QString>("server");   // the --server argument
    QTest::addColumn<QString>("document"); // relative to the test's folder
    QTest::addColumn<B>("password");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QStringList>("says"); // on standard error

    const QString doc = u"club news.pve"_s;
    // The error must quote both the name asked for and the name that exists.
    QTest::newRow("unknown server") << u"Elsewhere"_s << doc << B("secret") << false
                                    << QStringList{u"\"Elsewhere\""_s, u"\"Club Site\""_s};
    // Server names are matched with case, so "club site" is not found.
    QTest::newRow("server names differ in case") << u"club site"_s << doc << B("secret") << false
                                                 << QStringList{u"\"club site\""_s};
    // A null string leaves --server out entirely, because failures only adds it when the value is
    // not null.
    QTest::newRow("no server given") << QString() << doc << B("secret") << false << QStringList{u"--server"_s};
    QTest::newRow("missing document") << u"Club Site"_s << u"gone.pve"_s << B("secret") << false
                                      << QStringList{u"gone.pve"_s};
    // A picture given as the document must be refused, with its file name in the message.
    QTest::newRow("not a document") << u"Club Site"_s << u"data/HTMLFiles/graphics/Dog.GIF"_s << B("secret") << false
                                    << QStringList{u"Dog.GIF"_s};
    QTest::newRow("wrong password") << u"Club Site"_s << doc << B("wrong") << false
                                    << QStringList{u"Couldn't log in."_s};
    // The test server presents a certificate made on the spot. The run must refuse it, show its
    // fingerprint, mention the Send stage and say nothing was sent.
    QTest::newRow("certificate not trusted")
        << u"Club Site"_s << doc << B("secret") << true
        << QStringList{u"could not be verified"_s, u"Key fingerprint: sha256//"_s, u"Send stage"_s,
                       u"nothing was sent"_s};
}

void TestUploadCommand::failures()
{
    QFETCH(QString, server);
    QFETCH(QString, document);
    QFETCH(B, password);
    QFETCH(bool, tls);
    QFETCH(QStringList, says);

    QStringList extra;
    if (tls) {
        // The certificate and key go to the test server through the extra arguments.
        QVERIFY(MakeTestCertificate(Path(u"cert.pem"_s), Path(u"key.pem"_s)));
        extra = {u"--cert"_s, Path(u"cert.pem"_s), u"--key"_s, Path(u"key.pem"_s)};
    }
    TestFtpServer ftp(Path(u"remote"_s), QString(), extra);
    QVERIFY(ftp.Port > 0);
    ServerInfo info = Server(ftp);
    info.Password = password;
    // An empty protocol gives plain FTP; "ftps" asks the run to use TLS.
    info.Protocol = tls ? "ftps" : "";
    QVERIFY(SaveServerList({info}));

    // The document is given relative to the test's folder, as the table says.
    QStringList args{u"--upload"_s, Path(document)};
    if (!server.isNull())
        args << u"--server"_s << server;
    const Run run = Pavlet(args);
    QCOMPARE(run.Status, 1);
    for (const QString &text : says)
        QVERIFY2(QString::fromLocal8Bit(run.Err).contains(text), run.Err.constData());
    // Each failure must leave the server's folder empty and the server's log free of any store
    // command.
    QCOMPARE(RemoteFiles(Path(u"remote"_s)), QStringList());
    QVERIFY(!ftp.Output().contains("STOR"));
    // Nothing is trusted on anyone's behalf.
    QCOMPARE(ReadTrustedKey("Club Site", info.Address, info.Protocol), B());
}

// Runs without a display, as a script would.
QTEST_GUILESS_MAIN(TestUploadCommand)
#include "tst_uploadcommand.moc"
