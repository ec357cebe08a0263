#include "htmladapter.h"

#include "base/paths.h"
#include "base/pagetext.h"
#include "htmltags.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

// Stands for a horizontal rule in the text handed to Qt; a private-use character no page
// of ours holds.
constexpr QChar kRuleMark(0xE000);

// A WIDTH or HEIGHT beyond this is taken as this many pixels.
constexpr int kMaxPictureSide = 4096;
// An ALT box is drawn at most this large and stretched beyond.
constexpr int kMaxAltBoxSide = 1024;

constexpr int kAltPadding = 4;

// How deep unclosed elements may nest before further ones are left out.
constexpr qsizetype kMaxOpenElements = 100;

/** Elements that begin and end a block of their own, and BR, which ends a line. */
bool EndsLine(const QString &name)
{
    static const QSet<QString> names = {
        u"address"_s, u"blockquote"_s, u"body"_s, u"br"_s, u"center"_s, u"dd"_s, u"dir"_s,
        u"div"_s, u"dl"_s, u"dt"_s, u"h1"_s, u"h2"_s, u"h3"_s, u"h4"_s, u"h5"_s, u"h6"_s,
        u"hr"_s, u"html"_s, u"li"_s, u"menu"_s, u"ol"_s, u"p"_s, u"pre"_s, u"table"_s,
        u"td"_s, u"th"_s, u"tr"_s, u"ul"_s};
    return names.contains(name);
}

/**
 * Drops the blanks and line ends at the end of `out`. Qt's layout counts a blank at the end
 * of a line when it centres or right-aligns it, which browsers never did; pages written by
 * hand and by our generator have one before nearly every line end.
 */
void DropTrailingBlanks(QString &out)
{
    qsizetype end = out.size();
    while (end > 0 && (out[end - 1] == u' ' || out[end - 1] == u'\t' || out[end - 1] == u'\r'
                       || out[end - 1] == u'\n'))
        --end;
    out.truncate(end);
}

/** Elements that show nothing in the page's flow. */
bool IsHeadOrFrame(const QString &name)
{
    static const QSet<QString> names = {u"html"_s, u"head"_s, u"title"_s, u"meta"_s, u"link"_s,
                                        u"base"_s, u"style"_s, u"basefont"_s};
    return names.contains(name);
}

/** Elements that hold others until their end tag (those whose end tag may be left out do not count). */
bool IsNesting(const QString &name)
{
    static const QSet<QString> names = {
        u"a"_s,      u"abbr"_s,  u"acronym"_s, u"address"_s, u"b"_s,    u"big"_s,    u"blink"_s,
        u"blockquote"_s, u"center"_s, u"cite"_s, u"code"_s,  u"dfn"_s,  u"dir"_s,    u"div"_s,
        u"dl"_s,     u"em"_s,    u"font"_s,    u"h1"_s,      u"h2"_s,   u"h3"_s,     u"h4"_s,
        u"h5"_s,     u"h6"_s,    u"i"_s,       u"kbd"_s,     u"menu"_s, u"nobr"_s,   u"ol"_s,
        u"pre"_s,    u"q"_s,     u"s"_s,       u"samp"_s,    u"small"_s, u"span"_s,  u"strike"_s,
        u"strong"_s, u"sub"_s,   u"sup"_s,     u"table"_s,   u"tt"_s,   u"u"_s,      u"ul"_s,
        u"var"_s};
    return names.contains(name);
}

const QString kPictureScheme = u"pavlet-picture:"_s;
const QString kAltScheme = u"pavlet-alt:"_s;
const QString kFloatMark = u"-float"_s; // ends the name of a picture that floats

int PixelValue(const QString &value)
{
    qsizetype digits = 0;
    while (digits < value.size() && value[digits].isDigit())
        ++digits;
    if (digits == 0 || (digits < value.size() && value[digits] == u'%'))
        return 0;
    if (digits > 6)
        return kMaxPictureSide;
    return std::min(value.left(digits).toInt(), kMaxPictureSide);
}

/**
 * The sizes and spaces browsers give paragraphs and headings, in place of Qt's own: a
 * heading's font size in ems of the page's, the space above and below in ems of its own.
 */
