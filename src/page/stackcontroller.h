#pragma once

#include "page/webblock.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class WebPage;

/** Which block is selected and which block the stack's top slot shows. */
struct StackView
{
    int Current = -1;
    int First = 0;

    friend bool operator==(const StackView &, const StackView &) = default;
};

/** What a person did to the stack of blocks. */
enum class StackChange { Add, Move, Shred };

/**
 * The arithmetic of the block stack on the Build stage, without a widget: where the six
 * bricks and the dragged picture stand, which block each of the (at most eight) stack
 * slots shows, which slot is highlighted, the scroll bar, the shredder's frame and which
 * of the builder's timers run. The widgets forward mouse events and timer ticks here and
 * then put their pictures where this says.
 *
 * Coordinates are pixels in the tool box (301 × 273) that holds the palette, the stack and
 * the shredder. Mouse positions are given in the coordinates of the picture under the
 * mouse, as its events report them.
 *
 * Every operation touches at most the eight shown slots, whatever the page's length.
 */
class StackController
{
public:
    // The tool box's geometry.
    static constexpr int PictureWidth = 95;
    static constexpr int PictureHeight = 22;
    static constexpr int PaletteX = 1;
    static constexpr int StackX = 199;
    static constexpr int SlotPitch = 31;
    static constexpr int VisibleSlots = 8;
    static constexpr int ShredderRow = 8;
    static constexpr int LowestTop = 265;
    static constexpr int StackZoneEdge = 97;
    static constexpr int DropEdge = 152;
    static constexpr int BrickRowPitch = 32;
    static constexpr int SlideStart = 1 - 100;
    static constexpr int SlideStep = 10;
    static constexpr int ScrollDownLeft = StackX - 5; // on the shredder row, scroll down right of this
    static constexpr int ShredderFrames = 8;
    /** Where the mouse holds a dragged picture: the middle of its top edge. */
    static constexpr QPoint GrabPoint{PictureWidth / 2, 0};

    /** The top of slot (or row) i. */
    static constexpr int SlotTop(int slot) { return SlotPitch * slot + 1; }
    /** A brick's home top: Paragraph 1, Link 23, ... Line 111. */
    static constexpr int BrickHomeTop(int kind) { return 1 + 22 * kind; }

    /** What the builder asks of the window around it. All may be left empty. */
    struct Hooks
    {
        std::function<void(const QString &)> PlaySound;
        /** Block `index` became current: show its panel (focus its first field when asked). */
        std::function<void(int index, bool moveFocus)> ShowBlock;
        /** No block is current: show the blank panel. */
        std::function<void()> ShowBlank;
        /** The first block came into the stack: the blinking hint stops and stays shown. */
        std::function<void()> BlockAdded;
        /**
         * A block of `kind` was added, moved or shredded; `before` is what the stack showed
         * just before. Called once the stack shows the change.
         */
        std::function<void(StackChange change, WebBlockKind kind, const StackView &before)> Changed;
    };

    explicit StackController(WebPage *page = nullptr);

    void SetPage(WebPage *page);
    WebPage *Page() const { return m_page; }
    Hooks &Callbacks() { return m_hooks; }

    // ---- What is shown ------------------------------------------------------------------

    /** How many stack pictures there are: min(8, blocks). */
    int SlotCount() const { return m_slotCount; }
    /** The block shown in slot 0 (the scroll offset). */
    int FirstShown() const { return m_first; }
    /** The block shown in a slot. */
    int BlockIndex(int slot) const { return m_first + slot; }
    /** The slot that shows a block, or -1 when it is scrolled out of sight. */
    int SlotOf(int block) const;
    /** The kind of the block in a slot. */
    WebBlockKind SlotKind(int slot) const;
    int HighlightedSlot() const { return m_highlighted; }

    bool ScrollBarVisible() const { return m_scrollMax > 0; }
    int ScrollMaximum() const { return m_scrollMax; }
    int ScrollPosition() const { return m_scrollPos; }

    /** The top-left corner of a brick. */
    QPoint BrickPos(int kind) const { return m_brickPos[size_t(kind)]; }
    /** The brick being dragged or sliding home, or -1. */
    int DraggedBrick() const { return m_brick; }
    bool BrickDrag() const { return m_brickDrag; }
    bool InStackZone() const { return m_inStackZone; }
    bool Sliding() const { return m_sliding; }

    bool BlockDrag() const { return m_blockDrag; }
    /** Where the dragged stack picture stands; its slot keeps a fresh copy. */
    QPoint DraggedBlockPos() const { return m_dragPos; }
    int DraggedBlockIndex() const { return m_dragBlock; }
    int DraggedSlotIndex() const { return m_dragSlot; }

