/*
 * Keeps the block stack of the Build stage as numbers and flags, while the widgets only forward
 * their mouse events and timer ticks and then draw what it says. Slot i always shows block m_first
 * + i, and m_slotCount is at most VisibleSlots. Brick drags from the palette, picture drags within
 * the stack, scrolling and the keyboard path all change the page through WebPage and then move the
 * highlight, which makes the page select a block and the ShowBlock hook show it. Each change to
 * the page captures View() before it starts and ends with Report, so the Changed hook sees both
 * sides. The m_tim flags only tell the window which timers to run; the window calls the Tick
 * methods.
 */
#include "stackcontroller.h"

#include "page/webpage.h"

#include <algorithm>

namespace {

const QString kClick1 = QStringLiteral("wavClick1");
const QString kClick2 = QStringLiteral("wavClick2");
const QString kShred = QStringLiteral("wavShred");

} // namespace

StackController::StackController(WebPage *page)
    : m_page(page)
{
    // Every brick starts at home, e.g. kind 2 at (1, 45).
    for (int kind = 0; kind < WebBlockKindCount; ++kind)
        m_brickPos[size_t(kind)] = QPoint(PaletteX, BrickHomeTop(kind));
    // With no page BlockCount() is 0, so this only shows the blank panel.
    PageReplaced();
}

void StackController::SetPage(WebPage *page)
{
    m_page = page;
    PageReplaced();
}

int StackController::BlockCount() const
{
    return m_page ? m_page->Count() : 0;
}

int StackController::SlotOf(int block) const
{
    // E.g. m_first 3 with 8 slots: block 12 gives slot 9, which is out of range, so -1.
    const int slot = block - m_first;
    return slot >= 0 && slot < m_slotCount ? slot : -1;
}

WebBlockKind StackController::SlotKind(int slot) const
{
    const int block = BlockIndex(slot);
    // None also covers a slot past the last block or a missing page.
    return m_page && m_page->IsValidIndex(block) ? m_page->Block(block).Kind() : WebBlockKind::None;
}

void StackController::Play(const QString &sound)
{
    if (m_hooks.PlaySound)
        m_hooks.PlaySound(sound);
}

StackView StackController::View() const
{
    return {m_page ? m_page->CurrentBlock() : -1, m_first};
}

void StackController::Restore(const StackView &view)
{
    // A restore cuts short any scroll-timer run or picture drag, so no drop lands on the restored
    // stack.
    m_timUp = m_timDown = false;
    m_blockDrag = false;
    const int count = BlockCount();
    m_slotCount = std::min(VisibleSlots, count);
    // E.g. 10 blocks, 8 slots, First 5: the largest offset that fills the stack is 2.
    m_first = std::clamp(view.First, 0, std::max(count - m_slotCount, 0));
    m_highlighted = -1;
    if (m_page && m_page->IsValidIndex(view.Current)) {
        // Then the least scroll that puts the selected block in sight, e.g. Current 1 with First 2
        // gives First 1.
        if (view.Current < m_first)
            m_first = view.Current;
        else if (view.Current >= m_first + m_slotCount)
            m_first = view.Current - m_slotCount + 1;
        SyncScrollBar();
        if (m_hooks.BlockAdded)
            m_hooks.BlockAdded();
        // This is the same path PageReplaced takes for block 0, without moving the focus.
        HighLightBlock(view.Current - m_first, false);
        return;
    }
    SyncScrollBar();
    // Nothing valid to select: the page's current block is cleared too, so it matches the blank
    // panel.
    if (m_page)
        m_page->SetCurrentBlock(-1);
    if (m_hooks.ShowBlank)
        m_hooks.ShowBlank();
}

void StackController::Report(StackChange change, WebBlockKind kind, const StackView &before)
{
    if (m_hooks.Changed)
        m_hooks.Changed(change, kind, before);
}

void StackController::PageReplaced()
{
    m_timUp = m_timDown = false;
    m_blockDrag = false;
    m_first = 0;
    m_slotCount = std::min(VisibleSlots, BlockCount());
    m_highlighted = -1;
    SyncScrollBar();
    if (m_slotCount > 0) {
        if (m_hooks.BlockAdded)
            m_hooks.BlockAdded();
        HighLightBlock(0, false); // an opened page leaves the focus where it was
    } else if (m_hooks.ShowBlank) {
        m_hooks.ShowBlank();
    }
}

