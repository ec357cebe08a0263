#include "uploadcommand.h"

#include "documents/documentfile.h"
#include "documents/pageexport.h"
#include "base/safesave.h"
#include "html/referencedfiles.h"
#include "page/webpage.h"
#include "servers/serverlist.h"
#include "servers/uploadsession.h"
#include "base/datafolder.h"
#include "base/prompter.h"
#include "styles/stylelist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <cstdio>

namespace {

void Say(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fputs(qPrintable(text + u'\n'), stderr);
    std::fflush(stderr);
}

/**
 * The answers of a run with nobody to ask: messages are written to standard error and
 * answered with the choice that changes nothing; a key is never trusted from here.
 */
class ConsolePrompter : public Prompter
{
public:
    int Message(MessageKind, const QString &text, MessageButtons buttons) override
    {
        Say(text);
        switch (buttons) {
        case MessageButtons::Ok:
            return Answer::Ok;
        case MessageButtons::YesNo:
            return Answer::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            break;
        }
        return Answer::Cancel;
    }
    int Question(const QString &, const QString &text, MessageButtons buttons) override
    {
        return Message(MessageKind::Confirm, text, buttons);
    }
    FileChoice ChooseFile(const FileRequest &) override { return {}; }
    std::optional<quint32> ChooseColour(quint32) override { return std::nullopt; }
    std::optional<QString> RenameInPlace(const QString &) override { return std::nullopt; }
    bool SaveAdvice() override { return false; }
    AlertReply HtmlChangeAlert() override { return {}; }
    bool TrustServerKey(const QString &server, const QString &problem, const QByteArray &fingerprint,
                        bool changed) override
    {
        QString doubt;
        if (changed)
            //: %1 is the server's address
            doubt = QCoreApplication::translate("UploadCommand",
                                                "The key of the server %1 is not the one you trusted before.");
        else
            //: %1 is the server's address
            doubt = QCoreApplication::translate("UploadCommand",
                                                "The identity of the server %1 could not be verified.");
        //: %1 is the fingerprint of the server's certificate or host key
        const QString key =
            QCoreApplication::translate("UploadCommand", "Key fingerprint: %1").arg(QString::fromLatin1(fingerprint));
        Say(doubt.arg(server) + u' ' + problem + u'\n' + key + u'\n'
            + QCoreApplication::translate("UploadCommand",
                                          "To trust this key, upload to the server once from the Send stage of the "
                                          "program and answer Yes when it asks; uploads from the command line then "
                                          "use that choice."));
        return false;
    }
};

} // namespace

int RunUploadCommand(const QString &document, const QString &serverDescription, bool sendAll, PageOutput output)
{
    if (serverDescription.isEmpty()) {
        //: Printed by the command line: keep --upload, --server, DOCUMENT and DESCRIPTION as they are, the words of
        //: the command line's help, which stays English
        Say(QCoreApplication::translate("UploadCommand", "--upload needs the server to send to: "
                                                         "--upload DOCUMENT --server DESCRIPTION"));
        return 1;
    }
    const ServerList servers = LoadServerList();
    const QByteArray wanted = serverDescription.toLocal8Bit();
    const auto server = std::find_if(servers.cbegin(), servers.cend(),
                                     [&wanted](const ServerInfo &entry) { return entry.Description == wanted; });
    if (server == servers.cend()) {
        QStringList known;
        for (const ServerInfo &entry : servers)
            known.append(u'"' + QString::fromLocal8Bit(entry.Description) + u'"');
        if (known.isEmpty())
            //: %1 is the server named with --server
            Say(QCoreApplication::translate("UploadCommand",
                                            "There is no server called \"%1\" in the server list (it is empty).")
                    .arg(serverDescription));
        else
            //: %1 is the server named with --server, %2 the names in the list, each in quotes, with commas between
            Say(QCoreApplication::translate("UploadCommand",
                                            "There is no server called \"%1\" in the server list; it holds %2.")
                    .arg(serverDescription, known.join(QStringLiteral(", "))));
        return 1;
    }

    // Only a real document is sent.
    StyleList styles;
    LoadStyleList(DataFolder::StylesFileToRead(), styles);
    FitStylePictureNames(styles, DataFolder::HtmlFolder());
    WebPage page;
    page.ClearPage();
    page.Loading = true;
    const DocumentReadResult read = ReadDocumentFile(document, page, styles);
    page.Loading = false;
    if (!read.IsDocument) {
        Say(QStringLiteral("%1: %2").arg(document, read.Message));
        return 1;
    }

    // The page sent is the page of this document, made as the Send stage makes it: a page
    // file left by an older save, or one of another document's of the same name, is not.
    const QString htmlFolder = DataFolder::HtmlFolder();
    const QString pageFile = PageFileOf(htmlFolder, document);
    QDir().mkpath(htmlFolder);
    // A link in its place is taken away, not followed: writing through it would change a
    // file outside the page's folder.
    if (QFileInfo(pageFile).isSymLink() && !QFile::remove(pageFile)) {
        //: %1 is the page's file, a symbolic link where the page is to be written
        Say(QCoreApplication::translate("UploadCommand", "Cannot replace the link %1 with the page.").arg(pageFile));
        return 1;
    }
    QString error;
    if (!SaveFileWhole(pageFile, ExportPageHtml(page, styles, output), &error)) {
        Say(error);
        return 1;
    }

    const IspPresetList presets = LoadIspPresets(DataFolder::ServersFolder());
    const int preset = FindIspPreset(presets, server->ISP);
    ConsolePrompter prompter;
    UploadSession session(*server, preset >= 0 ? presets.at(preset) : IspPreset{}, &prompter);
    session.HtmlFolder = htmlFolder;
    session.DocumentFile = document;
    session.RecordFile = DataFolder::UploadRecordFile();
    session.SendAll = sendAll;
    CollectReferencedFiles(document, htmlFolder, session.Files);
    QObject::connect(&session, &UploadSession::StatusChanged, [](const QString &status) {
        std::fputs(qPrintable(status + u'\n'), stdout);
        std::fflush(stdout);
    });
    session.Run();
    for (const QString &skipped : session.Skipped())
        //: %1 is a file the page refers to
        Say(QCoreApplication::translate("UploadCommand", "Not sent, it lies outside the page's folder: %1")
                .arg(skipped));
    if (!session.UploadSucceeded())
        return 1;
    // Uploaded, but the web address shows another page or none: the person must look.
    const std::optional<LiveCheck> check = session.AddressCheck();
    return check && check->Result != LiveCheck::Outcome::Live ? 2 : 0;
}
