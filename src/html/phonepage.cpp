#include "phonepage.h"

#include "htmlgenerator.h"
#include "page/webpage.h"
#include "base/pagetext.h"
#include "base/texthelpers.h"
#include "styles/stylelist.h"

#include <QCoreApplication>

#include <algorithm>
#include <variant>

namespace {

constexpr char kEnd[] = "\n";

// The page is put together with "\n" and written, as every text of the program's, with CR LF.
QByteArray WithCrLf(QByteArray text)
{
    text.replace("\r\n", "\n");
    text.replace('\n', "\r\n");
    return text;
}

// A value put between double quotes: a quote typed into it must not end the attribute.
QByteArray Attribute(const QByteArray &value)
{
    QByteArray quoted = ToUtf8Text(value);
    quoted.replace('&', "&amp;").replace('"', "&quot;");
    return quoted;
}

QByteArray Text(const QByteArray &typed)
{
    return ToUtf8Text(typed);
}

QByteArray AlignClass(BlockAlign align)
{
    switch (align) {
    case BlockAlign::Left:
        return QByteArrayLiteral("left");
    case BlockAlign::Center:
        return QByteArrayLiteral("center");
    case BlockAlign::Right:
        return QByteArrayLiteral("right");
    case BlockAlign::None:
        break;
    }
    return {};
}

// The class attribute of a block: its alignment and any further class.
QByteArray ClassOf(BlockAlign align, const QByteArray &more = {})
{
    QByteArray classes = more;
    const QByteArray aligned = AlignClass(align);
    if (!aligned.isEmpty())
        classes += (classes.isEmpty() ? "" : " ") + aligned;
    return classes.isEmpty() ? QByteArray() : QByteArray(" class=\"" + classes + '"');
}

// The digits of a size as typed ("120", " 80 "); empty when it is no plain number.
QByteArray Pixels(const QByteArray &typed)
{
    const QByteArray size = typed.trimmed();
    if (size.isEmpty() || size.size() > 6)
        return {};
    for (const char c : size) {
        if (c < '0' || c > '9')
            return {};
    }
    return size;
}

// A size typed as a share of the page ("50%").
QByteArray Percent(const QByteArray &typed)
{
    const QByteArray size = typed.trimmed();
    return size.endsWith('%') && !Pixels(size.chopped(1)).isEmpty() ? size : QByteArray();
}

// Lines of a paragraph typed with line breaks keep them.
QByteArray WithBreaks(const QByteArray &typed)
{
    QByteArray text = Text(typed);
    text.replace("\r\n", "<br>\n");
    text.replace('\r', "<br>\n");
    return text;
}

void AppendAnchor(QByteArray &out, const QByteArray &pre, const QByteArray &href, const QByteArray &text,
                  const QByteArray &post, BlockAlign align)
{
    out += "<p" + ClassOf(align) + '>';
    if (!pre.isEmpty())
        out += Text(pre) + ' ';
    out += "<a href=\"" + Attribute(href) + "\">" + Text(text.isEmpty() ? href : text) + "</a>";
    if (!post.isEmpty())
        out += ' ' + Text(post);
    out += QByteArray("</p>") + kEnd;
}

void AppendImage(QByteArray &out, const ImageBlock &b)
{
    QByteArray file = b.FileName;
    file.replace('\\', '/');
    QByteArray img = "<img src=\"" + Attribute(file) + "\" alt=\"" + Attribute(b.AltText) + '"';
    const QByteArray width = Pixels(b.Width);
    const QByteArray height = Pixels(b.Height);
    if (!width.isEmpty())
        img += " width=\"" + width + '"';
    if (!height.isEmpty())
        img += " height=\"" + height + '"';
    // A share of the page is no attribute of today's pages; it is said in CSS instead.
    QByteArray css;
    if (const QByteArray share = Percent(b.Width); !share.isEmpty())
        css += "width:" + share + ';';
    if (const QByteArray share = Percent(b.Height); !share.isEmpty())
        css += "height:" + share + ';';
    if (!css.isEmpty())
        img += " style=\"" + css + '"';
    img += '>';
    const bool linked = !b.LinkUrl.isEmpty() && b.LinkUrl != kDefaultUrl;
    out += "<p" + ClassOf(b.Align) + '>';
    if (linked)
        out += "<a href=\"" + Attribute(b.LinkUrl) + "\">" + img + "</a>";
    else
        out += img;
    out += QByteArray("</p>") + kEnd;
}

void AppendLine(QByteArray &out, const LineBlock &b)
{
    const char thickness = b.Thickness.isEmpty() ? '2' : b.Thickness.front();
    QByteArray css = "border-top-width:" + QByteArray(1, thickness >= '1' && thickness <= '9' ? thickness : '2')
                     + "px;";
    if (const QByteArray width = Pixels(b.Width); !width.isEmpty())
        css += "width:" + width + "%;";
    out += "<hr style=\"" + css + "\">" + kEnd;
}

// A heading's size is how big it looks; its level says where it stands in the page's
// outline, which never skips a level going down: a size-4 heading right after a size-1 one
// is a level-2 heading that looks like size 4.
void AppendHeading(QByteArray &out, const HeadingBlock &b, int &lastLevel)
{
    const char size = b.Size.isEmpty() || b.Size.front() < '1' || b.Size.front() > '6' ? '1' : b.Size.front();
    const int level = std::min(size - '0', lastLevel + 1);
    lastLevel = level;
    const QByteArray tag = 'h' + QByteArray::number(level);
    out += '<' + tag + ClassOf(b.Align, "size" + QByteArray(1, size)) + '>' + Text(b.Text) + "</" + tag + '>' + kEnd;
}

void AppendBlock(QByteArray &out, const WebBlock &block, int &lastLevel)
{
    std::visit(
        [&out, &lastLevel](const auto &r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, ParagraphBlock>) {
                out += "<p" + ClassOf(r.Align) + '>' + WithBreaks(r.Text) + "</p>" + kEnd;
            } else if constexpr (std::is_same_v<T, LinkBlock>) {
                AppendAnchor(out, r.PreText, r.Url, r.LinkText, r.PostText, r.Align);
            } else if constexpr (std::is_same_v<T, ImageBlock>) {
                AppendImage(out, r);
            } else if constexpr (std::is_same_v<T, HeadingBlock>) {
                AppendHeading(out, r, lastLevel);
            } else if constexpr (std::is_same_v<T, EmailBlock>) {
                AppendAnchor(out, r.PreText, "mailto:" + r.Address, r.LinkText.isEmpty() ? r.Address : r.LinkText,
                             r.PostText, r.Align);
            } else {
                AppendLine(out, r);
            }
        },
        block.Record);
}

} // namespace

