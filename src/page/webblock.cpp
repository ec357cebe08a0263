/*
 * Gives WebBlock its accessors over the variant record and maps block kinds to palette names and
 * back. Field reaches the per-kind text members through std::visit and FieldOf, which decides at
 * compile time which BlockField each record type owns and returns null for the rest. The const
 * Field reuses the non-const one. Align and Return read the members shared by every record but
 * LineBlock. KindFromBrickName and BrickName both index kBrickNames by kind number, so its order
 * must follow WebBlockKind.
 */
#include "webblock.h"

#include <array>
#include <type_traits>

namespace {

// Indexed by kind number: the Paragraph name comes first and the Line name last.
constexpr std::array<const char *, WebBlockKindCount> kBrickNames = {
    "imgBrPara", "imgBrLink", "imgBrImage", "imgBrHeading", "imgBrEmail", "imgBrLine",
};

// LineBlock is the one record type without Align and Return members.
template <class T> constexpr bool kHasAlign = !std::is_same_v<T, LineBlock>;

// Each if constexpr keeps a member access out of the record types that lack that member, which
// would not compile. A field the type lacks breaks to the null at the end, so for a LineBlock
// FieldOf returns &Width for Width and null for Text.
template <class Record> QByteArray *FieldOf(Record &r, BlockField field)
{
    using T = std::remove_const_t<Record>;
    switch (field) {
    case BlockField::Text:
        if constexpr (std::is_same_v<T, ParagraphBlock> || std::is_same_v<T, HeadingBlock>)
            return &r.Text;
        break;
    case BlockField::PreText:
        if constexpr (std::is_same_v<T, LinkBlock> || std::is_same_v<T, EmailBlock>)
            return &r.PreText;
        break;
    case BlockField::Url:
        if constexpr (std::is_same_v<T, LinkBlock>)
            return &r.Url;
        break;
    case BlockField::LinkText:
        if constexpr (std::is_same_v<T, LinkBlock> || std::is_same_v<T, EmailBlock>)
            return &r.LinkText;
        break;
    case BlockField::PostText:
        if constexpr (std::is_same_v<T, LinkBlock> || std::is_same_v<T, EmailBlock>)
            return &r.PostText;
        break;
    case BlockField::FileName:
        if constexpr (std::is_same_v<T, ImageBlock>)
            return &r.FileName;
        break;
    case BlockField::Height:
        if constexpr (std::is_same_v<T, ImageBlock>)
            return &r.Height;
        break;
    case BlockField::Width:
        if constexpr (std::is_same_v<T, ImageBlock> || std::is_same_v<T, LineBlock>)
            return &r.Width;
        break;
    case BlockField::AltText:
        if constexpr (std::is_same_v<T, ImageBlock>)
            return &r.AltText;
        break;
    case BlockField::LinkUrl:
        if constexpr (std::is_same_v<T, ImageBlock>)
            return &r.LinkUrl;
        break;
    case BlockField::Size:
        if constexpr (std::is_same_v<T, HeadingBlock>)
            return &r.Size;
        break;
    case BlockField::Address:
        if constexpr (std::is_same_v<T, EmailBlock>)
            return &r.Address;
        break;
    case BlockField::Thickness:
        if constexpr (std::is_same_v<T, LineBlock>)
            return &r.Thickness;
        break;
    }
    return nullptr;
}

} // namespace

BlockAlign WebBlock::Align() const
{
    return std::visit(
        [](const auto &r) {
            if constexpr (kHasAlign<std::decay_t<decltype(r)>>)
                return r.Align;
            else
                return BlockAlign::None;
        },
        Record);
}

quint8 WebBlock::Return() const
{
    return std::visit(
        [](const auto &r) -> quint8 {
            if constexpr (kHasAlign<std::decay_t<decltype(r)>>)
                return r.Return;
            else
                return 0;
        },
        Record);
}

QByteArray *WebBlock::Field(BlockField field)
{
    return std::visit([field](auto &r) { return FieldOf(r, field); }, Record);
}

const QByteArray *WebBlock::Field(BlockField field) const
{
    // The non-const overload only looks up a pointer, so casting away const here changes nothing
    // in the block.
    return const_cast<WebBlock *>(this)->Field(field);
}

WebBlockKind KindFromBrickName(const QString &name)
{
    // Tries the six names in kind order; a name that matches none of them gives None.
    for (int kind = 0; kind < WebBlockKindCount; ++kind) {
        if (name == QLatin1String(kBrickNames[size_t(kind)]))
            return static_cast<WebBlockKind>(kind);
    }
    return WebBlockKind::None;
}

QString BrickName(WebBlockKind kind)
{
    // Guards the table index: None (-1) and any number past Line give an empty string.
    if (!IsBlockKind(static_cast<qint32>(kind)))
        return {};
    return QLatin1String(kBrickNames[size_t(kind)]);
}

bool IsBlockKind(qint32 value)
{
    return value >= 0 && value < WebBlockKindCount;
}

WebBlock NewBlock(WebBlockKind kind)
{
    switch (kind) {
    case WebBlockKind::Paragraph:
        return {ParagraphBlock{}, {}};
    case WebBlockKind::Link:
        return {LinkBlock{}, {}};
    case WebBlockKind::Image:
        return {ImageBlock{}, {}};
    case WebBlockKind::Heading:
        return {HeadingBlock{}, {}};
    case WebBlockKind::Email:
        return {EmailBlock{}, {}};
    // A None kind falls through with Line, so it yields a line block rather than no record at all.
    case WebBlockKind::Line:
    case WebBlockKind::None:
        break;
    }
    return {LineBlock{}, {}};
}
