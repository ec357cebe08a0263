#include "stackwidget.h"

#include "page/blockpanels.h"
#include "page/buildpanel.h"
#include "page/webblockpicture.h"
#include "page/webpage.h"
#include "base/animation.h"
#include "base/resources.h"
#include "base/soundplayer.h"
#include "base/pagetext.h"
#include "base/picturebutton.h"
#include "base/stringtable.h"

#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using SC = StackController;

const std::array<const char *, WebBlockKindCount> kBrickPictures = {"Para", "Link", "Image", "Heading", "Email", "Line"};
// The kinds as the palette and assistive technology name them, translated where they are used.
const std::array<const char *, WebBlockKindCount> kKindNames = {
    //: A kind of block, in "Paragraph Web Block" and the names of the stack's blocks
    QT_TRANSLATE_NOOP("TStackWidget", "Paragraph"),
    //: A kind of block: a link to another web page
    QT_TRANSLATE_NOOP("TStackWidget", "Link"),
    //: A kind of block: a picture
    QT_TRANSLATE_NOOP("TStackWidget", "Image"),
    //: A kind of block, in "Heading Web Block" and the names of the stack's blocks
    QT_TRANSLATE_NOOP("TStackWidget", "Heading"),
    //: A kind of block: a link that writes an e-mail
    QT_TRANSLATE_NOOP("TStackWidget", "E-mail"),
    //: A kind of block: a horizontal line
    QT_TRANSLATE_NOOP("TStackWidget", "Line"),
};
constexpr int kFirstPanelHelp = 12; // the panels' help contexts, 12..17 in kind order

constexpr int kSlideMs = 10;
constexpr int kScrollMs = 250;
constexpr int kShredderMs = 125;
constexpr int kHintShownMs = 1000;
constexpr int kHintHiddenMs = 500;

QCursor CursorFromResource(const QString &name, Qt::CursorShape fallback)
{
    const CursorResource cursor = LoadCursorResource(name);
    if (cursor.isNull())
        return QCursor(fallback);
    return QCursor(QPixmap::fromImage(cursor.Image), cursor.HotSpot.x(), cursor.HotSpot.y());
}

bool LeftAloneHeld(const QMouseEvent *mouse)
{
    return mouse->buttons() == Qt::LeftButton
           && !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// The tip of a block in the stack.
QString SlotTip()
{
    return QCoreApplication::translate("TStackWidget",
                                       "Click to fill in this Web Block; drag it up or down to move it, or onto the "
                                       "shredder to delete it.\nKeys: Alt+Up / Alt+Down select, Alt+Shift+Up / "
                                       "Alt+Shift+Down move, Alt+Delete shreds.");
}

} // namespace

QString TStackWidget::KindName(WebBlockKind kind)
{
    return QCoreApplication::translate("TStackWidget", kKindNames[size_t(kind)]);
}

QString TStackWidget::BlockName(int block) const
{
    const WebPage *page = m_stack.Page();
    if (!page || !page->IsValidIndex(block))
        return {};
    const WebBlock &shown = page->Block(block);
    // What the block says, as its panel's first box holds it.
    QByteArray words;
    if (const auto *paragraph = shown.As<ParagraphBlock>())
        words = paragraph->Text;
    else if (const auto *heading = shown.As<HeadingBlock>())
        words = heading->Text;
    else if (const auto *link = shown.As<LinkBlock>())
        words = link->LinkText.isEmpty() ? link->Url : link->LinkText;
    else if (const auto *email = shown.As<EmailBlock>())
        words = email->LinkText.isEmpty() ? email->Address : email->LinkText;
    else if (const auto *image = shown.As<ImageBlock>())
        words = image->AltText.isEmpty() ? image->FileName : image->AltText;
    QString text = DecodeText(words).simplified();
    if (text.size() > 60)
        text = text.left(59) + u'…';
    const QString kind = KindName(shown.Kind());
    const QString place = QString::number(block + 1);
    const QString count = QString::number(page->Count());
    //: How assistive technology names a block of the stack: its kind, its place and the number of blocks
    return text.isEmpty() ? tr("%1, block %2 of %3").arg(kind, place, count)
                          //: How assistive technology names a block of the stack: its kind, what it says, its
                          //: place and the number of blocks ("Heading: The Family News, block 1 of 5")
                          : tr("%1: %2, block %3 of %4").arg(kind, text, place, count);
}

