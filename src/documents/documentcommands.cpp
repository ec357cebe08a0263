#include "documentcommands.h"

#include "documentfile.h"
#include "pageexport.h"
#include "base/safesave.h"
#include "thumbnail.h"
#include "html/htmlgenerator.h"
#include "servers/uploadsession.h"
#include "page/pagehistory.h"
#include "page/webpage.h"
#include "base/datafolder.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "styles/stylelist.h"
#include "base/pagetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string_view>

namespace {

// The file types of the choosers, in the language of the moment.
QString DocumentFilter()
{
    //: A type of file in the file chooser
    return QCoreApplication::translate("DocumentCommands", "Pavlet Express Files (*.pve)") + QStringLiteral("|*.pve");
}

QString TemplateFilter()
{
    //: A type of file in the file chooser
    return QCoreApplication::translate("DocumentCommands", "Pavlet Express Template (*.pvt)")
           + QStringLiteral("|*.pvt");
}

QString ExtensionOf(const QString &name)
{
    const QString stripped = StripExtension(name);
    return name.mid(stripped.size()); // with its dot, or empty
}

QString CaptionOf(const QString &fileName)
{
    return StripExtension(fileName);
}

} // namespace

QList<PageFileEntry> GetTemplates(const QString &templateFolder, const QString &saveFolder)
{
    QList<PageFileEntry> entries;
    const auto add = [&entries](const QString &folder, const QString &pattern, bool isDocument) {
        const QDir dir(folder);
        const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &name : names)
            entries.append({CaptionOf(name), dir.filePath(name), isDocument});
    };
    add(templateFolder, QStringLiteral("*.pvt"), false);
    add(saveFolder, QStringLiteral("*.pve"), true);
    return entries;
}

DocumentCommands::DocumentCommands(WebPage &page, const StyleList &styles, Prompter &prompter, DocumentView &view)
    : m_page(page)
    , m_styles(styles)
    , m_prompter(prompter)
    , m_view(view)
{
}

QString DocumentCommands::Caption() const
{
    const QString name = m_currentFile.isEmpty() ? LoadText(Str::Untitled)
                                                 : FileNameOf(m_currentFile);
    return LoadText(Str::AppTitle) + QStringLiteral(" - ") + name;
}

void DocumentCommands::SetCurrentFile(const QString &path)
{
    m_currentFile = path;
    m_view.ShowCaption(Caption());
}

void DocumentCommands::HistoryStartsAfresh()
{
    if (m_history)
        m_history->Reset();
}

void DocumentCommands::ClearPage()
{
    m_page.ShowLogo = true;
    m_page.ClearPage();
    m_page.StyleIndex = 0;
    m_page.Modified = false;
    m_view.SetHtmlViewText({});
    SetCurrentFile(QString());
}

void DocumentCommands::DoTemplate(const QString &path, bool isDocument)
{
    m_page.Loading = true;
    if (!SettleChanges()) {
        // Called off: the page, its file and its style stay as they were.
        m_page.Loading = false; // handlers must work again when the open is called off
        m_view.PageReplaced();
        return;
    }
    m_page.StyleIndex = 0;
    if (isDocument) {
        ClearPage();
        if (QFileInfo::exists(path)) {
            const DocumentReadResult result = ReadDocumentFile(path, m_page, m_styles);
            if (!result.IsDocument) {
                // Saving would write over a file that is not a document of ours: it does
                // not become the current file.
                m_page.Loading = false;
                m_view.PageReplaced();
                HistoryStartsAfresh();
                m_prompter.Message(MessageKind::Error,
                                   //: %1 is the file's name, %2 what is wrong with it
                                   tr("\"%1\" cannot be opened. %2").arg(FileNameOf(path), result.Message),
                                   MessageButtons::Ok);
                return;
            }
            if (result.Error != LoadError::None)
                m_prompter.Message(MessageKind::Warning,
                                   //: %1 is the file's name, %2 what is wrong with it, %3 a number of blocks
                                   tr("\"%1\" is damaged. %2 The %3 blocks before the damage have been "
                                      "opened.")
                                       .arg(FileNameOf(path), result.Message, QString::number(result.BlocksRead)),
                                   MessageButtons::Ok);
        }
        SetCurrentFile(path);
    } else {
        LoadTemplate(path);
    }
    if (m_page.Count() > 0)
        m_page.SetCurrentBlock(0);
    m_view.PageReplaced();
    HistoryStartsAfresh();
    if (!m_view.TemplateOpening())
        m_view.EnterBuild();
    m_page.Loading = false;
}

