/*
 * Builds the Choose stage's list of templates and documents, a preview spot and the entries'
 * right-click menu. Fill stores each entry's path and kind in item data, and SelectedEntry
 * rebuilds a PageFileEntry from the first selected item; the preview, the menu actions and the
 * activation all read it. The panel deletes and renames no file itself; it only emits signals with
 * the entry. EditSelectedCaption runs an in-place edit in a nested event loop and hands back the
 * typed text, while the list goes on showing the old caption.
 */
#include "choosepanel.h"

#include "documentfile.h"
#include "base/stringtable.h"

#include <QAbstractItemDelegate>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Fill writes these roles, and SelectedEntry and SelectEntry read them back, so all three must use
// the same values.
constexpr int kPathRole = Qt::UserRole;
constexpr int kDocumentRole = Qt::UserRole + 1;

QString Text(int id)
{
    return LoadText(id);
}

// The list's two icons: a template (a page with a star) and a document (a page with lines).
QIcon EntryIcon(bool isDocument)
{
    // 32 by 32, the same as the list's icon size set in the constructor.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 90), 1.5));
    p.setBrush(isDocument ? QColor(255, 255, 255) : QColor(255, 244, 200));
    p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
    if (isDocument) {
        p.setPen(QPen(QColor(70, 110, 200), 2));
        // Four lines, at y = 10, 14, 18 and 22.
        for (int y = 10; y <= 22; y += 4)
            p.drawLine(10, y, 22, y);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 160, 30));
        QPolygonF star;
        // Ten points, 36 degrees apart starting straight up, alternating outer radius 8 and inner
        // radius 3.5. For example, i = 0 gives (16, 8) and i = 1 at −54° gives about (18.1, 13.2).
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 3.5 : 8.0;
            const double a = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(16 + r * std::cos(a), 16 + r * std::sin(a));
        }
        p.drawPolygon(star);
    }
    return QIcon(pixmap);
}

} // namespace

