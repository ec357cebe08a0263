#include "htmlgenerator.h"

#include "page/webpage.h"
#include "base/pagetext.h"
#include "base/stringtable.h"

#include <algorithm>
#include <cstring>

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

// Appends to a byte array through a pointer into room made ahead of it. A page is made of
// many short pieces, and QByteArray's own append goes out of line for each one.
class HtmlWriter
{
public:
    explicit HtmlWriter(QByteArray &out)
        : m_out(out)
        , m_used(out.size())
    {
    }
    ~HtmlWriter()
    {
        if (m_size >= 0)
            m_out.resize(m_used);
    }
    HtmlWriter(const HtmlWriter &) = delete;
    HtmlWriter &operator=(const HtmlWriter &) = delete;

    void Put(const char *bytes, qsizetype count)
    {
        if (count > m_size - m_used)
            Grow(count);
        if (count > 0)
            std::memcpy(m_data + m_used, bytes, size_t(count));
        m_used += count;
    }
    /** A file name with its backslashes made forward slashes. */
    void PutSlashed(const QByteArray &name)
    {
        const qsizetype at = m_used;
        Put(name.constData(), name.size());
        std::replace(m_data + at, m_data + m_used, '\\', '/');
    }
    HtmlWriter &operator+=(const QByteArray &text)
    {
        Put(text.constData(), text.size());
        return *this;
    }
    HtmlWriter &operator+=(QByteArrayView text)
    {
        Put(text.data(), text.size());
        return *this;
    }
    template <size_t N> HtmlWriter &operator+=(const char (&literal)[N])
    {
        Put(literal, qsizetype(N - 1));
        return *this;
    }
    HtmlWriter &operator+=(char c)
    {
        Put(&c, 1);
        return *this;
    }

private:
    void Grow(qsizetype count)
    {
        // The array's spare capacity first; past it, QByteArray's own growth.
        m_out.resize(std::max(m_used + count, m_out.capacity()));
        m_data = m_out.data();
        m_size = m_out.size();
    }

    QByteArray &m_out;
    char *m_data = nullptr;
    qsizetype m_used = 0;
    qsizetype m_size = -1; // no room made yet: the first piece makes it
};

void AppendBlock(HtmlWriter &out, const WebBlock &block);

void AppendAlignAttribute(HtmlWriter &out, BlockAlign align)
{
    out += " ALIGN=";
    out += AlignWord(align);
}

void AppendOpenDiv(HtmlWriter &out, BlockAlign align)
{
    out += "<DIV ALIGN=";
    out += AlignWord(align);
    out += ">\r\n";
}

void AppendReturn(HtmlWriter &out, quint8 ret)
{
    if (ret)
        out += "<BR>\r\n";
}

void AppendParagraph(HtmlWriter &out, const ParagraphBlock &b)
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
        out.Put(b.Text.constData() + done, cr - done);
        out += "<BR>\r";
        done = cr + 1;
    }
    out.Put(b.Text.constData() + done, b.Text.size() - done);
    if (aligned)
        out += "</P>\r\n";
    AppendReturn(out, b.Return);
}

// A link or an e-mail link: the text before, the anchor, the text after, on one line,
// optionally in an aligned DIV.
void AppendAnchorLine(HtmlWriter &out, const QByteArray &pre, QByteArrayView scheme, const QByteArray &target,
                      const QByteArray &text, const QByteArray &post, BlockAlign align, QByteArrayView divEnd)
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

void AppendLink(HtmlWriter &out, const LinkBlock &b)
{
    AppendAnchorLine(out, b.PreText, "", b.Url, b.LinkText, b.PostText, b.Align, "</DIV>\r\n");
    AppendReturn(out, b.Return);
}

void AppendImage(HtmlWriter &out, const ImageBlock &b)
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
    out.PutSlashed(b.FileName);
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

void AppendHeading(HtmlWriter &out, const HeadingBlock &b)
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

void AppendEmail(HtmlWriter &out, const EmailBlock &b)
{
    // No line end after the DIV here, unlike a link: "</DIV><BR>" is told apart later.
    AppendAnchorLine(out, b.PreText, "mailto:", b.Address, b.LinkText, b.PostText, b.Align, "</DIV>");
    AppendReturn(out, b.Return);
}

void AppendLine(HtmlWriter &out, const LineBlock &b)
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

namespace {

void AppendBlock(HtmlWriter &out, const WebBlock &block)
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

} // namespace

void AppendBlockHtml(QByteArray &out, const WebBlock &block)
{
    HtmlWriter writer(out);
    AppendBlock(writer, block);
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
    {
        HtmlWriter writer(out);
        AppendBlock(writer, block);
        writer += CRLF;
    }
    // Fields are UTF-8 once read or typed; one put in from elsewhere in the Windows code
    // page is turned into UTF-8 too, so the page is in one encoding throughout.
    const qsizetype length = out.size() - at - 2;
    if (!IsAsciiText(out.constData() + at, length)) {
        const QByteArray fragment = out.mid(at, length);
        if (!IsUtf8Text(fragment)) {
            out.truncate(at);
            out += ToUtf8Text(fragment);
            out += CRLF;
        }
    }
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
    {
        HtmlWriter writer(out);
        for (WebBlock &block : page.Blocks()) {
            // Regenerate into the block's own buffer, which keeps its capacity between runs.
            block.Html.resize(0);
            AppendBlockHtml(block.Html, block);
            // As in AppendPageBlock: the page is in one encoding throughout.
            block.Html = ToUtf8Text(block.Html);
            writer += block.Html;
            writer += CRLF;
        }
    }
    if (!blocksOnly)
        AppendPageFoot(out, page.ShowLogo);
    return out;
}
