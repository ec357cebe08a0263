/*
 * Runs whole uploads against local test servers that serve a temporary "remote" folder. An FTP
 * server is used throughout, an SSH server for SFTP, and a web server for the address check. init
 * builds an HTML folder with a page, two pictures and a text file, plus one private file outside
 * it. Session wraps these in an UploadSession with short waits and the shared ScriptedPrompter.
 * Results are read from the server's output log, the tree under the remote folder, the prompter's
 * log and the StatusChanged texts, and from hashes proving the local folder was not altered. The
 * file also tests the path and listing helpers directly.
 */
#include "documents/pageexport.h"
#include "html/referencedfiles.h"
#include "page/pictureimport.h"
#include "page/webpage.h"
#include "servers/ftpserver.h"
#include "servers/serverlist.h"
#include "servers/sshserver.h"
#include "servers/uploadsession.h"
#include "servers/webserver.h"
#include "base/pavletreg.h"
#include "styles/stylelist.h"
#include "support/scriptedprompter.h"
#include "testpaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using B = QByteArray;

namespace {

// CR LF line ends and one picture reference. Locally the page is "my page.html"; the upload stores
// it as mypage.html.
const B kPage = "<HTML>\r\n<BODY>\r\n<IMG SRC=\"graphics/Photo.JPG\">\r\n</body>\r\n</HTML>\r\n";
// The length is given explicitly, so exactly 30 bytes are taken from the literal, embedded line
// ends included, followed by filler bytes. Any change to the line ends in transit would make the
// byte comparison fail.
const B kPhoto = B("\xff\xd8 binary \r\n with line ends \r\n", 30) + B(3000, '\x01');
const B kBack = "GIF89a\r\nback";
// A text file with CR LF line ends. The test server keeps its bytes as sent, so it must arrive
// equal to this.
const B kNotes = "line one\r\nline two\r\n";

// Parent folders are created first. A failed QVERIFY here returns only from this helper; the
// calling test goes on.
void WriteFile(const QString &path, const B &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

B ReadFile(const QString &path)
{
    QFile file(path);
    // A missing file reads as "(missing)", so it never equals expected content, not even empty
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B("(missing)");
}

/** Every file under a folder with its contents' hash: what must not change. */
QMap<QString, B> Snapshot(const QString &folder)
{
    QMap<QString, B> files;
    // Hidden files are included and the map is keyed by full path, so an added, removed or changed
    // file all make two snapshots differ.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, QCryptographicHash::hash(ReadFile(path), QCryptographicHash::Sha256));
    }
    return files;
}

} // namespace

class TestUpload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sendsPageAndPictures();
    void flatDirectory();
    void geoCitiesBanner();
    void failures_data();
    void failures();
    void cancelEndsStalledServer();
    void goodbyeToASilentServer();
    void aStalledFileDoesNotDisturbTheNext();
    void onlyWhatChangedIsSent_data();
    void onlyWhatChangedIsSent();
    void sendingEverythingKeepsTheOtherFoldersRecord();
    void listingParsed_data();
    void listingParsed();
    void directoriesAsWritten_data();
    void directoriesAsWritten();
    void unreadablePageSendsNothing_data();
    void unreadablePageSendsNothing();
    void controlCharactersNeverReachTheServer_data();
    void controlCharactersNeverReachTheServer();
    void refusedConnection();
    void ftpsTrustsKeyOnce();
    void sftpTrustsKeyOnce();
    void uploadSource_data();
    void uploadSource();
    void namesReachTheServerAsThePageGivesThem_data();
    void namesReachTheServerAsThePageGivesThem();
    void pageReplacedWhole();
    void serverThatWillNotRename();
    void leftoversOfAnInterruptedRunGo();
    void addressCheckedAfterUpload_data();
    void addressCheckedAfterUpload();
    void cancelDuringTheCheckKeepsTheUpload();

private:
    ServerInfo Server(const TestFtpServer &ftp) const;
    /** A session for the page and its pictures; `outside` adds two files from outside its folder. */
    UploadSession *Session(const ServerInfo &server, const IspPreset &preset = {}, bool outside = false);

    // Recreated by every init, including each data row. All local and remote files live under it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_html;
    QString m_remote;
    // Held by value and reset by assignment in init and within tests. Resetting clears both queued
    // answers and the log.
    ScriptedPrompter m_prompter;
    // Owns the current session. Session() replaces it, destroying the previous one, so a test that
    // calls Session several times ends with the last session here.
    std::unique_ptr<UploadSession> m_session;
};

// The settings store file is set before anything reads it, so trusted keys, server lists and the
// upload state written by the tests stay inside the temporary folder.
void TestUpload::init()
{
    m_prompter = ScriptedPrompter();
    m_dir = std::make_unique<QTemporaryDir>();
    TPavletReg::SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    TPavletReg().OpenProductKey(QString(), true);
    m_html = m_dir->filePath(QStringLiteral("HTMLFiles"));
    m_remote = m_dir->filePath(QStringLiteral("remote"));
    QDir().mkpath(m_remote);
    // The page's name has a space, which the server copy does not.
    WriteFile(m_html + QStringLiteral("/my page.html"), kPage);
    WriteFile(m_html + QStringLiteral("/graphics/Photo.JPG"), kPhoto);
    WriteFile(m_html + QStringLiteral("/backgrnd/back.gif"), kBack);
    WriteFile(m_html + QStringLiteral("/notes.TXT"), kNotes);
    WriteFile(m_dir->filePath(QStringLiteral("private.txt")), "not for the web");
}

void TestUpload::cleanup()
{
    // The session is destroyed before the prompter is checked, so it cannot outlive the test.
    m_session.reset();
    QVERIFY2(m_prompter.Unanswered.isEmpty(), qPrintable(m_prompter.Unanswered.join(u", ")));
}

// Description and URL are left empty, so no address check runs unless a test sets a URL.
ServerInfo TestUpload::Server(const TestFtpServer &ftp) const
{
    ServerInfo server;
    server.Address = ftp.Address();
    server.UserName = "pavlet";
    server.Password = "secret";
    server.Directory = "public_html";
    return server;
}

UploadSession *TestUpload::Session(const ServerInfo &server, const IspPreset &preset, bool outside)
{
    // The page itself is not in Files. The session finds it from DocumentFile and HtmlFolder, as
    // PageFileOf does later in this file.
    m_session = std::make_unique<UploadSession>(server, preset, &m_prompter);
    m_session->HtmlFolder = m_html;
    m_session->DocumentFile = m_dir->filePath(QStringLiteral("Saved/my page.pve"));
    // Each entry holds the local path, the name as the page gives it, and a third value used
    // unchanged for every entry. The last two lie outside the HTML folder: one reached by "..",
    // one by an absolute path.
    m_session->Files = {
        {m_html + QStringLiteral("/graphics/Photo.JPG"), "graphics/Photo.JPG", "gif/jpg"},
        {m_html + QStringLiteral("/backgrnd/back.gif"), "backgrnd/back.gif", "gif/jpg"},
        {m_html + QStringLiteral("/notes.TXT"), "notes.TXT", "gif/jpg"},
        {m_dir->filePath(QStringLiteral("private.txt")), "../private.txt", "gif/jpg"},
        {m_dir->filePath(QStringLiteral("private.txt")), m_dir->filePath(QStringLiteral("private.txt")).toLocal8Bit(),
         "gif/jpg"},
    };
    // Without outside, only the three files inside the HTML folder are kept.
    if (!outside)
        m_session->Files.resize(3);
    // Short waits, so that a fault that makes the client wait shows up as a failure quickly.
    m_session->Ftp().ResponseTimeout = 15;
    m_session->Ftp().StallTimeout = 15;
    return m_session.get();
}