QString TStackWidget::AddShortcut(WebBlockKind kind)
{
    return u"Alt+%1"_s.arg(int(kind) + 1);
}

TStackWidget::TStackWidget(TBuildPanel *build, TBlockPanels *panels, WebPage *page)
    : QObject(build)
    , m_stack(nullptr)
    , m_build(build)
    , m_panels(panels)
    , m_toolBox(build->pnlToolBox())
    , m_timAnim(new QTimer(this))
    , m_timUp(new QTimer(this))
    , m_timDown(new QTimer(this))
    , m_timShredder(new QTimer(this))
    , m_timInit(new QTimer(this))
{
    m_timAnim->setObjectName(u"timAnim"_s);
    m_timUp->setObjectName(u"timUp"_s);
    m_timDown->setObjectName(u"timDown"_s);
    m_timShredder->setObjectName(u"timShredder"_s);
    m_timInit->setObjectName(u"timInit"_s);

    // The palette: six bricks at home, with the open hand over them.
    const QCursor open = CursorFromResource(u"Hand_Open"_s, Qt::OpenHandCursor);
    for (int kind = 0; kind < WebBlockKindCount; ++kind) {
        auto *brick = new TPictureButton(m_toolBox);
        brick->setObjectName(BrickName(WebBlockKind(kind)));
        brick->setPixmap(QPixmap::fromImage(LoadBitmapResource(QLatin1String(kBrickPictures[size_t(kind)]))));
        brick->setGeometry(SC::PaletteX, SC::BrickHomeTop(kind), SC::PictureWidth, SC::PictureHeight);
        brick->setProperty("Tag", SC::BrickHomeTop(kind));
        brick->setProperty("whatsThisContext", kFirstPanelHelp + kind);
        brick->setCursor(open);
        //: The tip of a brick of the palette; %1 is its kind ("Heading"), %2 its key ("Alt+4")
        brick->setToolTip(tr("%1 Web Block: drag it into the stack on the right, or press %2 to add one below "
                             "the selected block.")
                              .arg(KindName(WebBlockKind(kind)), AddShortcut(WebBlockKind(kind))));
        brick->installEventFilter(this);
        // From the keyboard a brick adds its block below the selected one, as its shortcut does.
        brick->Action = [this, kind] {
            m_stack.AddBlockBelowCurrent(WebBlockKind(kind));
            Sync();
        };
        //: How assistive technology names a brick of the palette; %1 is its kind ("Heading")
        brick->setAccessibleName(tr("%1 Web Block").arg(KindName(WebBlockKind(kind))));
        brick->setAccessibleDescription(brick->toolTip());
        m_bricks[size_t(kind)] = brick;
    }

    // The palette's caption, under its bricks.
    auto *lblBuildBlocks = new QLabel(LoadText(5052), m_toolBox);
    lblBuildBlocks->setObjectName(u"lblBuildBlocks"_s);
    lblBuildBlocks->setGeometry(2, SC::BrickHomeTop(WebBlockKindCount - 1) + SC::PictureHeight + 4, 94, 16);

    // The shredder under the palette.
    auto *lblDelete = new QLabel(LoadText(5053), m_toolBox);
    lblDelete->setObjectName(u"lblDelete"_s);
    lblDelete->setGeometry(2, 222, 94, 16);
    auto *shredder = new TPictureButton(m_toolBox);
    // From the keyboard the shredder takes the selected block, as Alt+Delete does.
    shredder->Action = [this] {
        m_stack.ShredCurrentBlock();
        Sync();
    };
    m_imgShredderBack = shredder;
    m_imgShredderBack->setObjectName(u"imgShredderBack"_s);
    m_imgShredderBack->setPixmap(QPixmap::fromImage(LoadBitmapResource(u"Page_BuzzBack"_s)));
    m_imgShredderBack->setGeometry(-10, 248, 96, 24);
    m_imgShredderBack->setToolTip(tr("Drop a Web Block here to delete it (or select it and press Alt+Delete)."));
    //: How assistive technology names the shredder, where blocks are dropped to delete them
    m_imgShredderBack->setAccessibleName(tr("Shredder"));
    m_imgShredderBack->setAccessibleDescription(m_imgShredderBack->toolTip());
    m_imgShredder = new QLabel(m_toolBox);
    m_imgShredder->setObjectName(u"imgShredder"_s);
    m_imgShredder->setGeometry(7, 238, 78, 34);
    m_imgShredder->hide();

    // The stack's scroll bar, just right of the tool box that holds the stack.
    m_scrollBar = new QScrollBar(Qt::Vertical, build);
    m_scrollBar->setObjectName(u"ScrollBar1"_s);
    m_scrollBar->setAccessibleName(tr("Scroll the stack"));
    m_scrollBar->setFixedSize(16, SC::SlotTop(SC::VisibleSlots - 1) + SC::PictureHeight - 1);
    build->PlaceBesideToolBox(m_scrollBar);
    m_scrollBar->setPageStep(SC::VisibleSlots);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_syncing)
            return;
        m_toolBox->setUpdatesEnabled(false);
        m_stack.ScrollTo(value);
        Sync();
        m_toolBox->setUpdatesEnabled(true);
    });

    // What the builder asks of the window.
    auto &hooks = m_stack.Callbacks();
    hooks.PlaySound = [](const QString &name) { PlaySoundResource(name); };
    hooks.ShowBlock = [this](int index, bool moveFocus) { m_panels->LoadBlock(index, moveFocus); };
    hooks.ShowBlank = [this] { m_panels->ShowPanel(-1); };
    hooks.BlockAdded = [this] { StopHint(); };
    // A block's name says what it holds: typing into its panel renames it.
    connect(m_panels, &TBlockPanels::BlockEdited, this, [this] {
        for (TWebBlock *picture : m_slots)
            NameSlot(picture);
    });

    connect(m_timAnim, &QTimer::timeout, this, [this] { m_stack.SlideTick(); Sync(); });
    connect(m_timUp, &QTimer::timeout, this, [this] { m_stack.ScrollUpTick(); Sync(); });
    connect(m_timDown, &QTimer::timeout, this, [this] { m_stack.ScrollDownTick(); Sync(); });
    connect(m_timShredder, &QTimer::timeout, this, [this] { m_stack.ShredderTick(); Sync(); });

    // The hint blinks until the first block comes into the stack.
    m_hint = build->findChild<QLabel *>(u"lblBuildRight"_s);
    m_timInit->setSingleShot(true);
    connect(m_timInit, &QTimer::timeout, this, &TStackWidget::BlinkHint);
    if (m_hint && Animation::SpeedFactor() > 0) // no blinking when animations run instantly
        m_timInit->start(Animation::Interval(kHintShownMs));

    CreateShortcuts();
    m_stack.SetPage(page);
    Sync();
}

