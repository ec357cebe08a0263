#include "stylewiz.h"

#include "html/previewfile.h"
#include "render/htmlviewer.h"
#include "shell/paths.h"
#include "shell/prompter.h"
#include "shell/stringtable.h"
#include "shell/texthelpers.h"
#include "stylelist.h"
#include "stylesample.h"
#include "shell/pagetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel *Label(const char *name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QPushButton *Button(const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Copies `from` over `to`, leaving an older `to` in place when the copy fails.
bool CopyOver(const QString &from, const QString &to)
{
    const QString partial = to + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(from, partial))
        return false;
    QFile::remove(to);
    if (QFile::rename(partial, to))
        return true;
    QFile::remove(partial);
    return false;
}

} // namespace

TfrmStyleWiz::TfrmStyleWiz(const StyleList &styles, Prompter &prompter, const QString &stylesFile,
                           const QString &htmlFolder, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_stylesFile(stylesFile)
    , m_htmlFolder(htmlFolder)
    , m_list(styles)
{
    setObjectName(QStringLiteral("frmStyleWiz"));
    setWindowTitle(QStringLiteral("Pavlet Express Style Wizard"));
    setProperty("helpContext", 12);
    setModal(true);

    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    // The welcome page and the choice of what to do.
    m_tab1 = new QWidget;
    m_tab1->setObjectName(QStringLiteral("tab1"));
    {
        auto *radAdd = new QRadioButton(QStringLiteral("Add new Style to the Style list."));
        radAdd->setObjectName(QStringLiteral("radAdd"));
        radAdd->setChecked(true);
        auto *radModify = new QRadioButton(QStringLiteral("Modify a Style."));
        radModify->setObjectName(QStringLiteral("radModify"));
        auto *radDelete = new QRadioButton(QStringLiteral("Delete a Style from the Style list."));
        radDelete->setObjectName(QStringLiteral("radDelete"));
        connect(radAdd, &QRadioButton::clicked, this, [this] { m_mode = Add; });
        connect(radModify, &QRadioButton::clicked, this, [this] { m_mode = Modify; });
        connect(radDelete, &QRadioButton::clicked, this, [this] { m_mode = Delete; });
        auto *picture = new QLabel;
        picture->setObjectName(QStringLiteral("imgWizard"));
        picture->setFixedSize(120, 200);
        picture->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #000080, "
                                              "stop:1 #00C0C0);"));
        auto *text = new QVBoxLayout;
        text->addWidget(Label("lbl1", QStringLiteral("This Wizard helps you to create your own Styles to use with your "
                                                    "Pavlet Express Web Pages")));
        text->addWidget(Label("lbl2", QStringLiteral(
            "To create a Pavlet Express Style, you need to choose a combination of background image and text "
            "colours. Or you might just choose the colours to use without a background image.")));
        text->addWidget(Label("lbl4", QStringLiteral("To add a style to your list, click  NEXT.")));
        text->addWidget(Label("lbl3", QStringLiteral(
            "You can press the HELP button at any time if you aren't sure of anything.")));
        text->addWidget(radAdd);
        text->addWidget(radModify);
        text->addWidget(radDelete);
        text->addStretch();
        auto *layout = new QHBoxLayout(m_tab1);
        layout->addWidget(picture, 0, Qt::AlignTop);
        layout->addLayout(text, 1);
    }

    // The editor of one style, with its sample page.
    m_tab2 = new QWidget;
    m_tab2->setObjectName(QStringLiteral("tab2"));
    {
        m_txtStyleName = new QLineEdit;
        m_txtStyleName->setObjectName(QStringLiteral("txtStyleName"));
        connect(m_txtStyleName, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_fillingFields)
                return;
            Current().Name = EncodeText(text);
            m_changed = true;
        });
        m_txtImgFilename = new QLineEdit;
        m_txtImgFilename->setObjectName(QStringLiteral("txtImgFilename"));
        m_txtImgFilename->setReadOnly(true);
        connect(m_txtImgFilename, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_fillingFields)
                return;
            Current().BackgroundImage = EncodeText(text);
            m_changed = true;
        });
        auto *spdImgFile = Button("spdImgFile", QStringLiteral("..."));
        spdImgFile->setFixedWidth(28);
        connect(spdImgFile, &QPushButton::clicked, this, &TfrmStyleWiz::spdImgFileClick);
        auto *butClear = Button("butClear", QStringLiteral("Clear Image"));
        connect(butClear, &QPushButton::clicked, this, [this] {
            m_txtImgFilename->clear();
            UpdateHTML();
        });

        const auto swatch = [this](const char *name, StyleColour PageStyle::*colour) {
            QPushButton *button = Button(name, QString());
            button->setFixedSize(40, 20);
            connect(button, &QPushButton::clicked, this, [this, colour] { SwatchClick(colour); });
            return button;
        };
        m_pnlBack = swatch("pnlBack", &PageStyle::BackgroundColour);
        m_pnlDoc = swatch("pnlDoc", &PageStyle::TextColour);
        m_pnlStandard = swatch("pnlStandard", &PageStyle::LinkColour);
        m_pnlActive = swatch("pnlActive", &PageStyle::ActiveLinkColour);
        m_pnlVisited = swatch("pnlVisited", &PageStyle::VisitedLinkColour);

        auto *grpBack = new QGroupBox(QStringLiteral("Background Properties"));
        grpBack->setObjectName(QStringLiteral("grpBack"));
        auto *back = new QGridLayout(grpBack);
        back->addWidget(Label("lblColour", QStringLiteral("Background Colour")), 0, 0);
        back->addWidget(m_pnlBack, 0, 1, Qt::AlignLeft);
        back->addWidget(Label("lblImg", QStringLiteral("Choose a background image for your style.")), 1, 0, 1, 3);
        back->addWidget(m_txtImgFilename, 2, 0, 1, 2);
        back->addWidget(spdImgFile, 2, 2);
        back->addWidget(butClear, 3, 0, 1, 3, Qt::AlignLeft);

        auto *grpLinks = new QGroupBox(QStringLiteral("Text/Link Colours"));
        grpLinks->setObjectName(QStringLiteral("grpLinks"));
        auto *links = new QGridLayout(grpLinks);
        const std::pair<QPushButton *, int> rows[] = {
            {m_pnlDoc, 513}, {m_pnlStandard, 514}, {m_pnlActive, 515}, {m_pnlVisited, 516}};
        int row = 0;
        for (const auto &[button, word] : rows) {
            links->addWidget(new QLabel(QString::fromLocal8Bit(LoadStr(word))), row, 0);
            links->addWidget(button, row++, 1);
        }

        m_ctlHTML = new THtmlViewer;
        m_ctlHTML->setObjectName(QStringLiteral("ctlHTML"));
        m_ctlHTML->SetScrollBars(THtmlViewer::ScrollBars::None);
        m_ctlHTML->SetAllowTextSelection(false);
        m_ctlHTML->SetDefaultBackground(QColor(0xC0, 0xC0, 0xC0));
        m_ctlHTML->SetDefaultFontName(QStringLiteral("Arial"));
        m_ctlHTML->SetDefaultFixedFontName(QStringLiteral("Courier New"));
        m_ctlHTML->SetDefaultFontSize(11);
        m_ctlHTML->setMinimumSize(170, 170);

        auto *layout = new QGridLayout(m_tab2);
        layout->addWidget(Label("lblName", QStringLiteral("Enter a description for your Style e.g. My Groovy Style")),
                          0, 0, 1, 2);
        layout->addWidget(m_txtStyleName, 1, 0, 1, 2);
        layout->addWidget(grpBack, 2, 0);
        layout->addWidget(grpLinks, 3, 0);
        layout->addWidget(m_ctlHTML, 2, 1, 2, 1);
        layout->setColumnStretch(1, 1);
    }

    // The list, for deleting, moving and choosing the style to modify.
    m_tab3 = new QWidget;
    m_tab3->setObjectName(QStringLiteral("tab3"));
    {
        m_lstStyles = new QListWidget;
        m_lstStyles->setObjectName(QStringLiteral("lstStyles"));
        connect(m_lstStyles, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0)
                lstStylesClick();
        });
        auto *spbUp = Button("spbUp", QStringLiteral("\u25B2"));
        auto *spbDown = Button("spbDown", QStringLiteral("\u25BC"));
        connect(spbUp, &QPushButton::clicked, this, &TfrmStyleWiz::spbUpClick);
        connect(spbDown, &QPushButton::clicked, this, &TfrmStyleWiz::spbDownClick);
        m_butDelete = Button("butDelete", QStringLiteral("&Delete"));
        connect(m_butDelete, &QPushButton::clicked, this, &TfrmStyleWiz::butDeleteClick);
        m_lblModify = Label("lblModify", QStringLiteral("To modify the details of the Style, select a Style, and click NEXT"));
        m_lblDelete = Label("lblDelete", QStringLiteral("Click FINISH to return to Pavlet Express."));
        auto *side = new QVBoxLayout;
        side->addWidget(spbUp);
        side->addWidget(spbDown);
        side->addStretch();
        side->addWidget(m_butDelete);
        auto *layout = new QGridLayout(m_tab3);
        layout->addWidget(Label("lblMsg1", QStringLiteral(
            "To delete or move a style in the list below, select the list and then click on the DELETE button, or one "
            "of the arrows. The order of the styles in the list below will be the same in the 'Styles' Section of "
            "your Pavlet Express preview page.")), 0, 0, 1, 2);
        layout->addWidget(m_lstStyles, 1, 0);
        layout->addLayout(side, 1, 1);
        layout->addWidget(m_lblModify, 2, 0, 1, 2);
        layout->addWidget(m_lblDelete, 3, 0, 1, 2);
    }
    m_pages->addWidget(m_tab1);
    m_pages->addWidget(m_tab2);
    m_pages->addWidget(m_tab3);

    m_nextButt = Button("NextButt", QStringLiteral("Next >&>"));
    m_backButt = Button("BackButt", QStringLiteral("&<< Back"));
    m_finishButt = Button("FinishButt", QStringLiteral("&Finish"));
    auto *cancelButt = Button("CancelButt", QStringLiteral("&Cancel"));
    auto *butHelp = Button("butHelp", QStringLiteral("&Help"));
    connect(m_nextButt, &QPushButton::clicked, this, &TfrmStyleWiz::NextButtClick);
    connect(m_backButt, &QPushButton::clicked, this, &TfrmStyleWiz::BackButtClick);
    connect(m_finishButt, &QPushButton::clicked, this, &TfrmStyleWiz::FinishButtClick);
    connect(cancelButt, &QPushButton::clicked, this, &QDialog::reject);
    connect(butHelp, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(31); });
    m_nextButt->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(butHelp);
    buttons->addStretch();
    buttons->addWidget(m_backButt);
    buttons->addWidget(m_nextButt);
    buttons->addWidget(m_finishButt);
    buttons->addWidget(cancelButt);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    setFixedSize(540, 420);

    // FormCreate: a fresh style, mode Add, the first page.
    ClearStyle();
    m_pages->setCurrentWidget(m_tab1);
    m_backButt->setEnabled(false);
    m_finishButt->hide();
    m_lblModify->hide();
    m_lblDelete->hide();
    ShowStyles();
    m_changed = false;
}

