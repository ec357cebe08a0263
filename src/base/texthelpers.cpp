/*
 * Byte-string helpers for editing HTML text: replacing text, cutting out sections, reading
 * attribute values, taking 1-based substrings, reading text files with uniform CR LF line ends,
 * and turning colours into HTML digits. Each function works on its own copy and returns a new byte
 * array, leaving its arguments alone.
 */
#include "texthelpers.h"

#include <QFile>
#include <QFileInfo>

QByteArray ReplaceAll(const QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    // An empty `from` would match at every position, so the text is returned unchanged.
    if (from.isEmpty())
        return text;
    QByteArray result = text;
    result.replace(from, to);
    return result;
}

QByteArray ReplaceAllNoCase(const QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    if (from.isEmpty())
        return text;
    // Lowering bytes maps each byte to one byte, so positions found in the lowered copies are
    // valid in the original text, whose case is kept.
    const QByteArray lowerText = text.toLower();
    const QByteArray lowerFrom = from.toLower();
    QByteArray result;
    result.reserve(text.size());
    qsizetype done = 0;
    // Each search resumes after the previous match, so matches never overlap. For example, "aAa"
    // with "aa" matches at 0, the search resumes at 2 and finds nothing, and the trailing "a" is
    // kept.
    for (qsizetype at = lowerText.indexOf(lowerFrom); at >= 0;
         at = lowerText.indexOf(lowerFrom, done)) {
        result.append(text.constData() + done, at - done);
        result.append(to);
        done = at + from.size();
    }
    result.append(text.constData() + done, text.size() - done);
    return result;
}

QByteArray ReplaceSection(const QByteArray &text, const QByteArray &open, const QByteArray &close,
                          const QByteArray &insert)
{
    const qsizetype at = text.indexOf(open);
    // indexOf finds an empty `open` at 0, so the emptiness test is what keeps an empty `open` from
    // replacing the whole text.
    if (at < 0 || open.isEmpty())
        return text;
    QByteArray result = text.left(at) + insert;
    if (close.isEmpty())
        return result;
    // `close` is looked for only after the end of `open`. For example, "a<b>x</b>c" with "<b>",
    // "</b>" and "Y": at=1, end=5, and the text after "</b>" is "c", giving "aYc".
    const qsizetype end = text.indexOf(close, at + open.size());
    // When no `close` follows, everything from `open` on is replaced.
    if (end >= 0)
        result += text.mid(end + close.size());
    return result;
}

QByteArray TextBefore(const QByteArray &text, const QByteArray &marker)
{
    const qsizetype at = text.indexOf(marker);
    // A marker at position 0 gives the whole text, not an empty one, just as a missing marker
    // does.
    if (at <= 0)
        return text;
    return text.left(at);
}

qsizetype LastPos(qsizetype limit, const QByteArray &text, const QByteArray &sub)
{
    if (sub.isEmpty() || text.isEmpty())
        return 0;
    // For example, "abcab" with "ab" and limit 0: limit=3, the search starts at index 2 and finds
    // index 0, so the result is 1 and the "ab" at position 4 is not found.
    if (limit == 0)
        limit = text.size() - sub.size();
    if (limit < 1)
        return 0;
    const qsizetype from = qMin(limit - 1, text.size() - 1);
    // The 1-based limit becomes a 0-based start for lastIndexOf; its -1 for no match turns into 0.
    return text.lastIndexOf(sub, from) + 1;
}

QByteArray DropLast(const QByteArray &text, qsizetype count)
{
    if (count <= 0)
        return text;
    // Removing as many characters as the text has, or more, leaves it empty.
    if (count >= text.size())
        return {};
    return text.left(text.size() - count);
}