TStackWidget::~TStackWidget()
{
    Hold(false);
}

TWebBlock *TStackWidget::SlotPicture(int slot) const
{
    return slot >= 0 && slot < int(m_slots.size()) ? m_slots[size_t(slot)] : nullptr;
}

void TStackWidget::PageReplaced()
{
    if (m_dragged)
        m_dragged->deleteLater();
    m_stack.PageReplaced();
    Sync();
}

void TStackWidget::ShowView(const StackView &view)
{
    m_stack.Restore(view);
    Sync();
}

void TStackWidget::CreateShortcuts()
{
    auto add = [this](const QKeySequence &key, auto action) {
        // Anywhere in the window while the builder shows, also from the steps' buttons; a
        // hidden builder's keys never fire.
        auto *shortcut = new QShortcut(key, m_build);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, action] {
            action();
            Sync();
        });
    };
    for (int kind = 0; kind < WebBlockKindCount; ++kind)
        add(QKeySequence(AddShortcut(WebBlockKind(kind))), [this, kind] { m_stack.AddBlockBelowCurrent(WebBlockKind(kind)); });
    add(QKeySequence(Qt::ALT | Qt::Key_Up), [this] { m_stack.SelectNeighbour(-1); });
    add(QKeySequence(Qt::ALT | Qt::Key_Down), [this] { m_stack.SelectNeighbour(+1); });
    add(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Up), [this] { m_stack.MoveCurrentBlock(-1); });
    add(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down), [this] { m_stack.MoveCurrentBlock(+1); });
    add(QKeySequence(Qt::ALT | Qt::Key_Delete), [this] { m_stack.ShredCurrentBlock(); });
}

