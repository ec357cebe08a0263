#pragma once

#include "documents/documentcommands.h"
#include "page/webpage.h"
#include "servers/serverinfo.h"
#include "stages.h"
#include "styles/pagestyle.h"

#include <QMainWindow>

#include <memory>

class EditorPlugin;
class QAction;
class QLabel;
class QStackedWidget;
class Prompter;
class TBlockPanels;
class TBuildPanel;
class TChoosePanel;
class TSendPanel;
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
class TfrmMain : public QMainWindow, private DocumentView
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
    bool ShowRedPill(WorkStage stage);
    /** A document named on the command line, opened on the Build stage when the window first shows. */
    void SetCommandLineDocument(const QString &path) { m_commandLineDocument = path; }
    WorkStage CurrentStage() const { return m_currentStage; }
    int AskForSave() { return m_documents->AskForSave(); }

    WebPage &Page() { return m_page; }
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
    bool StageChanging() const { return m_stageChanging; }
    /** Shows a web address in the person's browser, through a redirect page. */
    void OpenWebAddress(const QByteArray &address);
    TExecFile &ExecFile() const { return *m_execFile; }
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
    void keyPressEvent(QKeyEvent *event) override;

private:
    // What the file commands need of the window.
    QByteArray HtmlViewText() const override;
    void SetHtmlViewText(const QByteArray &html) override;
    void PageReplaced() override;
    void ShowCaption(const QString &caption) override;
    void FilesChanged() override;
    void UploadFilesChanged() override;
    bool TemplateOpening() const override { return m_templateOpening; }
    void EnterBuild() override;
    void ForgetListChoice() override;
    bool HtmlHandEdited() const override;

    void FormCreate();
    /** Gives every control of the window its caption and hint from the string table. */
    void StringEmUp();
    /** Gives the controls that have a help topic its number. */
    void AssignHelpContext();
    void CreateMenus();
    void ChangeState(WorkStage stage);
    /**
     * Editor mode's Send: the page's blocks go to the professional editor. Returns true when
     * they went and the window is back on Choose; false when the Send stage is to be entered
     * as usual (the editor has no document, or it failed and the window was asked to close).
     */
    bool HandOffToEditor();
    void OpenSelectedEntry();
    void GetTemplates();
    void SoundsClick(bool checked);
    void ExternalPreview1Click();
    void ExecFileFail();
    void btnEditStyleClick();
    /** Runs the server wizard on a copy of the server list; a saved list replaces it. */
    void spdEditWWWClick();
    void imgViewClick();
    /** The flashing page was clicked: upload, when there is a server and a saved page. */
    void imgUploadClick();
    /** The upload window on a copy of the chosen server; returns whether the upload succeeded. */
    bool UploadFiles();
    /** The plane has flown: the upload itself, and what follows a success. */
    void UploadAnimationDone();
    /** The logo box: the logo put at the foot of the page's HTML or taken away, and the page saved. */
    void chkLogoClick(bool on);
    /** Where the viewer goes in the full-window preview: all of the window above the bottom bar. */
    QRect FullWindowViewerRect() const;
    void ShowViewPicture(const char *name);
    QImage Picture(const QString &name) const;
    /** The Image panel's browse button: a picture chosen, copied and measured. */
    void spdImgFileClick();
    void menHelpAboutClick();

    std::unique_ptr<Prompter> m_ownPrompter;
    Prompter *m_prompter;
    WebPage m_page;
    StyleList m_styles;
    ServerList m_servers;
    std::unique_ptr<DocumentCommands> m_documents;

    WorkStage m_currentStage = WorkStage::Choose;
    bool m_stageChanging = false;
    bool m_templateOpening = false;
    /** The return to Choose after a hand-off: the editor has the page, no hand edit is lost. */
    bool m_handingOff = false;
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
    QLabel *m_imgView = nullptr;
    QWidget *m_pnlMain = nullptr;
    QWidget *m_pnlLower = nullptr;
    TExecFile *m_execFile = nullptr;
    QLabel *m_imgExit = nullptr;
    QAction *m_externalPreview = nullptr;
    QAction *m_sounds = nullptr;
    THelpViewer *m_help = nullptr;
    TWhatsThis *m_whatsThis = nullptr;
};
