/*
 * Holds the page's blocks in order, together with the index of the current one. The editing
 * setters reach only that block and raise Modified only when a stored value actually changes.
 */
#include "webpage.h"

#include "base/pagetext.h"

#include <type_traits>
#include <utility>

WebBlock *WebPage::Current()
{
    return IsValidIndex(m_current) ? &Block(m_current) : nullptr;
}

void WebPage::AppendBlock(WebBlock block)
{
    m_blocks.push_back(std::move(block));
}

void WebPage::InsertBlock(int index, WebBlock block)
{
    if (index < 0)
        index = 0;
    // A negative index inserts at the front, and an index at or past the end appends.
    if (index >= Count()) {
        AppendBlock(std::move(block));
        return;
    }
    m_blocks.insert(m_blocks.begin() + index, std::move(block));
}

bool WebPage::MoveBlock(int from, int to)
{
    if (from == to || !IsValidIndex(from) || !IsValidIndex(to))
        return false;
    // Erasing before inserting makes `to` count in the shortened list: moving 0 to 2 in A,B,C
    // gives B,C,A.
    WebBlock moving = std::move(Block(from));
    m_blocks.erase(m_blocks.begin() + from);
    m_blocks.insert(m_blocks.begin() + to, std::move(moving));
    Modified = true;
    return true;
}

void WebPage::RemoveBlock(int index)
{
    if (IsValidIndex(index))
        m_blocks.erase(m_blocks.begin() + index);
    // The current index is cleared even when nothing was removed.
    m_current = -1;
}

void WebPage::ClearPage()
{
    m_blocks.clear();
    Title = EncodeText(LoadText(Str::NewDocumentTitle));
    m_current = -1;
}

void WebPage::SetCurrentBlock(int index)
{
    m_current = IsValidIndex(index) ? index : -1;
}

bool WebPage::SetField(BlockField field, const QByteArray &value)
{
    WebBlock *block = Loading ? nullptr : Current();
    QByteArray *target = block ? block->Field(field) : nullptr;
    if (!target || *target == value)
        return false;
    *target = value;
    Modified = true;
    return true;
}

template <class Store> bool WebPage::StoreInCurrent(Store store)
{
    // Only the Align and Return members of a record that has them; never while loading.
    WebBlock *block = Loading ? nullptr : Current();
    if (!block)
        return false;
    const bool changed = std::visit(
        [&](auto &r) {
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, LineBlock>)
                return false;
            else
                return store(r.Align, r.Return);
        },
        block->Record);
    // Or-ing keeps a change already recorded by an earlier edit.
    Modified |= changed;
    return changed;
}

bool WebPage::SetAlign(BlockAlign value, bool down)
{
    // A button that came up stores None whatever its value, so SetAlign(Center, false) clears the
    // alignment.
    const BlockAlign wanted = down ? value : BlockAlign::None;
    // std::exchange returns the old value, so the change is whether that old value differed from
    // the new one.
    return StoreInCurrent([&](BlockAlign &align, quint8 &) { return std::exchange(align, wanted) != wanted; });
}

bool WebPage::SetReturn(bool down)
{
    const quint8 wanted = down ? 1 : 0;
    return StoreInCurrent([&](BlockAlign &, quint8 &ret) { return std::exchange(ret, wanted) != wanted; });
}

void WebPage::SetTitle(const QByteArray &title)
{
    Title = title;
    Modified = true;
}