// ---- Bricks ---------------------------------------------------------------------------

void StackController::BrickPressed(int kind)
{
    if (kind < 0 || kind >= WebBlockKindCount)
        return;
    m_holding = true;
    Play(kClick1);
}

bool StackController::BrickMoved(int kind, QPoint mouse)
{
    // Invalid kinds are ignored. While a brick slides home or a picture is dragged, no brick can
    // be taken.
    if (kind < 0 || kind >= WebBlockKindCount || m_sliding || m_blockDrag)
        return false;
    QPoint &pos = m_brickPos[size_t(kind)];
    if (!m_brickDrag) {
        // Only a brick standing at home can be taken.
        if (pos.x() != PaletteX)
            return false;
        // The move that takes the brick does not shift it; only later moves do, with the pointer
        // at GrabPoint.
        m_brickDrag = true;
        m_inStackZone = false;
        m_brick = kind;
        return true;
    }
    if (kind != m_brick)
        return false;

    // The mouse is in the brick's coordinates, so this is the brick's own top plus how far the
    // pointer is from GrabPoint. E.g. x 1, mouse 60, grab 47 gives left 14.
    const int top = std::clamp(pos.y() + mouse.y() - GrabPoint.y(), 0, LowestTop);
    int left = pos.x() + mouse.x() - GrabPoint.x();
    if (left > StackZoneEdge)
        m_inStackZone = true;
    int newTop = pos.y(); // outside the stack zone a brick moves only sideways
    if (m_inStackZone) {
        left = std::max(left, StackZoneEdge);
        // Rows here count by BrickRowPitch (32): a top of 265 gives row 8, the shredder row.
        const int row = std::max(top / BrickRowPitch, 0);
        if (row == 0) {
            m_timUp = true;
        } else if (row == ShredderRow) {
            // Never both ways at once, even when one move jumps from the top row here.
            m_timUp = false;
            // On the shredder row the brick scrolls the stack down only when it is right of
            // ScrollDownLeft (194).
            m_timDown = std::min(left, StackX) > ScrollDownLeft;
        } else {
            m_timUp = m_timDown = false;
        }
        // Snaps to a slot's top, e.g. row 3 to 94, so that the drop can read its row back.
        newTop = SlotTop(row);
    }
    pos = QPoint(std::clamp(left, PaletteX, StackX), newTop);
    return false;
}

void StackController::BrickReleased(int kind)
{
    m_holding = false;
    // A release that does not end this brick's drag only clears the zone flag.
    if (!m_brickDrag || m_sliding || kind != m_brick || !m_page) {
        m_inStackZone = false;
        return;
    }
    QPoint &pos = m_brickPos[size_t(m_brick)];
    // The release point picks one of three endings: past DropEdge (152) adds a block, left of
    // StackZoneEdge (97) jumps home, and anything between slides home.
    if (pos.x() >= DropEdge) {
        Play(kClick2);
        AddBlockFromBrick(); // ends with the slide home
    } else if (pos.x() < StackZoneEdge) {
        // Never taken into the stack: straight home, no animation.
        pos = QPoint(PaletteX, BrickHomeTop(m_brick));
        m_brickDrag = m_sliding = false;
        m_timUp = m_timDown = false;
        m_brick = -1;
    } else {
        SlideHome();
    }
    m_inStackZone = false;
}

void StackController::SlideHome()
{
    // Starts 100 px left of home. SlideTick adds 10 per tick, so the brick is back at x 1 after 10
    // ticks.
    m_brickPos[size_t(m_brick)] = QPoint(SlideStart, BrickHomeTop(m_brick));
    m_timAnim = true;
    m_timUp = m_timDown = false;
}

void StackController::SlideTick()
{
    if (!m_timAnim || m_brick < 0) {
        m_timAnim = false;
        return;
    }
    // m_sliding keeps BrickMoved and BrickReleased from acting until the slide ends.
    m_sliding = true;
    QPoint &pos = m_brickPos[size_t(m_brick)];
    pos.rx() += SlideStep;
    if (pos.x() >= PaletteX) {
        // All bricks are put home, not just the slid one.
        for (int kind = 0; kind < WebBlockKindCount; ++kind)
            m_brickPos[size_t(kind)] = QPoint(PaletteX, BrickHomeTop(kind));
        m_timAnim = false;
        m_sliding = m_brickDrag = false;
        m_brick = -1;
    }
}

