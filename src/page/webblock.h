#pragma once

#include "base/stringtable.h"

#include <QByteArray>
#include <QString>

#include <variant>

/** The six kinds of block. The numbers are stored in documents and index per-kind tables. */
enum class WebBlockKind : qint32 {
    None = -1, // not a palette item; in a document it ends the block list
    Paragraph = 0,
    Link = 1,
    Image = 2,
    Heading = 3,
    Email = 4,
    Line = 5,
};
inline constexpr int WebBlockKindCount = 6;

/** Alignment of a block; values other than these four are treated as None. */
enum class BlockAlign : quint8 {
    None = 0,
    Left = 1,
    Center = 2,
    Right = 3,
};

inline const QByteArray kDefaultUrl = QByteArrayLiteral("http://");

struct ParagraphBlock
{
    QByteArray Text; // may hold several lines separated by CR LF
    BlockAlign Align = BlockAlign::None;
    quint8 Return = 0;

    friend bool operator==(const ParagraphBlock &, const ParagraphBlock &) = default;
};

struct LinkBlock
{
    QByteArray PreText;
    QByteArray Url = kDefaultUrl;
    QByteArray LinkText;
    QByteArray PostText;
    BlockAlign Align = BlockAlign::None;
    quint8 Return = 0;

    friend bool operator==(const LinkBlock &, const LinkBlock &) = default;
};

struct ImageBlock
{
    QByteArray FileName;
    QByteArray Height; // as typed; empty is not written
    QByteArray Width;
    QByteArray AltText;
    QByteArray LinkUrl = kDefaultUrl; // empty or the bare default: the image is no link
    BlockAlign Align = BlockAlign::None;
    quint8 Return = 0;

    friend bool operator==(const ImageBlock &, const ImageBlock &) = default;
};

struct HeadingBlock
{
    QByteArray Size = LoadStr(Str::HeadingSizeFirst); // first character is the level
    QByteArray Text;
    BlockAlign Align = BlockAlign::None;
    // A heading already ends its own line: this flag lives while the program runs and is
    // neither stored nor written into the page.
    quint8 Return = 0;

    friend bool operator==(const HeadingBlock &, const HeadingBlock &) = default;
};

struct EmailBlock
{
    QByteArray PreText;
    QByteArray Address;
    QByteArray LinkText;
    QByteArray PostText;
    BlockAlign Align = BlockAlign::None;
    quint8 Return = 0;

    friend bool operator==(const EmailBlock &, const EmailBlock &) = default;
};

struct LineBlock
{
    QByteArray Width;                                     // percent of the page; empty = full width
    QByteArray Thickness = LoadStr(Str::LineThicknessFirst); // first character is the size

    friend bool operator==(const LineBlock &, const LineBlock &) = default;
};

/** The record of a block; its alternative's index is the block's kind number. */
using BlockRecord =
    std::variant<ParagraphBlock, LinkBlock, ImageBlock, HeadingBlock, EmailBlock, LineBlock>;
static_assert(std::variant_size_v<BlockRecord> == WebBlockKindCount);

/** The text fields a panel can edit; each kind has some of them. */
enum class BlockField {
    Text,      // Paragraph, Heading
    PreText,   // Link, Email
    Url,       // Link
    LinkText,  // Link, Email
    PostText,  // Link, Email
    FileName,  // Image
    Height,    // Image
    Width,     // Image, Line
    AltText,   // Image
    LinkUrl,   // Image
    Size,      // Heading
    Address,   // Email
    Thickness, // Line
};

/** One block of the page: its record and the HTML last generated for it. */
struct WebBlock
{
    BlockRecord Record;
    QByteArray Html;

    WebBlockKind Kind() const { return static_cast<WebBlockKind>(Record.index()); }

    template <class T> T *As() { return std::get_if<T>(&Record); }
    template <class T> const T *As() const { return std::get_if<T>(&Record); }

    /** The block's alignment; a line has none. */
    BlockAlign Align() const;
    /** The block's "start new line" flag; a line has none. */
    quint8 Return() const;

    /** The text field of this block's kind, or null when the kind has no such field. */
    QByteArray *Field(BlockField field);
    const QByteArray *Field(BlockField field) const;
};

/** The kind of the palette item of that exact (case-sensitive) name, or None. */
WebBlockKind KindFromBrickName(const QString &name);

/** The palette item's name of a kind. */
QString BrickName(WebBlockKind kind);

/** A block of that kind with every field at its default and no HTML yet. */
WebBlock NewBlock(WebBlockKind kind);

/** Whether a number read from outside is one of the six kinds. */
bool IsBlockKind(qint32 value);
