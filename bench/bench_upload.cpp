// The upload against curl's command-line tool: the same files to the same local FTP server
// (pyftpdlib), once through UploadSession and FtpClient as the Send stage sends them, once
// by one curl run that sends them all over one connection.
//
// Cases: "pictures", a page with 200 pictures of 50 KB; "big", a page with one 100 MB file.
// Each benchmark is one upload; bench/upload_vs_curl.sh runs the program several times, so
// that the two clients take turns, and prints the medians side by side.

#include "html/referencedfiles.h"
#include "servers/uploadsession.h"
#include "base/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kPictures = 200;
constexpr qint64 kPictureSize = 50 * 1024;
constexpr qint64 kBigSize = 100 * 1024 * 1024;

/** Nobody to ask: a failed upload is reported by the benchmark itself. */
class SilentPrompter : public Prompter
{
public:
    QStringList Said;
    int Message(MessageKind, const QString &text, MessageButtons) override
    {
        Said.append(text);
        return Answer::Ok;
    }
    int Question(const QString &, const QString &text, MessageButtons b) override { return Message({}, text, b); }
    FileChoice ChooseFile(const FileRequest &) override { return {}; }
    std::optional<quint32> ChooseColour(quint32) override { return std::nullopt; }
    std::optional<QString> RenameInPlace(const QString &) override { return std::nullopt; }
    bool SaveAdvice() override { return false; }
    AlertReply HtmlChangeAlert() override { return {}; }
    bool TrustServerKey(const QString &, const QString &, const QByteArray &, bool) override { return false; }
};

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QByteArray RandomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

/** The pages and their files, and the FTP server they go to, made once for the whole run. */
struct Setup
{
    QTemporaryDir Folder;
    QTemporaryDir RemoteFolder{QStringLiteral("/dev/shm/pavlet-bench-XXXXXX")};
    QString Html;
    QString Remote;
    QProcess Server;
    int Port = 0;

    Setup()
    {
        Html = Folder.filePath(QStringLiteral("HTMLFiles"));
        // The server keeps what it receives in memory where it can (/dev/shm): the disk
        // is the same for both clients and would only add its own noise.
        Remote = RemoteFolder.isValid() ? RemoteFolder.path() : Folder.filePath(QStringLiteral("remote"));
        QDir().mkpath(Remote);

        QByteArray page = "<HTML>\r\n<BODY>\r\n";
        for (int i = 0; i < kPictures; ++i) {
            const QByteArray name = "graphics/p" + QByteArray::number(i).rightJustified(3, '0') + ".jpg";
            page += "<IMG SRC=\"" + name + "\">\r\n";
            WriteFile(Html + u'/' + QString::fromLatin1(name), RandomBytes(kPictureSize, quint32(i)));
        }
        WriteFile(Html + QStringLiteral("/pictures.html"), page + "</BODY>\r\n</HTML>\r\n");
        WriteFile(Html + QStringLiteral("/big.html"),
                  "<HTML>\r\n<BODY>\r\n<IMG SRC=\"graphics/big.jpg\">\r\n</BODY>\r\n</HTML>\r\n");
        WriteFile(Html + QStringLiteral("/graphics/big.jpg"), RandomBytes(kBigSize, 4242));

        // The server's output goes to a file: nothing here reads a pipe while curl runs.
        const QString output = Folder.filePath(QStringLiteral("server.out"));
        Server.setStandardOutputFile(output);
        Server.setStandardErrorFile(QProcess::nullDevice());
        Server.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(PAVLET_FTPD_SCRIPT), QStringLiteral("--root"), Remote});
        for (int i = 0; i < 200 && Port == 0; ++i) {
            QThread::msleep(50);
            QFile file(output);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray line = file.readLine();
                if (line.startsWith("PORT ") && line.endsWith('\n'))
                    Port = line.mid(5).trimmed().toInt();
            }
        }
        if (Port == 0)
            std::fprintf(stderr, "the FTP server (%s) did not start\n", PAVLET_FTPD_SCRIPT);
    }
    ~Setup()
    {
        Server.closeWriteChannel();
        if (!Server.waitForFinished(5000))
            Server.kill();
        Server.waitForFinished(5000);
    }

    QString Document(int which) const
    {
        return Folder.filePath(which == 0 ? QStringLiteral("save/pictures.pve") : QStringLiteral("save/big.pve"));
    }
    QByteArray Address() const { return "127.0.0.1:" + QByteArray::number(Port); }
    /** The test server as a server of the list. */
    ServerInfo Account() const
    {
        ServerInfo server;
        server.Address = Address();
        server.UserName = "pavlet";
        server.Password = "secret";
        server.Directory = "public_html";
        return server;
    }
    /** Every upload goes to an empty server, as the first upload of a page does. */
    void EmptyRemote() const { QDir(Remote + QStringLiteral("/public_html")).removeRecursively(); }
};

