#include "viewpanel.h"

#include "base/previewfile.h"
#include "page/pagehistory.h"
#include "page/webpage.h"
#include "render/htmlviewer.h"
#include "base/datafolder.h"
#include "base/pagetext.h"
#include "base/prompter.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "styles/stylelist.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Text(int id)
{
    return LoadText(id);
}

// The HTML view shows "\n" line ends; the page keeps CR LF. The page is UTF-8, and says so
// when its text goes beyond ASCII.
QByteArray ToPageText(const QString &shown)
{
    QByteArray bytes = EncodeText(shown);
    bytes.replace("\r\n", "\n");
    bytes.replace('\n', "\r\n");
    return DeclareUtf8(bytes);
}

// Typing into the title, or into the HTML view, is one step while it lasts.
constexpr int kTitleTyping = -1;
constexpr int kHtmlTyping = -2;

} // namespace

TViewPanel::TViewPanel(QWidget *parent)
    : QWidget(parent)
    , m_pagePreview(new QTabWidget(this))
    , m_tabWebView(new QWidget)
    , m_ctlHTML(new THtmlViewer)
    , m_memHTML(new QPlainTextEdit)
    , m_txtTitle(new QLineEdit(this))
    , m_lstStyles(new QListWidget(this))
    //: A check box of the View step, beside the style list (short: the window has a fixed size)
    , m_chkPhones(new QCheckBox(tr("Make my page fit phones"), this))
{
    setObjectName(QStringLiteral("pnlView"));
    auto *lblPreDesc = new QLabel(Text(5054), this);
    lblPreDesc->setObjectName(QStringLiteral("lblPreDesc"));
    lblPreDesc->setWordWrap(true);
    auto *pnlTitle = new QLabel(Text(5058), this);
    pnlTitle->setObjectName(QStringLiteral("pnlTitle"));
    m_txtTitle->setObjectName(QStringLiteral("txtTitle"));
    m_txtTitle->setAccessibleName(tr("Page title"));
    connect(m_txtTitle, &QLineEdit::textChanged, this, &TViewPanel::txtTitleChange);

    m_pagePreview->setObjectName(QStringLiteral("pagePreview"));
    // Its tabs take the keyboard; the frame round them does not.
    m_pagePreview->setFocusPolicy(Qt::NoFocus);
    m_ctlHTML->setObjectName(QStringLiteral("ctlHTML"));
    m_ctlHTML->setAccessibleName(tr("Preview of your page"));
    m_ctlHTML->SetDefaultBackground(QColor(0xC0, 0xC0, 0xC0));
    m_ctlHTML->SetDefaultFontName(QStringLiteral("Times New Roman"));
    m_ctlHTML->SetDefaultFixedFontName(QStringLiteral("Courier New"));
    m_memHTML->setObjectName(QStringLiteral("memHTML"));
    m_memHTML->setAccessibleName(tr("HTML of your page"));
    m_memHTML->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memHTML->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    m_memHTML->setFont(fixed);
    connect(m_memHTML, &QPlainTextEdit::textChanged, this, &TViewPanel::memHTMLChange);
    // Each tab is a page of its own holding its one control.
    const auto page = [this](QWidget *tab, const char *name, QWidget *content, const QString &caption) {
        tab->setObjectName(QLatin1String(name));
        auto *box = new QVBoxLayout(tab);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(content);
        m_pagePreview->addTab(tab, caption);
    };
    page(m_tabWebView, "tabWebView", m_ctlHTML, Text(5055));
    page(new QWidget, "tabHTML", m_memHTML, Text(5056));
    connect(m_pagePreview, &QTabWidget::currentChanged, this, &TViewPanel::pagePreviewChange);

    auto *lblPreStyle = new QLabel(Text(5081), this);
    lblPreStyle->setObjectName(QStringLiteral("lblPreStyle"));
    m_lstStyles->setObjectName(QStringLiteral("lstStyles"));
    m_lstStyles->setAccessibleName(tr("Styles"));
    m_lstStyles->setProperty("helpContext", 31);
    connect(m_lstStyles, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_page && row >= 0)
            m_page->StyleIndex = row;
        if (!m_stylesQuiet && row >= 0)
            lstStylesClick();
    });
    // A click on the style already chosen puts its BODY tag in again, where a hand edit
    // changed it; a click that changes the row is handled above.
    connect(m_lstStyles, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = m_lstStyles->row(item);
        if (m_stylesQuiet || !m_styles || row != SelectedStyle())
            return;
        const QByteArray html = HtmlText();
        if (m_output == PageOutput::Classic && ApplyBodyTag(html, BodyTagFor(*m_styles, row)) != html)
            lstStylesClick();
    });
    m_chkPhones->setObjectName(QStringLiteral("chkPhones"));
    m_chkPhones->setToolTip(tr("Makes a page for today's browsers that fits any screen, from a phone's to "
                               "a desktop's, instead of the classic page."));
    m_chkPhones->setProperty("whatsThisContext", 107);
    connect(m_chkPhones, &QCheckBox::clicked, this, &TViewPanel::PhonesToggled);
    auto *btnEditStyle = new QPushButton(Text(5057), this);
    btnEditStyle->setObjectName(QStringLiteral("btnEditStyle"));
    connect(btnEditStyle, &QPushButton::clicked, this, &TViewPanel::EditStylesRequested);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(lblPreDesc, 0, 0, 1, 3);
    layout->addWidget(pnlTitle, 1, 0);
    layout->addWidget(m_txtTitle, 1, 1, 1, 2);
    layout->addWidget(m_pagePreview, 2, 0, 3, 2);
    layout->addWidget(lblPreStyle, 2, 2);
    layout->addWidget(m_lstStyles, 3, 2);
    layout->addWidget(btnEditStyle, 4, 2);
    layout->addWidget(m_chkPhones, 5, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    m_lstStyles->setFixedWidth(130);
}