TChoosePanel::TChoosePanel(QWidget *parent)
    : QWidget(parent)
    , m_lvTemplates(new QListWidget(this))
    , m_imgPreView(new QLabel(this))
    , m_imgFrontDog(new QLabel(this))
    , m_lblChoosePreview(new QLabel(Text(5010), this))
    , m_popFiles(new QMenu(this))
{
    setObjectName(QStringLiteral("pnlChoose"));

    auto *lblChooseDesc1 = new QLabel(Text(5007), this);
    lblChooseDesc1->setObjectName(QStringLiteral("lblChooseDesc1"));
    QFont bold = lblChooseDesc1->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    lblChooseDesc1->setFont(bold);
    auto *lblChooseDesc2 = new QLabel(Text(5008), this);
    lblChooseDesc2->setObjectName(QStringLiteral("lblChooseDesc2"));
    lblChooseDesc2->setWordWrap(true);
    auto *lblChoosePages = new QLabel(Text(5009), this);
    lblChoosePages->setObjectName(QStringLiteral("lblChoosePages"));

    m_lvTemplates->setObjectName(QStringLiteral("lvTemplates"));
    m_lvTemplates->setAccessibleName(tr("Web pages to start from"));
    m_lvTemplates->setAccessibleDescription(tr("The page templates and your own documents: choose one, then go on to Build."));
    m_lvTemplates->setViewMode(QListView::ListMode);
    m_lvTemplates->setIconSize(QSize(32, 32));
    m_lvTemplates->setToolTip(Text(5011));
    m_lvTemplates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lvTemplates->setProperty("whatsThisContext", 20);
    // A right click here offers the entries' menu when one is selected: the list decides.
    m_lvTemplates->setProperty("whatsThisMenu", QStringLiteral("own"));
    // The filter goes on the viewport because the list's mouse events arrive there, not at the
    // list itself.
    m_lvTemplates->viewport()->installEventFilter(this);
    // itemClicked also covers a click on the item that is already current, for which
    // currentItemChanged does not fire.
    connect(m_lvTemplates, &QListWidget::itemClicked, this, [this] { ShowPreview(); });
    connect(m_lvTemplates, &QListWidget::currentItemChanged, this, [this] { ShowPreview(); });
    // Only emitted when something is selected.
    connect(m_lvTemplates, &QListWidget::itemActivated, this, [this] {
        if (const std::optional<PageFileEntry> entry = SelectedEntry())
            Q_EMIT EntryOpened(*entry);
    });

    auto *panel2 = new QFrame(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFrameShape(QFrame::StyledPanel);
    panel2->setFixedSize(200, 223);
    m_imgPreView->setObjectName(QStringLiteral("imgPreView"));
    m_imgFrontDog->setObjectName(QStringLiteral("imgFrontDog"));
    // Both pictures are put in the fixed frame with the same geometry inside its 2-pixel border,
    // so they overlap exactly and hide/show decides which one is seen.
    for (QLabel *picture : {m_imgPreView, m_imgFrontDog}) {
        picture->setParent(panel2);
        picture->setGeometry(2, 2, 196, 219);
        picture->setProperty("whatsThisContext", 71);
    }
    // The panel starts with the placeholder showing.
    m_imgPreView->hide();
    m_lblChoosePreview->setObjectName(QStringLiteral("lblChoosePreview"));
    m_lblChoosePreview->hide();

    auto *delete1 = m_popFiles->addAction(Text(5074));
    delete1->setObjectName(QStringLiteral("Delete1"));
    auto *rename1 = m_popFiles->addAction(Text(5076));
    rename1->setObjectName(QStringLiteral("Rename1"));
    m_popFiles->addSeparator();
    auto *whatsThis1 = m_popFiles->addAction(Text(5073));
    whatsThis1->setObjectName(QStringLiteral("WhatsThis1"));
    m_popFiles->setObjectName(QStringLiteral("popFiles"));
    // Each action reads the selection when it is triggered, not when the menu opened.
    connect(delete1, &QAction::triggered, this, [this] {
        if (const std::optional<PageFileEntry> entry = SelectedEntry())
            Q_EMIT DeleteRequested(*entry);
    });
    connect(rename1, &QAction::triggered, this, [this] {
        if (const std::optional<PageFileEntry> entry = SelectedEntry())
            Q_EMIT RenameRequested(*entry);
    });
    // m_popFilesPoint is where lvTemplatesMouseUp last opened the menu.
    connect(whatsThis1, &QAction::triggered, this, [this] { Q_EMIT PopupHelpRequested(20, m_popFilesPoint); });

    auto *left = new QVBoxLayout;
    left->addWidget(lblChoosePages);
    left->addWidget(m_lvTemplates, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_lblChoosePreview);
    right->addWidget(panel2);
    right->addStretch();
    auto *row = new QHBoxLayout;
    // The list column takes the spare width; the preview column keeps the frame's fixed size.
    row->addLayout(left, 1);
    row->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(lblChooseDesc1);
    layout->addWidget(lblChooseDesc2);
    layout->addLayout(row, 1);
}

void TChoosePanel::Fill(const QList<PageFileEntry> &entries)
{
    // clear() deletes every item, so pointers to items do not survive a refill.
    m_lvTemplates->clear();
    for (const PageFileEntry &entry : entries) {
        auto *item = new QListWidgetItem(EntryIcon(entry.IsDocument), entry.Caption, m_lvTemplates);
        item->setData(kPathRole, entry.Path);
        item->setData(kDocumentRole, entry.IsDocument);
        // The editable flag only lets EditSelectedCaption open an editor with editItem;
        // NoEditTriggers keeps clicks and keys from starting one.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    if (m_lvTemplates->count() > 0)
        m_lvTemplates->scrollToItem(m_lvTemplates->item(0));
    // This also clears the current item, so ShowPreview finds no selection until the person picks
    // an entry.
    ClearSelection();
}

std::optional<PageFileEntry> TChoosePanel::SelectedEntry() const
{
    const QList<QListWidgetItem *> selected = m_lvTemplates->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // Only the first selected item counts.
    const QListWidgetItem *item = selected.front();
    return PageFileEntry{item->text(), item->data(kPathRole).toString(), item->data(kDocumentRole).toBool()};
}

bool TChoosePanel::SelectEntry(const QString &path)
{
    for (int i = 0; i < m_lvTemplates->count(); ++i) {
        QListWidgetItem *item = m_lvTemplates->item(i);
        // Compares the stored path exactly; the first match wins, and false means no entry has
        // that path.
        if (item->data(kPathRole).toString() == path) {
            m_lvTemplates->setCurrentItem(item);
            // Selected explicitly as well, because SelectedEntry reads the selection, not the
            // current item.
            item->setSelected(true);
            return true;
        }
    }
    return false;
}

void TChoosePanel::ClearSelection()
{
    m_lvTemplates->clearSelection();
    // NoUpdate moves the current item to none without changing the selection again.
    m_lvTemplates->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

void TChoosePanel::ShowPlaceholder(const QImage &placeholder)
{
    m_imgFrontDog->setPixmap(QPixmap::fromImage(placeholder));
    m_imgFrontDog->show();
    m_imgPreView->hide();
    m_lblChoosePreview->hide();
}

void TChoosePanel::ShowPreview()
{
    const std::optional<PageFileEntry> entry = SelectedEntry();
    if (!entry)
        return;
    const QImage thumbnail = ReadDocumentThumbnail(entry->Path);
    if (thumbnail.isNull())
        return; // the picture shown for an earlier entry stays
    // The thumbnail replaces the placeholder, and the preview caption appears with it.
    m_imgPreView->setPixmap(QPixmap::fromImage(thumbnail));
    m_imgFrontDog->hide();
    m_imgPreView->show();
    m_lblChoosePreview->show();
}

std::optional<QString> TChoosePanel::EditSelectedCaption()
{
    const QList<QListWidgetItem *> selected = m_lvTemplates->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // The edit runs in a loop of its own, during which the list can be filled again (a save
    // meanwhile, say): its items are then gone, so the entry is held by a persistent index,
    // never by its item.
    const QPersistentModelIndex entry = m_lvTemplates->indexFromItem(selected.front());
    // The caption before the edit, put back when the edit is over.
    const QString before = entry.data().toString();
    // The list is editable only while this edit runs; the edit ends with Return (accepted)
    // or Escape (cancelled), or when the list loses the entry.
    QEventLoop loop;
    std::optional<QString> result;
    QAbstractItemDelegate *delegate = m_lvTemplates->itemDelegate();
    QAbstractItemModel *model = m_lvTemplates->model();
    // commitData comes with the editor when the edit is accepted. Only a line edit's text is
    // taken, so a cancelled edit leaves result empty.
    const auto committed = connect(delegate, &QAbstractItemDelegate::commitData, &loop, [&](QWidget *editor) {
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            result = line->text();
    });
    // closeEditor ends the loop whether the edit was accepted or cancelled.
    const auto closed = connect(delegate, &QAbstractItemDelegate::closeEditor, &loop, [&] { loop.quit(); });
    // Removed rows end the loop only when this entry's row was among them, which shows up as the
    // persistent index going invalid.
    const auto removed = connect(model, &QAbstractItemModel::rowsRemoved, &loop, [&] {
        if (!entry.isValid())
            loop.quit();
    });
    // A reset invalidates every index, so it always ends the loop.
    const auto reset = connect(model, &QAbstractItemModel::modelReset, &loop, [&] { loop.quit(); });
    m_lvTemplates->editItem(m_lvTemplates->itemFromIndex(entry));
    // exec is skipped when the entry is already gone, since no signal would then end the loop.
    if (entry.isValid())
        loop.exec();
    // Disconnected here because the lambdas capture this call's locals by reference.
    disconnect(committed);
    disconnect(closed);
    disconnect(removed);
    disconnect(reset);
    if (!entry.isValid())
        return std::nullopt; // the list changed under the edit: nothing is renamed
    // The file's new name shows when the list is filled again.
    m_lvTemplates->itemFromIndex(entry)->setText(before);
    // The typed text, even when it is unchanged; nothing when the edit was cancelled.
    return result;
}

bool TChoosePanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only a right-button release on the viewport is taken, and returning true keeps the list from
    // handling it; every other event passes on.
    if (watched == m_lvTemplates->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            lvTemplatesMouseUp(mouse->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TChoosePanel::lvTemplatesMouseUp(const QPoint &position)
{
    // The position is in viewport coordinates, so it is mapped from the viewport to the screen.
    const QPoint global = m_lvTemplates->viewport()->mapToGlobal(position);
    // The selection at release time decides, not the item under the pointer.
    if (SelectedEntry()) {
        m_popFilesPoint = global;
        m_popFiles->popup(global);
    } else {
        Q_EMIT WhatsThisRequested(20, global);
    }
}