QString BlockStyles(const QFont &font)
{
    struct Look
    {
        const char *Selector;
        qreal Size;
        qreal Space;
    };
    static constexpr Look looks[] = {{"p", 1.0, 1.0},     {"h1", 2.0, 0.67}, {"h2", 1.5, 0.83},
                                     {"h3", 1.17, 1.0},   {"h4", 1.0, 1.33}, {"h5", 0.83, 1.67},
                                     {"h6", 0.67, 2.33}};
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
    const qreal pixels = QFontInfo(font).pixelSize();
    QString css;
    for (const Look &look : looks) {
        const QString space = QString::number(qRound(pixels * look.Size * look.Space)) + u"px"_s;
        css += QLatin1StringView(look.Selector) + u" { margin-top: "_s + space + u"; margin-bottom: "_s + space
            + u";"_s;
        if (look.Selector[0] == 'h')
            css += u" font-size: "_s + QString::number(points * look.Size, 'f', 2) + u"pt; font-weight: bold;"_s;
        css += u" }\n"_s;
    }
    return css;
}

/** The horizontal header table of an OpenType or TrueType font; empty for other fonts. */
QByteArray HorizontalHeader(const QFont &font)
{
    const QByteArray table = QRawFont::fromFont(font).fontTable("hhea");
    return table.size() >= 10 ? table : QByteArray();
}

/**
 * The copy of a family browsers draw with. Where the machine holds a family twice, as a
 * Type 1 and an OpenType font (as the URW fonts come), Qt may take the Type 1 one, which
 * browsers cannot read and whose lines stand further apart: the OpenType one then.
 */
QString OpenTypeCopy(const QString &family)
{
    if (!HorizontalHeader(QFont(family)).isEmpty())
        return family;
    const QString bare = family.section(u" ["_s, 0, 0);
    const QStringList families = QFontDatabase::families();
    for (const QString &candidate : families) {
        if (candidate != family && candidate.section(u" ["_s, 0, 0) == bare
            && !HorizontalHeader(QFont(candidate)).isEmpty())
            return candidate;
    }
    return family;
}

/**
 * The height browsers give a line of text in `font`: the ascent, descent and line gap of the
 * font's horizontal header, each rounded to whole pixels. 0 for a font without the header.
 */
int BrowserLineHeight(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray header = HorizontalHeader(font);
    if (header.isEmpty() || raw.unitsPerEm() <= 0)
        return 0;
    const qreal scale = raw.pixelSize() / raw.unitsPerEm();
    const auto metric = [&](int offset) { return qFromBigEndian<qint16>(header.constData() + offset) * scale; };
    return std::max(qRound(metric(4)) + qRound(-metric(6)) + qRound(metric(8)), 0);
}

/** A WIDTH or HEIGHT in percent ("50%"); 0 for none, pixels or anything unreadable. */
int PercentValue(const QString &value)
{
    qsizetype digits = 0;
    while (digits < value.size() && value[digits].isDigit())
        ++digits;
    if (digits == 0 || digits >= value.size() || value[digits] != u'%')
        return 0;
    return digits > 4 ? 1000 : std::min(value.left(digits).toInt(), 1000);
}

QString ColourText(const QColor &colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}

bool IsSerifName(const QString &name)
{
    static const char *const serif[] = {"times", "roman", "serif", "georgia", "garamond", "book"};
    const QString lower = name.toLower();
    if (lower.contains("sans"_L1))
        return false;
    return std::any_of(std::begin(serif), std::end(serif),
                       [&](const char *word) { return lower.contains(QLatin1StringView(word)); });
}

/** The font-family value of a style sheet for a family name. */
QString CssFamily(const QString &family)
{
    QString clean = family;
    clean.remove(u'"');
    clean.remove(u';');
    clean.remove(u'}');
    return u'"' + clean + u'"';
}

} // namespace