void TestUpload::sendsPageAndPictures()
{
    TestFtpServer ftp(m_remote);
    QVERIFY(ftp.Port > 0);
    const auto before = Snapshot(m_html);
    // outside is true, so the two private entries are offered and must be skipped.
    UploadSession *session = Session(Server(ftp), {}, true);
    QSignalSpy status(session, &UploadSession::StatusChanged);
    QSignalSpy range(session, &UploadSession::ProgressRange);
    // The warning that names the skipped files needs one Ok.
    m_prompter.AnswerMessage(Answer::Ok); // the files left out, named
    session->Run();

    QVERIFY2(session->UploadSucceeded(), qPrintable(session->Ftp().ErrorText));
    QCOMPARE(m_prompter.Messages().size(), 1);
    QCOMPARE(m_prompter.Log.front().Kind, MessageKind::Warning);
    QVERIFY(m_prompter.Messages().front().contains(u"../private.txt"_s));
    QVERIFY(m_prompter.Messages().front().contains(m_dir->filePath(u"private.txt"_s)));
    // Tree lists every folder and file under the remote folder by relative path, in sorted order.
    // Only the four allowed files appear, with the page's space removed.
    QCOMPARE(Tree(m_remote), (QStringList{u"public_html"_s, u"public_html/backgrnd"_s, u"public_html/backgrnd/back.gif"_s,
                                          u"public_html/graphics"_s, u"public_html/graphics/Photo.JPG"_s,
                                          u"public_html/mypage.html"_s, u"public_html/notes.TXT"_s}));
    // Text travels as text, pictures in binary, every one byte for byte, each under a name
    // of its own first and then renamed over the old one.
    const B stores = ftp.Output();
    // The server logs each STOR with the transfer type: "a" is text and "i" is binary. Every file
    // is stored first under the .pavlet-upload part name.
    QVERIFY2(stores.contains("STOR mypage.html.pavlet-upload a\n") && stores.contains("STOR notes.TXT.pavlet-upload a\n")
                 && stores.contains("STOR Photo.JPG.pavlet-upload i\n") && stores.contains("STOR back.gif.pavlet-upload i\n"),
             stores.constData());
    // Renames give the final path relative to the upload folder.
    for (const char *renamed : {"CMD 'RNTO mypage.html'", "CMD 'RNTO notes.TXT'", "CMD 'RNTO graphics/Photo.JPG'",
                                "CMD 'RNTO backgrnd/back.gif'"})
        QVERIFY2(stores.contains(renamed), renamed);
    QCOMPARE(ReadFile(m_remote + u"/public_html/mypage.html"_s), kPage);
    QCOMPARE(ReadFile(m_remote + u"/public_html/notes.TXT"_s), kNotes);
    QCOMPARE(ReadFile(m_remote + u"/public_html/graphics/Photo.JPG"_s), kPhoto);
    QCOMPARE(ReadFile(m_remote + u"/public_html/backgrnd/back.gif"_s), ReadFile(m_html + u"/backgrnd/back.gif"_s));
    // Files outside the HTML folder stay at home.
    QCOMPARE(session->Skipped(), (QStringList{u"../private.txt"_s, m_dir->filePath(u"private.txt"_s)}));
    // The last ProgressRange reports 4: the page and the three allowed files. The skipped files
    // are not counted.
    QCOMPARE(range.constLast().constFirst().toInt(), 4);
    QStringList texts;
    for (const auto &args : status)
        texts.append(args.constFirst().toString());
    QCOMPARE(texts, (QStringList{u"Connecting to "_s + QString::fromLatin1(ftp.Address()),
                                 u"Connecting to "_s + QString::fromLatin1(ftp.Address()),
                                 u"Uploading files to Web Server..."_s, u"Disconnecting from Web Server..."_s,
                                 u"Upload Completed, but some files were not sent."_s}));
    // Uploading must not touch a byte of the local HTML folder.
    QCOMPARE(Snapshot(m_html), before);

    // Without files outside the folder, the plain success.
    m_session.reset();
    // A second session against the same server without the outside files.
    session = Session(Server(ftp));
    QSignalSpy again(session, &UploadSession::StatusChanged);
    session->Run();
    QVERIFY(session->UploadSucceeded());
    QCOMPARE(again.constLast().constFirst().toString(), u"Upload Completed."_s);
    // Still one message, so the plain run asked nothing; the prompter was not reset in between.
    QCOMPARE(m_prompter.Messages().size(), 1);
}

void TestUpload::flatDirectory()
{
    // In flat mode the upload folder must already exist. The failures test shows that flat mode
    // does not create it.
    QDir().mkpath(m_remote + u"/public_html"_s);
    TestFtpServer ftp(m_remote);
    ServerInfo server = Server(ftp);
    server.FlatDir = true;
    UploadSession *session = Session(server);
    session->Run();
    QVERIFY2(session->UploadSucceeded(), qPrintable(session->Ftp().ErrorText));
    // No subfolders on the server: every file goes into public_html itself.
    QCOMPARE(Tree(m_remote), (QStringList{u"public_html"_s, u"public_html/Photo.JPG"_s, u"public_html/back.gif"_s,
                                          u"public_html/mypage.html"_s, u"public_html/notes.TXT"_s}));
    // The page on the server has its graphics/ references rewritten to bare names.
    QCOMPARE(ReadFile(m_remote + u"/public_html/mypage.html"_s),
             B(kPage).replace("graphics/", ""));
    // The rewritten copy is written next to the page as "my page.nodir.html". The page itself
    // stays as it was.
    QCOMPARE(ReadFile(m_html + u"/my page.nodir.html"_s), B(kPage).replace("graphics/", ""));
    QCOMPARE(ReadFile(m_html + u"/my page.html"_s), kPage);
}

void TestUpload::geoCitiesBanner()
{
    TestFtpServer ftp(m_remote);
    IspPreset preset;
    // Only the preset's Name is set. That name alone makes the session add the banner asserted
    // below.
    preset.Name = "GeoCities";
    UploadSession *session = Session(Server(ftp), preset);
    session->Run();
    QVERIFY(session->UploadSucceeded());
    const B sent = ReadFile(m_remote + u"/public_html/mypage.html"_s);
    // The banner is inserted right before </BODY> in the copy that is sent.
    QVERIFY2(sent.contains("<hr><center><b>This page hosted by<a href=\"/\"><img src=\"/pictures/gc_icon.gif\""
                          " border=0 align=middle></a>Get your own <a href=\"/\">Free Home Page</a></b></center>\r\n"
                          "</BODY>"),
             sent.constData());
    // The page itself keeps no banner, so a second upload does not add a second one.
    QCOMPARE(ReadFile(m_html + u"/my page.html"_s), kPage);
    // Only the page and the text file remain at the top of the HTML folder, so no banner copy is
    // left behind.
    QCOMPARE(QDir(m_html).entryList(QDir::Files), (QStringList{u"my page.html"_s, u"notes.TXT"_s}));
}

void TestUpload::failures_data()
{
    // The fault string is handed to the test server: a kind and a file or folder name, separated
    // by a colon.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<B>("password");
    QTest::addColumn<bool>("flatDir");
    // What the person is told: the message's beginning, then what it must also say.
    QTest::addColumn<QStringList>("says");

    const QString login = u"Couldn't log in.  Please check that the Login and Password are correct."_s;
    const QString directory = u"Couldn't change to the specified directory.\r\nPlease check your directory details and try again."_s;
    const QString upload = u"An error has occurred uploading the files to your Web server."_s;
    QTest::newRow("refused login") << QString() << B("wrong") << false << QStringList{login};
    // Flat mode does not create the missing public_html, so entering it fails.
    QTest::newRow("directory cannot be entered") << QString() << B("secret") << true << QStringList{directory};
    QTest::newRow("refused page") << u"refuse:mypage.html"_s << B("secret") << false
                                  << QStringList{upload, u"mypage.html: the server refused it."_s,
                                                 u"The server said: 550 Not allowed here."_s};
    QTest::newRow("refused picture") << u"refuse:Photo.JPG"_s << B("secret") << false
                                     << QStringList{upload, u"graphics/Photo.JPG: the server refused it."_s,
                                                    u"550 Not allowed here."_s};
    QTest::newRow("server full at a picture") << u"full:back.gif"_s << B("secret") << false
                                              << QStringList{upload, u"backgrnd/back.gif: "_s, u"552 Exceeded storage"_s};
    QTest::newRow("picture folder refused") << u"refusemkd:graphics"_s << B("secret") << false
                                            << QStringList{upload, u"graphics/Photo.JPG: "_s};
    QTest::newRow("cut in the page") << u"cut:mypage.html"_s << B("secret") << false
                                     << QStringList{upload, u"mypage.html: "_s};
    QTest::newRow("cut in a picture") << u"cut:Photo.JPG"_s << B("secret") << false
                                      << QStringList{upload, u"graphics/Photo.JPG: the connection was lost"_s};
}

