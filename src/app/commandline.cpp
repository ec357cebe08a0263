#include "commandline.h"

#include "documents/documentfile.h"
#include "documents/pageexport.h"
#include "base/safesave.h"
#include "documents/thumbnail.h"
#include "page/webpage.h"
#include "base/datafolder.h"
#include "base/pavletreg.h"
#include "styles/stylelist.h"
#include "uploadcommand.h"
#include "base/language.h"
#include "base/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

void Say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stderr);
}

struct LoadedPage
{
    WebPage Page;
    StyleList Styles;
    DocumentReadResult Result;
};

// The style list as the program reads it, with its pictures' names fitted to the page folder.
void LoadStyles(StyleList &styles)
{
    QString styleError;
    if (!LoadStyleList(DataFolder::StylesFileToRead(), styles, &styleError))
        //: Printed by the command line; %1 says what is wrong with the style list
        Say(QCoreApplication::translate("CommandLine", "Warning: the style list is damaged (%1); the styles before the "
                                                       "damage are used.")
                .arg(styleError));
    FitStylePictureNames(styles, DataFolder::HtmlFolder());
}

// Says what reading found; false when the file is no document.
bool ReportRead(const QString &path, const DocumentReadResult &result)
{
    if (!result.IsDocument) {
        Say(QStringLiteral("%1: %2").arg(path, result.Message));
        return false;
    }
    if (result.Error != LoadError::None)
        //: Printed by the command line: %1 is the document, %2 what is wrong with it (a sentence), %3 a number
        Say(QCoreApplication::translate("CommandLine", "Warning: %1: %2 The %3 blocks before the damage were read.")
                .arg(path, result.Message)
                .arg(result.BlocksRead));
    return true;
}

void StartLoading(WebPage &page)
{
    page.ClearPage();
    page.StyleIndex = 0;
    page.Loading = true;
}

// Reads a document as the program opens one; false (after saying why) when it is none.
bool LoadDocument(const QString &path, LoadedPage &loaded)
{
    LoadStyles(loaded.Styles);
    StartLoading(loaded.Page);
    loaded.Result = ReadDocumentFile(path, loaded.Page, loaded.Styles);
    loaded.Page.Loading = false;
    return ReportRead(path, loaded.Result);
}

int ExportHtml(const CommandLine &line)
{
    // The page is made as the document is read, a block at a time: the blocks are never
    // held, only the document's bytes and the page.
    const QString path = line.Parser.value(line.ExportHtml);
    LoadedPage loaded;
    LoadStyles(loaded.Styles);
    QByteArray html;
    {
        QByteArray document;
        if (ReadDocumentBytes(path, document, loaded.Result)) {
            StartLoading(loaded.Page);
            html = ExportDocumentHtml(document, loaded.Page, loaded.Styles, loaded.Result,
                                      line.Parser.isSet(line.Phones) ? PageOutput::Phones : PageOutput::Classic);
            loaded.Page.Loading = false;
        }
    }
    if (!ReportRead(path, loaded.Result))
        return 1;
    if (!line.Parser.isSet(line.Output)) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(html) != html.size()) {
            Say(QCoreApplication::translate("CommandLine", "Cannot write the page to standard output."));
            return 1;
        }
        return 0;
    }
    QString error;
    if (!SaveFileWhole(line.Parser.value(line.Output), html, &error)) {
        Say(error);
        return 1;
    }
    return 0;
}

int Resave(const CommandLine &line)
{
    const QStringList rest = line.Parser.positionalArguments();
    if (rest.size() != 1) {
        //: Printed by the command line: keep --resave, DOCUMENT and OUTPUT as they are, the words of the command
        //: line's help, which stays English
        Say(QCoreApplication::translate("CommandLine",
                                        "--resave needs the document to read and the file to write: "
                                        "--resave DOCUMENT OUTPUT"));
        return 1;
    }
    LoadedPage loaded;
    if (!LoadDocument(line.Parser.value(line.Resave), loaded))
        return 1;
    // A style this machine's list knows is written as the list spells it, as the program
    // saves it; a style it does not know keeps its stored name.
    const bool known = loaded.Result.HasStyle && FindStyleEntry(loaded.Styles, loaded.Result.StyleName) >= 0;
    const QByteArray styleName = loaded.Result.HasStyle && !known ? loaded.Result.StyleName
                                                                   : StyleEntryName(loaded.Styles, loaded.Page.StyleIndex);
    const QImage thumbnail = MakePageThumbnail(ExportPageHtml(loaded.Page, loaded.Styles), DataFolder::HtmlFolder());
    QString error;
    if (!WriteDocumentFile(rest.front(), loaded.Page, styleName, thumbnail, &error)) {
        Say(error);
        return 1;
    }
    return 0;
}

} // namespace

CommandLine::CommandLine()
{
    Parser.setApplicationDescription(QStringLiteral("Build a web page from blocks and put it on the internet."));
    Parser.addHelpOption();
    Parser.addVersionOption();
    Parser.addOptions({Settings, DataDir, Lang, ExportHtml, Output, Resave, Upload, Server, Phones, All});
    Parser.addPositionalArgument(QStringLiteral("document"),
                                 QStringLiteral("A Pavlet Express document to open on the Build stage."),
                                 QStringLiteral("[document]"));
}

bool CommandLine::IsCommand(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // Help and version need no window either.
        for (const char *command : {"--export-html", "--resave", "--upload", "--help", "-h", "--help-all", "--version", "-v"}) {
            const size_t n = std::strlen(command);
            if (std::strncmp(arg, command, n) == 0 && (arg[n] == '\0' || arg[n] == '='))
                return true;
        }
    }
    return false;
}

void ApplyCommonOptions(const CommandLine &line)
{
    if (line.Parser.isSet(line.Settings))
        TPavletReg::SetStoreFile(line.Parser.value(line.Settings));
    if (line.Parser.isSet(line.DataDir))
        DataFolder::Set(line.Parser.value(line.DataDir));
    const QByteArray chosen = StoredSetting(Settings::Language).value_or(QByteArray());
    UseLanguage(ChooseLanguageFromDesktop(line.Parser.value(line.Lang), QString::fromUtf8(chosen)));
}

int RunCommand(const CommandLine &line)
{
    if (line.Parser.isSet(line.ExportHtml))
        return ExportHtml(line);
    if (line.Parser.isSet(line.Upload))
        return RunUploadCommand(line.Parser.value(line.Upload), line.Parser.value(line.Server), line.Parser.isSet(line.All),
                                line.Parser.isSet(line.Phones) ? PageOutput::Phones : PageOutput::Classic);
    return Resave(line);
}
