#include "mainwindow.h"

#include "aboutbox.h"
#include "animation.h"
#include "bridge/editorhandoff.h"
#include "bridge/editorplugin.h"
#include "captions.h"
#include "datafolder.h"
#include "documents/choosepanel.h"
#include "documents/pageexport.h"
#include "html/execfile.h"
#include "html/htmlgenerator.h"
#include "html/pagelogo.h"
#include "html/previewfile.h"
#include "html/viewpanel.h"
#include "helpbook.h"
#include "helpviewer.h"
#include "html/webaddress.h"
#include "render/htmlviewer.h"
#include "page/blockpanels.h"
#include "page/buildpanel.h"
#include "page/pictureimport.h"
#include "page/stackwidget.h"
#include "pavletreg.h"
#include "paths.h"
#include "qtprompter.h"
#include "resources.h"
#include "servers/joywindow.h"
#include "servers/sendpanel.h"
#include "servers/serverlist.h"
#include "servers/serverwizard.h"
#include "servers/uploaddialog.h"
#include "settings.h"
#include "stringtable.h"
#include "styles/stylelist.h"
#include "styles/stylewiz.h"
#include "texthelpers.h"
#include "toolbar.h"
#include "whatsthis.h"
#include "shell/pagetext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>

#include <utility>
#include <QVBoxLayout>

namespace {

QString Text(int id)
{
    return QString::fromLocal8Bit(LoadStr(id));
}

} // namespace

