#include "viewpanel.h"

#include "render/htmlviewer.h"
#include "shell/stringtable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Text(int id)
{
    return QString::fromLocal8Bit(LoadStr(id));
}

// The HTML view shows "\n" line ends; the page keeps CR LF.
QByteArray ToPageText(const QString &shown)
{
    QByteArray bytes = shown.toLocal8Bit();
    bytes.replace("\r\n", "\n");
    bytes.replace('\n', "\r\n");
    return bytes;
}

} // namespace

TViewPanel::TViewPanel(QWidget *parent)
    : QWidget(parent)
    , m_pagePreview(new QTabWidget(this))
    , m_ctlHTML(new THtmlViewer)
    , m_memHTML(new QPlainTextEdit)
    , m_txtTitle(new QLineEdit(this))
    , m_lstStyles(new QListWidget(this))
{
    setObjectName(QStringLiteral("pnlView"));
    auto *lblPreDesc = new QLabel(Text(5054), this);
    lblPreDesc->setObjectName(QStringLiteral("lblPreDesc"));
    lblPreDesc->setWordWrap(true);
    auto *pnlTitle = new QLabel(Text(5058), this);
    pnlTitle->setObjectName(QStringLiteral("pnlTitle"));
    m_txtTitle->setObjectName(QStringLiteral("txtTitle"));
    connect(m_txtTitle, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_titleQuiet)
            Q_EMIT TitleEdited(text.toLocal8Bit());
    });

    m_pagePreview->setObjectName(QStringLiteral("pagePreview"));
    m_ctlHTML->setObjectName(QStringLiteral("ctlHTML"));
    m_memHTML->setObjectName(QStringLiteral("memHTML"));
    m_memHTML->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    m_memHTML->setFont(fixed);
    connect(m_memHTML, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_htmlViewQuiet)
            Q_EMIT HtmlEdited();
    });
    // Each tab is a page of its own holding its one control.
    const auto page = [this](const char *name, QWidget *content, const QString &caption) {
        auto *tab = new QWidget;
        tab->setObjectName(QLatin1String(name));
        auto *box = new QVBoxLayout(tab);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(content);
        m_pagePreview->addTab(tab, caption);
    };
    page("tabWebView", m_ctlHTML, Text(5055));
    page("tabHTML", m_memHTML, Text(5056));

    auto *lblPreStyle = new QLabel(Text(5081), this);
    lblPreStyle->setObjectName(QStringLiteral("lblPreStyle"));
    m_lstStyles->setObjectName(QStringLiteral("lstStyles"));
    m_lstStyles->setProperty("helpContext", 31);
    connect(m_lstStyles, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { Q_EMIT StyleChosen(m_lstStyles->row(item)); });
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
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    m_lstStyles->setFixedWidth(130);
}

QByteArray TViewPanel::HtmlText() const
{
    return ToPageText(m_memHTML->toPlainText());
}

void TViewPanel::SetHtmlText(const QByteArray &html)
{
    m_htmlViewQuiet = true;
    QByteArray shown = html;
    shown.replace("\r\n", "\n");
    m_memHTML->setPlainText(QString::fromLocal8Bit(shown));
    m_htmlViewQuiet = false;
}

void TViewPanel::ShowRover(const QString &htmlFolder)
{
    m_ctlHTML->LoadFromString(HtmlText(), htmlFolder);
}

void TViewPanel::SetTitleText(const QByteArray &title)
{
    m_titleQuiet = true;
    m_txtTitle->setText(QString::fromLocal8Bit(title));
    m_titleQuiet = false;
}

void TViewPanel::FillStyles(const StyleList &styles, int selected)
{
    m_lstStyles->clear();
    m_lstStyles->addItem(Text(31));
    for (const PageStyle &style : styles)
        m_lstStyles->addItem(QString::fromLocal8Bit(style.Name));
    m_lstStyles->setCurrentRow(selected >= 0 && selected < m_lstStyles->count() ? selected : 0);
}

int TViewPanel::SelectedStyle() const
{
    return m_lstStyles->currentRow();
}

void TViewPanel::ShowWebTab()
{
    m_pagePreview->setCurrentIndex(0);
    // The page is laid out anew at the viewer's real size once the stage shows: start at its top.
    m_ctlHTML->verticalScrollBar()->setValue(0);
}