PageStyle &TfrmStyleWiz::Current()
{
    return m_currentRow >= 0 && m_currentRow < m_list.size() ? m_list[m_currentRow] : m_fresh;
}

void TfrmStyleWiz::ClearStyle()
{
    m_currentRow = -1;
    m_fresh = FreshWizardStyle();
    ShowMyDetails();
}

void TfrmStyleWiz::ShowMyDetails()
{
    m_fillingFields = true;
    m_txtStyleName->setText(DecodeText(Current().Name));
    m_txtImgFilename->setText(DecodeText(Current().BackgroundImage));
    m_fillingFields = false;
    PaintSwatches();
}

void TfrmStyleWiz::PaintSwatches()
{
    const PageStyle &style = Current();
    const std::pair<QPushButton *, StyleColour> swatches[] = {
        {m_pnlBack, style.BackgroundColour},   {m_pnlDoc, style.TextColour},
        {m_pnlStandard, style.LinkColour},     {m_pnlActive, style.ActiveLinkColour},
        {m_pnlVisited, style.VisitedLinkColour}};
    for (const auto &[swatch, colour] : swatches) {
        swatch->setStyleSheet(QStringLiteral("background-color: #%1; border: 1px solid black;")
                                  .arg(QString::fromLatin1(ColorToHtml(colour))));
    }
}