bool TStackWidget::eventFilter(QObject *watched, QEvent *event)
{
    for (int kind = 0; kind < WebBlockKindCount; ++kind) {
        if (watched == m_bricks[size_t(kind)])
            return BrickEvent(kind, event);
    }
    if (auto *picture = qobject_cast<TWebBlock *>(watched))
        return SlotEvent(picture, event);
    return QObject::eventFilter(watched, event);
}

bool TStackWidget::BrickEvent(int kind, QEvent *event)
{
    const auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        Hold(true);
        m_stack.BrickPressed(kind);
        return true;
    case QEvent::MouseMove:
        if (!LeftAloneHeld(mouse))
            return false;
        if (m_stack.BrickMoved(kind, mouse->position().toPoint())) {
            Sync();
            MovePointerToGrab(m_bricks[size_t(kind)]);
        }
        Sync();
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_stack.BrickReleased(kind);
        Hold(false);
        Sync();
        return true;
    default:
        return false;
    }
}

bool TStackWidget::SlotEvent(TWebBlock *picture, QEvent *event)
{
    const auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton || m_stack.BrickDrag())
            return false;
        Hold(true);
        m_stack.SlotPressed(picture->SlotIndex);
        return true;
    case QEvent::MouseMove: {
        if (!LeftAloneHeld(mouse))
            return false;
        if (m_stack.SlotMoved(picture->SlotIndex, mouse->position().toPoint())) {
            // The picture under the mouse is carried; a fresh one takes its slot.
            const int slot = picture->SlotIndex;
            auto *fresh = new TWebBlock(m_toolBox);
            fresh->setToolTip(SlotTip());
            fresh->installEventFilter(this);
            fresh->BlockIndex = picture->BlockIndex;
            fresh->SlotIndex = slot;
            fresh->move(picture->pos());
            fresh->show();
            m_slots[size_t(slot)] = fresh;
            m_dragged = picture;
            Sync();
            MovePointerToGrab(picture);
        }
        Sync();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool dragging = m_stack.BlockDrag();
        if (dragging) {
            m_stack.SlotReleased();
            if (m_dragged) {
                m_dragged->hide();
                m_dragged->deleteLater();
            }
        } else {
            m_stack.SlotReleased();
            if (picture->rect().contains(mouse->position().toPoint()))
                m_stack.SlotClicked(picture->SlotIndex);
        }
        Hold(false);
        Sync();
        return true;
    }
    default:
        return false;
    }
}

void TStackWidget::MovePointerToGrab(QWidget *picture)
{
    QCursor::setPos(picture->mapToGlobal(SC::GrabPoint));
}

void TStackWidget::Hold(bool holding)
{
    if (holding == m_holding)
        return;
    m_holding = holding;
    if (holding)
        QApplication::setOverrideCursor(CursorFromResource(u"Hand_Closed"_s, Qt::ClosedHandCursor));
    else
        QApplication::restoreOverrideCursor();
}

void TStackWidget::SyncTimer(QTimer *timer, bool on, int milliseconds)
{
    if (on && !timer->isActive())
        timer->start(Animation::Interval(milliseconds));
    else if (!on && timer->isActive())
        timer->stop();
}

void TStackWidget::NameSlot(TWebBlock *picture) const
{
    // Every change of a name is news to a screen reader: the stack redraws many times a
    // second while it slides, and only a name that changed is given again.
    const QString name = BlockName(picture->BlockIndex);
    if (picture->accessibleName() != name)
        picture->setAccessibleName(name);
}