QColor ParseHtmlColour(const QString &value)
{
    // The rules the browsers of the time followed, which later became the legacy colour
    // reading of HTML: names, "#RGB", and otherwise every non-hex character read as 0 and
    // the digits split into three equal parts.
    QString text = value.trimmed();
    if (text.isEmpty() || text.compare("transparent"_L1, Qt::CaseInsensitive) == 0)
        return {};
    if (!text.startsWith(u'#') && text.size() <= 32 && QColor::isValidColorName(text))
        return QColor(text);
    if (text.size() == 4 && text[0] == u'#' && IsHexDigit(text[1]) && IsHexDigit(text[2])
        && IsHexDigit(text[3])) {
        return QColor(HexValue(text.mid(1, 1)) * 17, HexValue(text.mid(2, 1)) * 17,
                      HexValue(text.mid(3, 1)) * 17);
    }
    text.truncate(128);
    if (text.startsWith(u'#'))
        text.remove(0, 1);
    for (QChar &c : text) {
        if (!IsHexDigit(c))
            c = u'0';
    }
    while (text.isEmpty() || text.size() % 3 != 0)
        text += u'0';
    qsizetype length = text.size() / 3;
    QStringView parts[3] = {QStringView(text).mid(0, length), QStringView(text).mid(length, length),
                            QStringView(text).mid(2 * length, length)};
    if (length > 8) {
        for (QStringView &part : parts)
            part = part.right(8);
        length = 8;
    }
    while (length > 2 && parts[0][0] == u'0' && parts[1][0] == u'0' && parts[2][0] == u'0') {
        for (QStringView &part : parts)
            part = part.mid(1);
        --length;
    }
    if (length > 2) {
        for (QStringView &part : parts)
            part = part.left(2);
    }
    return QColor(HexValue(parts[0]), HexValue(parts[1]), HexValue(parts[2]));
}

ViewerDefaults ViewerDefaults::WizardViewer()
{
    ViewerDefaults d;
    d.ProportionalFont = QStringLiteral("Arial");
    d.FontSize = 11;
    return d;
}

struct HtmlAdapter::Pass
{
    QString BaseFolder;
    PageLook Look;
    bool BodySeen = false;
    QFont Font;
    QList<Rule> Rules;
    QList<std::pair<QUrl, QImage>> Resources;
    QHash<QString, QString> ResourceNames; // picture path or ALT box key -> resource name
    QHash<QString, QTextImageFormat> SizedByWindow; // resource name -> its PictureProperty values
    QuoteLimits Quotes;
    QStringList OpenElements; // elements that nest and are not closed yet, innermost last
    int PreDepth = 0;         // inside preformatted text every blank counts
    bool NeedWrap = false;    // a block has just ended: inline content needs a block of its own
    bool WrapOpen = false;    // such a block is open
    // The last BR while nothing has followed it on its line. Qt shows a BR that ends a
    // block as one more, empty, line; browsers take it as the end of the line before.
    qsizetype PendingBreak = -1; // where its tag starts in the adapted text
    qsizetype PendingBreakLength = 0;
    bool BreakOnEmptyLine = false; // nothing stood before it in its block
    bool BlockHasContent = false;  // text, a picture or a BR since the current block began
};

HtmlAdapter::HtmlAdapter(ViewerDefaults defaults)
    : m_defaults(std::move(defaults))
{
}

void HtmlAdapter::SetDefaults(const ViewerDefaults &defaults)
{
    m_defaults = defaults;
}

void HtmlAdapter::ForgetFiles()
{
    m_pictures.clear();
}

QString HtmlAdapter::ResolveFontFamily(const QString &name, bool fixedWidth)
{
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        return OpenTypeCopy(name);
    // Not on this machine: the font the system puts in its place, as browsers take it (a
    // font of the same measures, such as Nimbus Roman for Times New Roman), when it has one
    // of the asked kind rather than its everyday default.
    if (!name.isEmpty()) {
        const QFontInfo substitute{QFont(name)};
        const QString fallback = QFontInfo(QFont(u"pavlet-no-such-font"_s)).family();
        if (substitute.family() != fallback && substitute.fixedPitch() == fixedWidth)
            return OpenTypeCopy(substitute.family());
    }
    // Else ask for the same kind of font and take what the system gives.
    QFont font(name);
    font.setStyleHint(fixedWidth ? QFont::Monospace
                                 : (IsSerifName(name) ? QFont::Serif : QFont::SansSerif));
    font.setFixedPitch(fixedWidth);
    return OpenTypeCopy(QFontInfo(font).family());
}