// Every row must end in exactly one Finished signal, one Error message and no "Completed" status.
void TestUpload::failures()
{
    QFETCH(QString, fault);
    QFETCH(B, password);
    QFETCH(bool, flatDir);
    QFETCH(QStringList, says);

    TestFtpServer ftp(m_remote, fault);
    QVERIFY(ftp.Port > 0);
    const auto before = Snapshot(m_html);
    ServerInfo server = Server(ftp);
    server.Password = password;
    server.FlatDir = flatDir;
    UploadSession *session = Session(server);
    // The one Ok answers the error message.
    m_prompter.AnswerMessage(Answer::Ok);
    QSignalSpy finished(session, &UploadSession::Finished);
    QSignalSpy status(session, &UploadSession::StatusChanged);
    session->Run();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!session->UploadSucceeded());
    // Told once, with which file and why; and nothing claims the upload completed.
    QCOMPARE(m_prompter.Messages().size(), 1);
    QCOMPARE(m_prompter.Log.front().Kind, MessageKind::Error);
    const QString told = m_prompter.Messages().front();
    // The message must start with the row's first entry and contain every entry, the first
    // included.
    QVERIFY2(told.startsWith(says.front()), qPrintable(told));
    for (const QString &part : says)
        QVERIFY2(told.contains(part), qPrintable(told));
    for (const auto &args : status)
        QVERIFY2(!args.constFirst().toString().contains(u"Completed"_s), qPrintable(args.constFirst().toString()));
    // Flat mode writes its .nodir copy into the HTML folder, so the snapshot is compared only for
    // uploads with folders.
    if (!flatDir)
        QCOMPARE(Snapshot(m_html), before);
}

void TestUpload::cancelEndsStalledServer()
{
    // The server stops answering at the page and prints STALLED.
    TestFtpServer ftp(m_remote, u"stall:mypage.html"_s);
    UploadSession *session = Session(Server(ftp));
    // The server's long wait is cut short by Cancel, not by a time-out.
    session->Ftp().ResponseTimeout = 600;
    session->Ftp().StallTimeout = 600;
    // Watches the server's output and cancels once, the first time STALLED appears. Cancelled()
    // guards against a second Cancel on later output.
    QObject::connect(&ftp.Process(), &QProcess::readyReadStandardOutput, session, [&] {
        if (ftp.Output().contains("STALLED") && !session->Cancelled())
            session->Cancel();
    });
    QSignalSpy status(session, &UploadSession::StatusChanged);
    QSignalSpy finished(session, &UploadSession::Finished);
    session->Run();
    QCOMPARE(finished.size(), 1);
    QVERIFY(session->Cancelled());
    QVERIFY(!session->UploadSucceeded());
    // A cancel is not an error, so nothing is shown to the person, and the last status says it was
    // cancelled.
    QCOMPARE(m_prompter.Messages(), QStringList());
    QCOMPARE(status.constLast().constFirst().toString(), u"Connection to Web Server cancelled."_s);
    QVERIFY(!session->Ftp().Connected());
}

void TestUpload::goodbyeToASilentServer()
{
    // A server that never answers QUIT: the files are all there, so the upload succeeds,
    // and it does so without waiting out the server's long reply time. A Cancel pressed
    // during that goodbye does not turn the finished upload into a cancelled one.
    TestFtpServer ftp(m_remote, u"stallquit:"_s);
    UploadSession *session = Session(Server(ftp));
    // Only the response wait is made long, so a session that waited for the QUIT reply would take
    // that long.
    session->Ftp().ResponseTimeout = 600;
    // Cancel is pressed the moment the goodbye begins, after every file has been sent.
    QObject::connect(session, &UploadSession::StatusChanged, session, [session](const QString &text) {
        if (text == u"Disconnecting from Web Server..."_s)
            session->Cancel();
    });
    session->Run();
    QVERIFY2(session->UploadSucceeded(), qPrintable(session->Failed().join(u'\n')));
    QVERIFY(!session->Cancelled());
    QCOMPARE(m_prompter.Messages(), QStringList());
    // Waits until the server reports its stall on QUIT, showing the session really met a silent
    // server and still finished quickly.
    QTRY_VERIFY(ftp.Output().contains("STALLED"));
}

void TestUpload::aStalledFileDoesNotDisturbTheNext()
{
    // The server never answers the STOR of one picture. That file fails when the wait runs
    // out; its late answer must not be taken for the next file's, which arrive whole.
    TestFtpServer ftp(m_remote, u"stall:Photo.JPG"_s);
    UploadSession *session = Session(Server(ftp));
    // Two-unit waits let the stalled STOR fail quickly while the other files continue.
    session->Ftp().ResponseTimeout = 2;
    session->Ftp().StallTimeout = 2;
    m_prompter.AnswerMessage(Answer::Ok);
    session->Run();
    QVERIFY(!session->UploadSucceeded());
    // Exactly one file failed. The other three arrive byte for byte.
    QCOMPARE(session->Failed().size(), 1);
    QVERIFY2(session->Failed().front().startsWith(u"graphics/Photo.JPG: the server stopped answering."_s),
             qPrintable(session->Failed().front()));
    QCOMPARE(ReadFile(m_remote + u"/public_html/backgrnd/back.gif"_s), kBack);
    QCOMPARE(ReadFile(m_remote + u"/public_html/notes.TXT"_s), kNotes);
    QCOMPARE(ReadFile(m_remote + u"/public_html/mypage.html"_s), kPage);
}

void TestUpload::onlyWhatChangedIsSent_data()
{
    // Each row uploads once, alters one thing, uploads again to the same address, and lists the
    // files the second upload must store.
    QTest::addColumn<QString>("change");  // between the two uploads
    QTest::addColumn<QString>("fault");   // of the server, at the second upload
    QTest::addColumn<bool>("sendAll");
    QTest::addColumn<QStringList>("sent"); // the second time
    const QStringList every{u"mypage.html"_s, u"Photo.JPG"_s, u"back.gif"_s, u"notes.TXT"_s};
    // The page never appears in a partial row's list: an unchanged page is not sent again either.
    QTest::newRow("nothing changed") << QString() << QString() << false << QStringList();
    QTest::newRow("a picture changed") << u"picture"_s << QString() << false << QStringList{u"Photo.JPG"_s};
    // The same byte count with other content must still be sent, so the check cannot rest on size
    // alone.
    QTest::newRow("same size, other content") << u"same size"_s << QString() << false << QStringList{u"back.gif"_s};
    QTest::newRow("deleted on the server") << u"remote"_s << QString() << false << QStringList{u"back.gif"_s};
    QTest::newRow("cut short on the server") << u"shorter"_s << QString() << false << QStringList{u"notes.TXT"_s};
    QTest::newRow("picture folder gone on the server") << u"folder"_s << QString() << false
                                                       << QStringList{u"Photo.JPG"_s};
    // A record line whose size field is not a number makes the whole record unusable, and every
    // file goes again.
    QTest::newRow("record damaged") << u"record"_s << QString() << false << every;
    // When the server will not give a listing, every file is sent.
    QTest::newRow("listing refused") << QString() << u"nolist:"_s << false << every;
    QTest::newRow("every file again") << QString() << QString() << true << every;
}