void TfrmStyleWiz::ShowStyles()
{
    m_lstStyles->clear();
    for (const PageStyle &style : std::as_const(m_list))
        m_lstStyles->addItem(DecodeText(style.Name));
}

void TfrmStyleWiz::ShowFinish()
{
    m_nextButt->hide();
    m_finishButt->show();
    m_finishButt->setDefault(true);
}

void TfrmStyleWiz::NextButtClick()
{
    m_backButt->setEnabled(true);
    m_nextButt->show();
    m_finishButt->hide();
    m_butDelete->show();
    m_lblModify->hide();
    m_lblDelete->hide();
    if (m_pages->currentWidget() == m_tab1) {
        switch (m_mode) {
        case Add:
            ClearStyle();
            m_pages->setCurrentWidget(m_tab2);
            UpdateHTML();
            ShowFinish();
            break;
        case Modify:
            m_butDelete->hide();
            m_lblModify->show();
            m_pages->setCurrentWidget(m_tab3);
            break;
        case Delete:
            m_lblDelete->show();
            m_pages->setCurrentWidget(m_tab3);
            ShowFinish();
            break;
        }
    } else if (m_pages->currentWidget() == m_tab3) {
        if (m_lstStyles->currentRow() < 0) {
            m_prompter.Message(MessageKind::Plain, QStringLiteral("Please select a Style to edit before continuing."),
                               MessageButtons::Ok);
            // Still choosing the style to modify.
            m_butDelete->hide();
            m_lblModify->show();
            return;
        }
        m_pages->setCurrentWidget(m_tab2);
        ShowFinish();
        UpdateHTML();
    }
}

