#pragma once

#include <QList>
#include <QString>

// The adapter's reader of HTML tags: what a start or end tag holds, read as browsers read
// it, and written back for Qt's rich text.

struct HtmlAttribute
{
    QString Name; // lower case
    QString Value;
    bool HasValue = false;
};

/** One start or end tag as the adapter reads it. */
struct HtmlTag
{
    QString Name; // lower case, without the "/" of an end tag
    bool Closing = false;
    QList<HtmlAttribute> Attributes;

    const HtmlAttribute *Find(QLatin1StringView name) const
    {
        for (const HtmlAttribute &a : Attributes) {
            if (a.Name == name)
                return &a;
        }
        return nullptr;
    }
    QString Value(QLatin1StringView name) const
    {
        const HtmlAttribute *a = Find(name);
        return a ? a->Value.trimmed() : QString();
    }
};

/** Whether the character is one of 0-9, a-f, A-F. */
bool IsHexDigit(QChar c);
/** The value of up to eight hexadecimal digits. */
int HexValue(QStringView digits);

/**
 * Where the text scan knows no quote character of a kind follows, so a page full of
 * unterminated quotes is not searched to its end again for every tag.
 */
struct QuoteLimits
{
    qsizetype NoDoubleFrom = -1;
    qsizetype NoSingleFrom = -1;
};

/**
 * Reads the tag that opens at text[start] ('<'). Returns the index after its '>', or -1
 * when the text ends inside the tag. A quoted value runs to its closing quote, '>'
 * included, as browsers read it; a quote that is never closed ends at the next '>'.
 */
qsizetype ReadTag(const QString &text, qsizetype start, HtmlTag &tag, QuoteLimits &limits);

/** An attribute value quoted for Qt's rich text. */
QString EscapeAttribute(const QString &value);
/** The tag written out again, its attributes quoted. */
void AppendTag(QString &out, const HtmlTag &tag);
/** The text with its character references ("&amp;", "&#233;", "&eacute;") replaced. */
QString DecodeEntities(const QString &text);