QByteArray TrimBlanks(const QByteArray &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // The cast to unsigned keeps bytes above 127 from reading as negative, so they are kept rather
    // than trimmed.
    while (first < last && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
        --last;
    return text.mid(first, last - first);
}

QByteArray StripQuotes(const QByteArray &text)
{
    QByteArray result = TrimBlanks(text);
    if (result.startsWith('"')) {
        result.remove(0, 1);
        // Only a closing quote goes; an unterminated value keeps all its characters.
        if (result.endsWith('"'))
            result.chop(1);
    }
    return result;
}

QByteArray GetAttributeValue(const QByteArray &html, const QByteArray &attribute)
{
    const QByteArray source = TrimBlanks(html);
    const QByteArray key = attribute.toLower() + '=';
    // Searching the lowered copy of the trimmed source keeps positions valid in `source`, whose
    // case the value keeps.
    const qsizetype at = source.toLower().indexOf(key);
    if (at < 0)
        return {};
    const qsizetype start = at + key.size();
    // `attr=` at the very end or followed directly by '>' gives an empty value.
    if (start >= source.size() || source[start] == '>')
        return {};
    // A quoted value ends only at a quote or '>'. An unquoted value also ends at CR, LF or a
    // space, so `href=x y` gives "x" while `href="x y"` gives "x y".
    const bool quoted = source[start] == '"';
    // The scan starts after the first value character, so an opening quote is not taken as the
    // closing one.
    qsizetype end = start + 1;
    while (end < source.size()) {
        const char c = source[end];
        if (c == '"') {
            ++end; // the closing quote belongs to the value until it is stripped
            break;
        }
        if (c == '>')
            break;
        if (!quoted && (c == '\r' || c == '\n' || c == ' '))
            break;
        ++end;
    }
    return StripQuotes(source.mid(start, end - start));
}

QByteArray ReadTextFile(const QString &path, QString *error)
{
    QFile file(path);
    // A missing file gives empty text and leaves `error` untouched.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    const QByteArray raw = file.readAll();
    // The error is recorded, but whatever bytes were read are still converted.
    if (file.error() != QFileDevice::NoError && error)
        *error = file.errorString();

    // Lines end at CR, LF or CR LF; each comes back ended by CR LF.
    QByteArray text;
    // Extra room for the LF added after each bare CR or LF.
    text.reserve(raw.size() + raw.size() / 16 + 2);
    qsizetype lineStart = 0;
    const qsizetype n = raw.size();
    // For example, "a\rb\r\nc" becomes "a\r\nb\r\nc\r\n": the CR LF pair is consumed as one line
    // end, and the bare CR becomes CR LF.
    for (qsizetype i = 0; i < n; ++i) {
        const char c = raw[i];
        if (c != '\r' && c != '\n')
            continue;
        text.append(raw.constData() + lineStart, i - lineStart);
        text.append("\r\n", 2);
        if (c == '\r' && i + 1 < n && raw[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    // A last line with no line end gets one; an empty file gives empty text.
    if (lineStart < n) {
        text.append(raw.constData() + lineStart, n - lineStart);
        text.append("\r\n", 2);
    }
    return text;
}

QByteArray Left(const QByteArray &text, qsizetype count)
{
    return count <= 0 ? QByteArray() : text.left(count);
}

QByteArray Right(const QByteArray &text, qsizetype count)
{
    return count <= 0 ? QByteArray() : text.right(count);
}

QByteArray Mid(const QByteArray &text, qsizetype first, qsizetype count)
{
    // A start below 1 counts as 1. For example, Mid("abc", 0, 2) gives "ab", and Mid("abc", 3, 5)
    // gives "c".
    if (first < 1)
        first = 1;
    if (count <= 0 || first > text.size())
        return {};
    return text.mid(first - 1, count);
}

QByteArray ColorToHtml(quint32 colour)
{
    // The top byte is dropped by taking digits 2 to 7. For example, 0x00FF8000 gives "00FF8000",
    // and its byte pairs reversed give "0080FF".
    const QByteArray hex = QByteArray::number(colour, 16).toUpper().rightJustified(8, '0');
    return hex.mid(6, 2) + hex.mid(4, 2) + hex.mid(2, 2);
}