void StackController::AddBlockFromBrick()
{
    const StackView before = View();
    m_timUp = m_timDown = false;
    // Reads the row back from a slot top: (94 - 1) / 31 = 3.
    const int row = (m_brickPos[size_t(m_brick)].y() - 1) / SlotPitch;
    const auto kind = static_cast<WebBlockKind>(m_brick);
    int slot;
    int block;
    // A row below the last shown slot appends. The new block goes in slot min(count shown, 7),
    // e.g. slot 3 when 3 slots were shown.
    if (row > m_slotCount - 1) {
        m_page->AppendBlock(NewBlock(kind));
        slot = std::min(m_slotCount, VisibleSlots - 1);
        block = m_page->Count() - 1;
    } else {
        // Otherwise the new block is inserted at the block in that row and takes its slot.
        block = BlockIndex(row);
        m_page->InsertBlock(block, NewBlock(kind));
        slot = row;
    }
    if (m_slotCount < VisibleSlots) {
        RenderStack(slot, block, true);
    } else {
        RenderStack(slot, block, false);
        // A block put into the bottom slot of a stack that can scroll further brings the
        // stack down one; the new block stays the one highlighted.
        // (How far it could scroll is counted without the new block.)
        if (slot == VisibleSlots - 1 && m_first < BlockCount() - 1 - VisibleSlots) {
            ScrollDownOne();
            slot = block - m_first;
        }
    }
    // Modified is set before the highlight and the report, and the hooks then see the page as
    // changed.
    m_page->Modified = true;
    HighLightBlock(slot);
    if (m_hooks.BlockAdded)
        m_hooks.BlockAdded();
    SyncScrollBar();
    SlideHome();
    Report(StackChange::Add, kind, before);
}

// ---- Stack pictures -------------------------------------------------------------------

void StackController::SlotClicked(int slot)
{
    if (m_brickDrag || m_blockDrag || slot < 0 || slot >= m_slotCount)
        return;
    // Clicking the block already selected does nothing, so its panel is not shown afresh.
    if (BlockIndex(slot) != m_page->CurrentBlock()) {
        HighLightBlock(slot);
    }
}

void StackController::SlotPressed(int slot)
{
    if (m_brickDrag || slot < 0 || slot >= m_slotCount)
        return;
    // A drag can start only from the slot the button went down on.
    m_pressedSlot = slot;
    m_holding = true;
}

bool StackController::SlotMoved(int slot, QPoint mouse)
{
    if (m_brickDrag)
        return false;
    if (!m_blockDrag) {
        if (slot < 0 || slot >= m_slotCount || slot != m_pressedSlot)
            return false;
        // The dragged picture starts where its slot stands. Later moves position it relative to
        // this point.
        m_blockDrag = true;
        m_dragSlot = slot;
        m_dragBlock = BlockIndex(slot);
        m_dragPos = QPoint(StackX, SlotTop(slot));
        HighLightBlock(slot);
        Play(kClick1);
        return true;
    }
    const int top = std::max(m_dragPos.y() + mouse.y() - GrabPoint.y(), 0);
    // E.g. top 400 is capped at 265, and (265 - 1) / 31 = 8, the shredder row.
    const int row = std::max((std::min(top, LowestTop) - 1) / SlotPitch, 0);
    int left = m_dragPos.x() + mouse.x() - GrabPoint.x();
    // Only on the shredder row may the picture leave the stack zone, down to PaletteX, so that it
    // can reach the shredder.
    left = std::min(std::max(left, row == ShredderRow ? PaletteX : StackZoneEdge), StackX);
    if (row == 0) {
        m_timUp = true;
    } else if (row == ShredderRow) {
        m_timUp = false;
        m_timDown = left > ScrollDownLeft;
    } else {
        m_timUp = m_timDown = false;
    }
    m_dragPos = QPoint(left, SlotTop(row));
    return false;
}

void StackController::SlotReleased()
{
    m_holding = false;
    // The press is forgotten even without a drag, so that a later move cannot start one from a
    // stale slot.
    m_pressedSlot = -1;
    if (!m_blockDrag)
        return;
    ArrayDrop();
    m_blockDrag = false;
    m_dragBlock = m_dragSlot = -1;
}

