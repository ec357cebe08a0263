#pragma once

#include "page/stackcontroller.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <vector>

class QLabel;
class QScrollBar;
class QTimer;
class TBlockPanels;
class TBuildPanel;
class TWebBlock;
class WebPage;

/**
 * The palette, the block stack, its scroll bar and the shredder on the Build stage's tool
 * box. Mouse events, timer ticks and the builder's shortcuts go to a StackController; the
 * pictures are then put where it says. The block panels show the current block.
 */
class TStackWidget : public QObject
{
    Q_OBJECT

public:
    TStackWidget(TBuildPanel *build, TBlockPanels *panels, WebPage *page);
    ~TStackWidget() override;

    StackController &Controller() { return m_stack; }

    /** The page was opened, made new or cleared: the stack shows it afresh. */
    void PageReplaced();
    /** The page's blocks were put back as they once stood: the stack shows them as `view` says. */
    void ShowView(const StackView &view);

    // The pictures, for whoever needs to look at them.
    QLabel *Brick(int kind) const { return m_bricks[size_t(kind)]; }
    TWebBlock *SlotPicture(int slot) const;
    int SlotPictureCount() const { return int(m_slots.size()); }
    QScrollBar *ScrollBar() const { return m_scrollBar; }
    /** What Tab reaches here, in order: the palette down, the shredder, the stack down. */
    QList<QWidget *> TabOrder() const;
    QLabel *Shredder() const { return m_imgShredder; }

    /** How assistive technology names a block of the stack: "Heading: The Family News, block 1 of 5". */
    QString BlockName(int block) const;
    /** A kind of block as the screen names it: "Heading", in the run's language. */
    static QString KindName(WebBlockKind kind);

    /** The shortcut texts of the builder's keyboard commands, as the tooltips show them. */
    static QString AddShortcut(WebBlockKind kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool BrickEvent(int kind, QEvent *event);
    bool SlotEvent(TWebBlock *picture, QEvent *event);
    void CreateShortcuts();
    /** Puts every picture where the controller says and starts or stops the timers. */
    /** Tab goes down the palette, to the shredder, then down the stack. */
    void OrderTabs();
    /** A picture of the stack named by the block it shows. */
    void NameSlot(TWebBlock *picture) const;
    void Sync();
    void SyncTimer(QTimer *timer, bool on, int milliseconds);
    void Hold(bool holding);
    void MovePointerToGrab(QWidget *picture);
    void BlinkHint();
    void StopHint();

    StackController m_stack;
    TBuildPanel *m_build;
    TBlockPanels *m_panels;
    QWidget *m_toolBox;

    std::array<QLabel *, WebBlockKindCount> m_bricks{};
    std::vector<TWebBlock *> m_slots;
    QPointer<TWebBlock> m_dragged; // the picture carried; its slot holds a fresh one
    QLabel *m_imgShredderBack = nullptr;
    QLabel *m_imgShredder = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    std::vector<TWebBlock *> m_tabbedSlots; // the stack's pictures when Tab's order was last set
    QLabel *m_hint = nullptr;

    QTimer *m_timAnim;
    QTimer *m_timUp;
    QTimer *m_timDown;
    QTimer *m_timShredder;
    QTimer *m_timInit;
    bool m_holding = false;
    bool m_syncing = false;
};