void TestUpload::onlyWhatChangedIsSent()
{
    QFETCH(QString, change);
    QFETCH(QString, fault);
    QFETCH(bool, sendAll);
    QFETCH(QStringList, sent);
    const QString record = m_dir->filePath(u"uploads.record"_s);
    int port = 0;
    {
        TestFtpServer ftp(m_remote);
        port = ftp.Port;
        UploadSession *session = Session(Server(ftp));
        session->RecordFile = record;
        session->Run();
        QVERIFY(session->UploadSucceeded());
        QCOMPARE(session->Unchanged(), 0);
        // The first upload stores all four files: the page and three others.
        QCOMPARE(B(ftp.Output()).count("\nSTOR "), 4);
    }
    if (change == u"picture"_s)
        WriteFile(m_html + u"/graphics/Photo.JPG"_s, kPhoto + "more");
    else if (change == u"same size"_s)
        WriteFile(m_html + u"/backgrnd/back.gif"_s, B(kBack).replace("back", "BACK"));
    else if (change == u"remote"_s)
        QVERIFY(QFile::remove(m_remote + u"/public_html/backgrnd/back.gif"_s));
    else if (change == u"shorter"_s)
        WriteFile(m_remote + u"/public_html/notes.TXT"_s, "line");
    else if (change == u"folder"_s)
        QVERIFY(QDir(m_remote + u"/public_html/graphics"_s).removeRecursively());
    else if (change == u"record"_s)
        WriteFile(record, "ftp://pavlet@somewhere/x\tPhoto.JPG\tnot a size\n");
    // The same server again, at the same address.
    TestFtpServer ftp(m_remote, fault, {u"--port"_s, QString::number(port)});
    QCOMPARE(ftp.Port, port);
    UploadSession *session = Session(Server(ftp));
    session->RecordFile = record;
    session->SendAll = sendAll;
    QSignalSpy status(session, &UploadSession::StatusChanged);
    session->Run();
    QVERIFY2(session->UploadSucceeded(), qPrintable(session->Failed().join(u'\n')));
    QStringList stored;
    // STOR lines are taken in order with the part suffix removed. For example, "STOR
    // Photo.JPG.pavlet-upload i" gives Photo.JPG.
    for (const B &line : ftp.Output().split('\n')) {
        if (line.startsWith("STOR ")) // under its part name, renamed once whole
            stored.append(QString::fromLatin1(line.split(' ').at(1)).remove(u".pavlet-upload"_s));
    }
    QCOMPARE(stored, sent);
    QCOMPARE(session->Unchanged(), 4 - int(sent.size()));
    QStringList texts;
    for (const auto &args : status)
        texts.append(args.constFirst().toString());
    // The count of skipped files is reported with either the plural or the singular wording.
    if (sent.size() < 4)
        QVERIFY2(texts.contains(u"%1 unchanged files were not sent again."_s.arg(4 - sent.size()))
                     || texts.contains(u"1 unchanged file was not sent again."_s),
                 qPrintable(texts.join(u" | "_s)));
    QCOMPARE(texts.constLast(), u"Upload Completed."_s);
    // What is on the server is the page as it is now.
    QCOMPARE(ReadFile(m_remote + u"/public_html/graphics/Photo.JPG"_s), ReadFile(m_html + u"/graphics/Photo.JPG"_s));
    QCOMPARE(ReadFile(m_remote + u"/public_html/backgrnd/back.gif"_s), ReadFile(m_html + u"/backgrnd/back.gif"_s));
    // After the "shorter" row notes.TXT was sent again, so its full text is back.
    QCOMPARE(ReadFile(m_remote + u"/public_html/notes.TXT"_s), kNotes);
}

void TestUpload::sendingEverythingKeepsTheOtherFoldersRecord()
{
    // One site in two folders of a server; the second is sent again whole ("Send every file
    // again"). The record of the first folder must survive that, so that it is still not
    // sent again.
    const QString record = m_dir->filePath(u"uploads.record"_s);
    TestFtpServer ftp(m_remote);
    ServerInfo first = Server(ftp);
    ServerInfo second = first;
    second.Directory = "mirror";
    // Each call replaces m_session, so after the four calls it holds the last upload, to the first
    // folder.
    const auto upload = [&](const ServerInfo &server, bool sendAll) {
        UploadSession *session = Session(server);
        session->RecordFile = record;
        session->SendAll = sendAll;
        session->Run();
        QVERIFY(session->UploadSucceeded());
    };
    upload(first, false);
    upload(second, false);
    upload(second, true);
    upload(first, false);
    // All four files of the first folder still count as unchanged after the second folder was sent
    // whole.
    QCOMPARE(m_session->Unchanged(), 4);
}

void TestUpload::listingParsed_data()
{
    QTest::addColumn<B>("listing");
    QTest::addColumn<QStringList>("files"); // name=size, sorted
    // MLSD facts are matched without regard to case (Size=7;Type=File). Only file entries count,
    // and a name may hold a space.
    QTest::newRow("MLSD") << B("type=cdir;perm=el; .\r\ntype=file;size=12;modify=20261212; a b.jpg\r\n"
                               "type=dir;modify=1; graphics\r\nSize=7;Type=File; x.html\r\n")
                          << QStringList{u"a b.jpg=12"_s, u"x.html=7"_s};
    // In a LIST listing only regular file lines count: directories and symbolic links are dropped,
    // whatever the column spacing.
    QTest::newRow("LIST") << B("drwxr-xr-x 2 u g 4096 Dec 12 10:00 graphics\r\n"
                               "-rw-r--r-- 1 u g 3030 Dec 12 10:00 my photo.jpg\r\n"
                               "lrwxrwxrwx 1 u g 5 Dec 12 10:00 link -> x\r\n"
                               "-rw-r--r--    1 owner    group          20 Jan  1  2025 notes.txt\r\n")
                          << QStringList{u"my photo.jpg=3030"_s, u"notes.txt=20"_s};
    // Lines that match neither form give no entries.
    QTest::newRow("nothing to read") << B("total 0\r\ngarbage\r\n") << QStringList();
}

void TestUpload::listingParsed()
{
    QFETCH(B, listing);
    QFETCH(QStringList, files);
    // ParseListing maps each file name to its size. QHash order is unspecified, so the pairs are
    // sorted before comparing.
    const QHash<B, qint64> parsed = ParseListing(listing);
    QStringList got;
    for (auto it = parsed.cbegin(); it != parsed.cend(); ++it)
        got.append(QString::fromLocal8Bit(it.key()) + u'=' + QString::number(it.value()));
    got.sort();
    QCOMPARE(got, files);
}

void TestUpload::directoriesAsWritten_data()
{
    QTest::addColumn<B>("directory");
    QTest::addColumn<QString>("landsIn");
    // Every level that is missing is created.
    QTest::newRow("every level missing") << B("site/www/html") << u"site/www/html"_s;
    QTest::newRow("from the root") << B("/srv/site") << u"srv/site"_s;
    // The server resolves "..", so the files land in other, beside public_html.
    QTest::newRow("with ..") << B("public_html/../other") << u"other"_s;
}

void TestUpload::directoriesAsWritten()
{
    QFETCH(B, directory);
    QFETCH(QString, landsIn);
    TestFtpServer ftp(m_remote);
    ServerInfo server = Server(ftp);
    server.Directory = directory;
    UploadSession *session = Session(server);
    session->Run();
    QVERIFY2(session->UploadSucceeded(), qPrintable(session->Failed().join(u'\n') + session->Ftp().ErrorText));
    QCOMPARE(ReadFile(m_remote + u'/' + landsIn + u"/mypage.html"_s), kPage);
    QCOMPARE(ReadFile(m_remote + u'/' + landsIn + u"/graphics/Photo.JPG"_s), kPhoto);
    // Entered as written: a directory from the root is entered from the root.
    if (directory.startsWith('/'))
        QVERIFY2(ftp.Output().contains("CMD 'CWD /'") || ftp.Output().contains("CMD 'CWD /srv'"),
                 ftp.Output().constData());
}

