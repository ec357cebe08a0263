/*
 * Builds the help window and runs its navigation: a search box over a contents tree (or a list of
 * found topics) on the left, and a text browser showing one page on the right. Every page change
 * goes through Show, which pushes the page it leaves onto the history for Back, renders either a
 * topic through the book's PageHtml or the contents page through ContentsHtml, selects the
 * matching tree item, and emits PageShown. Tree and list activations and topic links all end in
 * ShowTopic, while typing in the search box drives Search, which swaps the tree for the result
 * list.
 */
#include "helpwindow.h"

#include "helpbook.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Item data role holding a topic's id; book headings in the tree carry none, so they read back as
// an empty string.
constexpr int kIdRole = Qt::UserRole;
// Help text links topics as "topic:id"; LinkClicked takes the id from the URL's path.
const QString kTopicScheme = QStringLiteral("topic");

} // namespace

THelpWindow::THelpWindow(const HelpBook &book, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_book(book)
    , m_txtSearch(new QLineEdit)
    , m_tvContents(new QTreeWidget)
    , m_lstFound(new QListWidget)
    , m_txtTopic(new QTextBrowser)
    //: A button of the help window: back to the page shown before
    , m_btnBack(new QPushButton(tr("&Back")))
{
    setObjectName(QStringLiteral("frmHelp"));
    // An open help window does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Pavlet Express Help"));
    resize(760, 520);

    //: A button of the help window: shows the help's table of contents
    auto *btnContents = new QPushButton(tr("&Contents"));
    btnContents->setObjectName(QStringLiteral("btnContents"));
    connect(btnContents, &QPushButton::clicked, this, &THelpWindow::ShowContents);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_btnBack->setEnabled(false);
    connect(m_btnBack, &QPushButton::clicked, this, &THelpWindow::Back);

    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search the help"));
    m_txtSearch->setClearButtonEnabled(true);
    connect(m_txtSearch, &QLineEdit::textChanged, this, &THelpWindow::Search);

    m_tvContents->setObjectName(QStringLiteral("tvContents"));
    m_tvContents->header()->hide();
    // Book headings have no id, so activating one only opens or closes it and shows no page.
    connect(m_tvContents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        const QString id = item->data(0, kIdRole).toString();
        if (!id.isEmpty())
            ShowTopic(id);
    });
    // A single click is routed to itemActivated, so one click opens a topic just as a double-click
    // or Enter does.
    connect(m_tvContents, &QTreeWidget::itemClicked, m_tvContents, &QTreeWidget::itemActivated);
    m_lstFound->setObjectName(QStringLiteral("lstFound"));
    m_lstFound->hide();
    connect(m_lstFound, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { ShowTopic(item->data(kIdRole).toString()); });
    connect(m_lstFound, &QListWidget::itemClicked, m_lstFound, &QListWidget::itemActivated);

    m_txtTopic->setObjectName(QStringLiteral("txtTopic"));
    // The browser follows no link itself; LinkClicked decides, so a "topic:" link never tries to
    // load a file.
    m_txtTopic->setOpenLinks(false);
    connect(m_txtTopic, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnContents);
    buttons->addWidget(m_btnBack);
    buttons->addStretch();
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_txtSearch);
    leftLayout->addWidget(m_tvContents, 1);
    leftLayout->addWidget(m_lstFound, 1);
    auto *splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(m_txtTopic);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 530});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    FillContents();
    ShowContents();
}

void THelpWindow::FillContents()
{
    // A new heading starts whenever a topic's Book differs from the last heading's text, so the
    // topics of one book are expected to be consecutive; a book interrupted by another gets a
    // second heading.
    QTreeWidgetItem *bookItem = nullptr;
    for (const HelpTopic &topic : m_book.Topics()) {
        if (!bookItem || bookItem->text(0) != topic.Book) {
            bookItem = new QTreeWidgetItem(m_tvContents, {topic.Book});
            bookItem->setExpanded(true);
        }
        auto *item = new QTreeWidgetItem(bookItem, {topic.Title});
        item->setData(0, kIdRole, topic.Id);
    }
    m_tvContents->expandAll();
}

void THelpWindow::ShowContents()
{
    Show(QString(), true);
}

bool THelpWindow::ShowTopic(const QString &id)
{
    if (!m_book.ById(id))
        return false;
    Show(id, true);
    return true;
}

void THelpWindow::Show(const QString &id, bool remember)
{
    // Only a real change of page is recorded, and nothing before the first page. Back passes
    // remember=false so it pops without pushing: contents, then A, then B leaves history ["",
    // "A"]; Back shows A and leaves [""].
    if (remember && m_hasPage && id != m_current)
        m_history.append(m_current);
    m_hasPage = true;
    m_current = id;
    // An empty id stands for the contents page.
    const HelpTopic *topic = id.isEmpty() ? nullptr : m_book.ById(id);
    m_txtTopic->setHtml(topic ? m_book.PageHtml(*topic) : m_book.ContentsHtml());
    m_btnBack->setEnabled(!m_history.isEmpty());

    // The contents follow the page shown.
    const QSignalBlocker quiet(m_tvContents);
    // The selection follows the page with the tree's signals blocked; on the contents page no item
    // matches, so nothing stays selected.
    m_tvContents->clearSelection();
    for (QTreeWidgetItemIterator it(m_tvContents); *it; ++it) {
        if (!id.isEmpty() && (*it)->data(0, kIdRole).toString() == id) {
            m_tvContents->setCurrentItem(*it);
            m_tvContents->scrollToItem(*it);
            break;
        }
    }
    Q_EMIT PageShown(id);
}

bool THelpWindow::Back()
{
    if (m_history.isEmpty())
        return false;
    Show(m_history.takeLast(), false);
    return true;
}

void THelpWindow::LinkClicked(const QUrl &url)
{
    // For "topic:intro" the path is "intro"; an id the book lacks is dropped because ShowTopic
    // returns false without changing the page.
    if (url.scheme() == kTopicScheme) {
        ShowTopic(url.path());
        return;
    }
    // Pages on the web open in the person's browser.
    if (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https"))
        QDesktopServices::openUrl(url);
}

void THelpWindow::Search(const QString &words)
{
    // A direct call with other text only sets the box; textChanged brings it back here with
    // matching text, so the list is built once.
    if (m_txtSearch->text() != words) {
        m_txtSearch->setText(words); // comes back here through textChanged
        return;
    }
    m_lstFound->clear();
    // Text of blanks only counts as no search and brings the contents tree back.
    const bool searching = !words.trimmed().isEmpty();
    m_tvContents->setVisible(!searching);
    m_lstFound->setVisible(searching);
    if (!searching)
        return;
    const QList<const HelpTopic *> found = m_book.Search(words);
    for (const HelpTopic *topic : found) {
        auto *item = new QListWidgetItem(topic->Title, m_lstFound);
        item->setData(kIdRole, topic->Id);
    }
    if (found.isEmpty()) {
        auto *item = new QListWidgetItem(tr("No topic holds these words."), m_lstFound);
        // The placeholder line has no flags, so it can't be selected or activated, and no id, so
        // SearchResults skips it.
        item->setFlags(Qt::NoItemFlags);
    }
}

QStringList THelpWindow::SearchResults() const
{
    QStringList ids;
    for (int i = 0; i < m_lstFound->count(); ++i) {
        // Skips the placeholder line, whose id reads empty.
        const QString id = m_lstFound->item(i)->data(kIdRole).toString();
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}