PageLook HtmlAdapter::Load(QTextDocument &document, const QByteArray &html, const QString &baseFolder)
{
    Pass pass;
    pass.BaseFolder = baseFolder;
    pass.Look.Background = m_defaults.Background;
    pass.Font = QFont(ResolveFontFamily(m_defaults.ProportionalFont, false));
    pass.Font.setPointSize(std::clamp(m_defaults.FontSize, 1, 200));
    const QString fixedFamily = ResolveFontFamily(m_defaults.FixedFont, true);

    const QString adapted = Adapt(DecodeText(html), pass);

    document.clear(); // also forgets the pictures of the page shown before
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(pass.Font);
    document.setDocumentMargin(8);
    document.setBaseUrl(QUrl::fromLocalFile(JoinPath(baseFolder, QString())));
    document.setDefaultStyleSheet(u"body { color: "_s + ColourText(pass.Look.Text) + u"; }\n"_s
                                  + u"a[href] { color: "_s + ColourText(pass.Look.Link) + u"; }\n"_s
                                  + u"pre, tt, code, kbd, samp, xmp, listing { font-family: "_s
                                  + CssFamily(fixedFamily) + u"; }\n"_s + BlockStyles(pass.Font));
    for (const auto &[url, image] : std::as_const(pass.Resources))
        document.addResource(QTextDocument::ImageResource, url, image);
    document.setHtml(adapted);

    // Pictures sized by the window carry what FitPictures needs.
    if (!pass.SizedByWindow.isEmpty()) {
        QList<std::pair<QTextCursor, QTextImageFormat>> marks;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                const auto sizes = format.isImageFormat()
                    ? pass.SizedByWindow.constFind(format.toImageFormat().name())
                    : pass.SizedByWindow.cend();
                if (sizes == pass.SizedByWindow.cend())
                    continue;
                QTextCursor cursor(&document);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                marks.append({cursor, *sizes});
            }
        }
        for (auto &[cursor, sizes] : marks)
            cursor.mergeCharFormat(sizes);
        pass.Look.SizedByWindow = !marks.isEmpty();
    }

    // Each rule mark becomes an empty block of its own that carries the rule.
    // One edit block: the layout hears of all the changes at once, not of each one, which
    // would lay out the rest of the page again every time.
    QTextCursor edit(&document);
    edit.beginEditBlock();
    const QString mark(kRuleMark);
    QTextCursor found(&document);
    int index = 0;
    for (;;) {
        found = document.find(mark, found, QTextDocument::FindCaseSensitively);
        if (found.isNull())
            break;
        QTextCursor cursor(&document);
        int at = found.selectionStart();
        QTextBlock block = document.findBlock(at);
        if (at > block.position()) {
            cursor.setPosition(at);
            cursor.insertBlock();
            ++at;
            block = document.findBlock(at);
        }
        if (at + 1 < block.position() + block.length() - 1) {
            cursor.setPosition(at + 1);
            cursor.insertBlock();
        }
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        block = document.findBlock(at);
        const Rule rule = index < pass.Rules.size() ? pass.Rules[index] : Rule();
        ++index;
        QTextBlockFormat format = block.blockFormat();
        format.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        // Half a line's font size above and below, as browsers leave.
        const qreal space = QFontInfo(pass.Font).pixelSize() / 2.0;
        format.setTopMargin(space);
        format.setBottomMargin(space);
        format.setTextIndent(0);
        format.setLineHeight(std::max(rule.Size, 1), QTextBlockFormat::FixedHeight);
        format.setProperty(RuleProperty::Width, rule.Width);
        format.setProperty(RuleProperty::Size, rule.Size);
        format.setProperty(RuleProperty::Shade, rule.Shade);
        format.setProperty(RuleProperty::Align, int(rule.Align));
        cursor.setBlockFormat(format);
        pass.Look.RuleBlocks.append(block.blockNumber());
        found = QTextCursor(&document);
        found.setPosition(at);
    }
    // Each block's lines as high as browsers make them, from its largest font. Qt adds the
    // font's line gap below the text where browsers split it above and below, and reads
    // other metrics: a line of text gets the browsers' height, and a fixed height puts the
    // text on it where theirs stands. A block with a picture on a line keeps Qt's heights,
    // which a fixed one would cut.
    QHash<QString, int> heights; // by font key
    const QFont documentFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.lineHeightType() != QTextBlockFormat::SingleHeight)
            continue; // a rule
        QFont largest = block.charFormat().font().resolve(documentFont);
        bool first = true;
        bool picture = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat characters = it.fragment().charFormat();
            if (characters.isImageFormat()) {
                // A picture that floats beside the text stands on no line.
                picture = picture || !characters.toImageFormat().name().endsWith(kFloatMark);
                continue;
            }
            const QFont font = characters.font().resolve(documentFont);
            if (first || QFontInfo(font).pixelSize() > QFontInfo(largest).pixelSize())
                largest = font;
            first = false;
        }
        if (picture)
            continue;
        const QString key = largest.key();
        auto height = heights.constFind(key);
        if (height == heights.cend())
            height = heights.insert(key, BrowserLineHeight(largest));
        if (*height <= 0)
            continue;
        format.setLineHeight(*height, QTextBlockFormat::FixedHeight);
        QTextCursor(block).setBlockFormat(format);
    }
    edit.endEditBlock();
    return pass.Look;
}

