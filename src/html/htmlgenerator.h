#pragma once

#include <QByteArray>

class WebPage;
struct WebBlock;
enum class BlockAlign : quint8;

/** The line end of every text the program writes. */
inline constexpr char CRLF[] = "\r\n";

/** The maker's home page, linked from the logo at the foot of a page. */
inline constexpr char MakerHomePage[] = "https://pavlet.example.com/";

/** The logo at the foot of a page: two line breaks and the logo picture as a link. */
QByteArray LogoHtml();

/** "Left", "Center" or "Right" as the string table has them; empty for anything else. */
QByteArray AlignWord(BlockAlign align);

/**
 * The page as HTML: the complete page with head, body and (when ShowLogo is set) the logo,
 * or with `blocksOnly` the blocks' fragments alone, each followed by CR LF. Every block's
 * Html is set to its fragment. Nothing the user typed is escaped: markup typed into a
 * field takes effect.
 */
QByteArray BuildPageHtml(WebPage &page, bool blocksOnly = false);

/** The HTML fragment of one block. */
QByteArray BuildBlockHtml(const WebBlock &block);

/** Appends the fragment of one block to `out`. */
void AppendBlockHtml(QByteArray &out, const WebBlock &block);

// A page made a piece at a time, as BuildPageHtml() makes it, for a caller that never holds
// its blocks all at once: the head, each block, then the foot.

/** The page's start, from "<HTML>" to its BODY tag and line end. */
void AppendPageHead(QByteArray &out, const QByteArray &title);

/** A block's fragment, in UTF-8, and a line end. */
void AppendPageBlock(QByteArray &out, const WebBlock &block);

/**
 * The page's end: the logo when it is shown, then the closing tags; and the declaration
 * that it is UTF-8 when the page goes beyond ASCII.
 */
void AppendPageFoot(QByteArray &out, bool showLogo);