void DocumentCommands::LoadTemplate(const QString &path)
{
    ClearPage();
    if (!QFileInfo::exists(path))
        return;
    const DocumentReadResult result = ReadDocumentFile(path, m_page, m_styles);
    if (!result.IsDocument)
        m_prompter.Message(MessageKind::Error,
                           //: %1 is the template's file name, %2 what is wrong with it
                           tr("The template \"%1\" cannot be opened. %2").arg(FileNameOf(path), result.Message),
                           MessageButtons::Ok);
}

void DocumentCommands::New()
{
    if (!SettleChanges())
        return;
    m_view.ForgetListChoice();
    m_page.Loading = true;
    ClearPage();
    m_page.Loading = false;
    m_view.PageReplaced();
    HistoryStartsAfresh();
    m_view.EnterBuild();
}

void DocumentCommands::Open()
{
    FileRequest request;
    request.Filter = DocumentFilter() + u'|' + TemplateFilter() + u'|' + AllFilesFilter();
    request.Folder = DataFolder::SaveFolder();
    request.DefaultExtension = QStringLiteral("pve");
    request.MustExist = true;
    const FileChoice choice = m_prompter.ChooseFile(request);
    if (!choice.Confirmed)
        return;
    m_view.ForgetListChoice();
    if (choice.FilterIndex == 1 || choice.FilterIndex == 2)
        DoTemplate(choice.Path, choice.FilterIndex == 1);
    else
        OpenByName(choice.Path); // under "All files" the name tells a template from a document
}

void DocumentCommands::OpenByName(const QString &path)
{
    DoTemplate(path, !path.endsWith(QStringLiteral(".pvt"), Qt::CaseInsensitive));
}

void DocumentCommands::ShowSaveAdvice()
{
    if (IsSwitchedOff(Settings::SaveInfo))
        return;
    if (m_prompter.SaveAdvice())
        WriteSetting(Settings::SaveInfo, "No");
}

FileChoice DocumentCommands::ChooseSaveFile(const QString &filter, const QString &folder, const QString &fileName,
                                            const QString &extension)
{
    FileRequest request;
    request.Save = true;
    request.Filter = filter;
    request.Folder = folder;
    request.FileName = fileName;
    request.DefaultExtension = extension;
    request.ConfirmOverwrite = true;
    return m_prompter.ChooseFile(request);
}

bool DocumentCommands::Save()
{
    if (!m_currentFile.isEmpty() && QFileInfo::exists(m_currentFile))
        return SaveBuilder(m_currentFile);
    ShowSaveAdvice();
    const QString folder = QFileInfo(m_currentFile).absolutePath();
    const bool folderThere = !m_currentFile.isEmpty() && QFileInfo(folder).isDir();
    const FileChoice choice = ChooseSaveFile(DocumentFilter(), folderThere ? folder : DataFolder::SaveFolder(),
                                             QString(), QStringLiteral("pve"));
    return choice.Confirmed && SaveBuilder(choice.Path);
}

bool DocumentCommands::FileSaveAs()
{
    ShowSaveAdvice();
    const QString folder = QFileInfo(m_currentFile).absolutePath();
    const bool folderThere = !m_currentFile.isEmpty() && QFileInfo(folder).isDir();
    const FileChoice choice = ChooseSaveFile(DocumentFilter(), folderThere ? folder : DataFolder::SaveFolder(),
                                             m_currentFile, QStringLiteral("pve"));
    if (!choice.Confirmed || !SaveBuilder(choice.Path))
        return false;
    SaveFromHTML();
    CollectReferencedFiles();
    m_view.UploadFilesChanged();
    m_view.FilesChanged();
    return true;
}