    /** The shredder frame shown (0..7), or -1 when the shredder rests. */
    int ShredderFrame() const { return m_shredderShown ? m_shredderFrame - 1 : -1; }

    /** Whether a mouse button is held on a brick or a block: the closed hand shows. */
    bool Holding() const { return m_holding; }

    bool SlideTimerOn() const { return m_timAnim; }
    bool ScrollUpTimerOn() const { return m_timUp; }
    bool ScrollDownTimerOn() const { return m_timDown; }
    bool ShredderTimerOn() const { return m_timShredder; }

    // ---- The page as a whole ------------------------------------------------------------

    /** The selected block and the scroll offset. */
    StackView View() const;
    /**
     * The page's blocks were put back as they stood at some earlier moment: the stack shows
     * them from `view.First` (or as near as the blocks allow, keeping the selected block in
     * sight) and selects `view.Current`, without moving the focus.
     */
    void Restore(const StackView &view);

    /**
     * After the page was opened, made new or cleared: shows its first eight blocks,
     * selects block 0 when there is one (without moving the focus), else the blank panel.
     */
    void PageReplaced();

    // ---- Bricks -------------------------------------------------------------------------

    void BrickPressed(int kind);
    /**
     * The mouse moved over brick `kind` with the left button (alone) held, at `mouse` in
     * the brick's coordinates. Returns true when this move took the brick: then the
     * pointer belongs at GrabPoint of the brick.
     */
    bool BrickMoved(int kind, QPoint mouse);
    void BrickReleased(int kind);
    /** One tick of the slide home. */
    void SlideTick();

    // ---- Stack pictures -----------------------------------------------------------------

    /** A click on the picture in `slot`: selects its block. */
    void SlotClicked(int slot);
    void SlotPressed(int slot);
    /**
     * The mouse moved over the picture of `slot` (or, during a drag, over the dragged
     * picture) with the left button alone held, at `mouse` in the picture's coordinates.
     * Returns true when this move started the drag: then the widget hands the picture
     * under the mouse over to the drag, puts a fresh one in the slot and moves the pointer
     * to GrabPoint.
     */
    bool SlotMoved(int slot, QPoint mouse);
    /** The left button came up: the dragged picture is dropped (moved or shredded). */
    void SlotReleased();

    // ---- Scrolling ----------------------------------------------------------------------

    /** The scroll bar's position changed (a person moved it, or a timer did). */
    void ScrollTo(int position);
    void ScrollUpTick();
    void ScrollDownTick();
    void ScrollDownOne();
    void ScrollUpOne();

    void ShredderTick();

    // ---- The keyboard path --------------------------------------------------------------

    /** Adds a block of `kind` below the current one (at the end when none is current). */
    void AddBlockBelowCurrent(WebBlockKind kind);
    /** Moves the current block one place up (-1) or down (+1). */
    void MoveCurrentBlock(int step);
    /** Shreds the current block. */
    void ShredCurrentBlock();
    /** Selects the block `step` places above (-1) or below (+1) the current one. */
    void SelectNeighbour(int step);

private:
    void AddBlockFromBrick();
    void SlideHome();
    void ArrayDrop();
    void ShredWebBlock(int block);
    void RenderStack(int slot, int block, bool addSlot);
    void HighLightBlock(int slot, bool moveFocus = true);
    void SetCurrentBlock(int block, bool moveFocus = true);
    /** Scrolls so that `block` is shown and highlights it. */
    void Reveal(int block);
    /** The scroll bar follows the blocks and the offset, without scrolling anything. */
    void SyncScrollBar();
    void StartShredder();
    void Play(const QString &sound);
    void Report(StackChange change, WebBlockKind kind, const StackView &before);
    int BlockCount() const;

    WebPage *m_page = nullptr;
    Hooks m_hooks;

    int m_slotCount = 0;
    int m_first = 0;
    int m_highlighted = -1;
    int m_scrollMax = 0;
    int m_scrollPos = 0;
    int m_lastScrollPos = 0;

    std::array<QPoint, WebBlockKindCount> m_brickPos;
    int m_brick = -1;
    bool m_brickDrag = false;
    bool m_inStackZone = false;
    bool m_sliding = false;
    bool m_holding = false;

    bool m_blockDrag = false;
    int m_pressedSlot = -1;
    int m_dragBlock = -1;
    int m_dragSlot = -1;
    QPoint m_dragPos;

    bool m_shredderShown = false;
    int m_shredderFrame = 0;

    bool m_timAnim = false;
    bool m_timUp = false;
    bool m_timDown = false;
    bool m_timShredder = false;
};