void TfrmStyleWiz::BackButtClick()
{
    m_nextButt->show();
    m_finishButt->hide();
    m_butDelete->hide();
    m_lblModify->hide();
    m_lblDelete->hide();
    if (m_pages->currentWidget() == m_tab2) {
        if (m_mode == Modify) {
            m_pages->setCurrentWidget(m_tab3);
            m_lblModify->show();
        } else {
            m_pages->setCurrentWidget(m_tab1);
        }
    } else if (m_pages->currentWidget() == m_tab3) {
        m_pages->setCurrentWidget(m_tab1);
    }
    if (m_pages->currentWidget() == m_tab1)
        m_backButt->setEnabled(false);
}

void TfrmStyleWiz::FinishButtClick()
{
    bool appended = false;
    if (m_mode == Add) {
        if (m_txtStyleName->text().isEmpty()) {
            m_prompter.Message(MessageKind::Plain,
                               QStringLiteral("Sorry. You must give this Style a name before you can add it to "
                                              "your Style List."),
                               MessageButtons::Ok);
            m_txtStyleName->setFocus();
            return;
        }
        m_list.append(Current());
        appended = true;
    }
    const int answer = AskForSave();
    if (answer == Answer::Cancel) {
        // Staying open: a second Finish must not add the same style twice.
        if (appended)
            m_list.removeLast();
        return;
    }
    if (answer == Answer::Yes) {
        QString error;
        if (!SaveStyleList(m_stylesFile, m_list, &error)) {
            m_prompter.Message(MessageKind::Error, error, MessageButtons::Ok);
            if (appended)
                m_list.removeLast();
            return; // nothing is lost: the wizard stays open with its changes
        }
    }
    accept();
}