bool DocumentCommands::MakeTemplate()
{
    const FileChoice choice = ChooseSaveFile(TemplateFilter(), DataFolder::TemplateFolder(), QString(),
                                             QStringLiteral("pvt"));
    const bool saved = choice.Confirmed && SaveBuilder(choice.Path);
    m_view.FilesChanged();
    return saved;
}

QByteArray DocumentCommands::PageHtml()
{
    // The view is empty on Choose and Build: what it held was generated before the blocks
    // changed, so the page is made afresh rather than kept there.
    const QByteArray shown = m_view.HtmlViewText();
    if (!shown.isEmpty())
        return m_view.Output() == PageOutput::Phones ? shown : DeclareUtf8(shown);
    return ExportPageHtml(m_page, m_styles, m_view.Output());
}

bool DocumentCommands::SaveBuilder(const QString &path)
{
    const QImage thumbnail = MakePageThumbnail(PageHtml(), DataFolder::HtmlFolder());
    QString error;
    if (!WriteDocumentFile(path, m_page, StyleEntryName(m_styles, m_page.StyleIndex), thumbnail, &error)) {
        m_prompter.Message(MessageKind::Error, error, MessageButtons::Ok);
        return false;
    }
    m_page.Modified = false;
    if (m_history)
        m_history->MarkSaved();
    SetCurrentFile(path);
    CollectReferencedFiles();
    m_view.UploadFilesChanged();
    return true;
}

int DocumentCommands::AskForSave()
{
    if (!m_page.Modified)
        return Answer::No;
    const int answer = m_prompter.Message(MessageKind::Confirm, LoadText(Str::SaveQuestion),
                                          MessageButtons::YesNoCancel);
    return answer;
}

bool DocumentCommands::SettleChanges()
{
    // Hand edits live only in the HTML view. A modified page's save writes them into its
    // page file; an unmodified one has nothing else to save, so the person is asked.
    if (!m_page.Modified && m_view.HtmlHandEdited()
        && m_prompter.Message(MessageKind::Warning, LoadText(Str::LoseHtmlChangesGoOn),
                              MessageButtons::YesNo)
               != Answer::Yes)
        return false;
    switch (AskForSave()) {
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        return FileSaveAs();
    default:
        return true;
    }
}

bool DocumentCommands::SaveChanges()
{
    const FileChoice choice = ChooseSaveFile(DocumentFilter(), DataFolder::SaveFolder(), m_currentFile,
                                             QStringLiteral("pve"));
    return choice.Confirmed && SaveBuilder(choice.Path);
}

bool DocumentCommands::SaveDocument()
{
    bool ready = false;
    // A document deleted (or renamed) since it was opened is no saved document: like Save,
    // the step asks for a name again.
    if (m_currentFile.isEmpty() || !QFileInfo::exists(m_currentFile)) {
        m_prompter.Message(MessageKind::Warning, LoadText(Str::SaveBeforeContinuing),
                           MessageButtons::Ok);
        ready = FileSaveAs();
    } else if (!m_page.Modified) {
        ready = true;
    } else if (m_prompter.Message(MessageKind::Warning, LoadText(Str::SaveChangesBeforeContinuing),
                                  MessageButtons::OkCancel)
               == Answer::Ok) {
        ready = SaveChanges();
    }
    if (ready)
        ready = SaveFromHTML();
    return ready;
}

QString DocumentCommands::PageFile() const
{
    return m_currentFile.isEmpty() ? QString() : PageFileOf(DataFolder::HtmlFolder(), m_currentFile);
}