void TestUpload::unreadablePageSendsNothing_data()
{
    QTest::addColumn<bool>("flatDir");
    QTest::newRow("flat") << true;
    QTest::newRow("with folders") << false;
}

void TestUpload::unreadablePageSendsNothing()
{
    QFETCH(bool, flatDir);
    // Where the page should be there is something that cannot be read as a file (root, as
    // in CI, reads any file whatever its permissions).
    QVERIFY(QFile::remove(m_html + u"/my page.html"_s));
    QVERIFY(QDir().mkpath(m_html + u"/my page.html"_s));
    QDir().mkpath(m_remote + u"/public_html"_s);
    // A live page already on the server, which must survive.
    WriteFile(m_remote + u"/public_html/mypage.html"_s, "the live page");
    TestFtpServer ftp(m_remote);
    ServerInfo server = Server(ftp);
    server.FlatDir = flatDir;
    UploadSession *session = Session(server);
    m_prompter.AnswerMessage(Answer::Ok);
    session->Run();
    QVERIFY(!session->UploadSucceeded());
    QVERIFY2(m_prompter.Messages().front().contains(u"could not be read"_s), qPrintable(m_prompter.Messages().front()));
    // The page is read before any transfer, so a read failure means not a single STOR, and the
    // live page stays as it was.
    QVERIFY(!ftp.Output().contains("STOR"));
    QCOMPARE(ReadFile(m_remote + u"/public_html/mypage.html"_s), B("the live page"));
}

void TestUpload::controlCharactersNeverReachTheServer_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<B>("value");
    QTest::newRow("directory") << u"directory"_s << B("public_html\r\nRMD victim");
    QTest::newRow("directory, line feed only") << u"directory"_s << B("public_html\nRMD victim");
    QTest::newRow("user name") << u"user name"_s << B("pavlet\r\nRMD victim");
}

void TestUpload::controlCharactersNeverReachTheServer()
{
    QFETCH(QString, field);
    QFETCH(B, value);
    // A folder that an RMD would remove, so its survival proves no such command got through.
    QDir().mkpath(m_remote + u"/victim"_s);
    TestFtpServer ftp(m_remote);
    ServerInfo server = Server(ftp);
    if (field == u"directory"_s)
        server.Directory = value;
    else
        server.UserName = value;
    UploadSession *session = Session(server);
    m_prompter.AnswerMessage(Answer::Ok);
    session->Run();
    QVERIFY(!session->UploadSucceeded());
    // The message names the field that holds the control character.
    QVERIFY2(m_prompter.Messages().front().contains(u"The server's "_s + field + u" holds a control character"_s),
             qPrintable(m_prompter.Messages().front()));
    QVERIFY(QFileInfo(m_remote + u"/victim"_s).isDir());
    QVERIFY2(!ftp.Output().contains("RMD"), ftp.Output().constData());
    QVERIFY(!ftp.Output().contains("STOR"));

    // The client itself refuses such a name, whoever calls it.
    FtpClient client;
    client.HostAddress = ftp.Address();
    client.UserName = "pavlet";
    client.Password = "secret";
    client.Connect();
    QCOMPARE(client.ErrorCode, 0);
    client.MakeDirectory("x\r\nRMD victim");
    QVERIFY(client.ErrorCode > 0);
    // ErrorCode is reset so the second call's refusal is checked on its own.
    client.ErrorCode = 0;
    client.ChangeDirectory("x\r\nRMD victim");
    QVERIFY(client.ErrorCode > 0);
    client.Disconnect();
    QVERIFY(QFileInfo(m_remote + u"/victim"_s).isDir());
    QVERIFY2(!ftp.Output().contains("RMD"), ftp.Output().constData());
}


void TestUpload::refusedConnection()
{
    // A port that had a server a moment ago and has none now.
    int port = 0;
    {
        TestFtpServer ftp(m_remote);
        port = ftp.Port;
    }
    ServerInfo server;
    // The address is given as host:port.
    server.Address = "127.0.0.1:" + B::number(port);
    UploadSession *session = Session(server);
    m_prompter.AnswerMessage(Answer::Ok);
    session->Run();
    QVERIFY(!session->UploadSucceeded());
    // A refused connection is reported with the same text as a refused login.
    QCOMPARE(m_prompter.Messages(), QStringList{u"Couldn't log in.  Please check that the Login and Password are correct."_s});
}

void TestUpload::ftpsTrustsKeyOnce()
{
    const QString cert = m_dir->filePath(u"cert.pem"_s);
    const QString key = m_dir->filePath(u"key.pem"_s);
    QVERIFY(MakeTestCertificate(cert, key));
    // These options make the test server use TLS with the certificate just made.
    const QStringList tls{u"--cert"_s, cert, u"--key"_s, key};
    ServerInfo server;
    int port = 0;
    B trusted;
    {
        TestFtpServer ftp(m_remote, QString(), tls);
        QVERIFY(ftp.Port > 0);
        port = ftp.Port;
        server = Server(ftp);
        server.Description = "Secure";
        server.Protocol = "ftps";
        // Saving the server under "Secure" gives the remembered key a name: ReadTrustedKey looks
        // it up by description, address and protocol.
        QVERIFY(SaveServerList({server}));

        // A self-signed certificate cannot be verified: the person is told why and asked.
        // Refused, nothing is sent and nothing remembered.
        m_prompter.AnswerTrust(false);
        m_prompter.AnswerMessage(Answer::Ok);
        Session(server)->Run();
        QVERIFY(!m_session->UploadSucceeded());
        // Two log entries: the trust question, then the error message.
        QCOMPARE(m_prompter.Log.size(), 2);
        QCOMPARE(m_prompter.Log[0].What, u"trust"_s);
        QCOMPARE(m_prompter.Log[0].Kind, MessageKind::Plain); // not a changed key
        QVERIFY2(m_prompter.Log[0].Text.contains(u"certificate"_s), qPrintable(m_prompter.Log[0].Text));
        QCOMPARE(m_prompter.Messages().constLast(), UntrustedKeyMessage());
        QCOMPARE(Tree(m_remote), QStringList());
        QVERIFY(!ftp.Output().contains("STOR"));
        QCOMPARE(ReadTrustedKey("Secure", server.Address, server.Protocol), B());

        // Trusted, the whole page goes over TLS, and the key is remembered.
        m_prompter = ScriptedPrompter();
        m_prompter.AnswerTrust(true);
        Session(server)->Run();
        QVERIFY2(m_session->UploadSucceeded(), qPrintable(m_session->Ftp().ErrorText));
        QCOMPARE(m_prompter.Log.size(), 1);
        trusted = ReadTrustedKey("Secure", server.Address, server.Protocol);
        // A remembered key is stored with a "sha256//" prefix.
        QVERIFY(trusted.startsWith("sha256//"));
        QCOMPARE(ReadFile(m_remote + u"/public_html/mypage.html"_s), kPage);
        QCOMPARE(ReadFile(m_remote + u"/public_html/notes.TXT"_s), kNotes);
        QCOMPARE(ReadFile(m_remote + u"/public_html/graphics/Photo.JPG"_s), kPhoto);
        QCOMPARE(ReadFile(m_remote + u"/public_html/backgrnd/back.gif"_s), ReadFile(m_html + u"/backgrnd/back.gif"_s));

        // The next upload asks nothing.
        Session(server)->Run();
        QVERIFY(m_session->UploadSucceeded());
        QCOMPARE(m_prompter.Log.size(), 1);
    }

    // The same address comes back with another certificate: the person is warned that the
    // key changed, and refusing sends nothing and keeps the key trusted before.
    QVERIFY(MakeTestCertificate(cert, key));
    QDir(m_remote).removeRecursively();
    QDir().mkpath(m_remote);
    TestFtpServer ftp(m_remote, QString(), tls + QStringList{u"--port"_s, QString::number(port)});
    QCOMPARE(ftp.Port, port);
    m_prompter = ScriptedPrompter();
    m_prompter.AnswerTrust(false);
    m_prompter.AnswerMessage(Answer::Ok);
    Session(server)->Run();
    QVERIFY(!m_session->UploadSucceeded());
    QCOMPARE(m_prompter.Log.size(), 2);
    QCOMPARE(m_prompter.Log[0].What, u"trust"_s);
    QCOMPARE(m_prompter.Log[0].Kind, MessageKind::Warning); // a changed key
    QCOMPARE(Tree(m_remote), QStringList());
    // Refusing the changed key keeps the key trusted earlier.
    QCOMPARE(ReadTrustedKey("Secure", server.Address, server.Protocol), trusted);
}

