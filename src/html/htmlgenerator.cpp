#include "htmlgenerator.h"

#include "page/webpage.h"
#include "shell/pagetext.h"
#include "shell/stringtable.h"

#include <algorithm>

namespace {

// Where the page's HEAD tag and its line end: "<HTML>\r\n<HEAD>\r\n".
constexpr qsizetype kHeadEnd = 16;

// Only the three known alignments produce markup; any other value counts as none.
bool IsAligned(BlockAlign align)
{
    return align == BlockAlign::Left || align == BlockAlign::Center || align == BlockAlign::Right;
}

// The level digit of a heading or the size digit of a line: the first character of the
// list entry ("3 (Large)" gives "3"). A hand-made document may hold an empty entry; the
// default's digit keeps the element well-formed then.
char FirstDigit(const QByteArray &entry, char fallback)
{
    return entry.isEmpty() ? fallback : entry.front();
}

void AppendAlignAttribute(QByteArray &out, BlockAlign align)
{
    out += " ALIGN=";
    out += AlignWord(align);
}

void AppendOpenDiv(QByteArray &out, BlockAlign align)
{
    out += "<DIV ALIGN=";
    out += AlignWord(align);
    out += ">\r\n";
}

void AppendReturn(QByteArray &out, quint8 ret)
{
    if (ret)
        out += "<BR>\r\n";
}

void AppendParagraph(QByteArray &out, const ParagraphBlock &b)
{
    const bool aligned = IsAligned(b.Align);
    if (aligned) {
        out += "<P ALIGN=";
        out += AlignWord(b.Align);
        out += ">\r\n";
    }
    // Each line break typed in the box becomes "<BR>" before the typed CR.
    qsizetype done = 0;
    for (qsizetype cr = b.Text.indexOf('\r'); cr >= 0; cr = b.Text.indexOf('\r', done)) {
        out.append(b.Text.constData() + done, cr - done);
        out += "<BR>\r";
        done = cr + 1;
    }
    out.append(b.Text.constData() + done, b.Text.size() - done);
    if (aligned)
        out += "</P>\r\n";
    AppendReturn(out, b.Return);
}

// A link or an e-mail link: the text before, the anchor, the text after, on one line,
// optionally in an aligned DIV.
void AppendAnchorLine(QByteArray &out, const QByteArray &pre, const char *scheme, const QByteArray &target,
                      const QByteArray &text, const QByteArray &post, BlockAlign align, const char *divEnd)
{
    const bool aligned = IsAligned(align);
    if (aligned)
        AppendOpenDiv(out, align);
    out += pre;
    out += " <A HREF=\"";
    out += scheme;
    out += target;
    out += "\">";
    out += text;
    out += "</A> ";
    out += post;
    out += CRLF;
    if (aligned)
        out += divEnd;
}

void AppendLink(QByteArray &out, const LinkBlock &b)
{
    AppendAnchorLine(out, b.PreText, "", b.Url, b.LinkText, b.PostText, b.Align, "</DIV>\r\n");
    AppendReturn(out, b.Return);
}

void AppendImage(QByteArray &out, const ImageBlock &b)
{
    const bool centred = b.Align == BlockAlign::Center;
    const bool linked = !b.LinkUrl.isEmpty() && b.LinkUrl != kDefaultUrl;
    if (centred)
        out += "<CENTER>\r\n";
    if (linked) {
        out += "<A HREF=\"";
        out += b.LinkUrl;
        out += "\">\r\n";
    }
    out += "<IMG SRC=\"";
    const qsizetype at = out.size();
    out += b.FileName;
    std::replace(out.begin() + at, out.end(), '\\', '/');
    out += '"';
    if (!b.Height.isEmpty()) {
        out += " HEIGHT=";
        out += b.Height;
    }
    if (!b.Width.isEmpty()) {
        out += " WIDTH=";
        out += b.Width;
    }
    if (IsAligned(b.Align) && !centred)
        AppendAlignAttribute(out, b.Align);
    if (!b.AltText.isEmpty()) {
        out += " ALT=\"";
        out += b.AltText;
        out += '"';
    }
    out += ">\r\n";
    if (linked)
        out += "</A>\r\n";
    if (centred)
        out += "</CENTER>\r\n";
    AppendReturn(out, b.Return);
}

void AppendHeading(QByteArray &out, const HeadingBlock &b)
{
    const char level = FirstDigit(b.Size, '1');
    out += "<H";
    out += level;
    if (IsAligned(b.Align))
        AppendAlignAttribute(out, b.Align);
    out += '>';
    out += b.Text;
    out += "</H";
    out += level;
    out += ">\r\n";
}

void AppendEmail(QByteArray &out, const EmailBlock &b)
{
    // No line end after the DIV here, unlike a link: "</DIV><BR>" is told apart later.
    AppendAnchorLine(out, b.PreText, "mailto:", b.Address, b.LinkText, b.PostText, b.Align, "</DIV>");
    AppendReturn(out, b.Return);
}

void AppendLine(QByteArray &out, const LineBlock &b)
{
    out += "<HR";
    if (!b.Width.isEmpty()) {
        out += " WIDTH=";
        out += b.Width;
        out += '%';
    }
    out += " SIZE=";
    out += FirstDigit(b.Thickness, '6');
    out += ">\r\n";
}

} // namespace