QByteArray PhoneStyleSheet(const PageStyle *style)
{
    // The reading width of a phone, and of a book on a wide screen; pictures and long
    // words never push the page wider than the screen.
    QByteArray css = "body{margin:0 auto;padding:0 1em;max-width:45em;font-size:100%;line-height:1.5;"
                     "overflow-wrap:anywhere";
    if (style) {
        css += ";background-color:#" + ColorToHtml(style->BackgroundColour);
        css += ";color:#" + ColorToHtml(style->TextColour);
        if (!style->BackgroundImage.isEmpty())
            css += ";background-image:url(\"" + Attribute(StylePicturePath(*style)) + "\")";
    }
    css += "}\n";
    if (style) {
        css += "a:link{color:#" + ColorToHtml(style->LinkColour) + "}\n";
        css += "a:visited{color:#" + ColorToHtml(style->VisitedLinkColour) + "}\n";
        css += "a:active{color:#" + ColorToHtml(style->ActiveLinkColour) + "}\n";
    }
    css += "img{max-width:100%;height:auto;vertical-align:middle}\n"
           "hr{border:0;border-top:2px solid;margin:1em auto}\n"
           ".left{text-align:left}\n.center{text-align:center}\n.right{text-align:right}\n"
           // Headings look as big as their size says, whatever their level.
           ".size1{font-size:2em}\n.size2{font-size:1.5em}\n.size3{font-size:1.17em}\n"
           ".size4{font-size:1em}\n.size5{font-size:.83em}\n.size6{font-size:.67em}\n"
           "footer{text-align:center;margin:2em 0 1em}\n";
    return css;
}

namespace {

const char kFooterStart[] = "<footer><a href=\"";
const char kFooterEnd[] = "</footer>\r\n";

// The logo's words are in the language of the run that makes the page.
QByteArray LogoFooter()
{
    const QString words = QCoreApplication::translate("PhonePage", "Made with Pavlet Express");
    return kFooterStart + QByteArray(MakerHomePage) + "\"><img src=\"graphics/button.gif\" alt=\""
           + words.toHtmlEscaped().toUtf8() + "\" width=\""
           + QByteArray::number(LogoWidth) + "\" height=\"" + QByteArray::number(LogoHeight) + "\"></a></footer>\r\n";
}

// The text between the first `open` and the `close` after it, replaced; a page without
// both (a hand edit took one away) stays as it is.
QByteArray ReplaceBetween(const QByteArray &html, const QByteArray &open, const QByteArray &close,
                          const QByteArray &text)
{
    const qsizetype at = html.indexOf(open);
    const qsizetype end = at < 0 ? -1 : html.indexOf(close, at + open.size());
    if (end < 0)
        return html;
    return html.left(at + open.size()) + text + html.mid(end);
}

} // namespace

QByteArray ApplyPhoneStyle(const QByteArray &html, const QByteArray &css)
{
    return ReplaceBetween(html, "<style>\r\n", "</style>", WithCrLf(css));
}

QByteArray ReplacePhoneTitle(const QByteArray &html, const QByteArray &title)
{
    return ReplaceBetween(html, "<title>", "</title>", ToUtf8Text(title));
}

QByteArray SwitchPhoneLogo(const QByteArray &html, bool on)
{
    // The footer of a page made in another language has other words: it is found by its link.
    const qsizetype at = html.indexOf(QByteArray(kFooterStart + QByteArray(MakerHomePage) + '"'));
    const qsizetype end = at < 0 ? -1 : html.indexOf(kFooterEnd, at);
    if (!on)
        return end < 0 ? html : html.left(at) + html.mid(end + qsizetype(sizeof(kFooterEnd) - 1));
    const qsizetype body = html.lastIndexOf("</body>");
    if (end >= 0 || body < 0)
        return html;
    return html.left(body) + LogoFooter() + html.mid(body);
}

QByteArray BuildPhonePage(const WebPage &page, const PageStyle *style, const QByteArray &language)
{
    QByteArray out = "<!DOCTYPE html>\n<html lang=\"" + Attribute(language) + "\">\n<head>\n"
                     "<meta charset=\"utf-8\">\n"
                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                     "<meta name=\"generator\" content=\"Pavlet Express\">\n"
                     "<title>"
                     + Text(page.Title.trimmed().isEmpty() ? QByteArray("Untitled") : page.Title) + "</title>\n"
                     + "<style>\n" + PhoneStyleSheet(style) + "</style>\n</head>\n<body>\n";
    int lastLevel = 0;
    for (const WebBlock &block : page.Blocks())
        AppendBlock(out, block, lastLevel);
    if (page.ShowLogo)
        out += LogoFooter(); // CR LF already, as all of it will be
    out += "</body>\n</html>\n";
    return WithCrLf(out);
}