QString HtmlAdapter::Adapt(const QString &html, Pass &pass)
{
    QString out;
    out.reserve(html.size() + html.size() / 8 + 64);
    // Qt continues the block of a DIV or heading that has ended with whatever text or
    // picture follows it, where browsers begin a new line. Such content is wrapped in a DIV
    // of its own, which ends before the next block.
    const auto beginWrap = [&] {
        if (pass.NeedWrap) {
            out += u"<div>"_s;
            pass.WrapOpen = true;
            pass.NeedWrap = false;
        }
    };
    // Text or a picture: a BR before it on its line stays a line break.
    const auto addedContent = [&] {
        pass.PendingBreak = -1;
        pass.BlockHasContent = true;
    };
    // A block begins or ends: a BR that ended the last line goes, unless it stood alone in
    // its block, where browsers show it as one empty line.
    const auto endBlock = [&] {
        if (pass.PendingBreak >= 0)
            out.replace(pass.PendingBreak, pass.PendingBreakLength,
                        pass.BreakOnEmptyLine ? u"&nbsp;"_s : QString());
        pass.PendingBreak = -1;
        pass.BlockHasContent = false;
    };
    const auto appendText = [&](QStringView text) {
        const bool blank = text.trimmed().isEmpty();
        // Blanks between a block's end and what follows show nothing in browsers; Qt would
        // add them to the block before, or, after a rule, make a line of them.
        if (pass.NeedWrap && blank && pass.PreDepth == 0)
            return;
        if (pass.NeedWrap && !blank)
            beginWrap();
        out += text;
        if (!blank)
            addedContent();
    };
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = html.indexOf(u'<', i);
        if (lt < 0) {
            appendText(QStringView(html).mid(i));
            break;
        }
        appendText(QStringView(html).mid(i, lt - i));
        i = lt;
        const QChar next = lt + 1 < n ? html[lt + 1] : QChar();
        if (next == u'!' || next == u'?') {
            // Comments, declarations and processing instructions show nothing; one that
            // never ends takes the rest of the page with it, as in a browser.
            const bool comment = QStringView(html).mid(lt, 4) == u"<!--";
            const qsizetype close = comment ? html.indexOf(u"-->"_s, lt + 4) : html.indexOf(u'>', lt + 1);
            if (close < 0)
                break;
            i = close + (comment ? 3 : 1);
            continue;
        }
        const bool tagStart = next.isLetter()
            || (next == u'/' && lt + 2 < n && html[lt + 2].isLetter());
        if (!tagStart) {
            beginWrap();
            out += u"&lt;"_s;
            addedContent();
            ++i;
            continue;
        }
        HtmlTag tag;
        const qsizetype end = ReadTag(html, lt, tag, pass.Quotes);
        if (end < 0)
            break; // a tag the page never closes is dropped with what follows it
        i = end;

        if (tag.Name == "script"_L1) {
            // Scripts do not run here and show nothing.
            if (!tag.Closing) {
                const qsizetype close = html.indexOf(u"</script"_s, i, Qt::CaseInsensitive);
                i = close < 0 ? n : close;
            }
            continue;
        }
        if (IsNesting(tag.Name)) {
            // Qt's reader slows down with the square of the depth of unclosed elements;
            // a page that leaves hundreds open loses the ones beyond the limit.
            QStringList &open = pass.OpenElements;
            const qsizetype at = open.lastIndexOf(tag.Name);
            if (tag.Closing) {
                if (at < 0)
                    continue; // nothing to close
                open.removeAt(at);
            } else {
                if (tag.Name == "a"_L1 && at >= 0) {
                    // A link does not hold another link: the open one ends here.
                    out += u"</a>"_s;
                    open.removeAt(at);
                }
                if (open.size() >= kMaxOpenElements)
                    continue;
                open.append(tag.Name);
            }
        }
        if (tag.Name == "pre"_L1 || tag.Name == "xmp"_L1 || tag.Name == "listing"_L1)
            pass.PreDepth = std::max(0, pass.PreDepth + (tag.Closing ? -1 : 1));
        if (EndsLine(tag.Name) && tag.Name != "br"_L1)
            endBlock();
        if (pass.PreDepth == 0 && EndsLine(tag.Name))
            DropTrailingBlanks(out);
        if (EndsLine(tag.Name) && tag.Name != "br"_L1) {
            if (pass.WrapOpen)
                out += u"</div>"_s;
            pass.WrapOpen = false;
            pass.NeedWrap = tag.Closing;
        } else if (!tag.Closing && !IsHeadOrFrame(tag.Name)) {
            beginWrap();
        }
        if (tag.Closing) {
            AppendTag(out, tag);
            continue;
        }
        if (tag.Name == "body"_L1) {
            if (!pass.BodySeen)
                ReadBody(tag, pass);
            pass.BodySeen = true;
            out += u"<body>"_s;
            continue;
        }
        if (tag.Name == "hr"_L1) {
            Rule rule;
            const QString width = tag.Value("width"_L1);
            const int pixels = PixelValue(width);
            if (width.endsWith(u'%')) {
                const int percent = std::clamp(PixelValue(width.chopped(1)), 0, 100);
                if (percent > 0)
                    rule.Width = QTextLength(QTextLength::PercentageLength, percent);
            } else if (pixels > 0) {
                rule.Width = QTextLength(QTextLength::FixedLength, pixels);
            }
            const int size = PixelValue(tag.Value("size"_L1));
            if (size > 0)
                rule.Size = std::min(size, 500);
            rule.Shade = tag.Find("noshade"_L1) == nullptr;
            const QString align = tag.Value("align"_L1).toLower();
            if (align == "left"_L1)
                rule.Align = Qt::AlignLeft;
            else if (align == "right"_L1)
                rule.Align = Qt::AlignRight;
            pass.Rules.append(rule);
            out += u"<div>"_s;
            out += kRuleMark;
            out += u"</div>"_s;
            pass.NeedWrap = true;
            continue;
        }
        if (tag.Name == "img"_L1) {
            out += AdaptImage(tag, pass);
            addedContent();
            continue;
        }
        if (tag.Name == "br"_L1) {
            pass.PendingBreak = out.size();
            AppendTag(out, tag);
            pass.PendingBreakLength = out.size() - pass.PendingBreak;
            pass.BreakOnEmptyLine = !pass.BlockHasContent;
            pass.BlockHasContent = true;
            continue;
        }
        for (HtmlAttribute &a : tag.Attributes) {
            if (a.Name == "color"_L1 || a.Name == "bgcolor"_L1) {
                const QColor colour = ParseHtmlColour(a.Value);
                if (colour.isValid())
                    a.Value = ColourText(colour);
                else
                    a.Name.clear(); // dropped
            }
        }
        AppendTag(out, tag);
        if (tag.Name == "style"_L1) {
            // A style sheet is not markup: hand it over as it stands, up to its end tag.
            const qsizetype close = html.indexOf(u"</style"_s, i, Qt::CaseInsensitive);
            const qsizetype stop = close < 0 ? n : close;
            out += QStringView(html).mid(i, stop - i);
            i = stop;
        }
    }
    endBlock();
    return out;
}