void StackController::ArrayDrop()
{
    const StackView before = View();
    m_timUp = m_timDown = false;
    int row = (m_dragPos.y() - 1) / SlotPitch;
    // Shredding needs both the shredder row and x < 97. The shredder path plays its own sound.
    if (row == ShredderRow && m_dragPos.x() < StackZoneEdge) {
        ShredWebBlock(m_dragBlock);
        return;
    }
    Play(kClick2);
    // A drop below the shown slots lands on the last one, e.g. row 8 with 5 slots goes to row 4.
    row = std::min(row, m_slotCount - 1);
    const int target = BlockIndex(row);
    // Dropping a block on itself changes nothing and reports nothing.
    if (target != m_dragBlock) {
        // The offset stays: slot i shows block first + i before and after.
        const WebBlockKind kind = m_page->Block(m_dragBlock).Kind();
        m_page->MoveBlock(m_dragBlock, target);
        HighLightBlock(row);
        m_page->Modified = true;
        Report(StackChange::Move, kind, before);
    }
}

void StackController::ShredWebBlock(int block)
{
    if (!m_page || !m_page->IsValidIndex(block))
        return;
    // The block goes as the selected one: that is what an undo brings back.
    const StackView before{block, m_first};
    const WebBlockKind kind = m_page->Block(block).Kind();
    m_page->RemoveBlock(block); // no block is current now
    // A block gone is a change to the page like any other: the save question must ask.
    m_page->Modified = true;
    const int count = m_page->Count();
    // The stack closes up; when too few blocks follow to fill it, it scrolls up one.
    m_slotCount = std::min(VisibleSlots, count);
    // E.g. 9 blocks left with first 2: clamp(2, 0, 1) gives 1. With 0 left, both become 0.
    m_first = std::clamp(m_first, 0, count - m_slotCount);
    StartShredder();
    Play(kShred);
    SyncScrollBar();
    if (count == 0) {
        m_highlighted = -1;
        if (m_hooks.ShowBlank)
            m_hooks.ShowBlank();
    } else {
        // The block that followed the shredded one, or the new last block.
        const int next = std::min(block, count - 1);
        HighLightBlock(std::clamp(next - m_first, 0, m_slotCount - 1));
    }
    Report(StackChange::Shred, kind, before);
}

void StackController::StartShredder()
{
    m_shredderFrame = 0;
    m_timShredder = true;
}

// Frames 1..8 are shown as 0..7 by ShredderFrame. The ninth tick hides the shredder and stops its
// timer.
void StackController::ShredderTick()
{
    if (!m_timShredder)
        return;
    if (m_shredderFrame == ShredderFrames) {
        m_shredderShown = false;
        m_shredderFrame = 0;
        m_timShredder = false;
        return;
    }
    m_shredderShown = true;
    ++m_shredderFrame;
}

// Draws nothing: grows the slot count if asked, and sets the offset so that `block` falls in
// `slot`, never below 0.
void StackController::RenderStack(int slot, int block, bool addSlot)
{
    if (addSlot)
        m_slotCount = std::min(m_slotCount + 1, VisibleSlots);
    m_first = std::max(block - slot, 0);
}

void StackController::HighLightBlock(int slot, bool moveFocus)
{
    // An out-of-range slot, such as any slot of an empty stack, changes no selection.
    if (slot < 0 || slot >= m_slotCount)
        return;
    m_highlighted = slot;
    SetCurrentBlock(BlockIndex(slot), moveFocus);
}

void StackController::SetCurrentBlock(int block, bool moveFocus)
{
    m_page->SetCurrentBlock(block);
    // The focus never moves while the page is loading.
    if (m_hooks.ShowBlock)
        m_hooks.ShowBlock(block, moveFocus && !m_page->Loading);
}

void StackController::SyncScrollBar()
{
    const int count = BlockCount();
    // E.g. 11 blocks give a maximum of 3.
    m_scrollMax = std::max(count - VisibleSlots, 0);
    m_scrollPos = m_lastScrollPos = m_first;
}

// ---- Scrolling ------------------------------------------------------------------------