TfrmMain::TfrmMain(Prompter *prompter, bool editorPresent, QWidget *parent)
    : QMainWindow(parent)
    , m_ownPrompter(prompter ? nullptr : std::make_unique<QtPrompter>(this))
    , m_prompter(prompter ? prompter : m_ownPrompter.get())
    , m_editorPresent(editorPresent)
{
    setObjectName(QStringLiteral("frmMain"));
    // The editor's automation object lives for the whole run; its calls fail when it cannot be reached.
    if (m_editorPresent)
        m_editorPlugin = std::make_unique<EditorPlugin>();
    m_documents = std::make_unique<DocumentCommands>(m_page, m_styles, *m_prompter, static_cast<DocumentView &>(*this));
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

QImage TfrmMain::Picture(const QString &name) const
{
    return LoadBitmapResource(name);
}

void TfrmMain::FormCreate()
{
    setWindowTitle(Text(Str::AppTitle));
    QFont font(Text(Str::FontName));
    font.setPointSize(8);
    setFont(font);

    // The data folder has its folders and what ships with the program from the first start on.
    DataFolder::FillFromShipped(DataFolder::ShippedFolder());
    const QString logo = JoinPath(DataFolder::GraphicsFolder(), QStringLiteral("button.gif"));
    if (!QFile::exists(logo)) {
        QFile out(logo);
        if (out.open(QIODevice::WriteOnly))
            out.write(LoadLogoButtonGif());
    }

    WriteSetting(Settings::Path, QCoreApplication::applicationFilePath().toLocal8Bit());
    m_help = new THelpViewer(HelpBook::Program(), this);
    m_whatsThis = new TWhatsThis(this, *m_help);
    CreateMenus();

    // The launcher of the browser: a page file is no program, so its associated program opens it.
    m_execFile = new TExecFile(this);
    m_execFile->Associate = true;
    connect(m_execFile, &TExecFile::OnFail, this, &TfrmMain::ExecFileFail);

    auto *client = new QWidget(this);
    m_pnlMain = client;
    client->setObjectName(QStringLiteral("pnlMain"));
    client->installEventFilter(this);
    client->setFixedSize(ClientSize);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_picToolbar = new TToolbar([this](const QString &name) { return Picture(name); }, m_editorPresent, client);
    connect(m_picToolbar, &TToolbar::StageClicked, this, [this](WorkStage stage) {
        if (!m_stageChanging)
            ShowRedPill(stage);
    });
    layout->addWidget(m_picToolbar, 0, Qt::AlignHCenter);

    m_stages = new QStackedWidget(client);
    m_pnlChoose = new TChoosePanel(m_stages);
    m_pnlBuild = new TBuildPanel(m_stages);
    m_pnlView = new TViewPanel(m_stages);
    m_pnlSend = new TSendPanel(m_stages);
    for (QWidget *panel : {static_cast<QWidget *>(m_pnlChoose), static_cast<QWidget *>(m_pnlBuild),
                           static_cast<QWidget *>(m_pnlView), static_cast<QWidget *>(m_pnlSend)})
        m_stages->addWidget(panel);
    layout->addWidget(m_stages, 1);

    auto *pnlLower = new QWidget(client);
    m_pnlLower = pnlLower;
    pnlLower->setObjectName(QStringLiteral("pnlLower"));
    pnlLower->setFixedHeight(36);
    auto *lower = new QHBoxLayout(pnlLower);
    lower->setContentsMargins(6, 2, 6, 2);
    m_imgView = new QLabel(pnlLower);
    m_imgView->setObjectName(QStringLiteral("imgView"));
    m_imgView->setPixmap(QPixmap::fromImage(Picture(QStringLiteral("Max_Dis"))));
    m_imgView->setProperty("whatsThisContext", 76);
    m_imgView->installEventFilter(this);
    auto *imgLogo = new QLabel(pnlLower);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap::fromImage(Picture(QStringLiteral("Logo"))));
    m_imgExit = new QLabel(pnlLower);
    m_imgExit->setObjectName(QStringLiteral("imgExit"));
    m_imgExit->setPixmap(QPixmap::fromImage(Picture(QStringLiteral("Exit_Up"))));
    m_imgExit->setToolTip(Text(5060));
    m_imgExit->setCursor(Qt::PointingHandCursor);
    m_imgExit->setProperty("whatsThisContext", 87);
    m_imgExit->installEventFilter(this);
    lower->addWidget(m_imgView);
    lower->addStretch();
    lower->addWidget(imgLogo);
    lower->addStretch();
    lower->addWidget(m_imgExit);
    layout->addWidget(pnlLower);

    setCentralWidget(client);
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_blockPanels = new TBlockPanels(m_pnlBuild->BlockArea());
    m_blockPanels->SetPage(&m_page);
    const std::pair<const char *, const char *> titles[] = {
        {"imgParagraphT", "Para_T"}, {"imgLinkT", "Link_T"},       {"imgImageT", "Image_T"},
        {"imgHeadingT", "Heading_T"}, {"imgEmailT", "Email_T"}, {"imgLineT", "Line_T"},
    };
    for (const auto &[control, picture] : titles) {
        if (auto *title = m_blockPanels->findChild<QLabel *>(QLatin1String(control)))
            title->setPixmap(QPixmap::fromImage(Picture(QLatin1String(picture)))
                                 .scaled(title->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    m_stackWidget = new TStackWidget(m_pnlBuild, m_blockPanels, &m_page);
    connect(m_blockPanels, &TBlockPanels::BrowsePictureRequested, this, &TfrmMain::spdImgFileClick);

    AssignHelpContext();
    StringEmUp();

    // The stage panels' events.
    connect(m_pnlChoose, &TChoosePanel::EntryOpened, this,
            [this](const PageFileEntry &entry) { m_documents->DoTemplate(entry.Path, entry.IsDocument); });
    connect(m_pnlChoose, &TChoosePanel::DeleteRequested, this,
            [this](const PageFileEntry &entry) { m_documents->Delete(entry); });
    connect(m_pnlChoose, &TChoosePanel::RenameRequested, this,
            [this](const PageFileEntry &entry) { m_documents->Rename(entry); });
    connect(m_pnlChoose, &TChoosePanel::WhatsThisRequested, m_whatsThis, &TWhatsThis::ShowMenu);
    connect(m_pnlChoose, &TChoosePanel::PopupHelpRequested, m_help, &THelpViewer::ShowHelpPopup);
    if (auto *qtPrompter = dynamic_cast<QtPrompter *>(m_prompter)) {
        qtPrompter->InPlaceEditor = [this](const QString &) { return m_pnlChoose->EditSelectedCaption(); };
        qtPrompter->HelpTopic = [this](int context) { m_help->ShowHelpTopic(context); };
    }

    m_pnlView->SetContext(&m_page, &m_styles, m_prompter);
    connect(m_pnlView, &TViewPanel::EditStylesRequested, this, &TfrmMain::btnEditStyleClick);
    connect(m_pnlSend, &TSendPanel::ServerChosen, this,
            [](const QByteArray &description) { WriteSetting(Settings::LastServer, description); });
    connect(m_pnlSend, &TSendPanel::EditServersRequested, this, &TfrmMain::spdEditWWWClick);
    connect(m_pnlSend, &TSendPanel::UploadClicked, this, &TfrmMain::imgUploadClick);
    connect(m_pnlSend, &TSendPanel::UploadAnimationDone, this, &TfrmMain::UploadAnimationDone);
    connect(m_pnlSend, &TSendPanel::LogoToggled, this, &TfrmMain::chkLogoClick);
    connect(m_pnlSend, &TSendPanel::OpenAddressRequested, this, &TfrmMain::OpenWebAddress);

    // The preview file of an earlier run is gone.
    DeletePreviewFile(DataFolder::HtmlFolder());
    QString styleError;
    LoadStyleList(DataFolder::StylesFile(), m_styles, &styleError);
    FitStylePictureNames(m_styles, DataFolder::HtmlFolder());
    m_pnlView->ShowStyles();
    m_servers = LoadServerList();

    m_page.ClearPage();
    m_picToolbar->ShowHighlight(WorkStage::Choose);
    ChangeState(WorkStage::Choose);
}

void TfrmMain::StringEmUp()
{
    setWindowTitle(Text(Str::AppTitle));
    for (const CaptionEntry &entry : Captions()) {
        const QString name = QLatin1String(entry.Control);
        const QString text = Text(entry.StringId);
        if (entry.Hint) {
            if (auto *widget = findChild<QWidget *>(name)) {
                widget->setToolTip(text);
                const QString suffix = widget->property("hintSuffix").toString();
                if (!suffix.isEmpty())
                    widget->setWhatsThis(text + suffix);
            }
            continue;
        }
        if (auto *action = findChild<QAction *>(name)) {
            action->setText(text);
        } else if (auto *menu = findChild<QMenu *>(name)) {
            menu->setTitle(text);
        } else if (auto *label = findChild<QLabel *>(name)) {
            label->setText(text);
        } else if (auto *button = findChild<QAbstractButton *>(name)) {
            button->setText(text);
        } else if (auto *page = findChild<QWidget *>(name)) {
            // A tab page shows its caption on its tab.
            for (QWidget *up = page->parentWidget(); up; up = up->parentWidget()) {
                if (auto *tabs = qobject_cast<QTabWidget *>(up)) {
                    tabs->setTabText(tabs->indexOf(page), text);
                    break;
                }
            }
        }
    }
}

void TfrmMain::AssignHelpContext()
{
    for (const HelpContextEntry &entry : HelpContexts()) {
        if (QWidget *control = findChild<QWidget *>(QLatin1String(entry.Control)))
            control->setProperty("helpContext", entry.Context);
    }
    for (const HelpContextEntry &entry : WhatsThisContexts()) {
        if (QWidget *control = findChild<QWidget *>(QLatin1String(entry.Control)))
            control->setProperty("whatsThisContext", entry.Context);
    }
}

void TfrmMain::CreateMenus()
{
    QMenu *menFile = menuBar()->addMenu(Text(5061));
    menFile->setObjectName(QStringLiteral("menFile"));
    const auto add = [this](QMenu *menu, const char *name, const QString &caption, auto slot) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(menFile, "mnuFileNew", Text(5062), [this] { m_documents->New(); });
    add(menFile, "menFileOpen", Text(5063), [this] { m_documents->Open(); });
    add(menFile, "menFileSave", Text(5064), [this] { m_documents->Save(); });
    add(menFile, "menFileSaveAs", Text(5065), [this] { m_documents->FileSaveAs(); });
    add(menFile, "menFileMake", Text(5066), [this] { m_documents->MakeTemplate(); });
    m_externalPreview = add(menFile, "ExternalPreview1", Text(5067), [this] { ExternalPreview1Click(); });
    m_sounds = add(menFile, "Sounds", QStringLiteral("Sounds"), [this](bool checked) { SoundsClick(checked); });
    m_sounds->setCheckable(true);
    menFile->addSeparator();
    add(menFile, "menFileExit", Text(5068), [this] { close(); });

    // Sounds are on unless they were switched off.
    const bool soundsOn = ReadSetting(Settings::PlaySounds) != "No";
    if (soundsOn)
        WriteSetting(Settings::PlaySounds, "Yes");
    m_sounds->setChecked(soundsOn);

    QMenu *mnuHelp = menuBar()->addMenu(Text(5069));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    add(mnuHelp, "mnuHelpTopics", Text(5070), [this] { m_help->ShowContents(); });
    mnuHelp->addSeparator();
    add(mnuHelp, "menHelpAbout", Text(5072), [this] { menHelpAboutClick(); });
}

void TfrmMain::SoundsClick(bool checked)
{
    WriteSetting(Settings::PlaySounds, checked ? "Yes" : "No");
}

void TfrmMain::OpenSelectedEntry()
{
    const std::optional<PageFileEntry> entry = m_pnlChoose->SelectedEntry();
    if (!entry)
        return;
    m_templateOpening = true;
    m_documents->DoTemplate(entry->Path, entry->IsDocument);
    m_templateOpening = false;
}

bool TfrmMain::ShowRedPill(WorkStage stage)
{
    bool ok = true;
    if (m_currentStage == WorkStage::Choose && !m_page.Loading && m_pnlChoose->SelectedEntry())
        OpenSelectedEntry();
    if (stage == WorkStage::Send)
        ok = m_documents->SaveDocument();
    // Build and Choose both empty the HTML view: hand edits would go without a word.
    const bool discardsHtml = stage == WorkStage::Build || stage == WorkStage::Choose;
    if (ok && discardsHtml && m_pnlView->HtmlEdited() && !m_handingOff)
        ok = m_prompter->Message(MessageKind::Warning, Text(Str::LoseHtmlChanges), MessageButtons::YesNo) == Answer::Yes;
    if (!ok)
        return false;

    m_stageChanging = true;
    m_picToolbar->SetHighlightVisible(false);
    // From where the dog stands: after a hand-off it is at Send, not at the stage shown.
    m_picToolbar->WalkTheDog(m_picToolbar->DogStage(), stage);
    setUpdatesEnabled(false);
    m_picToolbar->ShowHighlight(stage);
    // In editor mode the Send button hands the page to the editor; when that worked, the
    // window has gone back to Choose meanwhile. Its messages stand over a window that
    // still draws itself.
    if (m_editorPresent && stage == WorkStage::Send) {
        setUpdatesEnabled(true);
        if (HandOffToEditor())
            return true;
        setUpdatesEnabled(false);
    }
    m_picToolbar->SetHighlightVisible(true);
    ChangeState(stage);
    setUpdatesEnabled(true);
    m_stageChanging = false;
    return true;
}

bool TfrmMain::HandOffToEditor()
{
    switch (::HandOffToEditor(m_editorPlugin.get(), m_page)) {
    case HandOffResult::Pasted:
        m_prompter->Message(MessageKind::Information, Text(Str::PastedIntoEditor), MessageButtons::Ok);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_handingOff = true;
        ShowRedPill(WorkStage::Choose);
        m_handingOff = false;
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

void TfrmMain::ChangeState(WorkStage stage)
{
    ShowViewPicture("Max_Dis");
    m_imgView->setToolTip(QString());
    m_pnlSend->StopFlashing();
    m_externalPreview->setEnabled(stage != WorkStage::Choose);
    switch (stage) {
    case WorkStage::Choose:
        m_pnlChoose->ShowPlaceholder(Picture(QStringLiteral("Preview")));
        GetTemplates();
        m_stages->setCurrentWidget(m_pnlChoose);
        SetHtmlViewText({});
        break;
    case WorkStage::Build:
        if (m_currentStage == WorkStage::Choose && m_pnlChoose->SelectedEntry())
            OpenSelectedEntry();
        if (m_documents->CurrentFile().isEmpty())
            setWindowTitle(m_documents->Caption());
        m_stages->setCurrentWidget(m_pnlBuild);
        SetHtmlViewText({});
        break;
    case WorkStage::View:
        ShowViewPicture("Max_Up");
        m_imgView->setToolTip(Text(5059));
        // Back from Send, or View clicked again: the blocks have not changed since the page
        // was made, and the text stays, hand edits and all.
        if (m_currentStage == WorkStage::Send || m_currentStage == WorkStage::Sent
            || m_currentStage == WorkStage::View) {
            m_pnlView->ShowTextUnchanged();
        } else {
            SetHtmlViewText(ExportPageHtml(m_page, m_styles));
            m_pnlView->ShowRover();
        }
        m_stages->setCurrentWidget(m_pnlView);
        m_pnlView->SetHTMLView();
        break;
    case WorkStage::Send: {
        const QByteArray html = HtmlViewText();
        if (html.isEmpty() || html == "<BODY>") {
            SetHtmlViewText(ExportPageHtml(m_page, m_styles));
            m_pnlView->ShowRover();
            m_documents->SaveFromHTML();
        }
        m_pnlSend->EmptyMagnifier();
        m_stages->setCurrentWidget(m_pnlSend);
        m_pnlSend->ShowUploadPage(true);
        m_pnlSend->SetLogo(m_page.ShowLogo);
        // A missing last server is none, not a server called "ERROR".
        m_pnlSend->FillServerBox(m_servers, StoredSetting(Settings::LastServer).value_or(QByteArray()));
        m_documents->CollectReferencedFiles();
        UploadFilesChanged();
        m_pnlSend->StartFlashing();
        break;
    }
    case WorkStage::Sent:
        break;
    }
    m_pnlView->SetTitleText(m_page.Title);
    m_currentStage = stage;
}

void TfrmMain::GetTemplates()
{
    m_pnlChoose->Fill(::GetTemplates(DataFolder::TemplateFolder(), DataFolder::SaveFolder()));
}

QByteArray TfrmMain::HtmlViewText() const
{
    return m_pnlView->HtmlText();
}

void TfrmMain::SetHtmlViewText(const QByteArray &html)
{
    m_pnlView->SetGeneratedHtml(html);
}

void TfrmMain::PageReplaced()
{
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
    GetTemplates();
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
    if (m_commandLineDocument.isEmpty())
        return;
    const QString path = std::exchange(m_commandLineDocument, QString());
    // A template (a .pvt opened from the file manager, say) starts a new page, just as it
    // does from the Open window: were it the current file, Save would write over it.
    const bool isTemplate = path.endsWith(QStringLiteral(".pvt"), Qt::CaseInsensitive);
    m_documents->DoTemplate(path, !isTemplate);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The window closes only after a save that worked, or after No.
    if (!m_documents->SettleChanges()) {
        event->ignore();
        return;
    }
    DeletePreviewFile(DataFolder::HtmlFolder());
    event->accept();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pnlMain && event->type() == QEvent::Resize && FullWindowPreview())
        m_pnlView->MoveViewerOnto(m_pnlMain, FullWindowViewerRect());
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const bool mouseEvent = press || release;
    if (watched == m_imgView && mouseEvent && m_currentStage == WorkStage::View && m_pnlView->WebTabActive()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            ShowViewPicture(FullWindowPreview() ? "Min_Dn" : "Max_Dn");
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            ShowViewPicture(FullWindowPreview() ? "Min_Up" : "Max_Up");
            if (m_imgView->rect().contains(mouse->position().toPoint()))
                imgViewClick();
            return true;
        }
    }
    if (watched == m_imgExit && mouseEvent) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (press && mouse->button() == Qt::LeftButton) {
            m_imgExit->setPixmap(QPixmap::fromImage(Picture(QStringLiteral("Exit_Dn"))));
            return true;
        }
        if (release && mouse->button() == Qt::LeftButton) {
            m_imgExit->setPixmap(QPixmap::fromImage(Picture(QStringLiteral("Exit_Up"))));
            if (m_imgExit->rect().contains(mouse->position().toPoint()))
                close();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
}

void TfrmMain::spdImgFileClick()
{
    FileRequest request;
    request.Filter = PictureChooserFilter();
    request.Folder = DataFolder::GraphicsFolder();
    request.MustExist = true;
    const FileChoice choice = m_prompter->ChooseFile(request);
    if (!choice.Confirmed || choice.Path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ImportedPicture picture = ImportPicture(choice.Path, DataFolder::HtmlFolder(), *m_prompter);
    QApplication::restoreOverrideCursor();
    if (!picture.Done)
        return;
    // Through the boxes, whose change handlers put the values into the block.
    const std::pair<const char *, QString> fields[] = {
        {"txtImgFileName", picture.FileName}, {"txtImgHeight", picture.Height}, {"txtImgWidth", picture.Width}};
    for (const auto &[name, text] : fields) {
        if (auto *box = m_blockPanels->findChild<QLineEdit *>(QLatin1String(name)))
            box->setText(text);
    }
}

void TfrmMain::menHelpAboutClick()
{
    QCoreApplication::processEvents();
    TfrmAbout frmAbout(this);
    frmAbout.exec();
}

void TfrmMain::ShowViewPicture(const char *name)
{
    m_imgView->setPixmap(QPixmap::fromImage(Picture(QLatin1String(name))));
    m_imgView->setProperty("picture", QLatin1String(name));
}

bool TfrmMain::FullWindowPreview() const
{
    return !m_pnlView->ViewerOnTab();
}

QRect TfrmMain::FullWindowViewerRect() const
{
    return {2, 2, m_pnlMain->width() - 4, m_pnlMain->height() - m_pnlLower->height() - 2};
}

void TfrmMain::imgViewClick()
{
    if (m_currentStage != WorkStage::View || !m_pnlView->WebTabActive())
        return;
    QMenu *menFile = findChild<QMenu *>(QStringLiteral("menFile"));
    if (FullWindowPreview()) {
        m_pnlMain->setFixedSize(ClientSize);
        QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);
        showNormal();
        menFile->setEnabled(true);
        m_pnlView->ReturnViewer();
        ShowViewPicture("Max_Up");
    } else {
        // The window may grow while the preview fills it.
        QMainWindow::layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        m_pnlMain->setMinimumSize(ClientSize);
        m_pnlMain->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
        menFile->setEnabled(false);
        m_pnlView->MoveViewerOnto(m_pnlMain, FullWindowViewerRect());
        ShowViewPicture("Min_Up");
    }
    m_pnlView->ctlHTML()->raise();
    m_pnlView->ShowRover();
}

void TfrmMain::ExternalPreview1Click()
{
    QString file = PreviewFilePath(DataFolder::HtmlFolder());
    QByteArray html;
    if (m_currentStage == WorkStage::Choose || m_currentStage == WorkStage::Build) {
        // The page as built, with a plain BODY: the style is applied on the View stage. The
        // HTML view stays empty, so that the upload stage still makes the page with its style.
        html = BuildPageHtml(m_page);
    } else {
        html = HtmlViewText();
        // Hand edits and the style, as the page file will have them.
        if (!m_documents->CurrentFile().isEmpty())
            file = m_documents->PageFile();
    }
    QString error;
    if (!SaveFromHTML(file, html, &error)) {
        m_prompter->Message(MessageKind::Error, error, MessageButtons::Ok);
        return;
    }
    m_execFile->CommandLine = file;
    m_execFile->Execute();
}

void TfrmMain::ExecFileFail()
{
    m_prompter->Message(MessageKind::Plain, Text(5079), MessageButtons::Ok);
}

void TfrmMain::OpenWebAddress(const QByteArray &address)
{
    ::OpenWebAddress(*m_execFile, address, TempFolder());
}

void TfrmMain::spdEditWWWClick()
{
    {
        TfrmServerWizard frmServerWizard(m_servers, LoadIspPresets(DataFolder::ServersFolder()), *m_prompter, this);
        connect(&frmServerWizard, &TfrmServerWizard::HelpRequested, m_help, &THelpViewer::ShowHelpTopic);
        frmServerWizard.exec();
        if (frmServerWizard.Saved())
            m_servers = frmServerWizard.WorkingList(); // the store holds it already
    }
    // A missing last server is none, not a server called "ERROR".
    m_pnlSend->FillServerBox(m_servers, StoredSetting(Settings::LastServer).value_or(QByteArray()));
}

void TfrmMain::btnEditStyleClick()
{
    if (m_pnlView->SelectedStyle() < 0)
        m_pnlView->SelectStyle(0);
    const QByteArray remembered = EncodeText(m_pnlView->lstStyles()->currentItem()->text());
    {
        TfrmStyleWiz frmStyleWiz(m_styles, *m_prompter, DataFolder::StylesFile(), DataFolder::HtmlFolder(), this);
        connect(&frmStyleWiz, &TfrmStyleWiz::HelpRequested, m_help, &THelpViewer::ShowHelpTopic);
        frmStyleWiz.exec();
    }
    // Whatever the wizard's outcome, the list is what the file holds now.
    LoadStyleList(DataFolder::StylesFile(), m_styles);
    m_pnlView->ShowStyles();
    if (!m_pnlView->SelectStyleByName(remembered))
        m_pnlView->SelectStyle(0);
    m_pnlView->AddBodyDef();
}

void TfrmMain::imgUploadClick()
{
    if (m_pnlSend->UploadAnimating())
        return;
    if (m_pnlSend->cmbServers()->count() == 0) {
        m_prompter->Message(MessageKind::Information, Text(Str::ChooseAServer), MessageButtons::Ok);
        return;
    }
    if (m_documents->CurrentFile().isEmpty()) {
        m_prompter->Message(MessageKind::Information, Text(Str::SaveBeforeUpload), MessageButtons::Ok);
        return;
    }
    m_pnlSend->StartUploadAnimation();
}

bool TfrmMain::UploadFiles()
{
    const QByteArray chosen = m_pnlSend->cmbServers()->currentText().toLocal8Bit();
    const auto server = std::find_if(m_servers.cbegin(), m_servers.cend(),
                                     [&chosen](const ServerInfo &entry) { return entry.Description == chosen; });
    if (server == m_servers.cend())
        return false;
    const IspPresetList presets = LoadIspPresets(DataFolder::ServersFolder());
    const int preset = FindIspPreset(presets, server->ISP);
    m_documents->CollectReferencedFiles();
    TfrmUpload frmUpload(*server, preset >= 0 ? presets.at(preset) : IspPreset{}, *m_prompter, this);
    frmUpload.SetPage(DataFolder::HtmlFolder(), m_documents->CurrentFile(), m_documents->ReferencedFiles());
    frmUpload.SetRecord(DataFolder::UploadRecordFile(), m_pnlSend->chkSendAll()->isChecked());
    frmUpload.exec();
    return frmUpload.UploadSucceeded();
}

void TfrmMain::UploadAnimationDone()
{
    if (!UploadFiles()) {
        m_pnlSend->ShowUploadPage(true);
        return;
    }
    ShowRedPill(WorkStage::Sent);
    if (!IsSwitchedOff(Settings::ShowJoy)) {
        TfrmJoy frmJoy(this);
        frmJoy.exec();
    }
    m_pnlSend->SetPageUploaded();
    m_pnlSend->SetMagnifierPosition(TMagnifier::YourPage); // the person's own page under the glass
    m_pnlSend->DisplayMagnifier();
}

bool TfrmMain::PageUploaded() const
{
    return m_pnlSend->PageUploaded();
}

int TfrmMain::MagnifierPosition() const
{
    return m_pnlSend->MagnifierPosition();
}

void TfrmMain::chkLogoClick(bool on)
{
    m_page.ShowLogo = on;
    // Set quietly: this is no edit of the person's that the HTML view should question, and
    // hand edits in the text stay.
    m_pnlView->SetHtmlText(SwitchPageLogo(HtmlViewText(), on));
    m_documents->SaveFromHTML();
    m_documents->CollectReferencedFiles();
    UploadFilesChanged();
}