void HtmlAdapter::ReadBody(const HtmlTag &tag, Pass &pass)
{
    PageLook &look = pass.Look;
    const auto colour = [&](QLatin1StringView name, QColor &into) {
        const QColor c = ParseHtmlColour(tag.Value(name));
        if (c.isValid())
            into = c;
    };
    colour("bgcolor"_L1, look.Background);
    colour("text"_L1, look.Text);
    colour("link"_L1, look.Link);
    colour("alink"_L1, look.ActiveLink);
    colour("vlink"_L1, look.VisitedLink);
    const QString background = DecodeEntities(tag.Value("background"_L1));
    if (!background.isEmpty() && m_defaults.ShowImages) {
        const QString path = FindLocalFile(pass.BaseFolder, background);
        if (!path.isEmpty())
            look.BackgroundPicture = ReadPicture(path);
    }
}

QString HtmlAdapter::AdaptImage(const HtmlTag &tag, Pass &pass)
{
    int width = PixelValue(tag.Value("width"_L1));
    int height = PixelValue(tag.Value("height"_L1));
    const int percentWidth = PercentValue(tag.Value("width"_L1));
    const int percentHeight = PercentValue(tag.Value("height"_L1));
    const QString alt = DecodeEntities(tag.Value("alt"_L1));
    QString align = tag.Value("align"_L1).toLower();
    if (align == "absmiddle"_L1 || align == "center"_L1)
        align = u"middle"_s;
    else if (align == "texttop"_L1)
        align = u"top"_s;
    else if (align != "left"_L1 && align != "right"_L1 && align != "middle"_L1 && align != "top"_L1)
        align.clear();

    QImage picture;
    QString path;
    if (m_defaults.ShowImages) {
        path = FindLocalFile(pass.BaseFolder, DecodeEntities(tag.Value("src"_L1)));
        if (!path.isEmpty())
            picture = ReadPicture(path);
    }

    QString name;
    if (!picture.isNull()) {
        // A picture that floats beside the text has a name of its own, by which the line
        // heights know it stands on no line.
        const bool floats = align == "left"_L1 || align == "right"_L1;
        const QString key = floats ? path + kFloatMark : path;
        const bool byWindow = percentWidth > 0 || percentHeight > 0;
        // A picture sized by the window has a name for each place it stands, so each
        // place can be given its own size.
        name = byWindow ? QString() : pass.ResourceNames.value(key);
        if (name.isEmpty()) {
            name = kPictureScheme + QString::number(pass.Resources.size()) + (floats ? kFloatMark : QString());
            if (!byWindow)
                pass.ResourceNames.insert(key, name);
            pass.Resources.append({QUrl(name), picture});
        }
        if (byWindow) {
            QTextImageFormat sizes;
            sizes.setProperty(PictureProperty::PercentWidth, double(percentWidth));
            sizes.setProperty(PictureProperty::PercentHeight, double(percentHeight));
            sizes.setProperty(PictureProperty::PixelWidth, percentWidth > 0 ? 0 : width);
            sizes.setProperty(PictureProperty::PixelHeight, percentHeight > 0 ? 0 : height);
            sizes.setProperty(PictureProperty::NaturalSize, picture.size());
            pass.SizedByWindow.insert(name, sizes);
        }
    } else {
        // A picture that cannot be shown leaves a box of the asked size holding its ALT
        // text; without a size the box fits the text.
        const QFontMetrics metrics(pass.Font);
        const QString oneLine = alt.simplified();
        if (width <= 0)
            width = oneLine.isEmpty() ? 20
                                      : std::min(metrics.horizontalAdvance(oneLine) + 2 * kAltPadding + 2,
                                                 kMaxPictureSide);
        if (height <= 0)
            height = oneLine.isEmpty() ? 20 : metrics.height() + 2 * kAltPadding + 2;
        width = std::max(width, oneLine.isEmpty() ? 20 : 8);
        height = std::max(height, oneLine.isEmpty() ? 20 : 8);
        const QString key = QString::number(width) + u'x' + QString::number(height) + u'x'
            + ColourText(pass.Look.Text) + u' ' + alt;
        name = pass.ResourceNames.value(key);
        if (name.isEmpty()) {
            name = kAltScheme + QString::number(pass.Resources.size());
            pass.ResourceNames.insert(key, name);
            pass.Resources.append({QUrl(name), AltBox(width, height, alt, pass.Look.Text, pass.Font)});
        }
    }

    QString out = u"<img src=\""_s + name + u'"';
    if (width > 0)
        out += u" width="_s + QString::number(width);
    if (height > 0)
        out += u" height="_s + QString::number(height);
    if (!align.isEmpty())
        out += u" align="_s + align;
    out += u'>';
    return out;
}

