/*
 * Builds and runs the main window: the constructor sets up the prompter, page history, document
 * commands and stage flow, then FormCreate fills the data folder, makes the menus, toolbar, four
 * stage panels and lower bar, wires their signals, orders Tab, loads styles and servers and enters
 * the Choose stage. Stage changes are driven by StageFlow, which calls back through the StageView
 * methods (StartWalk, ShowStage, FinishWalk, HandOffToEditor); DocumentCommands calls back through
 * the DocumentView methods to read and set the HTML view and refresh captions and file lists. The
 * page, style list and server list are shared by reference with those helpers and the panels.
 * ConnectHistory ties undo and redo to the stack, block panels, view panel and page commands, so
 * it must run after all of them exist.
 */
#include "mainwindow.h"

#include "aboutbox.h"
#include "base/announcer.h"
#include "bridge/editorhandoff.h"
#include "bridge/editorplugin.h"
#include "base/datafolder.h"
#include "base/language.h"
#include "documents/choosepanel.h"
#include "documents/pageexport.h"
#include "helpbook.h"
#include "helpviewer.h"
#include "base/previewfile.h"
#include "html/viewpanel.h"
#include "lowerpanel.h"
#include "mainmenus.h"
#include "page/blockpanels.h"
#include "page/buildpanel.h"
#include "page/pagehistory.h"
#include "page/stackwidget.h"
#include "pagecommands.h"
#include "base/paths.h"
#include "qtprompter.h"
#include "render/htmlviewer.h"
#include "base/resources.h"
#include "sendstage.h"
#include "servers/sendpanel.h"
#include "servers/serverlist.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "styles/stylelist.h"
#include "toolbar.h"
#include "whatsthis.h"
#include "windowtexts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// Thin wrapper so string-table lookups read shortly in this file.
QString Text(int id)
{
    return LoadText(id);
}

} // namespace