int TfrmStyleWiz::AskForSave()
{
    if (!m_changed)
        return Answer::No;
    return m_prompter.Question(QStringLiteral("Style List Changed"),
                               QStringLiteral("Do you want to save the changes to your Style List?"),
                               MessageButtons::YesNoCancel);
}

void TfrmStyleWiz::lstStylesClick()
{
    m_currentRow = m_lstStyles->currentRow();
    ShowMyDetails();
}

void TfrmStyleWiz::SwatchClick(StyleColour PageStyle::*colour)
{
    const std::optional<quint32> picked = m_prompter.ChooseColour(Current().*colour);
    if (!picked)
        return;
    Current().*colour = *picked;
    m_changed = true;
    PaintSwatches();
    UpdateHTML();
}

void TfrmStyleWiz::spdImgFileClick()
{
    const QString folder = JoinPath(m_htmlFolder, QStringLiteral("backgrnd"));
    FileRequest request;
    request.Filter = QStringLiteral("JPG Files (*.jpg)|*.jpg|GIF Files (*.gif)|*.gif|") + AllFilesFilter();
    request.Folder = folder;
    request.MustExist = true;
    const FileChoice choice = m_prompter.ChooseFile(request);
    if (!choice.Confirmed)
        return;
    // Copied under the name the page's BODY tag gives it, as the image block does: in lower
    // case without blanks, so that a web server, where letter case counts, finds it.
    QString name = QFileInfo(choice.Path).fileName().toLower();
    name.remove(u' ');
    const QString target = JoinPath(folder, name);
    if (choice.Path != target) {
        QDir().mkpath(folder);
        // A picture that cannot be copied is still entered: the sample then shows none.
        CopyOver(choice.Path, target);
    }
    // Stored as the style file has always kept it: relative to the HTML folder, with a backslash.
    m_txtImgFilename->setText(QStringLiteral("backgrnd\\") + name);
    UpdateHTML();
}

void TfrmStyleWiz::Swap(int row, int other)
{
    m_list.swapItemsAt(row, other);
    if (m_currentRow == row)
        m_currentRow = other;
    else if (m_currentRow == other)
        m_currentRow = row;
    QListWidgetItem *item = m_lstStyles->takeItem(row);
    m_lstStyles->insertItem(other, item);
    m_lstStyles->blockSignals(true);
    m_lstStyles->setCurrentRow(other);
    m_lstStyles->blockSignals(false);
    m_changed = true;
}

void TfrmStyleWiz::spbUpClick()
{
    const int row = m_lstStyles->currentRow();
    if (row > 0)
        Swap(row, row - 1);
}

void TfrmStyleWiz::spbDownClick()
{
    const int row = m_lstStyles->currentRow();
    if (row >= 0 && row + 1 < m_lstStyles->count())
        Swap(row, row + 1);
}

void TfrmStyleWiz::butDeleteClick()
{
    const int row = m_lstStyles->currentRow();
    if (row < 0)
        return;
    RemoveStyle(row);
}

void TfrmStyleWiz::RemoveStyle(int row)
{
    m_lstStyles->blockSignals(true);
    delete m_lstStyles->takeItem(row);
    m_lstStyles->setCurrentRow(-1);
    m_lstStyles->blockSignals(false);
    m_list.removeAt(row);
    ClearStyle();
    m_changed = true;
}

void TfrmStyleWiz::UpdateHTML()
{
    m_sampleHtml = StyleSampleHtml(Current());
    const QString file = PreviewFilePath(m_htmlFolder);
    if (SaveFromHTML(file, m_sampleHtml))
        m_ctlHTML->LoadFromFile(file);
    else
        m_ctlHTML->LoadFromString(m_sampleHtml, m_htmlFolder);
}