QImage HtmlAdapter::AltBox(int width, int height, const QString &alt, const QColor &textColour,
                           const QFont &font)
{
    const int w = std::min(width, kMaxAltBoxSide);
    const int h = std::min(height, kMaxAltBoxSide);
    QImage box(w, h, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    // An etched frame: dark above and left, light below and right.
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(Qt::white);
    painter.drawLine(1, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 1, w - 1, h - 1);
    if (!alt.isEmpty()) {
        painter.setFont(font);
        painter.setPen(textColour);
        const QRect inside(kAltPadding + 1, kAltPadding + 1, w - 2 * kAltPadding - 2,
                           h - 2 * kAltPadding - 2);
        painter.setClipRect(QRect(1, 1, w - 2, h - 2));
        painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, alt);
    }
    return box;
}

QImage HtmlAdapter::ReadPicture(const QString &path)
{
    const auto it = m_pictures.constFind(path);
    if (it != m_pictures.cend())
        return *it;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.width() > 0 && picture.height() > 0)
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
    m_pictures.insert(path, picture);
    return picture;
}

QString HtmlAdapter::FindLocalFile(const QString &baseFolder, const QString &reference)
{
    QString ref = reference.trimmed();
    if (ref.startsWith(u'"') || ref.startsWith(u'\''))
        ref = ref.mid(1).chopped(ref.size() > 1 && ref.endsWith(ref[0]) ? 1 : 0);
    if (ref.isEmpty())
        return {};
    if (ref.startsWith("file:"_L1, Qt::CaseInsensitive)) {
        ref = ref.mid(5);
        while (ref.startsWith(u"//"_s))
            ref.remove(0, 1);
        // "/c|/folder/name" and "/c:/folder/name" are drive paths.
        if (ref.size() >= 3 && ref[0] == u'/' && ref[1].isLetter() && (ref[2] == u'|' || ref[2] == u':'))
            ref = ref.mid(1);
        if (ref.size() >= 2 && ref[1] == u'|')
            ref[1] = u':';
    } else {
        const qsizetype colon = ref.indexOf(u':');
        if (colon > 1) // a web address or another scheme: nothing on this machine
            return {};
    }
    const qsizetype query = ref.indexOf(u'?');
    if (query >= 0)
        ref.truncate(query);
    if (ref.contains(u'%'))
        ref = QUrl::fromPercentEncoding(ref.toUtf8());
    ref.replace(u'\\', u'/');
    if (ref.isEmpty())
        return {};

    QString base = baseFolder;
    base.replace(u'\\', u'/');
    const QString joined = IsAbsoluteReference(ref) ? ref : JoinPath(base.isEmpty() ? u"."_s : base, ref);
    const QString path = QDir::cleanPath(joined);
    // Letter case counts, as on the web server the page goes to: a picture named in
    // another case than its file's shows as missing here as it will there.
    return QFileInfo(path).isFile() ? path : QString();
}