// Members initialize in declaration order: m_ownPrompter comes before m_prompter and m_page before
// m_history, so the get() and the page reference used here are already valid. A caller's prompter
// is used as given and not owned; only without one does the window make and own a QtPrompter.
TfrmMain::TfrmMain(Prompter *prompter, bool editorPresent, QWidget *parent)
    : QMainWindow(parent)
    , m_ownPrompter(prompter ? nullptr : std::make_unique<QtPrompter>(this))
    , m_prompter(prompter ? prompter : m_ownPrompter.get())
    , m_history(std::make_unique<PageHistory>(m_page))
    , m_editorPresent(editorPresent)
{
    setObjectName(QStringLiteral("frmMain"));
    // The editor's automation object lives for the whole run; its calls fail when it cannot be reached.
    if (m_editorPresent)
        m_editorPlugin = std::make_unique<EditorPlugin>();
    // The casts reach the private DocumentView and StageView bases, which only this class can do;
    // the helpers call back into the window through them.
    m_documents = std::make_unique<DocumentCommands>(m_page, m_styles, *m_prompter, static_cast<DocumentView &>(*this));
    m_documents->SetHistory(m_history.get());
    m_flow = std::make_unique<StageFlow>(m_page, *m_documents, *m_prompter, static_cast<StageView &>(*this),
                                         m_editorPresent);
    // Everything that builds widgets runs here, after the helpers it wires to exist.
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate()
{
    // The window font is the string table's font name at 8 points, so every child that keeps the
    // default font inherits it.
    setWindowTitle(Text(Str::AppTitle));
    QFont font(Text(Str::FontName));
    font.setPointSize(8);
    setFont(font);

    // The data folder has its folders and what ships with the program from the first start on.
    DataFolder::FillFromShipped(DataFolder::ShippedFolder());
    // The logo picture is written from the resources only when the file is missing, so a person's
    // own button.gif is kept.
    const QString logo = JoinPath(DataFolder::GraphicsFolder(), QStringLiteral("button.gif"));
    if (!QFile::exists(logo)) {
        QFile out(logo);
        if (out.open(QIODevice::WriteOnly))
            out.write(LoadLogoButtonGif());
    }

    // The program's own path is stored in the settings on every start.
    WriteSetting(Settings::Path, QCoreApplication::applicationFilePath().toLocal8Bit());
    m_help = new THelpViewer(HelpBook::Program(), this);
    // The what's-this menu needs the help viewer, so the viewer is made first.
    m_whatsThis = new TWhatsThis(this, *m_help);
    CreateMenus();

    auto *client = new QWidget(this);
    m_pnlMain = client;
    client->setObjectName(QStringLiteral("pnlMain"));
    // The filter lets eventFilter follow resizes of this panel while the preview fills the window.
    client->installEventFilter(this);
    client->setFixedSize(ClientSize);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_picToolbar = new TToolbar(LoadBitmapResource, m_editorPresent, client);
    connect(m_picToolbar, &TToolbar::StageClicked, this, [this](WorkStage stage) {
        // A click while a stage change is under way is dropped rather than queued.
        if (!m_flow->Changing())
            ShowRedPill(stage);
    });
    // The steps from the keyboard: Ctrl+1 to Ctrl+4, as they stand on the toolbar.
    for (const WorkStage stage : {WorkStage::Choose, WorkStage::Build, WorkStage::View, WorkStage::Send}) {
        // The key is Ctrl plus Key_1 offset by the stage's value; with Choose at 0, Build gives
        // Key_1 + 1, that is Ctrl+2, and the name keyStage2.
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + int(stage))), this);
        key->setObjectName(QStringLiteral("keyStage%1").arg(int(stage) + 1));
        connect(key, &QShortcut::activated, this, [this, stage] {
            // Besides the stage-change guard, the keys do nothing while the preview fills the
            // window, where the stage panels are hidden.
            if (!m_flow->Changing() && !FullWindowPreview())
                ShowRedPill(stage);
        });
    }
    layout->addWidget(m_picToolbar, 0, Qt::AlignHCenter);

    m_stages = new QStackedWidget(client);
    m_pnlChoose = new TChoosePanel(m_stages);
    m_pnlBuild = new TBuildPanel(m_stages);
    m_pnlView = new TViewPanel(m_stages);
    m_pnlSend = new TSendPanel(m_stages);
    // The stack's pages are added in stage order; ShowStage picks among them by widget, not by
    // index.
    for (QWidget *panel : {static_cast<QWidget *>(m_pnlChoose), static_cast<QWidget *>(m_pnlBuild),
                           static_cast<QWidget *>(m_pnlView), static_cast<QWidget *>(m_pnlSend)})
        m_stages->addWidget(panel);
    layout->addWidget(m_stages, 1);

    m_pnlLower = new TLowerPanel(LoadBitmapResource, client);
    // The lower panel asks through these hooks rather than knowing the stages itself.
    m_pnlLower->ViewWorks = [this] { return CurrentStage() == WorkStage::View && m_pnlView->WebTabActive(); };
    m_pnlLower->PreviewFull = [this] { return FullWindowPreview(); };
    connect(m_pnlLower, &TLowerPanel::ViewClicked, this, &TfrmMain::imgViewClick);
    connect(m_pnlLower, &TLowerPanel::ExitClicked, this, &TfrmMain::close);
    layout->addWidget(m_pnlLower);

    setCentralWidget(client);
    // With the fixed client size this keeps the window from being resized; imgViewClick lifts it
    // for the full-window preview.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_blockPanels = new TBlockPanels(m_pnlBuild->BlockArea());
    m_blockPanels->SetPage(&m_page);
    const std::pair<const char *, const char *> titles[] = {
        {"imgParagraphT", "Para_T"}, {"imgLinkT", "Link_T"},       {"imgImageT", "Image_T"},
        {"imgHeadingT", "Heading_T"}, {"imgEmailT", "Email_T"}, {"imgLineT", "Line_T"},
    };
    for (const auto &[control, picture] : titles) {
        // A title label that cannot be found is skipped; each found one gets its picture scaled to
        // the label's size, keeping its proportions.
        if (auto *title = m_blockPanels->findChild<QLabel *>(QLatin1String(control)))
            title->setPixmap(QPixmap::fromImage(LoadBitmapResource(QLatin1String(picture)))
                                 .scaled(title->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    m_stackWidget = new TStackWidget(m_pnlBuild, m_blockPanels, &m_page);
    // The picture dialog runs through the window's prompter, so tests that pass their own prompter
    // get it too.
    connect(m_blockPanels, &TBlockPanels::BrowsePictureRequested, this, [this] { m_blockPanels->BrowsePicture(*m_prompter); });

    // Help contexts, captions and Tab order run only now, after every panel and block panel
    // exists, since they search the children.
    ApplyHelpContexts(this);
    ApplyCaptions(this);
    OrderTabs();
    // The scroll bars of the text boxes and views say which way they scroll.
    for (QAbstractScrollArea *area : findChildren<QAbstractScrollArea *>()) {
        area->verticalScrollBar()->setAccessibleName(tr("Scroll up and down"));
        area->horizontalScrollBar()->setAccessibleName(tr("Scroll left and right"));
    }

    // The stage panels' events.
    connect(m_pnlChoose, &TChoosePanel::EntryOpened, this,
            [this](const PageFileEntry &entry) { m_documents->DoTemplate(entry.Path, entry.IsDocument); });
    connect(m_pnlChoose, &TChoosePanel::DeleteRequested, this,
            [this](const PageFileEntry &entry) { m_documents->Delete(entry); });
    connect(m_pnlChoose, &TChoosePanel::RenameRequested, this,
            [this](const PageFileEntry &entry) { m_documents->Rename(entry); });
    connect(m_pnlChoose, &TChoosePanel::WhatsThisRequested, m_whatsThis, &TWhatsThis::ShowMenu);
    connect(m_pnlChoose, &TChoosePanel::PopupHelpRequested, m_help, &THelpViewer::ShowHelpPopup);
    // The in-place rename and help-topic hooks exist only on a QtPrompter, whether made here or
    // passed in; other prompters are left as they are.
    if (auto *qtPrompter = dynamic_cast<QtPrompter *>(m_prompter)) {
        qtPrompter->InPlaceEditor = [this](const QString &) { return m_pnlChoose->EditSelectedCaption(); };
        qtPrompter->HelpTopic = [this](int context) { m_help->ShowHelpTopic(context); };
    }

    m_pnlView->SetContext(&m_page, &m_styles, m_prompter);
    // The page for phones is the person's choice for every page, kept from run to run.
    m_pnlView->SetOutput(ReadSetting(Settings::PhonePages) == "Yes" ? PageOutput::Phones : PageOutput::Classic);
    connect(m_pnlView, &TViewPanel::PhonesToggled, this, &TfrmMain::PhonesToggled);
    m_pageCommands = new TPageCommands(m_page, m_styles, *m_documents, m_pnlView, *m_prompter, m_help, this);
    connect(m_pageCommands, &TPageCommands::UploadFilesChanged, this, &TfrmMain::UploadFilesChanged);
    connect(m_pnlView, &TViewPanel::EditStylesRequested, m_pageCommands, &TPageCommands::EditStyles);
    m_sendStage = new TSendStage(m_pnlSend, *m_documents, m_servers, *m_prompter, m_help, this);
    // The upload finishes by entering the Sent stage through the same guarded change as a toolbar
    // click.
    m_sendStage->EnterSent = [this] { ShowRedPill(WorkStage::Sent); };
    connect(m_pnlSend, &TSendPanel::LogoToggled, m_pageCommands, &TPageCommands::SwitchLogo);
    connect(m_pnlSend, &TSendPanel::OpenAddressRequested, m_pageCommands, &TPageCommands::OpenWebAddress);

    // The preview file of an earlier run is gone.
    DeletePreviewFile(DataFolder::HtmlFolder());
    QString styleError;
    // A style error is collected but the start goes on with whatever was loaded.
    LoadStyleList(DataFolder::StylesFile(), m_styles, &styleError);
    // Picture names are fitted to the HTML folder before the view panel lists the styles.
    FitStylePictureNames(m_styles, DataFolder::HtmlFolder());
    m_pnlView->ShowStyles();
    m_servers = LoadServerList();

    m_page.ClearPage();
    // History is tied up after the page is cleared and all its users exist; its Reset inside
    // starts it from this empty page.
    ConnectHistory();
    m_picToolbar->ShowHighlight(WorkStage::Choose);
    // The highlight is set first so the Choose stage shows lit before the flow enters it.
    m_flow->Enter(WorkStage::Choose);
}

namespace {

// The controls of `panel` that Tab reaches, in the order it reaches them now.
QList<QWidget *> TabbedIn(QWidget *panel)
{
    // The walk starts after the top-level window and stops when the chain comes back to it or
    // ends, so each control is visited at most once; controls outside `panel` or without Tab focus
    // are skipped.
    QList<QWidget *> found;
    QWidget *start = panel->window();
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (panel->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !found.contains(w))
            found.append(w);
    }
    return found;
}

// `controls` with those named in `first` at the front and those named in `last` at the back,
// each in the order named; the others keep their order between them.
QList<QWidget *> InOrder(const QList<QWidget *> &controls, std::initializer_list<const char *> first,
                         std::initializer_list<const char *> last)
{
    // Example: controls a, b, c, d with first {"c"} and last {"a"} give c, b, d, a. A name with no
    // control is skipped, and only the first control with a given name is taken.
    QList<QWidget *> front, middle, back;
    const auto named = [&](const char *name) -> QWidget * {
        for (QWidget *control : controls) {
            if (control->objectName() == QLatin1String(name))
                return control;
        }
        return nullptr;
    };
    for (const char *name : first) {
        if (QWidget *control = named(name))
            front.append(control);
    }
    for (const char *name : last) {
        if (QWidget *control = named(name))
            back.append(control);
    }
    for (QWidget *control : controls) {
        if (!front.contains(control) && !back.contains(control))
            middle.append(control);
    }
    // Front and back are disjoint from middle, so no control is listed twice unless a name appears
    // in both lists.
    return front + middle + back;
}

} // namespace

void TfrmMain::OrderTabs()
{
    QList<QWidget *> order;
    // The four stage buttons come first; a button that cannot be found adds null, dropped below.
    for (int stage = 1; stage <= 4; ++stage)
        order.append(findChild<QWidget *>(QStringLiteral("spdStage%1").arg(stage)));
    order += TabbedIn(m_pnlChoose);
    // Build: the palette and the stack on the left, then the block's panel on the right.
    order += m_stackWidget->TabOrder();
    order += TabbedIn(m_blockPanels);
    // View: the title, the tabs and what they show, the phones box; then the styles on the right.
    if (auto *tabs = m_pnlView->findChild<QTabBar *>())
        tabs->setFocusPolicy(Qt::TabFocus);
    order += InOrder(TabbedIn(m_pnlView), {"txtTitle", "qt_tabwidget_tabbar", "ctlHTML", "memHTML", "chkPhones"},
                     {"lstStyles", "btnEditStyle"});
    // Send: the server and the files on the left, then the web on the right.
    order += InOrder(TabbedIn(m_pnlSend), {"cmbServers", "spdEditWWW", "lstFiles", "chkLogo", "chkSendAll", "imgUpload"},
                     {"imgUploadLeft", "imgUploadRight"});
    order += TabbedIn(m_pnlLower);
    // setTabOrder must not be given null, so missing controls are dropped before the chain is
    // linked.
    order.removeAll(nullptr);
    // Each pair is linked in turn, so Tab walks the list from the first stage button to the last
    // control of the lower bar.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TfrmMain::CreateMenus()
{
    MainMenuCommands commands;
    commands.New = [this] { m_documents->New(); };
    commands.Open = [this] { m_documents->Open(); };
    commands.Save = [this] { m_documents->Save(); };
    commands.SaveAs = [this] { m_documents->FileSaveAs(); };
    commands.MakeTemplate = [this] { m_documents->MakeTemplate(); };
    commands.ExternalPreview = [this] {
        // Choose and Build show the page as built; on View and Send the HTML view holds it.
        m_pageCommands->ExternalPreview(CurrentStage() == WorkStage::Choose || CurrentStage() == WorkStage::Build,
                                        Output());
    };
    commands.Exit = [this] { close(); };
    commands.Undo = [this] { Undo(); };
    commands.Language = [this](const QString &code) {
        // The windows are made in their language once, at the start.
        WriteSetting(Settings::Language, code.toUtf8());
        for (const Language &language : Languages()) {
            if (language.Code == code)
                m_prompter->Message(MessageKind::Information, language.FromNextStart, MessageButtons::Ok);
        }
    };
    commands.Redo = [this] { Redo(); };
    commands.HelpTopics = [this] { m_help->ShowContents(); };
    commands.About = [this] {
        // Pending events are handled before the modal About box blocks in exec().
        QCoreApplication::processEvents();
        TfrmAbout frmAbout(this);
        frmAbout.exec();
    };
    m_menus = CreateMainMenus(menuBar(), commands);
}

void TfrmMain::AnnounceStackChange(StackChange change, WebBlockKind kind)
{
    // On Add and Move the current block is the one that was added or moved, so its name is read
    // after the change.
    const int current = m_page.CurrentBlock();
    switch (change) {
    case StackChange::Add:
        //: Said by a screen reader; %1 names the block: "Heading: Our news, block 2 of 5"
        Announce(this, tr("Added: %1").arg(m_stackWidget->BlockName(current)));
        break;
    case StackChange::Move:
        //: Said by a screen reader; %1 names the block where it now stands: "Heading: Our news, block 3 of 5"
        Announce(this, tr("Moved: %1").arg(m_stackWidget->BlockName(current)));
        break;
    case StackChange::Shred:
        //: Said by a screen reader; %1 is the kind of block ("Heading"), %2 the number of blocks left
        Announce(this, tr("%1 block shredded. Blocks left: %2").arg(TStackWidget::KindName(kind)).arg(m_page.Count()));
        break;
    }
}

void TfrmMain::ConnectHistory()
{
    PageHistory::Hooks &hooks = m_history->Callbacks();
    hooks.StackShown = [this] { return m_stackWidget->Controller().View(); };
    // An empty array stands for no hand edits, so history records hand HTML only when the view was
    // edited.
    hooks.HandHtml = [this] { return m_pnlView->HtmlEdited() ? m_pnlView->HtmlText() : QByteArray(); };
    hooks.StyleName = [this](int entry) { return StyleEntryName(m_styles, entry); };
    hooks.StyleEntry = [this](const QByteArray &name) {
        // Returns the first entry whose name matches, or -1 when none does.
        for (int entry = 0; entry <= int(m_styles.size()); ++entry) {
            if (StyleEntryName(m_styles, entry) == name)
                return entry;
        }
        return -1;
    };
    hooks.Show = [this](const QByteArray &handHtml, const StackView &view) { ShowPageState(handHtml, view); };
    connect(m_history.get(), &PageHistory::Changed, this,
            [this] { NameUndoItems(m_menus, m_history->UndoText(), m_history->RedoText()); });

    // The stack controller reports the stack as it was before the change; history records that
    // view so Undo can bring it back.
    m_stackWidget->Controller().Callbacks().Changed = [this](StackChange change, WebBlockKind kind,
                                                              const StackView &before) {
        // Indexed by the StackChange value, so this array must list step kinds in the order of
        // StackChange's values.
        static constexpr StepKind steps[] = {StepKind::Add, StepKind::Move, StepKind::Shred};
        m_history->Record(steps[int(change)], kind, before);
        AnnounceStackChange(change, kind);
    };
    m_blockPanels->SetHistory(m_history.get());
    m_pnlView->SetHistory(m_history.get());
    m_pageCommands->SetHistory(m_history.get());
    // Leaving a text box ends its typing step.
    connect(qApp, &QApplication::focusChanged, m_history.get(), [this] { m_history->BreakTyping(); });
    // Reset runs after every hook is set, so the first recorded state sees the whole wiring.
    m_history->Reset();
}

bool TfrmMain::UndoAllowed() const
{
    const StackController &stack = m_stackWidget->Controller();
    // Undo is refused while a stage changes, a brick or block is dragged, or a block is held; the
    // history then stays as it was.
    return !m_flow->Changing() && !stack.BrickDrag() && !stack.BlockDrag() && !stack.Holding();
}

bool TfrmMain::Undo()
{
    // The history is only asked when undo is allowed; a refusal and an empty history both return
    // false.
    return UndoAllowed() && m_history->Undo();
}

bool TfrmMain::Redo()
{
    return UndoAllowed() && m_history->Redo();
}

void TfrmMain::ShowPageState(const QByteArray &handHtml, const StackView &view)
{
    // The stack and the Choose, Build and Send panels' page fields follow the restored page first.
    m_stackWidget->ShowView(view);
    m_pnlView->SetTitleText(m_page.Title);
    m_pnlView->SelectStyle(m_page.StyleIndex);
    m_pnlSend->SetLogo(m_page.ShowLogo);
    // On Choose and Build the HTML view is empty: View makes the page afresh when it shows.
    if (HtmlViewText().isEmpty())
        return;
    if (handHtml.isEmpty())
        SetHtmlViewText(ExportPageHtml(m_page, m_styles, Output()));
    else
        m_pnlView->SetHandEditedHtml(handHtml);
    m_pnlView->ShowRover();
    // On Send and Sent the saved file and upload list are rebuilt from the restored page, so an
    // upload after Undo sends what is shown.
    if (CurrentStage() == WorkStage::Send || CurrentStage() == WorkStage::Sent) {
        // The page file is what the upload sends: it follows the page shown.
        m_documents->SaveFromHTML();
        m_documents->CollectReferencedFiles();
        UploadFilesChanged();
    }
}

std::optional<PageFileEntry> TfrmMain::ListChoice() const
{
    return m_pnlChoose->SelectedEntry();
}

void TfrmMain::StartWalk(WorkStage stage)
{
    m_picToolbar->SetHighlightVisible(false);
    // From where the dog stands: after a hand-off it is at Send, not at the stage shown.
    m_picToolbar->WalkTheDog(m_picToolbar->DogStage(), stage);
    // Drawing stays off until FinishWalk turns it back on, so the panels switch without flicker;
    // the two calls must pair.
    setUpdatesEnabled(false);
    m_picToolbar->ShowHighlight(stage);
}

void TfrmMain::FinishWalk()
{
    m_picToolbar->SetHighlightVisible(true);
    setUpdatesEnabled(true);
}

bool TfrmMain::HandOffToEditor()
{
    // Three outcomes: pasted into the editor, no editor document, or the editor could not be
    // reached.
    switch (::HandOffToEditor(m_editorPlugin.get(), m_page)) {
    case HandOffResult::Pasted:
        m_prompter->Message(MessageKind::Information, Text(Str::PastedIntoEditor), MessageButtons::Ok);
        // The wait cursor is pushed and popped around the return, one set per restore.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_flow->ReturnAfterHandOff();
        QApplication::restoreOverrideCursor();
        return true;
    case HandOffResult::NoDocument:
        return false;
    case HandOffResult::Failed:
        m_prompter->Message(MessageKind::Error, Text(Str::EditorUnreachable), MessageButtons::Ok);
        // Closing asks the save question; a person who cancels it stays, on the Send stage.
        close();
        return false;
    }
    return false;
}

void TfrmMain::ShowStage(WorkStage stage, WorkStage from)
{
    // Each change first resets the lower bar's picture and hint and stops the send panel flashing;
    // View and Send set them again below.
    m_pnlLower->ShowViewPicture("Max_Dis");
    m_pnlLower->SetViewHint(QString());
    m_pnlSend->StopFlashing();
    // External preview is off only on Choose, where there is no page to show.
    m_menus.ExternalPreview->setEnabled(stage != WorkStage::Choose);
    switch (stage) {
    case WorkStage::Choose:
        m_pnlChoose->ShowPlaceholder(LoadBitmapResource(QStringLiteral("Preview")));
        FilesChanged();
        m_stages->setCurrentWidget(m_pnlChoose);
        // Choose and Build clear the HTML view; an empty view is how ShowPageState and
        // PhonesToggled tell they need not regenerate it.
        SetHtmlViewText({});
        m_history->DropHandHtml();
        break;
    case WorkStage::Build:
        if (from == WorkStage::Choose && m_pnlChoose->SelectedEntry())
            m_flow->OpenListChoice();
        if (m_documents->CurrentFile().isEmpty())
            setWindowTitle(m_documents->Caption());
        m_stages->setCurrentWidget(m_pnlBuild);
        SetHtmlViewText({});
        m_history->DropHandHtml();
        break;
    case WorkStage::View:
        m_pnlLower->ShowViewPicture("Max_Up");
        m_pnlLower->SetViewHint(Text(5059));
        // Back from Send, or View clicked again: the blocks have not changed since the page
        // was made, and the text stays, hand edits and all.
        if (from == WorkStage::Send || from == WorkStage::Sent || from == WorkStage::View) {
            m_pnlView->ShowTextUnchanged();
        } else {
            SetHtmlViewText(ExportPageHtml(m_page, m_styles, Output()));
            m_pnlView->ShowRover();
        }
        m_stages->setCurrentWidget(m_pnlView);
        m_pnlView->SetHTMLView();
        break;
    case WorkStage::Send: {
        const QByteArray html = HtmlViewText();
        // Only an empty view or one holding just "<BODY>" is regenerated and saved; otherwise the
        // text from View, hand edits included, is what goes up.
        if (html.isEmpty() || html == "<BODY>") {
            SetHtmlViewText(ExportPageHtml(m_page, m_styles, Output()));
            m_pnlView->ShowRover();
            m_documents->SaveFromHTML();
        }
        m_pnlSend->EmptyMagnifier();
        m_stages->setCurrentWidget(m_pnlSend);
        m_pnlSend->ShowUploadPage(true);
        m_pnlSend->SetLogo(m_page.ShowLogo);
        // A missing last server is none, not a server called "ERROR".
        m_pnlSend->FillServerBox(m_servers, StoredSetting(Settings::LastServer).value_or(QByteArray()));
        // The referenced files are collected on every entry to Send, so the list follows the page
        // as now saved.
        m_documents->CollectReferencedFiles();
        UploadFilesChanged();
        m_pnlSend->StartFlashing();
        break;
    }
    case WorkStage::Sent:
        break;
    }
    m_pnlView->SetTitleText(m_page.Title);
    // Sent is announced with the upload's outcome.
    if (stage != WorkStage::Sent)
        Announce(this, StageAnnouncement(stage));
}

QByteArray TfrmMain::HtmlViewText() const
{
    return m_pnlView->HtmlText();
}

void TfrmMain::SetHtmlViewText(const QByteArray &html)
{
    // Goes through SetGeneratedHtml, so text set here counts as made by the program, not as hand
    // edits.
    m_pnlView->SetGeneratedHtml(html);
}

void TfrmMain::PageReplaced()
{
    // After a new page is loaded, each panel is pointed at it and refreshed: blocks, stack, title,
    // style list and logo box.
    m_blockPanels->SetPage(&m_page);
    m_stackWidget->PageReplaced();
    m_pnlView->SetTitleText(m_page.Title);
    m_pnlView->ShowStyles();
    m_pnlView->SelectStyle(m_page.StyleIndex);
    m_pnlSend->SetLogo(m_page.ShowLogo);
}

void TfrmMain::ShowCaption(const QString &caption)
{
    setWindowTitle(caption);
    // The caption follows every change of the current file; so does the page the web shows.
    if (m_pnlSend)
        m_pnlSend->SetDocumentFile(m_documents->CurrentFile());
}

void TfrmMain::FilesChanged()
{
    // The list is rebuilt from both the template and the save folders each time, so deletes and
    // renames show.
    m_pnlChoose->Fill(GetTemplates(DataFolder::TemplateFolder(), DataFolder::SaveFolder()));
}

void TfrmMain::UploadFilesChanged()
{
    m_pnlSend->SetFiles(m_documents->UploadListEntries());
}

void TfrmMain::EnterBuild()
{
    ShowRedPill(WorkStage::Build);
}

void TfrmMain::ForgetListChoice()
{
    m_pnlChoose->ClearSelection();
}

bool TfrmMain::HtmlHandEdited() const
{
    return m_pnlView->HtmlEdited();
}

PageOutput TfrmMain::Output() const
{
    return m_pnlView->Output();
}

void TfrmMain::PhonesToggled(bool on)
{
    // The other page is made afresh: hand edits in this one would go without a word.
    if (m_pnlView->HtmlEdited()
        && m_prompter->Message(MessageKind::Warning, Text(Str::LoseHtmlChanges), MessageButtons::YesNo) != Answer::Yes) {
        m_pnlView->SetOutput(on ? PageOutput::Classic : PageOutput::Phones);
        return;
    }
    m_pnlView->SetOutput(on ? PageOutput::Phones : PageOutput::Classic);
    // Stored as "Yes" or "No", which FormCreate reads on the next start.
    WriteSetting(Settings::PhonePages, on ? "Yes" : "No");
    // The hand HTML is dropped from history too, since the regenerated page replaces it.
    m_history->DropHandHtml();
    // On Choose and Build the view is empty and View regenerates when it shows, so nothing is made
    // here.
    if (HtmlViewText().isEmpty())
        return;
    SetHtmlViewText(ExportPageHtml(m_page, m_styles, Output()));
    m_pnlView->ShowRover();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    // The window opens centred on its screen, once; where the person moves it, it stays.
    if (!m_centred && !event->spontaneous()) {
        m_centred = true;
        if (const QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
    // Runs after the base show so the window is on screen before the document opens.
    if (m_commandLineDocument.isEmpty())
        return;
    // std::exchange clears the name, so a later show does not open it again.
    m_documents->OpenByName(std::exchange(m_commandLineDocument, QString()));
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The window closes only after a save that worked, or after No.
    if (!m_documents->SettleChanges()) {
        event->ignore();
        return;
    }
    // The preview file goes only when the window really closes.
    DeletePreviewFile(DataFolder::HtmlFolder());
    event->accept();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // While the preview fills the window, each resize of the client moves the viewer to the new
    // rectangle; the event is always passed on.
    if (watched == m_pnlMain && event->type() == QEvent::Resize && FullWindowPreview())
        m_pnlView->MoveViewerOnto(m_pnlMain, FullWindowViewerRect());
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::FullWindowPreview() const
{
    // The view panel's viewer is off its tab only while it is moved onto the main panel for the
    // full-window preview.
    return !m_pnlView->ViewerOnTab();
}

QRect TfrmMain::FullWindowViewerRect() const
{
    // A 2-pixel margin on top and sides, down to the lower bar: with the 631×433 client and a
    // 40-pixel lower bar this gives 2, 2, 627, 391.
    return {2, 2, m_pnlMain->width() - 4, m_pnlMain->height() - m_pnlLower->height() - 2};
}

void TfrmMain::imgViewClick()
{
    // The button acts only on the View stage with the web tab showing, matching the ViewWorks
    // hook.
    if (CurrentStage() != WorkStage::View || !m_pnlView->WebTabActive())
        return;
    QMenu *menFile = findChild<QMenu *>(QStringLiteral("menFile"));
    if (FullWindowPreview()) {
        // Leaving the preview restores the fixed client size and fixed constraint before
        // showNormal, so the window shrinks back to its set size.
        m_pnlMain->setFixedSize(ClientSize);
        QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);
        showNormal();
        menFile->setEnabled(true);
        findChild<QMenu *>(QStringLiteral("menEdit"))->setEnabled(true);
        m_pnlView->ReturnViewer();
        m_pnlLower->ShowViewPicture("Max_Up");
    } else {
        // The window may grow while the preview fills it.
        QMainWindow::layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        m_pnlMain->setMinimumSize(ClientSize);
        m_pnlMain->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
        menFile->setEnabled(false);
        findChild<QMenu *>(QStringLiteral("menEdit"))->setEnabled(false);
        m_pnlView->MoveViewerOnto(m_pnlMain, FullWindowViewerRect());
        m_pnlLower->ShowViewPicture("Min_Up");
    }
    // The viewer is raised in both directions so no sibling panel draws over it.
    m_pnlView->ctlHTML()->raise();
    m_pnlView->ShowRover();
}

TExecFile &TfrmMain::ExecFile() const
{
    return m_pageCommands->Browser();
}

void TfrmMain::OpenWebAddress(const QByteArray &address)
{
    m_pageCommands->OpenWebAddress(address);
}

bool TfrmMain::PageUploaded() const
{
    return m_pnlSend->PageUploaded();
}

int TfrmMain::MagnifierPosition() const
{
    return m_pnlSend->MagnifierPosition();
}