void TViewPanel::SetOutput(PageOutput output)
{
    m_output = output;
    const QSignalBlocker quiet(m_chkPhones);
    m_chkPhones->setChecked(output == PageOutput::Phones);
}

void TViewPanel::SetContext(WebPage *page, const StyleList *styles, Prompter *prompter)
{
    m_page = page;
    m_styles = styles;
    m_prompter = prompter;
}

QByteArray TViewPanel::HtmlText() const
{
    // The raw text keeps every character: the plain text would turn no-break spaces into
    // spaces. Only the paragraph ends between the view's lines become line ends.
    QString text = m_memHTML->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return ToPageText(text);
}

void TViewPanel::SetHtmlText(const QByteArray &html)
{
    m_htmlViewQuiet = true;
    QByteArray shown = html;
    shown.replace("\r\n", "\n");
    m_memHTML->setPlainText(DecodeText(shown));
    m_htmlViewQuiet = false;
}

void TViewPanel::SetGeneratedHtml(const QByteArray &html)
{
    SetHtmlText(html);
    m_htmlEdited = false;
}

void TViewPanel::SetHandEditedHtml(const QByteArray &html)
{
    SetHtmlText(html);
    m_htmlEdited = true;
}

void TViewPanel::ShowRover()
{
    m_refreshingPreview = true;
    if (SelectedStyle() < 0)
        SelectStyle(0);
    AddBodyDef();
    const QString htmlFolder = DataFolder::HtmlFolder();
    const QString file = PreviewFilePath(htmlFolder);
    // The viewer shows the page as it stands, as browsers show it; without the preview
    // file, from the text.
    if (!SaveFromHTML(file) || !m_ctlHTML->LoadFromFile(file))
        m_ctlHTML->LoadFromString(HtmlText(), htmlFolder);
    m_refreshingPreview = false;
}

void TViewPanel::ShowTextUnchanged()
{
    m_ctlHTML->LoadFromString(HtmlText(), DataFolder::HtmlFolder());
}

void TViewPanel::SetHTMLView()
{
    ReturnViewer();
    m_pagePreview->setCurrentIndex(0);
    m_ctlHTML->show();
    m_ctlHTML->raise();
    // The page is laid out anew at the viewer's real size once the stage shows: start at its top.
    m_ctlHTML->verticalScrollBar()->setValue(0);
}

bool TViewPanel::SaveFromHTML(const QString &path, QString *error) const
{
    return ::SaveFromHTML(path, HtmlText(), error);
}

void TViewPanel::pagePreviewChange(int index)
{
    // Back on "Web": the text as it stands now, without writing a file or applying the style.
    if (index == 0)
        ShowTextUnchanged();
}