void StackController::ScrollTo(int position)
{
    // The stack follows the bar; the highlight stays on its block while that is in sight,
    // and otherwise sticks to the edge it left by, as when scrolling one block at a time.
    position = std::clamp(position, 0, std::max(BlockCount() - m_slotCount, 0));
    const int step = position - m_first;
    if (m_slotCount > 0 && step != 0) {
        m_first = position;
        HighLightBlock(std::clamp(m_highlighted - step, 0, m_slotCount - 1));
    }
    // Reset even when nothing scrolled, so a clamped position goes back to the bar.
    m_lastScrollPos = m_scrollPos = m_first;
}

void StackController::ScrollDownOne()
{
    // Stops once the last slot shows the last block.
    if (m_slotCount == 0 || BlockIndex(m_slotCount - 1) >= BlockCount() - 1)
        return;
    RenderStack(0, m_first + 1, m_slotCount < VisibleSlots);
    // The highlight moves up with its block. At slot 0 it stays, so the new top block becomes
    // selected.
    HighLightBlock(std::max(m_highlighted - 1, 0));
    m_lastScrollPos = m_scrollPos = m_first;
}

void StackController::ScrollUpOne()
{
    if (m_slotCount == 0 || m_first == 0)
        return;
    RenderStack(0, m_first - 1, m_slotCount < VisibleSlots);
    // The mirror image: at the bottom slot the highlight stays and picks the block now shown
    // there.
    HighLightBlock(m_highlighted == m_slotCount - 1 ? m_highlighted : m_highlighted + 1);
    m_lastScrollPos = m_scrollPos = m_first;
}

void StackController::ScrollUpTick()
{
    // Ticks only scroll while the drag holds the flag and the bar has room, so a timer left
    // running does nothing at either end.
    if (m_timUp && m_scrollPos > 0)
        ScrollUpOne();
}

void StackController::ScrollDownTick()
{
    if (m_timDown && m_scrollPos < m_scrollMax)
        ScrollDownOne();
}

// ---- The keyboard path ----------------------------------------------------------------

void StackController::Reveal(int block)
{
    // Scrolls only as far as needed, e.g. first 0 and block 10 give first 3 and slot 7.
    if (block < m_first)
        m_first = block;
    else if (block >= m_first + m_slotCount)
        m_first = block - m_slotCount + 1;
    SyncScrollBar();
    HighLightBlock(block - m_first);
}

void StackController::AddBlockBelowCurrent(WebBlockKind kind)
{
    if (!m_page || m_brickDrag || m_blockDrag || kind == WebBlockKind::None)
        return;
    const StackView before = View();
    const int current = m_page->CurrentBlock();
    // With nothing selected, appends; otherwise inserts just below the selected block.
    const int block = current >= 0 ? current + 1 : m_page->Count();
    m_page->InsertBlock(block, NewBlock(kind));
    m_page->Modified = true;
    // The slot count must count the new block before Reveal, or a block added to a short stack
    // could fall outside it.
    m_slotCount = std::min(VisibleSlots, m_page->Count());
    Play(kClick2);
    if (m_hooks.BlockAdded)
        m_hooks.BlockAdded();
    Reveal(block);
    Report(StackChange::Add, kind, before);
}

void StackController::MoveCurrentBlock(int step)
{
    if (!m_page || m_brickDrag || m_blockDrag)
        return;
    const int current = m_page->CurrentBlock();
    const int target = current + step;
    // Moving past either end, e.g. block 0 up, does nothing.
    if (current < 0 || !m_page->IsValidIndex(target))
        return;
    const StackView before = View();
    const WebBlockKind kind = m_page->Block(current).Kind();
    m_page->MoveBlock(current, target);
    Play(kClick2);
    Reveal(target);
    Report(StackChange::Move, kind, before);
}

void StackController::ShredCurrentBlock()
{
    if (!m_page || m_brickDrag || m_blockDrag || m_page->CurrentBlock() < 0)
        return;
    ShredWebBlock(m_page->CurrentBlock());
}

void StackController::SelectNeighbour(int step)
{
    if (!m_page || m_brickDrag || m_blockDrag || m_page->Count() == 0)
        return;
    const int current = m_page->CurrentBlock();
    // With nothing selected, any step selects block 0. At the ends the clamp leaves the same
    // block, so nothing happens.
    const int target = std::clamp(current < 0 ? 0 : current + step, 0, m_page->Count() - 1);
    if (target != current)
        Reveal(target);
}