void TestUpload::sftpTrustsKeyOnce()
{
    TestSshServer ssh(m_dir->path());
    // Without an SSH server on this machine the test is skipped rather than failed.
    if (!ssh.Error.isEmpty())
        QSKIP(qPrintable(u"No SSH server for this test: "_s + ssh.Error));
    ServerInfo server;
    server.Description = "Shell";
    server.Protocol = "sftp";
    server.Address = ssh.Address();
    server.UserName = ssh.User;
    server.Password = TestSshServer::Password;
    server.Directory = "public_html";
    QVERIFY(SaveServerList({server}));

    // An unknown host key: the person is asked, trusts it, and the page arrives under the
    // account's home byte for byte.
    m_prompter.AnswerTrust(true);
    Session(server)->Run();
    QVERIFY2(m_session->UploadSucceeded(), qPrintable(m_session->Ftp().ErrorText + ssh.Log()));
    QCOMPARE(m_prompter.Log.size(), 1);
    QCOMPARE(m_prompter.Log[0].What, u"trust"_s);
    QCOMPARE(m_prompter.Log[0].Kind, MessageKind::Plain);
    const QString home = ssh.Home;
    QCOMPARE(Tree(home), (QStringList{u"public_html"_s, u"public_html/backgrnd"_s, u"public_html/backgrnd/back.gif"_s,
                                      u"public_html/graphics"_s, u"public_html/graphics/Photo.JPG"_s,
                                      u"public_html/mypage.html"_s, u"public_html/notes.TXT"_s}));
    QCOMPARE(ReadFile(home + u"/public_html/mypage.html"_s), kPage);
    QCOMPARE(ReadFile(home + u"/public_html/notes.TXT"_s), kNotes);
    QCOMPARE(ReadFile(home + u"/public_html/graphics/Photo.JPG"_s), kPhoto);
    QCOMPARE(ReadFile(home + u"/public_html/backgrnd/back.gif"_s), kBack);
    // What is remembered is the server's own key, as OpenSSH names it.
    const B trusted = ReadTrustedKey("Shell", server.Address, server.Protocol);
    QVERIFY(trusted.startsWith("sha256//"));
    // The remembered value differs from the server's printed fingerprint only by its prefix and
    // its "=" padding: the 8-character "sha256//" is replaced by "SHA256:" and the padding is
    // dropped.
    QCOMPARE("SHA256:" + trusted.mid(8).replace("=", ""), ssh.HostKeyFingerprint());

    // Remembered: a second upload asks nothing; a wrong password is a refused login. The
    // changed page replaces the old one through a rename, with no part left behind.
    const B newer = B(kPage).replace("<BODY>", "<BODY>\r\n<P>Hello again</P>");
    WriteFile(m_html + u"/my page.html"_s, newer);
    Session(server)->Run();
    QVERIFY(m_session->UploadSucceeded());
    QVERIFY(!m_session->RenameRefused());
    QCOMPARE(m_prompter.Log.size(), 1);
    QCOMPARE(ReadFile(home + u"/public_html/mypage.html"_s), newer);
    QCOMPARE(Tree(home).filter(u".pavlet-upload"_s), QStringList());
    // The original page is written back for the steps that follow.
    WriteFile(m_html + u"/my page.html"_s, kPage);

    // A directory written from the root, with levels that are not there yet, is used as
    // written over SFTP as over FTP.
    ServerInfo rooted = server;
    // An absolute directory under the account's home, with levels that do not exist yet.
    rooted.Directory = (home + u"/site/www"_s).toLocal8Bit();
    Session(rooted)->Run();
    QVERIFY2(m_session->UploadSucceeded(), qPrintable(m_session->Failed().join(u'\n') + m_session->Ftp().ErrorText));
    QCOMPARE(ReadFile(home + u"/site/www/mypage.html"_s), kPage);
    QCOMPARE(ReadFile(home + u"/site/www/graphics/Photo.JPG"_s), kPhoto);
    QDir(home + u"/site"_s).removeRecursively();

    // The server stops answering in the middle of the session: the wait ends when nothing
    // has moved for the stall time, as over FTP. The connection is then dropped, so the
    // upload either goes on over a new one or says why it failed; it never hangs.
    // (Not in the AddressSanitizer build: libcurl 7.88 cannot take such a connection down
    // whole and leaves its SSH session's memory behind, which LeakSanitizer reports.)
#if !defined(__SANITIZE_ADDRESS__)
    Session(server);
    m_session->Ftp().StallTimeout = 2;
    m_session->Ftp().ResponseTimeout = 2;
    // Every session process of the SSH server is stopped as soon as the files start going up.
    QObject::connect(m_session.get(), &UploadSession::StatusChanged, m_session.get(), [&ssh](const QString &text) {
        if (text == u"Uploading files to Web Server..."_s)
            ssh.SignalSessions(SIGSTOP);
    });
    // An Ok is queued in case the upload fails. If it succeeds the answer is unused, and the
    // prompter is reset below before later checks.
    m_prompter.AnswerMessage(Answer::Ok);
    m_session->Run();
    // The server processes resume, so the steps that follow get a working server.
    ssh.SignalSessions(SIGCONT);
    QVERIFY2(m_session->UploadSucceeded() || m_session->Failed().value(0).contains(u"the server stopped answering"_s),
             qPrintable(m_session->Failed().join(u'\n')));
    m_prompter = ScriptedPrompter();
#endif
    server.Password = "wrong";
    m_prompter.AnswerMessage(Answer::Ok);
    Session(server)->Run();
    QVERIFY(!m_session->UploadSucceeded());
    QCOMPARE(m_prompter.Messages(),
             QStringList{u"Couldn't log in.  Please check that the Login and Password are correct."_s});

    // Another host key at the same address: a warning that it changed; refused, nothing
    // is sent and the old key stays.
    QDir(home + u"/public_html"_s).removeRecursively();
    QVERIFY2(ssh.ChangeHostKey(), qPrintable(ssh.Error));
    server.Password = TestSshServer::Password;
    m_prompter = ScriptedPrompter();
    m_prompter.AnswerTrust(false);
    m_prompter.AnswerMessage(Answer::Ok);
    Session(server)->Run();
    QVERIFY(!m_session->UploadSucceeded());
    QCOMPARE(m_prompter.Log.size(), 2);
    QCOMPARE(m_prompter.Log[0].Kind, MessageKind::Warning);
    QCOMPARE(m_prompter.Messages().constLast(), UntrustedKeyMessage());
    QCOMPARE(Tree(home), QStringList());
    QCOMPARE(ReadTrustedKey("Shell", server.Address, server.Protocol), trusted);
}

