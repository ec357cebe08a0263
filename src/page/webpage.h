#pragma once

#include "webblock.h"

#include <QByteArray>

#include <vector>

/**
 * The page being built: its blocks from top to bottom, its title and flags.
 *
 * Adding, moving and editing blocks mark the page modified; removing a block does not.
 * While Loading is set (a document, template or new page being put in place) the field
 * setters store nothing, so filling the panels never writes back into blocks.
 */
class WebPage
{
public:
    QByteArray Title;     // empty until the first ClearPage
    int StyleIndex = 0;   // into the style list; 0 is "[None]"
    bool ShowLogo = true; // the full page ends with the logo
    bool Modified = false;
    bool Loading = false;

    const std::vector<WebBlock> &Blocks() const { return m_blocks; }
    std::vector<WebBlock> &Blocks() { return m_blocks; }
    int Count() const { return int(m_blocks.size()); }
    WebBlock &Block(int index) { return m_blocks[size_t(index)]; }
    const WebBlock &Block(int index) const { return m_blocks[size_t(index)]; }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }

    /** Index of the block shown in the editing panel, or -1. */
    int CurrentBlock() const { return m_current; }
    /** The current block, or null when there is none. */
    WebBlock *Current();

    void AppendBlock(WebBlock block);
    /** Inserts before the block now at `index`; an index at or past the end appends. */
    void InsertBlock(int index, WebBlock block);
    /**
     * Takes the block out at `from` and puts it in at `to`, counted in the list without
     * it. Marks the page modified unless from and to are the same. Returns whether the
     * order changed.
     */
    bool MoveBlock(int from, int to);
    /** Removes and destroys a block; no block is current afterwards. */
    void RemoveBlock(int index);
    /** Destroys every block; the title becomes the new-document title. */
    void ClearPage();
    void SetCurrentBlock(int index);

    // Setters acting on the current block. Each returns whether it stored anything: not
    // while Loading, not without a current block, not for a field the block's kind lacks.
    // A value equal to the one held changes nothing and leaves Modified alone.
    bool SetField(BlockField field, const QByteArray &value);
    /** An alignment button ended up `down` (store its value) or up (store None). */
    bool SetAlign(BlockAlign value, bool down);
    /** The "start new line" button ended up down (1) or up (0). */
    bool SetReturn(bool down);
    /** Stores the title and marks the page modified. */
    void SetTitle(const QByteArray &title);

private:
    /** Runs `store` on the current block's alignment and return flag; marks a change. */
    template <class Store> bool StoreInCurrent(Store store);

    std::vector<WebBlock> m_blocks;
    int m_current = -1;
};
