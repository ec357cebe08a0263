#pragma once

#include "html/phonepage.h"
#include "html/referencedfiles.h"
#include "base/prompter.h"
#include "styles/pagestyle.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QString>

class PageHistory;
class Prompter;
class WebPage;

/** One entry of the list of templates and documents. */
struct PageFileEntry
{
    QString Caption; // the file's name without its extension
    QString Path;
    bool IsDocument = false; // a document of the person's, not a template

    friend bool operator==(const PageFileEntry &, const PageFileEntry &) = default;
};

/** The templates of the template folder, then the documents of the save folder, each by name. */
QList<PageFileEntry> GetTemplates(const QString &templateFolder, const QString &saveFolder);

/** The file-name characters a page name cannot hold. */
inline constexpr char ForbiddenNameCharacters[] = "\\/:*?\"<>|";

/** What the document commands need of the window around them. */
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    /** The text of the HTML view, the one current HTML of the page. */
    virtual QByteArray HtmlViewText() const = 0;
    /**
     * Puts generated HTML (or nothing) into the HTML view without the edit alert reacting;
     * hand edits the view held are gone with its old text.
     */
    virtual void SetHtmlViewText(const QByteArray &html) = 0;
    /** The page was cleared or read: show its blocks, style, title and logo option again. */
    virtual void PageReplaced() = 0;
    virtual void ShowCaption(const QString &caption) = 0;
    /** The files of the template and document folders changed. */
    virtual void FilesChanged() = 0;
    /** The page's saved HTML file or its pictures changed: refresh the upload list. */
    virtual void UploadFilesChanged() = 0;
    /** A stage change opens the selected entry itself; the opener must not start another. */
    virtual bool TemplateOpening() const = 0;
    /** Move to the Build stage. */
    virtual void EnterBuild() = 0;
    /** Whether the HTML view holds changes the person made by hand. */
    virtual bool HtmlHandEdited() const = 0;
    /** Which page is made of the blocks: the classic page, or the page for phones. */
    virtual PageOutput Output() const { return PageOutput::Classic; }
    /**
     * A file command (New, Open) replaces the page: the entry selected in the list of
     * templates and documents must not be opened over it on the way to Build.
     */
    virtual void ForgetListChoice() = 0;
};

/**
 * The file commands of the main window: New, Open, Save, Save As, Make Template, Delete and
 * Rename, the save question, and the save step before the upload stage. They work on the
 * page and ask the person through the prompter.
 */
class DocumentCommands
{
    Q_DECLARE_TR_FUNCTIONS(DocumentCommands)

public:
    DocumentCommands(WebPage &page, const StyleList &styles, Prompter &prompter, DocumentView &view);

    /** The page's undo history: started afresh when a page is opened, told when it is saved. */
    void SetHistory(PageHistory *history) { m_history = history; }

    QString CurrentFile() const { return m_currentFile; }
    /** The window's caption: the program's title, " - ", and the file's name or "Untitled". */
    QString Caption() const;

    /** Empties the page as New, Open and templates do. */
    void ClearPage();
    /** Opens a list entry or a chosen file as a document or as a template. */
    void DoTemplate(const QString &path, bool isDocument);
    /** Opens a template as a new, untitled page. */
    void LoadTemplate(const QString &path);
    /** "New": the save question, then an empty page on the Build stage. */
    void New();
    /** Whether the HTML view holds changes the person made by hand. */
    bool HtmlHandEdited() const { return m_view.HtmlHandEdited(); }
    /** "Open": the open chooser, then DoTemplate. */
    void Open();
    /**
     * Opens a file named without a filter (on the command line, or under "All files"): a
     * template (".pvt", in any letter case) starts a new page, as it does from the Open
     * window; were it the current file, Save would write over it. Anything else is read as
     * a document.
     */
    void OpenByName(const QString &path);
    /** "Save": writes back to the current file, or asks for a name. */
    bool Save();
    /** "Save As": asks for a name, then writes. */
    bool FileSaveAs();
    /** "Make Template": asks for a template name, then writes. */
    bool MakeTemplate();
    /** Writes the page (and its thumbnail) to `path` and makes it the current file. */
    bool SaveBuilder(const QString &path);
    /** The save question when the page is modified: Answer::Yes, No or Cancel. */
    int AskForSave();
    /**
     * The save question asked and its answer carried out, before the page is replaced or
     * the window closed: true when that may go ahead (the page was saved, it was not
     * modified, or the person answered No); false after Cancel, or when Yes led to a save
     * that was cancelled in its chooser or failed. Then nothing may change. Hand edits in
     * the HTML view of a page otherwise unmodified are asked about first.
     */
    bool SettleChanges();
    /** Asks for a name, starting from the current file, and saves. */
    bool SaveChanges();
    /** The save step before the upload stage: true when the page is saved and its HTML written. */
    bool SaveDocument();
    /** Deletes a list entry's file and thumbnail after asking. */
    bool Delete(const PageFileEntry &entry);
    /** Renames a list entry's file and thumbnail to a caption edited in place. */
    bool Rename(const PageFileEntry &entry);

    /** The page file of the current document, or nothing for an untitled page. */
    QString PageFile() const;
    /** Writes the page's HTML (`PageHtml`) as the page file, byte for byte. */
    bool SaveFromHTML();
    /**
     * The page's current HTML: the HTML view's text when it holds the page (View and Send,
     * hand edits and all), else the page generated from its blocks as they are now.
     */
    QByteArray PageHtml();
    /** The files the saved page refers to, collected again from its page file. */
    const ReferencedFileList &ReferencedFiles() const { return m_referenced; }
    void CollectReferencedFiles();
    /** The upload list: every referenced file's page name, then the page file's name. */
    QStringList UploadListEntries() const;

private:
    FileChoice ChooseSaveFile(const QString &filter, const QString &folder, const QString &fileName,
                              const QString &extension);
    void ShowSaveAdvice();
    void SetCurrentFile(const QString &path);
    /** Another page stands now: its history starts here. */
    void HistoryStartsAfresh();

    WebPage &m_page;
    const StyleList &m_styles;
    Prompter &m_prompter;
    DocumentView &m_view;
    PageHistory *m_history = nullptr;
    QString m_currentFile;
    ReferencedFileList m_referenced;
};
