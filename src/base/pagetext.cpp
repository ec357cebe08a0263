#include "pagetext.h"

#include <cstring>

namespace {

// The top bit of each of eight bytes read as one word.
constexpr quint64 kHighBits = 0x8080808080808080ULL;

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

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Whether `lower` (in lower case) stands at `at` in the text, in any letter case.
bool MatchesAt(const QByteArray &text, qsizetype at, const char *lower, qsizetype length)
{
    if (at < 0 || length > text.size() - at)
        return false;
    const char *p = text.constData() + at;
    for (qsizetype k = 0; k < length; ++k) {
        if (Lower(p[k]) != lower[k])
            return false;
    }
    return true;
}

// Where the first tag of the name begins ("head" finds <HEAD> and <head lang=x>, not
// <HEADER>), from `from` on, in any letter case; -1 when there is none. The name is in
// lower case.
qsizetype FindTag(const QByteArray &html, const char *name, qsizetype from = 0)
{
    const qsizetype length = qsizetype(std::strlen(name));
    for (qsizetype at = html.indexOf('<', from); at >= 0; at = html.indexOf('<', at + 1)) {
        if (!MatchesAt(html, at + 1, name, length))
            continue;
        const qsizetype next = at + 1 + length;
        if (next >= html.size() || html[next] == '>' || html[next] == '/' || uchar(html[next]) <= ' ')
            return at;
    }
    return -1;
}

// Where `lower` (in lower case) first stands in the text between `from` and `to`, in any
// letter case; -1 when it does not.
qsizetype FindIgnoringCase(const QByteArray &text, const char *lower, qsizetype from, qsizetype to)
{
    const qsizetype length = qsizetype(std::strlen(lower));
    for (qsizetype at = from; at + length <= to; ++at) {
        if (MatchesAt(text, at, lower, length))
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
    return IsAsciiText(bytes.constData(), bytes.size());
}

bool IsAsciiText(const char *bytes, qsizetype size)
{
    // Eight bytes at a time: a page is mostly ASCII and is checked whole.
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        if (word & kHighBits)
            return false;
    }
    for (; i < size; ++i) {
        if (uchar(bytes[i]) >= 0x80)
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
            // Runs of ASCII are passed eight bytes at a time.
            while (i + 8 <= n) {
                quint64 word;
                std::memcpy(&word, p + i, 8);
                if (word & kHighBits)
                    break;
                i += 8;
            }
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
    if (IsUtf8Text(bytes))
        return bytes;
    return DecodeWindows1252(bytes).toUtf8();
}

QByteArray Utf8CharsetMeta()
{
    return QByteArrayLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">");
}

QByteArray DeclareUtf8(QByteArray html)
{
    if (IsAsciiText(html))
        return html;
    // Read through a constant view: indexing the array itself would copy a shared one.
    const QByteArray &page = html;
    // A charset named in a META: the value is changed to utf-8 where it says otherwise.
    for (qsizetype meta = FindTag(html, "meta"); meta >= 0; meta = FindTag(html, "meta", meta + 1)) {
        const qsizetype end = TagEnd(html, meta);
        const qsizetype key = FindIgnoringCase(html, "charset", meta, end);
        if (key < 0)
            continue;
        qsizetype from = key + 7;
        while (from < end && (page[from] == ' ' || page[from] == '='))
            ++from;
        if (from < end && (page[from] == '"' || page[from] == '\''))
            ++from;
        qsizetype to = from;
        while (to < end && page[to] != '"' && page[to] != '\'' && page[to] != ';' && page[to] != ' '
               && page[to] != '>')
            ++to;
        if ((to - from == 5 && MatchesAt(html, from, "utf-8", 5)) || (to - from == 4 && MatchesAt(html, from, "utf8", 4)))
            return html;
        html.replace(from, to - from, "utf-8");
        return html;
    }
    // None named: the declaration goes first in the HEAD, or after the HTML tag when the
    // page has no HEAD, or at the very start.
    qsizetype insertAt = 0;
    if (const qsizetype head = FindTag(html, "head"); head >= 0)
        insertAt = TagEnd(html, head);
    else if (const qsizetype tag = FindTag(html, "html"); tag >= 0)
        insertAt = TagEnd(html, tag);
    // Laid out as the page around it: on a line of its own where the tag before ends a line.
    if (MatchesAt(html, insertAt, "\r\n", 2))
        html.insert(insertAt + 2, Utf8CharsetMeta() + "\r\n");
    else if (MatchesAt(html, insertAt, "\n", 1))
        html.insert(insertAt + 1, Utf8CharsetMeta() + "\n");
    else
        html.insert(insertAt, Utf8CharsetMeta());
    return html;
}