QByteArray LogoHtml()
{
    return QByteArrayLiteral("<BR><BR><A HREF=\"") + MakerHomePage
           + QByteArrayLiteral("\"><IMG SRC=\"graphics/button.gif\"></A>");
}

QByteArray AlignWord(BlockAlign align)
{
    switch (align) {
    case BlockAlign::Left:
        return LoadStr(Str::AlignLeft);
    case BlockAlign::Center:
        return LoadStr(Str::AlignCenter);
    case BlockAlign::Right:
        return LoadStr(Str::AlignRight);
    case BlockAlign::None:
        break;
    }
    return {};
}

void AppendBlockHtml(QByteArray &out, const WebBlock &block)
{
    std::visit(
        [&out](const auto &r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, ParagraphBlock>)
                AppendParagraph(out, r);
            else if constexpr (std::is_same_v<T, LinkBlock>)
                AppendLink(out, r);
            else if constexpr (std::is_same_v<T, ImageBlock>)
                AppendImage(out, r);
            else if constexpr (std::is_same_v<T, HeadingBlock>)
                AppendHeading(out, r);
            else if constexpr (std::is_same_v<T, EmailBlock>)
                AppendEmail(out, r);
            else
                AppendLine(out, r);
        },
        block.Record);
}

QByteArray BuildBlockHtml(const WebBlock &block)
{
    QByteArray out;
    AppendBlockHtml(out, block);
    return out;
}

void AppendPageHead(QByteArray &out, const QByteArray &title)
{
    out += "<HTML>\r\n<HEAD>\r\n<TITLE>";
    out += ToUtf8Text(title);
    out += "</TITLE>\r\n"
           "<META NAME=\"Generator\" CONTENT=\"Pavlet Express V1.0 (Win95)\">\r\n"
           "<META NAME=\"Description\" CONTENT=\"Pavlet Express Document\">\r\n"
           "</HEAD>\r\n"
           "<BODY>\r\n";
}

void AppendPageBlock(QByteArray &out, const WebBlock &block)
{
    const qsizetype at = out.size();
    AppendBlockHtml(out, block);
    // Fields are UTF-8 once read or typed; one put in from elsewhere in the Windows code
    // page is turned into UTF-8 too, so the page is in one encoding throughout.
    const qsizetype length = out.size() - at;
    if (!IsAsciiText(out.constData() + at, length)) {
        const QByteArray fragment = out.mid(at, length);
        if (!IsUtf8Text(fragment)) {
            out.truncate(at);
            out += ToUtf8Text(fragment);
        }
    }
    out += CRLF;
}

void AppendPageFoot(QByteArray &out, bool showLogo)
{
    if (showLogo) {
        out += "<CENTER>";
        out += LogoHtml();
        out += "</CENTER>\r\n";
    }
    out += "</BODY>\r\n</HTML>\r\n";
    // A page beyond ASCII says that it is UTF-8, first thing in its HEAD; a page of ASCII
    // alone stays as it always was.
    if (!IsAsciiText(out))
        out.insert(kHeadEnd, Utf8CharsetMeta() + QByteArray(CRLF));
}

QByteArray BuildPageHtml(WebPage &page, bool blocksOnly)
{
    QByteArray out;
    if (!blocksOnly)
        AppendPageHead(out, page.Title);
    for (WebBlock &block : page.Blocks()) {
        // Regenerate into the block's own buffer, which keeps its capacity between runs.
        block.Html.resize(0);
        AppendBlockHtml(block.Html, block);
        // Fields are UTF-8 once read or typed; one put in from elsewhere in the Windows
        // code page is turned into UTF-8 too, so the page is in one encoding throughout.
        if (!IsUtf8Text(block.Html))
            block.Html = ToUtf8Text(block.Html);
        out += block.Html;
        out += CRLF;
    }
    if (!blocksOnly)
        AppendPageFoot(out, page.ShowLogo);
    return out;
}