void HtmlAdapter::ColourLinks(QTextDocument &document, const QString &href, const QColor &colour)
{
    QList<std::pair<int, int>> ranges;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isAnchor() && format.anchorHref() == href)
                ranges.append({fragment.position(), fragment.length()});
        }
    }
    QTextCharFormat paint;
    paint.setForeground(colour);
    QTextCursor cursor(&document);
    for (const auto &[position, length] : std::as_const(ranges)) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(paint);
    }
}

void HtmlAdapter::FitPictures(QTextDocument &document, const QSizeF &window)
{
    const qreal margins = 2 * document.documentMargin();
    const QSizeF room(std::max(window.width() - margins, 0.0), std::max(window.height() - margins, 0.0));
    QList<std::pair<QTextCursor, QTextImageFormat>> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid() || !format.hasProperty(PictureProperty::NaturalSize))
                continue;
            const QSize natural = format.property(PictureProperty::NaturalSize).toSize();
            const qreal percentWidth = format.doubleProperty(PictureProperty::PercentWidth);
            const qreal percentHeight = format.doubleProperty(PictureProperty::PercentHeight);
            qreal width = percentWidth > 0 ? room.width() * percentWidth / 100
                                           : format.intProperty(PictureProperty::PixelWidth);
            qreal height = percentHeight > 0 ? room.height() * percentHeight / 100
                                             : format.intProperty(PictureProperty::PixelHeight);
            if (width <= 0 && natural.height() > 0)
                width = height * natural.width() / natural.height();
            if (height <= 0 && natural.width() > 0)
                height = width * natural.height() / natural.width();
            width = std::min<qreal>(qRound(width), kMaxPictureSide);
            height = std::min<qreal>(qRound(height), kMaxPictureSide);
            if (qFuzzyCompare(format.width(), width) && qFuzzyCompare(format.height(), height))
                continue;
            QTextImageFormat sized;
            sized.setWidth(width);
            sized.setHeight(height);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            changes.append({cursor, sized});
        }
    }
    if (changes.isEmpty())
        return;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (auto &[cursor, sized] : changes)
        cursor.mergeCharFormat(sized);
    edit.endEditBlock();
}
