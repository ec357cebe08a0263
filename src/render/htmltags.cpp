/*
 * Reads HTML tags the way lenient old browsers did and writes them back in a form Qt's rich text
 * accepts. ReadTag walks one tag from its "<" to the index after its ">", filling an HtmlTag with
 * a lower-case name and attributes. It shares a QuoteLimits with FindQuote across calls, so one
 * page scan never looks for a missing quote twice. AppendTag and EscapeAttribute write a tag back
 * with every value in double quotes. DecodeEntities and the hex helpers turn references and colour
 * digits into values.
 */
#include "htmltags.h"

using namespace Qt::StringLiterals;

namespace {

// Once a search from some index finds no quote of this kind, that index is kept, and any later
// search starting there or further on gives -1 at once. A search starting before it still scans
// the text.
qsizetype FindQuote(const QString &text, QChar quote, qsizetype from, QuoteLimits &limits)
{
    qsizetype &known = quote == u'"' ? limits.NoDoubleFrom : limits.NoSingleFrom;
    if (known >= 0 && from >= known)
        return -1;
    const qsizetype at = text.indexOf(quote, from);
    if (at < 0)
        known = from;
    return at;
}

} // namespace

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The digits are not checked: a caller tests them with IsHexDigit first. For example, "1F" gives 1
// * 16 + 15 = 31.
int HexValue(QStringView digits)
{
    int value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        value = value * 16
            + (u <= u'9' ? u - u'0' : (u >= u'a' ? u - u'a' + 10 : u - u'A' + 10));
    }
    return value;
}



qsizetype ReadTag(const QString &text, qsizetype start, HtmlTag &tag, QuoteLimits &limits)
{
    const qsizetype n = text.size();
    qsizetype i = start + 1;
    // An end tag keeps its name without the slash and only sets Closing.
    if (i < n && text[i] == u'/') {
        tag.Closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < n && (text[i].isLetterOrNumber() || text[i] == u'-' || text[i] == u':'))
        ++i;
    tag.Name = text.mid(nameStart, i - nameStart).toLower();
    for (;;) {
        // Slashes between attributes are skipped like blanks, so "<br/>" reads as BR with no
        // attribute.
        while (i < n && (text[i].isSpace() || text[i] == u'/'))
            ++i;
        if (i >= n)
            return -1;
        if (text[i] == u'>')
            return i + 1;
        const qsizetype attrStart = i;
        // A name runs to a blank, "=" or ">". A tag with "=" and no name before it gives an empty
        // name, which AppendTag leaves out.
        while (i < n && !text[i].isSpace() && text[i] != u'=' && text[i] != u'>')
            ++i;
        HtmlAttribute attribute;
        attribute.Name = text.mid(attrStart, i - attrStart).toLower();
        // The blanks are only looked past, so an attribute without "=" leaves i at the end of its
        // name.
        qsizetype j = i;
        while (j < n && text[j].isSpace())
            ++j;
        if (j < n && text[j] == u'=') {
            i = j + 1;
            while (i < n && text[i].isSpace())
                ++i;
            attribute.HasValue = true;
            if (i < n && (text[i] == u'"' || text[i] == u'\'')) {
                const qsizetype close = FindQuote(text, text[i], i + 1, limits);
                if (close >= 0) {
                    attribute.Value = text.mid(i + 1, close - i - 1);
                    i = close + 1;
                } else {
                    // An unclosed quote takes the value up to the next ">", and i stops on that
                    // ">", so the next turn of the loop ends the tag there.
                    const qsizetype gt = text.indexOf(u'>', i + 1);
                    if (gt < 0)
                        return -1;
                    attribute.Value = text.mid(i + 1, gt - i - 1);
                    i = gt;
                }
            } else {
                const qsizetype valueStart = i;
                while (i < n && !text[i].isSpace() && text[i] != u'>')
                    ++i;
                attribute.Value = text.mid(valueStart, i - valueStart);
            }
        }
        tag.Attributes.append(std::move(attribute));
    }
}

QString EscapeAttribute(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == u'"')
            out += u"&quot;"_s;
        else if (c == u'<')
            out += u"&lt;"_s;
        else if (c == u'>')
            out += u"&gt;"_s;
        else
            out += c;
    }
    return out;
}

void AppendTag(QString &out, const HtmlTag &tag)
{
    out += u'<';
    if (tag.Closing)
        out += u'/';
    out += tag.Name;
    for (const HtmlAttribute &a : tag.Attributes) {
        if (a.Name.isEmpty())
            continue;
        out += u' ';
        out += a.Name;
        if (a.HasValue) {
            out += u"=\""_s;
            // Values are written between double quotes, so EscapeAttribute must turn a quote
            // inside the value into "&quot;".
            out += EscapeAttribute(a.Value);
            out += u'"';
        }
    }
    out += u'>';
}

/** The text of an attribute value with the common character references replaced. */
QString DecodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const qsizetype semi = c == u'&' ? text.indexOf(u';', i + 1) : -1;
        // An "&" whose ";" is missing, or more than ten characters on, stays as it is.
        if (semi < 0 || semi - i > 10) {
            out += c;
            continue;
        }
        const QString name = text.mid(i + 1, semi - i - 1);
        QChar decoded;
        if (name == "amp"_L1)
            decoded = u'&';
        else if (name == "lt"_L1)
            decoded = u'<';
        else if (name == "gt"_L1)
            decoded = u'>';
        else if (name == "quot"_L1)
            decoded = u'"';
        else if (name == "nbsp"_L1)
            decoded = QChar(0xA0);
        else if (name.startsWith(u'#')) {
            bool ok = false;
            // "&#x..." is read in base 16 and "&#..." in base 10, so "&#233;" gives the character
            // 233. Code 0, 0xFFFF and above, and unreadable numbers are left as written.
            const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
                ? name.mid(2).toUInt(&ok, 16)
                : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code < 0xFFFF)
                decoded = QChar(char16_t(code));
        }
        // A name outside the list above stays as written, "&" included.
        if (decoded.isNull()) {
            out += c;
            continue;
        }
        out += decoded;
        // The loop's ++i then moves past the ";".
        i = semi;
    }
    return out;
}

/** A WIDTH, HEIGHT or SIZE in pixels; 0 for none, a percentage or anything unreadable. */