QList<QWidget *> TStackWidget::TabOrder() const
{
    // As a person reads it: the palette down, the shredder under it, then the stack down.
    QList<QWidget *> order;
    for (QLabel *brick : m_bricks)
        order.append(brick);
    order.append(m_imgShredderBack);
    for (TWebBlock *picture : m_slots)
        order.append(picture);
    order.append(m_scrollBar);
    return order;
}

void TStackWidget::OrderTabs()
{
    const QList<QWidget *> order = TabOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    m_tabbedSlots = m_slots;
}

void TStackWidget::Sync()
{
    m_syncing = true;
    // Bricks.
    for (int kind = 0; kind < WebBlockKindCount; ++kind)
        m_bricks[size_t(kind)]->move(m_stack.BrickPos(kind));
    if (m_stack.DraggedBrick() >= 0)
        m_bricks[size_t(m_stack.DraggedBrick())]->raise();

    // The stack: at most eight pictures, slot i showing block first + i.
    const int count = m_stack.SlotCount();
    while (int(m_slots.size()) > count) {
        TWebBlock *gone = m_slots.back();
        m_slots.pop_back();
        gone->hide();
        gone->deleteLater();
    }
    while (int(m_slots.size()) < count) {
        auto *picture = new TWebBlock(m_toolBox);
        picture->setToolTip(SlotTip());
        picture->installEventFilter(this);
        picture->show();
        m_slots.push_back(picture);
    }
    for (int slot = 0; slot < count; ++slot) {
        TWebBlock *picture = m_slots[size_t(slot)];
        picture->BlockIndex = m_stack.BlockIndex(slot);
        picture->SlotIndex = slot;
        picture->ShowKind(m_stack.SlotKind(slot), slot == m_stack.HighlightedSlot());
        picture->move(SC::StackX, SC::SlotTop(slot));
        NameSlot(picture);
    }
    if (m_tabbedSlots != m_slots)
        OrderTabs();
    if (m_dragged && m_stack.BlockDrag()) {
        m_dragged->move(m_stack.DraggedBlockPos());
        m_dragged->ShowKind(m_dragged->Kind(), true);
        m_dragged->raise();
    }
    if (m_stack.BrickDrag() || m_stack.BlockDrag()) {
        m_imgShredderBack->raise();
        m_imgShredder->raise();
    }

    // The shredder.
    const int frame = m_stack.ShredderFrame();
    if (frame >= 0) {
        m_imgShredder->setPixmap(QPixmap::fromImage(LoadBitmapResource(u"Page_Buzz%1"_s.arg(frame + 1))));
        m_imgShredder->show();
        m_imgShredder->raise();
        m_imgShredder->repaint();
    } else if (m_imgShredder->isVisible()) {
        m_imgShredder->hide();
        m_imgShredderBack->raise();
    }

    // The scroll bar.
    m_scrollBar->setRange(0, m_stack.ScrollMaximum());
    m_scrollBar->setValue(m_stack.ScrollPosition());
    m_scrollBar->setVisible(m_stack.ScrollBarVisible());
    m_scrollBar->setEnabled(m_stack.ScrollBarVisible());
    m_syncing = false;

    SyncTimer(m_timAnim, m_stack.SlideTimerOn(), kSlideMs);
    SyncTimer(m_timUp, m_stack.ScrollUpTimerOn(), kScrollMs);
    SyncTimer(m_timDown, m_stack.ScrollDownTimerOn(), kScrollMs);
    SyncTimer(m_timShredder, m_stack.ShredderTimerOn(), kShredderMs);
}

void TStackWidget::BlinkHint()
{
    // Its own state, not whether it is on screen: the hint blinks on while Build is not showing.
    m_hint->setHidden(!m_hint->isHidden());
    m_timInit->start(Animation::Interval(m_hint->isHidden() ? kHintHiddenMs : kHintShownMs));
}

void TStackWidget::StopHint()
{
    m_timInit->stop();
    if (m_hint)
        m_hint->show();
}