void TViewPanel::memHTMLChange()
{
    if (m_htmlViewQuiet || m_undoingHtmlEdit || !m_prompter)
        return;
    // The first edit is questioned, unless the alert was switched off; after it, every
    // edit is a kept one.
    if (!m_htmlEdited && !IsSwitchedOff(Settings::ShowHTMLWarning)) {
        const AlertReply reply = m_prompter->HtmlChangeAlert();
        if (reply.DontShowAgain)
            WriteSetting(Settings::ShowHTMLWarning, "No");
        if (reply.Reply != Answer::Yes) {
            // Refused: the text goes back to what it was before this one change.
            m_undoingHtmlEdit = true;
            m_memHTML->undo();
            m_undoingHtmlEdit = false;
            return;
        }
    }
    m_htmlEdited = true;
    if (m_history)
        m_history->Record(StepKind::Html, WebBlockKind::None, std::nullopt, kHtmlTyping);
}

void TViewPanel::SetTitleText(const QByteArray &title)
{
    m_titleQuiet = true;
    m_txtTitle->setText(DecodeText(title));
    m_titleQuiet = false;
}

void TViewPanel::txtTitleChange(const QString &text)
{
    if (m_titleQuiet || !m_page || m_page->Loading)
        return;
    const QByteArray title = EncodeText(text);
    m_page->SetTitle(title);
    // The preview is not refreshed: the title is not shown in it.
    SetHtmlText(m_output == PageOutput::Phones ? ReplacePhoneTitle(HtmlText(), title) : ReplaceTitle(HtmlText(), title));
    if (m_history)
        m_history->Record(StepKind::Title, WebBlockKind::None, std::nullopt, kTitleTyping);
}

void TViewPanel::ShowStyles()
{
    m_stylesQuiet = true;
    m_lstStyles->clear();
    m_lstStyles->addItem(Text(Str::StyleNone));
    if (m_styles) {
        for (const PageStyle &style : *m_styles)
            m_lstStyles->addItem(DecodeText(style.Name));
    }
    m_lstStyles->setCurrentRow(-1);
    m_stylesQuiet = false;
}

void TViewPanel::SelectStyle(int entry)
{
    m_stylesQuiet = true;
    m_lstStyles->setCurrentRow(entry >= 0 && entry < m_lstStyles->count() ? entry : 0);
    m_stylesQuiet = false;
}

bool TViewPanel::SelectStyleByName(const QByteArray &name)
{
    const QString wanted = DecodeText(name);
    for (int row = 0; row < m_lstStyles->count(); ++row) {
        if (m_lstStyles->item(row)->text().compare(wanted, Qt::CaseInsensitive) == 0) {
            SelectStyle(row);
            return true;
        }
    }
    return false;
}

int TViewPanel::SelectedStyle() const
{
    return m_lstStyles->currentRow();
}

void TViewPanel::AddBodyDef()
{
    const int entry = SelectedStyle();
    if (entry < 0)
        return;
    if (m_output == PageOutput::Phones) {
        SetHtmlText(ApplyPhoneStyle(HtmlText(), PhoneStyleSheet(m_styles ? StyleAt(*m_styles, entry) : nullptr)));
    } else {
        const QByteArray tag = m_styles ? BodyTagFor(*m_styles, entry) : QByteArray("<BODY>");
        SetHtmlText(ApplyBodyTag(HtmlText(), tag));
    }
    if (!m_refreshingPreview)
        ShowRover();
}

void TViewPanel::lstStylesClick()
{
    if (m_page && m_page->Loading)
        return;
    m_lstStyles->setEnabled(false);
    AddBodyDef();
    if (m_page)
        m_page->Modified = true;
    if (m_history)
        m_history->Record(StepKind::Style);
    m_lstStyles->setEnabled(true);
    m_lstStyles->setFocus();
}

bool TViewPanel::WebTabActive() const
{
    return m_pagePreview->currentIndex() == 0;
}

bool TViewPanel::ViewerOnTab() const
{
    return m_ctlHTML->parentWidget() == m_tabWebView;
}

void TViewPanel::MoveViewerOnto(QWidget *host, const QRect &geometry)
{
    if (m_ctlHTML->parentWidget() != host) {
        m_tabWebView->layout()->removeWidget(m_ctlHTML);
        m_ctlHTML->setParent(host);
    }
    m_ctlHTML->setGeometry(geometry);
    m_ctlHTML->show();
    m_ctlHTML->raise();
}

void TViewPanel::ReturnViewer()
{
    if (ViewerOnTab())
        return;
    m_ctlHTML->setParent(m_tabWebView);
    m_tabWebView->layout()->addWidget(m_ctlHTML);
    m_ctlHTML->show();
}