void TestUpload::uploadSource_data()
{
    QTest::addColumn<B>("pageName");
    // The expected path is relative to the HTML folder. When it is empty, UploadSourceOf must
    // return an empty QString, meaning the name is skipped.
    QTest::addColumn<QString>("expected"); // relative to the HTML folder; empty: skipped

    QTest::newRow("picture") << B("graphics/Photo.JPG") << u"graphics/Photo.JPG"_s;
    // Letter case counts: the file of the very name the page gives, or none.
    QTest::newRow("other letter case") << B("BACKGRND/BACK.GIF") << u"BACKGRND/BACK.GIF"_s;
    // A name inside the folder is accepted whether or not the file exists.
    QTest::newRow("missing, still inside") << B("graphics/none.gif") << u"graphics/none.gif"_s;
    QTest::newRow("parent folder") << B("../private.txt") << QString();
    QTest::newRow("down and out again") << B("graphics/../../private.txt") << QString();
    QTest::newRow("absolute") << B("/etc/passwd") << QString();
    QTest::newRow("drive letter") << B("C:/private.txt") << QString();
    QTest::newRow("backslashes") << B("..\\private.txt") << QString();
    // A symbolic link inside the folder that points outside it is refused, like a path that leads
    // out.
    QTest::newRow("link leading out") << B("graphics/link.gif") << QString();
}

void TestUpload::uploadSource()
{
    QFETCH(B, pageName);
    QFETCH(QString, expected);
    // init runs for every data row, so the link is made in a fresh folder each time.
    QFile::link(m_dir->filePath(u"private.txt"_s), m_html + u"/graphics/link.gif"_s);
    QCOMPARE(UploadSourceOf(m_html, pageName), expected.isEmpty() ? QString() : m_html + u'/' + expected);
}

void TestUpload::namesReachTheServerAsThePageGivesThem_data()
{
    QTest::addColumn<QString>("onDisk");   // relative to the HTML folder
    QTest::addColumn<B>("styleKeeps");     // the style's picture as its list stores it, or none
    QTest::addColumn<B>("imageBlockKeeps"); // an image block's file name, or none
    QTest::addColumn<QString>("onServer"); // relative to the server's folder

    // The style's list keeps a backslash and capitals. The page, the file on disk and the server
    // must all end up with backgrnd/clouds.jpg.
    QTest::newRow("a style's picture from before lower-case names")
        << u"backgrnd/Clouds.JPG"_s << B("backgrnd\\Clouds.JPG") << B() << u"backgrnd/clouds.jpg"_s;
    QTest::newRow("a camera's photo through the image block")
        << u"graphics/img_0001.jpg"_s << B() << B("graphics/img_0001.jpg") << u"graphics/img_0001.jpg"_s;
    QTest::newRow("a name with capitals the page keeps")
        << u"graphics/Photo2.JPG"_s << B() << B("graphics/Photo2.JPG") << u"graphics/Photo2.JPG"_s;
}

void TestUpload::namesReachTheServerAsThePageGivesThem()
{
    QFETCH(QString, onDisk);
    QFETCH(B, styleKeeps);
    QFETCH(B, imageBlockKeeps);
    QFETCH(QString, onServer);
    // The picture's content names its own path, so a file sent under the wrong name cannot match.
    const B picture = "picture " + onDisk.toUtf8();
    WriteFile(m_html + u'/' + onDisk, picture);
    // The image block's chooser names a camera's photo as the page will.
    QCOMPARE(QDir(m_html).relativeFilePath(PictureDestination(u"/media/camera/IMG_0001.JPG"_s, m_html)),
             u"graphics/img_0001.jpg"_s);

    StyleList styles;
    WebPage page;
    page.ClearPage();
    if (!styleKeeps.isEmpty()) {
        styles.append({"Sky", styleKeeps, 0xFFFFFF, 0, 0xFF0000, 0xFF0000, 0x800080});
        page.StyleIndex = 1;
        // Afterwards the lowercase file must exist in the HTML folder, as checked below.
        FitStylePictureNames(styles, m_html);
    }
    if (!imageBlockKeeps.isEmpty())
        page.AppendBlock({ImageBlock{imageBlockKeeps, "10", "10", "A picture", {}, BlockAlign::None, 0}, {}});
    page.ShowLogo = false;
    const QString document = m_dir->filePath(u"Saved/my page.pve"_s);
    // The page is exported to the file PageFileOf derives from the HTML folder and the document
    // path, which is where CollectReferencedFiles reads it.
    WriteFile(PageFileOf(m_html, document), ExportPageHtml(page, styles));

    // The name in the page, the file on this machine and the file on the server are one.
    ReferencedFileList files;
    CollectReferencedFiles(document, m_html, files);
    // The page must reference exactly this one file.
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.front().PageName, onServer.toUtf8());
    QVERIFY(QFileInfo::exists(m_html + u'/' + onServer));

    TestFtpServer ftp(m_remote);
    QVERIFY(ftp.Port > 0);
    // Built here rather than by Session, so Files come from the page's own references instead of
    // the fixed list.
    m_session = std::make_unique<UploadSession>(Server(ftp), IspPreset{}, &m_prompter);
    m_session->HtmlFolder = m_html;
    m_session->DocumentFile = document;
    m_session->Files = files;
    m_session->Run();
    QVERIFY2(m_session->UploadSucceeded(), qPrintable(m_session->Failed().join(u'\n')));
    QCOMPARE(ReadFile(m_remote + u"/public_html/"_s + onServer), picture);
}

// The FTP server's commands, one per line as it received them.
static QList<B> Commands(TestFtpServer &ftp)
{
    QList<B> commands;
    for (const B &line : ftp.Output().split('\n')) {
        if (line.startsWith("CMD '"))
            commands.append(line.mid(5).chopped(1));
    }
    return commands;
}

void TestUpload::pageReplacedWhole()
{
    TestFtpServer ftp(m_remote);
    Session(Server(ftp))->Run();
    QVERIFY(m_session->UploadSucceeded());
    const B newer = B(kPage).replace("<BODY>", "<BODY>\r\n<P>Hello again</P>");
    WriteFile(m_html + u"/my page.html"_s, newer);
    Session(Server(ftp))->Run();
    QVERIFY(m_session->UploadSucceeded());
    QVERIFY(!m_session->RenameRefused());
    QCOMPARE(ReadFile(m_remote + u"/public_html/mypage.html"_s), newer);
    // Sent whole under a name of its own, then renamed over the page the web showed.
    const QList<B> commands = Commands(ftp);
    // lastIndexOf picks the second upload's STOR of the page. The next two commands must rename
    // that part over the live page.
    const qsizetype stored = commands.lastIndexOf("STOR mypage.html.pavlet-upload");
    QVERIFY(stored >= 0);
    QCOMPARE(commands.mid(stored + 1, 2), (QList<B>{"RNFR mypage.html.pavlet-upload", "RNTO mypage.html"}));
    for (const QString &file : Tree(m_remote))
        QVERIFY2(!file.endsWith(u".pavlet-upload"_s), qPrintable(file));
}

void TestUpload::serverThatWillNotRename()
{
    // The server refuses renames.
    TestFtpServer ftp(m_remote, u"norename:"_s);
    QSignalSpy status(Session(Server(ftp)), &UploadSession::StatusChanged);
    m_session->Run();
    QVERIFY2(m_session->UploadSucceeded(), qPrintable(m_session->Failed().join(u'\n')));
    QVERIFY(m_session->RenameRefused());
    QCOMPARE(ReadFile(m_remote + u"/public_html/mypage.html"_s), kPage);
    QCOMPARE(ReadFile(m_remote + u"/public_html/graphics/Photo.JPG"_s), kPhoto);
    QCOMPARE(Tree(m_remote), (QStringList{u"public_html"_s, u"public_html/backgrnd"_s, u"public_html/backgrnd/back.gif"_s,
                                          u"public_html/graphics"_s, u"public_html/graphics/Photo.JPG"_s,
                                          u"public_html/mypage.html"_s, u"public_html/notes.TXT"_s}));
    // One try, then every file straight over the old one; the person is told.
    QCOMPARE(Commands(ftp).count("RNFR mypage.html.pavlet-upload"), 1);
    QCOMPARE(B(ftp.Output()).count("RNFR"), 1);
    QStringList texts;
    for (const auto &args : status)
        texts.append(args.constFirst().toString());
    // The status quotes the server's reply to the refused rename.
    QVERIFY2(texts.contains(u"The server would not rename files (502 Command not implemented.), so they are sent "
                            u"straight over the old ones."_s),
             qPrintable(texts.join(u'\n')));
}