Setup &Shared()
{
    static Setup setup;
    return setup;
}

const char *CaseName(int which)
{
    return which == 0 ? "pictures" : "big";
}

void BM_UploadSession(benchmark::State &state)
{
    Setup &setup = Shared();
    const int which = int(state.range(0));
    const ServerInfo server = setup.Account();
    ReferencedFileList files;
    CollectReferencedFiles(setup.Document(which), setup.Html, files);
    qint64 bytes = 0;
    for (const ReferencedFile &file : files)
        bytes += QFileInfo(file.LocalPath).size();
    for (auto _ : state) {
        state.PauseTiming();
        setup.EmptyRemote();
        state.ResumeTiming();
        SilentPrompter prompter;
        UploadSession session(server, IspPreset{}, &prompter);
        session.HtmlFolder = setup.Html;
        session.DocumentFile = setup.Document(which);
        session.Files = files;
        session.Run();
        if (!session.UploadSucceeded()) {
            state.SkipWithError(qPrintable(session.Ftp().ErrorText + prompter.Said.join(u' ')));
            break;
        }
    }
    state.SetLabel(CaseName(which));
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["files"] = double(files.size() + 1);
}
BENCHMARK(BM_UploadSession)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The same site sent again unchanged: the record of the first upload lets the second one
// skip every file the server still lists with the same size. Arg 0 times the first upload
// (which writes the record), arg 1 the second.
void BM_UploadAgain(benchmark::State &state)
{
    Setup &setup = Shared();
    const bool again = state.range(0) == 1;
    const ServerInfo server = setup.Account();
    ReferencedFileList files;
    CollectReferencedFiles(setup.Document(0), setup.Html, files);
    const QString record = setup.Folder.filePath(QStringLiteral("uploads.record"));
    const auto upload = [&](int *unchanged) {
        SilentPrompter prompter;
        UploadSession session(server, IspPreset{}, &prompter);
        session.HtmlFolder = setup.Html;
        session.DocumentFile = setup.Document(0);
        session.Files = files;
        session.RecordFile = record;
        session.Run();
        *unchanged = session.Unchanged();
        return session.UploadSucceeded();
    };
    int unchanged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setup.EmptyRemote();
        QFile::remove(record);
        if (again && !upload(&unchanged)) {
            state.SkipWithError("the first upload failed");
            break;
        }
        state.ResumeTiming();
        if (!upload(&unchanged)) {
            state.SkipWithError("the upload failed");
            break;
        }
    }
    state.SetLabel(again ? "pictures, sent again unchanged" : "pictures, first upload");
    state.counters["unchanged"] = double(unchanged);
}
BENCHMARK(BM_UploadAgain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_CurlTool(benchmark::State &state)
{
    Setup &setup = Shared();
    const int which = int(state.range(0));
    ReferencedFileList files;
    CollectReferencedFiles(setup.Document(which), setup.Html, files);
    // One curl run sends everything over one connection; the page goes as text, as ours does.
    const QByteArray base = "ftp://" + setup.Address() + "/public_html/";
    const QString pageName = QString::fromLatin1(CaseName(which)) + QStringLiteral(".html");
    QByteArray config = "user = \"pavlet:secret\"\nftp-create-dirs\nsilent\nshow-error\n";
    config += "upload-file = \"" + QDir(setup.Html).filePath(pageName).toLocal8Bit() + "\"\nurl = \"" + base
              + pageName.toLatin1() + ";type=a\"\n";
    qint64 bytes = 0;
    for (const ReferencedFile &file : files) {
        config += "upload-file = \"" + file.LocalPath.toLocal8Bit() + "\"\nurl = \"" + base + file.PageName + "\"\n";
        bytes += QFileInfo(file.LocalPath).size();
    }
    const QString configFile = setup.Folder.filePath(QStringLiteral("curl-%1.cfg").arg(which));
    WriteFile(configFile, config);
    for (auto _ : state) {
        state.PauseTiming();
        setup.EmptyRemote();
        state.ResumeTiming();
        QProcess curl;
        curl.start(QStringLiteral("curl"), {QStringLiteral("-K"), configFile});
        if (!curl.waitForFinished(600000) || curl.exitCode() != 0) {
            state.SkipWithError(curl.readAllStandardError().constData());
            break;
        }
    }
    state.SetLabel(CaseName(which));
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["files"] = double(files.size() + 1);
}
BENCHMARK(BM_CurlTool)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