bool DocumentCommands::SaveFromHTML()
{
    if (m_currentFile.isEmpty())
        return false;
    QDir().mkpath(DataFolder::HtmlFolder());
    QString error;
    if (!SaveFileWhole(PageFile(), PageHtml(), &error)) {
        m_prompter.Message(MessageKind::Error, error, MessageButtons::Ok);
        return false;
    }
    return true;
}

void DocumentCommands::CollectReferencedFiles()
{
    ::CollectReferencedFiles(m_currentFile, DataFolder::HtmlFolder(), m_referenced);
}

QStringList DocumentCommands::UploadListEntries() const
{
    QStringList entries;
    for (const ReferencedFile &file : m_referenced) {
        const QString name = DecodeText(file.PageName);
        // A file outside the page's folder is never sent; the list says so.
        if (UploadSourceOf(DataFolder::HtmlFolder(), file.PageName).isEmpty()) {
            //: An entry of the list of files to upload; %1 is the file's name
            entries.append(tr("%1 (skipped: outside the page's folder)").arg(name));
        } else {
            entries.append(name);
        }
    }
    if (!m_currentFile.isEmpty())
        entries.append(FileNameOf(PageFile()));
    return entries;
}

bool DocumentCommands::Delete(const PageFileEntry &entry)
{
    //: %1 is the question "Are you sure you want to delete the Pavlet Express file", %2 the file's name
    const QString question = tr("%1 \"%2\"?").arg(LoadText(Str::DeleteQuestion), entry.Caption);
    if (m_prompter.Message(MessageKind::Warning, question, MessageButtons::YesNo) != Answer::Yes)
        return false;
    QFile::remove(entry.Path);
    QFile::remove(ThumbnailPathOf(entry.Path));
    m_view.FilesChanged();
    return true;
}

bool DocumentCommands::Rename(const PageFileEntry &entry)
{
    const QString oldCaption = entry.Caption;
    const std::optional<QString> edited = m_prompter.RenameInPlace(oldCaption);
    if (!edited)
        return false;
    QString caption = edited->trimmed();
    if (caption.isEmpty())
        return false;
    for (const char c : std::string_view(ForbiddenNameCharacters)) {
        if (caption.contains(QLatin1Char(c))) {
            m_prompter.Message(MessageKind::Warning, LoadText(Str::ForbiddenName),
                               MessageButtons::Ok);
            return false;
        }
    }
    if (caption == oldCaption || !QFileInfo::exists(entry.Path))
        return false;
    const QString folder = QFileInfo(entry.Path).absolutePath();
    const QString target = JoinPath(folder, caption + ExtensionOf(FileNameOf(entry.Path)));
    QFile file(entry.Path);
    const bool taken = QFileInfo::exists(target);
    if (taken || !file.rename(target)) {
        // The reason that applies, in words, with the system's own where it has one.
        QString message;
        if (taken) {
            //: %1 is the page's name, %2 the new name
            message = tr("\"%1\" cannot be renamed to \"%2\": a file of that name is already there.")
                          .arg(oldCaption, caption);
        } else if (!QFileInfo(folder).isWritable()) {
            //: %1 is the page's name, %2 the new name
            message = tr("\"%1\" cannot be renamed to \"%2\": the folder it is in cannot be written.")
                          .arg(oldCaption, caption);
        } else {
            //: %1 is the page's name, %2 the new name, %3 the system's reason
            message = tr("\"%1\" cannot be renamed to \"%2\": that name cannot be used for a file (%3).")
                          .arg(oldCaption, caption, file.errorString());
        }
        m_prompter.Message(MessageKind::Warning, message, MessageButtons::Ok);
        m_view.FilesChanged();
        return false;
    }
    const QString oldPicture = ThumbnailPathOf(entry.Path);
    if (QFileInfo::exists(oldPicture)) {
        QFile::remove(ThumbnailPathOf(target));
        QFile::rename(oldPicture, ThumbnailPathOf(target));
    }
    m_view.FilesChanged();
    return true;
}