void TestUpload::leftoversOfAnInterruptedRunGo()
{
    int port = 0;
    {
        // The line drops in the middle of the photo: its part stays on the server.
        TestFtpServer ftp(m_remote, u"cut:Photo.JPG"_s);
        port = ftp.Port;
        m_prompter.AnswerMessage(Answer::Ok); // the upload failed
        Session(Server(ftp))->Run();
        QVERIFY(!m_session->UploadSucceeded());
    }
    m_session.reset();
    QVERIFY(Tree(m_remote).contains(u"public_html/graphics/Photo.JPG.pavlet-upload"_s));
    QVERIFY(!Tree(m_remote).contains(u"public_html/graphics/Photo.JPG"_s));

    // The same port keeps the address, so the next upload is to the same server.
    TestFtpServer ftp(m_remote, QString(), {u"--port"_s, QString::number(port)});
    Session(Server(ftp))->Run();
    QVERIFY2(m_session->UploadSucceeded(), qPrintable(m_session->Failed().join(u'\n')));
    // The next upload deletes the leftover part before finishing, so only the final files remain.
    QVERIFY(Commands(ftp).contains("DELE graphics/Photo.JPG.pavlet-upload"));
    QCOMPARE(Tree(m_remote), (QStringList{u"public_html"_s, u"public_html/backgrnd"_s, u"public_html/backgrnd/back.gif"_s,
                                          u"public_html/graphics"_s, u"public_html/graphics/Photo.JPG"_s,
                                          u"public_html/mypage.html"_s, u"public_html/notes.TXT"_s}));
    QCOMPARE(ReadFile(m_remote + u"/public_html/graphics/Photo.JPG"_s), kPhoto);
}

void TestUpload::addressCheckedAfterUpload_data()
{
    QTest::addColumn<QString>("web");  // how the host's web server behaves
    QTest::addColumn<B>("url");        // the server's web address, on that web server
    // -1 means no check is made at all.
    QTest::addColumn<int>("outcome");  // -1: no check
    QTest::addColumn<QString>("line"); // what the status and the warning begin with; %1 the page's address

    // Adds one data row from its five values, so each case below fits on a line or two.
    const auto row = [](const char *name, const QString &web, const B &url, int outcome, const QString &line) {
        QTest::newRow(name) << web << url << outcome << line;
    };
    // %1 is the page's address and %2 the reason. The rows below fill %2 with the reason and keep
    // "%1" as it is, so the test can put in the address later.
    const QString different = u"Your page was uploaded, but %1 shows a different page. The folder on the server may "
                              u"not be the one your web host publishes: check the server's folder in Edit WWW Server "
                              u"List (%2)"_s;
    row("live", u"plain"_s, "/public_html/", int(LiveCheck::Outcome::Live), u"Your page is live at %1"_s);
    row("a URL of another folder", u"plain"_s, "/", int(LiveCheck::Outcome::Different),
        different.arg(u"%1"_s, u"its page lacks the line \"<IMG SRC=\"graphics/Photo.JPG\">\""_s));
    row("a URL without a page", u"plain"_s, "/nowhere/", int(LiveCheck::Outcome::Different),
        different.arg(u"%1"_s, u"the server answered with status 404"_s));
    row("a redirect", u"redirect"_s, "/old/", int(LiveCheck::Outcome::Live), u"Your page is live at %1"_s);
    row("a host's banner", u"banner"_s, "/public_html/", int(LiveCheck::Outcome::Live), u"Your page is live at %1"_s);
    // Only the beginning is checked; the reason in brackets is not.
    row("nothing answers", u"none"_s, "/", int(LiveCheck::Outcome::Unreachable),
        u"Your page was uploaded, but %1 could not be reached ("_s);
    // "-" stands for an empty URL, and "off" sets NoAddressCheck.
    row("no web address", u"plain"_s, "-", -1, QString());
    row("checking switched off", u"off"_s, "/", -1, QString());
}

void TestUpload::addressCheckedAfterUpload()
{
    QFETCH(QString, web);
    QFETCH(B, url);
    QFETCH(int, outcome);
    QFETCH(QString, line);
    // An older page where the FTP login lands, which a web address of the wrong folder shows.
    WriteFile(m_remote + u"/mypage.html"_s, B(kPage).replace("Photo.JPG", "an-older-photo.jpg"));
    // The second argument turns on a host banner. The third maps /old/ to /public_html/ for the
    // redirect row.
    TestWebServer host(m_remote, web == u"banner"_s, web == u"redirect"_s ? u"/old/=/public_html/"_s : QString());
    QVERIFY(host.Port > 0);
    TestFtpServer ftp(m_remote);
    ServerInfo server = Server(ftp);
    // "none" points at port 1 on the local machine. "-" gives an empty URL; anything else is the
    // path on the test web server.
    server.URL = web == u"none"_s ? B("http://127.0.0.1:1/") : url == "-" ? B() : host.Url(url);
    server.NoAddressCheck = web == u"off"_s;
    // Only a different or unreachable page produces the warning, which needs an Ok.
    if (outcome == int(LiveCheck::Outcome::Different) || outcome == int(LiveCheck::Outcome::Unreachable))
        m_prompter.AnswerMessage(Answer::Ok); // the warning
    QSignalSpy status(Session(server), &UploadSession::StatusChanged);
    m_session->Run();
    QVERIFY(m_session->UploadSucceeded()); // the files are there, whatever the web shows
    if (outcome < 0) {
        QVERIFY(!m_session->AddressCheck());
        QVERIFY(m_prompter.Log.isEmpty());
        return;
    }
    QVERIFY(m_session->AddressCheck());
    QCOMPARE(int(m_session->AddressCheck()->Result), outcome);
    // The checked address is the server's URL with mypage.html appended.
    const QString address = QString::fromLatin1(server.URL + "mypage.html");
    QCOMPARE(QString::fromLatin1(m_session->PageAddress()), address);
    const QString said = status.constLast().constFirst().toString();
    QVERIFY2(said.startsWith(line.arg(address)), qPrintable(said));
    if (outcome == int(LiveCheck::Outcome::Live)) {
        QVERIFY(m_prompter.Log.isEmpty());
    } else {
        QCOMPARE(m_prompter.Log.size(), 1);
        QCOMPARE(m_prompter.Log[0].Kind, MessageKind::Warning);
        // The warning shown is exactly the last status text.
        QCOMPARE(m_prompter.Log[0].Text, said);
    }
}

void TestUpload::cancelDuringTheCheckKeepsTheUpload()
{
    // The web server stalls, so the address check cannot finish on its own.
    TestWebServer host(m_remote, false, u"stall"_s);
    TestFtpServer ftp(m_remote);
    ServerInfo server = Server(ftp);
    server.URL = host.Url("/public_html/");
    Session(server);
    connect(m_session.get(), &UploadSession::StatusChanged, this, [this](const QString &status) {
        // Cancel comes 300 ms after the check starts, so the upload has ended and the check is in
        // progress.
        if (status.startsWith(u"Checking your page"_s))
            QTimer::singleShot(300, m_session.get(), [this] { m_session->Cancel(); });
    });
    QSignalSpy status(m_session.get(), &UploadSession::StatusChanged);
    m_session->Run();
    // The files are there: the upload stands, and the check is simply not made.
    QVERIFY(m_session->UploadSucceeded());
    // A cancelled check gives no AddressCheck result and shows no warning, but the upload still
    // counts as a success.
    QVERIFY(!m_session->AddressCheck());
    QCOMPARE(status.constLast().constFirst().toString(), u"The check of your page's address was cancelled."_s);
    QVERIFY(m_prompter.Log.isEmpty());
}

// No widgets are used, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestUpload)
#include "tst_upload.moc"
