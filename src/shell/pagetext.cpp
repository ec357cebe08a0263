#include "pagetext.h"

namespace {

// The characters of windows-1252's bytes 80 to 9F. The five bytes the code page leaves
// unassigned (81, 8D, 8F, 90, 9D) stand for the control characters of the same number, as
// browsers read them; every other byte is the Latin-1 character of its number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto b = uchar(c);
        *out++ = QChar((b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

bool IsContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// Where the first tag of the name begins ("<head" finds <HEAD> and <head lang=x>, not
// <HEADER>), from `from` on, in a text already in lower case; -1 when there is none.
qsizetype FindTag(const QByteArray &lower, const QByteArray &name, qsizetype from = 0)
{
    const QByteArray open = '<' + name;
    for (qsizetype at = lower.indexOf(open, from); at >= 0; at = lower.indexOf(open, at + 1)) {
        const qsizetype next = at + open.size();
        if (next >= lower.size() || lower[next] == '>' || lower[next] == '/' || uchar(lower[next]) <= ' ')
            return at;
    }
    return -1;
}

// The end of the tag that begins at `at` (just past its ">"), or the text's end.
qsizetype TagEnd(const QByteArray &html, qsizetype at)
{
    const qsizetype close = html.indexOf('>', at);
    return close < 0 ? html.size() : close + 1;
}

} // namespace

bool IsAsciiText(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

bool IsUtf8Text(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            code = b & 0x07;
        } else {
            return false; // a continuation byte without a lead, C0, C1 or F5 to FF
        }
        if (n - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            if (!IsContinuation(p[i + k]))
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF
            || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

QString DecodeText(const QByteArray &bytes)
{
    if (IsAsciiText(bytes))
        return QString::fromLatin1(bytes);
    return IsUtf8Text(bytes) ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
}

QByteArray EncodeText(const QString &text)
{
    return text.toUtf8();
}

QByteArray ToUtf8Text(const QByteArray &bytes)
{
    if (IsAsciiText(bytes) || IsUtf8Text(bytes))
        return bytes;
    return DecodeWindows1252(bytes).toUtf8();
}

QByteArray Utf8CharsetMeta()
{
    return QByteArrayLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">");
}

QByteArray DeclareUtf8(const QByteArray &html)
{
    if (IsAsciiText(html))
        return html;
    const QByteArray lower = html.toLower();
    // A charset named in a META: the value is changed to utf-8 where it says otherwise.
    for (qsizetype meta = FindTag(lower, "meta"); meta >= 0; meta = FindTag(lower, "meta", meta + 1)) {
        const qsizetype end = TagEnd(lower, meta);
        const qsizetype key = lower.indexOf("charset", meta);
        if (key < 0 || key >= end)
            continue;
        qsizetype from = key + 7;
        while (from < end && (lower[from] == ' ' || lower[from] == '='))
            ++from;
        if (from < end && (lower[from] == '"' || lower[from] == '\''))
            ++from;
        qsizetype to = from;
        while (to < end && lower[to] != '"' && lower[to] != '\'' && lower[to] != ';' && lower[to] != ' '
               && lower[to] != '>')
            ++to;
        const QByteArray named = lower.mid(from, to - from);
        if (named == "utf-8" || named == "utf8")
            return html;
        return html.left(from) + "utf-8" + html.mid(to);
    }
    // None named: the declaration goes first in the HEAD, or after the HTML tag when the
    // page has no HEAD, or at the very start.
    const QByteArray insert = Utf8CharsetMeta();
    qsizetype insertAt = 0;
    if (const qsizetype head = FindTag(lower, "head"); head >= 0)
        insertAt = TagEnd(html, head);
    else if (const qsizetype page = FindTag(lower, "html"); page >= 0)
        insertAt = TagEnd(html, page);
    // Laid out as the page around it: on a line of its own where the tag before ends a line.
    const bool crlf = html.mid(insertAt, 2) == "\r\n";
    const bool lf = !crlf && html.mid(insertAt, 1) == "\n";
    if (crlf)
        return html.left(insertAt + 2) + insert + "\r\n" + html.mid(insertAt + 2);
    if (lf)
        return html.left(insertAt + 1) + insert + "\n" + html.mid(insertAt + 1);
    return html.left(insertAt) + insert + html.mid(insertAt);
}
