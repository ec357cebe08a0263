#pragma once

#include "documents/documentcommands.h"
#include "mainmenus.h"
#include "page/stackcontroller.h"
#include "page/webpage.h"
#include "servers/serverinfo.h"
#include "stageflow.h"
#include "styles/pagestyle.h"

#include <QMainWindow>

#include <memory>

class EditorPlugin;
class PageHistory;
class QAction;
class QLabel;
class QStackedWidget;
class Prompter;
class TBlockPanels;
class TBuildPanel;
class TLowerPanel;
class TChoosePanel;
class TSendPanel;
class TSendStage;
class TPageCommands;
class TStackWidget;
class TToolbar;
class TViewPanel;
class TExecFile;
class THelpViewer;
class TWhatsThis;

/**
 * The main window: one fixed-size window that walks a person through the stages Choose,
 * Build, View and Send. It owns the page, the style and server lists and the stage
 * panels, and runs the changes between stages.
 */
class TfrmMain : public QMainWindow, private DocumentView, private StageView
{
    Q_OBJECT

public:
    /** The size of the window's client area, which a person cannot change. */
    static constexpr QSize ClientSize{631, 433};

    /** `prompter` asks the person; without one the window asks through Qt's dialogs. */
    explicit TfrmMain(Prompter *prompter = nullptr, bool editorPresent = false, QWidget *parent = nullptr);
    ~TfrmMain() override;

    /**
     * The change to another stage with its guards, the dog's walk and the highlight.
     * Returns false when a guard refused it: then nothing changed.
     */
    bool ShowRedPill(WorkStage stage) { return m_flow->ShowRedPill(stage); }
    /** A document named on the command line, opened on the Build stage when the window first shows. */
    void SetCommandLineDocument(const QString &path) { m_commandLineDocument = path; }
    WorkStage CurrentStage() const { return m_flow->Current(); }
    int AskForSave() { return m_documents->AskForSave(); }

    WebPage &Page() { return m_page; }
    /** The page's undo history, which Edit > Undo and Redo walk. */
    PageHistory &History() { return *m_history; }
    /** Edit > Undo and Redo: false when there was nothing to take, or a drag is under way. */
    bool Undo();
    bool Redo();
    const StyleList &Styles() const { return m_styles; }
    const ServerList &Servers() const { return m_servers; }
    DocumentCommands &Documents() { return *m_documents; }
    TChoosePanel *ChoosePanel() const { return m_pnlChoose; }
    TBuildPanel *BuildPanel() const { return m_pnlBuild; }
    TBlockPanels *BlockPanels() const { return m_blockPanels; }
    TStackWidget *StackWidget() const { return m_stackWidget; }
    TViewPanel *ViewPanel() const { return m_pnlView; }
    TSendPanel *SendPanel() const { return m_pnlSend; }
    TToolbar *Toolbar() const { return m_picToolbar; }
    bool StageChanging() const { return m_flow->Changing(); }
    /** Shows a web address in the person's browser, through a redirect page. */
    void OpenWebAddress(const QByteArray &address);
    TExecFile &ExecFile() const;
    /** Whether the preview fills the window. */
    bool FullWindowPreview() const;
    /** Whether a page went up in this run; the web then shows it. */
    bool PageUploaded() const;
    int MagnifierPosition() const;
    /** The professional editor's automation object in editor mode; none otherwise. */
    EditorPlugin *Editor() const { return m_editorPlugin.get(); }
    /** The help viewer, and the right-click help with its what's-this context. */
    THelpViewer &Help() const { return *m_help; }
    TWhatsThis &WhatsThis() const { return *m_whatsThis; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the file commands need of the window.
    QByteArray HtmlViewText() const override;
    void SetHtmlViewText(const QByteArray &html) override;
    void PageReplaced() override;
    void ShowCaption(const QString &caption) override;
    void FilesChanged() override;
    void UploadFilesChanged() override;
    bool TemplateOpening() const override { return m_flow->TemplateOpening(); }
    void EnterBuild() override;
    void ForgetListChoice() override;
    bool HtmlHandEdited() const override;
    PageOutput Output() const override;

    // What the stage changes need of the window.
    std::optional<PageFileEntry> ListChoice() const override;
    void StartWalk(WorkStage stage) override;
    void HoldDrawing(bool hold) override { setUpdatesEnabled(!hold); }
    bool HandOffToEditor() override;
    void ShowStage(WorkStage stage, WorkStage from) override;
    void FinishWalk() override;

    void FormCreate();
    void CreateMenus();
    /** Ties the page's history to the panels that change the page and show it. */
    void ConnectHistory();
    /** Tab goes as a person reads the window: the steps, the stage's columns left to right, the lower bar. */
    void OrderTabs();
    /** Says to a screen reader what a change of the stack did. */
    void AnnounceStackChange(StackChange change, WebBlockKind kind);
    /** After an undo or redo: the stack, the panels and, where it holds the page, the HTML view. */
    void ShowPageState(const QByteArray &handHtml, const StackView &view);
    /** Whether a step may be taken back now: not while a block is carried or a stage changes. */
    bool UndoAllowed() const;
    /** "Make my page fit phones" ticked or cleared: asked about hand edits, then remembered and shown. */
    void PhonesToggled(bool on);
    void imgViewClick();
    /** Where the viewer goes in the full-window preview: all of the window above the bottom bar. */
    QRect FullWindowViewerRect() const;

    std::unique_ptr<Prompter> m_ownPrompter;
    Prompter *m_prompter;
    WebPage m_page;
    std::unique_ptr<PageHistory> m_history;
    StyleList m_styles;
    ServerList m_servers;
    std::unique_ptr<DocumentCommands> m_documents;
    std::unique_ptr<StageFlow> m_flow;

    bool m_centred = false;
    bool m_editorPresent = false;
    std::unique_ptr<EditorPlugin> m_editorPlugin;
    QString m_commandLineDocument;

    TToolbar *m_picToolbar = nullptr;
    QStackedWidget *m_stages = nullptr;
    TChoosePanel *m_pnlChoose = nullptr;
    TBuildPanel *m_pnlBuild = nullptr;
    TViewPanel *m_pnlView = nullptr;
    TSendPanel *m_pnlSend = nullptr;
    TBlockPanels *m_blockPanels = nullptr;
    TStackWidget *m_stackWidget = nullptr;
    QWidget *m_pnlMain = nullptr;
    TLowerPanel *m_pnlLower = nullptr;
    TPageCommands *m_pageCommands = nullptr;
    TSendStage *m_sendStage = nullptr;
    MainMenuItems m_menus;
    THelpViewer *m_help = nullptr;
    TWhatsThis *m_whatsThis = nullptr;
};
