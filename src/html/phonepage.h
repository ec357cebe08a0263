#pragma once

#include "styles/pagestyle.h"

#include <QByteArray>

class WebPage;

/** Which page the program makes of the blocks. */
enum class PageOutput {
    Classic, // the page of the 1990s: FONT, CENTER, BODY colours, no character set
    Phones,  // HTML5 with a viewport, the style as CSS: fits a phone's screen
};

/** The logo picture's size, in pixels, for the page for phones. */
inline constexpr int LogoWidth = 88;
inline constexpr int LogoHeight = 31;

/**
 * The page for phones, made from the same blocks, title and style as the classic page:
 * an HTML5 document in UTF-8 with a viewport, the style's colours and background tile as
 * CSS in its HEAD, each block as its plain element (paragraphs, headings, links and e-mail
 * links in paragraphs, pictures that never grow wider than the screen, lines), alignment
 * as CSS classes, and the logo at the foot when the page shows it. `style` is the page's
 * style, or null for "[None]". Text typed into the blocks is written as it is, as on the
 * classic page: markup typed takes effect. A block's "start new line" flag has nothing to
 * do here, where every block is on lines of its own.
 */
QByteArray BuildPhonePage(const WebPage &page, const PageStyle *style, const QByteArray &language = "en");

/** The CSS of a style for the page for phones (the contents of its STYLE element). */
QByteArray PhoneStyleSheet(const PageStyle *style);

/** The HTML view's text with the style sheet of its STYLE element replaced by `css`. */
QByteArray ApplyPhoneStyle(const QByteArray &html, const QByteArray &css);

/** The page for phones with its logo footer put in before "</body>" (`on`) or taken away. */
QByteArray SwitchPhoneLogo(const QByteArray &html, bool on);

/** The page for phones with the text of its TITLE element replaced by `title`. */
QByteArray ReplacePhoneTitle(const QByteArray &html, const QByteArray &title);
