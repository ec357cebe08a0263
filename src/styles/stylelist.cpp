/*
 * Reads, writes and applies the page styles of the style file. The file holds a 32-bit count and
 * then, for each style, seven strings: the name, the picture path and five colours as text, which
 * ColourToText and ColourFromText convert. Parsing stops at the first short or unreadable field
 * but keeps the styles read before it. The BODY-tag helpers turn a style into HTML attributes and
 * splice that tag into a page. The entry helpers map list entries to styles: entry 0 is "[None]"
 * and entry n is list[n-1].
 */
#include "stylelist.h"

#include "base/filestring.h"
#include "base/safesave.h"
#include "base/stringtable.h"
#include "base/texthelpers.h"
#include "base/pagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

struct NamedColour
{
    const char *Name;
    StyleColour Value;
};

// The values use the 0x00BBGGRR layout, which is why clRed sits in the low byte (0x0000FF) and
// clBlue in the third (0xFF0000).
constexpr std::array<NamedColour, 16> kNamedColours = {{
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
}};

// The display's colours by number, from 0.
constexpr std::array<const char *, 25> kSystemColours = {
    "clScrollBar",     "clBackground",     "clActiveCaption", "clInactiveCaption",
    "clMenu",          "clWindow",         "clWindowFrame",   "clMenuText",
    "clWindowText",    "clCaptionText",    "clActiveBorder",  "clInactiveBorder",
    "clAppWorkSpace",  "clHighlight",      "clHighlightText", "clBtnFace",
    "clBtnShadow",     "clGrayText",       "clBtnText",       "clInactiveCaptionText",
    "clBtnHighlight",  "cl3DDkShadow",     "cl3DLight",       "clInfoText",
    "clInfoBk",
};

constexpr char kNoneName[] = "clNone";

// A named colour is tried first. A system colour is SystemColourBase plus its index, so 0x80000005
// gives kSystemColours[5], "clWindow"; from 0x80000019 up there is no name.
std::optional<QByteArray> NameOf(StyleColour colour)
{
    for (const NamedColour &named : kNamedColours) {
        if (named.Value == colour)
            return QByteArray(named.Name);
    }
    if (colour >= SystemColourBase && colour < SystemColourBase + kSystemColours.size())
        return QByteArray(kSystemColours[colour - SystemColourBase]);
    if (colour == ColourNone)
        return QByteArray(kNoneName);
    return std::nullopt;
}

} // namespace

QByteArray ColourToText(StyleColour colour)
{
    if (auto name = NameOf(colour))
        return *name;
    // A colour without a name is written as "$" and eight upper-case hex digits: 0x00123456
    // becomes "$00123456".
    return '$' + QByteArray::number(colour, 16).toUpper().rightJustified(8, '0');
}

std::optional<StyleColour> ColourFromText(const QByteArray &text)
{
    // Names match without regard to case, so "CLRED" and "clred" both give 0x0000FF.
    const QByteArray lower = text.toLower();
    for (const NamedColour &named : kNamedColours) {
        if (lower == QByteArray(named.Name).toLower())
            return named.Value;
    }
    for (size_t i = 0; i < kSystemColours.size(); ++i) {
        // The table index is added to SystemColourBase, the reverse of NameOf.
        if (lower == QByteArray(kSystemColours[i]).toLower())
            return StyleColour(SystemColourBase + i);
    }
    if (lower == QByteArray(kNoneName).toLower())
        return ColourNone;

    // A number: decimal, or hexadecimal after "$"; the 32 bits are what count, so a
    // negative decimal stands for the same bits as its unsigned form.
    const QByteArray number = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    // "$" numbers go through toUInt, so anything past 32 bits fails. Decimal goes through
    // toLongLong, and the range check then allows -2147483648 to 4294967295.
    if (number.startsWith('$'))
        value = qint64(number.mid(1).toUInt(&ok, 16));
    else
        value = number.toLongLong(&ok, 10);
    if (!ok || value < qint64(INT32_MIN) || value > qint64(UINT32_MAX))
        return std::nullopt;
    // A negative decimal wraps to its unsigned bits: "-1" gives 0xFFFFFFFF and "-16777216" gives
    // 0xFF000000.
    return StyleColour(quint32(value));
}

QByteArray SerializeStyleList(const StyleList &list)
{
    QByteArray out;
    ByteWriter writer(out);
    // The count and the seven strings per style are written in exactly the order ParseStyleList
    // reads them, so the two must change together.
    writer.Int32(qint32(list.size()));
    for (const PageStyle &style : list) {
        writer.String(style.Name);
        writer.String(style.BackgroundImage);
        for (StyleColour colour : {style.BackgroundColour, style.TextColour, style.LinkColour,
                                   style.ActiveLinkColour, style.VisitedLinkColour})
            writer.String(ColourToText(colour));
    }
    return out;
}

bool ParseStyleList(const QByteArray &data, StyleList &list, QString *error)
{
    // Cleared first, so `list` holds only what this data yields, even on failure.
    list.clear();
    ByteReader reader(data);
    qint32 count = 0;
    if (!reader.Int32(count)) {
        if (error && !data.isEmpty())
            *error = QCoreApplication::translate("StyleList", "The style file is too short to hold a count of styles.");
        // Empty data is an empty list and succeeds. Data too short for the count fails, and the
        // message is set only then.
        return data.isEmpty();
    }
    // A negative count reads no styles and returns true. A count larger than the data holds fails
    // at the first missing string.
    for (qint32 i = 0; i < count; ++i) {
        PageStyle style;
        QByteArray texts[5];
        if (!reader.String(style.Name) || !reader.String(style.BackgroundImage)) {
            if (error) {
                //: %1 is the style's place in the file
                *error = QCoreApplication::translate("StyleList", "The style file ends inside style %1.").arg(i + 1);
            }
            return false;
        }
        // Pointers into `style` in the file's colour order, so the loop fills each member in turn.
        StyleColour *colours[5] = {&style.BackgroundColour, &style.TextColour, &style.LinkColour,
                                   &style.ActiveLinkColour, &style.VisitedLinkColour};
        for (int c = 0; c < 5; ++c) {
            if (!reader.String(texts[c])) {
                if (error) {
                    *error =
                        QCoreApplication::translate("StyleList", "The style file ends inside style %1.").arg(i + 1);
                }
                return false;
            }
            const std::optional<StyleColour> colour = ColourFromText(texts[c]);
            if (!colour) {
                if (error) {
                    //: %1 is the style's place in the file, %2 what the file holds in place of a colour
                    *error = QCoreApplication::translate("StyleList",
                                                         "Style %1 has a colour that is not a colour: \"%2\".")
                                 .arg(QString::number(i + 1), DecodeText(texts[c].left(40)));
                }
                return false;
            }
            *colours[c] = *colour;
        }
        // Names from the Windows years are in its code page; the program holds UTF-8.
        style.Name = ToUtf8Text(style.Name);
        style.BackgroundImage = ToUtf8Text(style.BackgroundImage);
        // A style is appended only once all seven fields have been read, so a failure drops the
        // partial style but keeps the earlier ones.
        list.append(std::move(style));
    }
    return true;
}

bool LoadStyleList(const QString &path, StyleList &list, QString *error)
{
    list.clear();
    QFile file(path);
    // Checking for the file before opening it separates a missing file, which is an empty list,
    // from an unreadable one, whose error text is passed on.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return ParseStyleList(file.readAll(), list, error);
}

bool SaveStyleList(const QString &path, const StyleList &list, QString *error)
{
    return SaveFileWhole(path, SerializeStyleList(list), error);
}

QByteArray StylePicturePath(const PageStyle &style)
{
    // Lower case letter by letter, beyond ASCII too: "backgrnd\\Été.jpg" is "backgrnd/été.jpg".
    QByteArray picture = EncodeText(DecodeText(style.BackgroundImage).toLower());
    picture.replace('\\', '/');
    return picture;
}

void FitStylePictureNames(const StyleList &list, const QString &htmlFolder)
{
    for (const PageStyle &style : list) {
        const QString wanted = DecodeText(StylePicturePath(style));
        // A style without a picture gives an empty path and is skipped.
        if (wanted.isEmpty())
            continue;
        const QFileInfo target(QDir(htmlFolder).filePath(wanted));
        // A file that already has the lower-case name ends the search, so a correctly named file
        // is never overwritten.
        if (target.exists())
            continue;
        const QDir folder = target.dir();
        // Only the picture's own folder is searched, hidden and system files included. The first
        // name that is equal without regard to case is renamed. A failed rename is ignored and
        // leaves that file as it was.
        const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &entry : entries) {
            if (entry.compare(target.fileName(), Qt::CaseInsensitive) == 0) {
                QFile::rename(folder.filePath(entry), target.filePath());
                break;
            }
        }
    }
}

QByteArray BuildBodyWithStyle(const PageStyle &style)
{
    QByteArray tag = "<BODY";
    if (!style.BackgroundImage.isEmpty())
        tag += " BACKGROUND=\"" + StylePicturePath(style) + '"';
    const std::pair<const char *, StyleColour> colours[] = {
        {"BGCOLOR", style.BackgroundColour}, {"TEXT", style.TextColour},
        {"LINK", style.LinkColour},          {"ALINK", style.ActiveLinkColour},
        {"VLINK", style.VisitedLinkColour},
    };
    for (const auto &[attribute, colour] : colours)
        tag += ' ' + QByteArray(attribute) + "=\"#" + ColorToHtml(colour) + '"';
    tag += ">\r\n";
    return tag;
}

QByteArray BodyTagFor(const StyleList &list, int entry)
{
    // Entry 0, negative entries and entries past the end all give a bare "<BODY>".
    if (entry < 1 || entry > list.size())
        return QByteArrayLiteral("<BODY>");
    QByteArray tag = BuildBodyWithStyle(list[entry - 1]);
    // The trailing CR LF from BuildBodyWithStyle is removed, so ApplyBodyTag adds no line break to
    // the page.
    tag.replace("\r\n", "");
    return tag;
}

QByteArray ApplyBodyTag(QByteArray html, const QByteArray &tag)
{
    const QByteArray &page = html; // read without copying a shared array
    // The search is case-sensitive, so "<body" is not found.
    const qsizetype at = page.indexOf("<BODY");
    if (at < 0)
        return html;
    // The tag ends at its ">". One that a hand edit left without it ends before the next
    // tag, blanks and line breaks kept: only the tag itself changes.
    qsizetype end = at + 5;
    while (end < html.size() && page[end] != '>' && page[end] != '<')
        ++end;
    // For "<BODY TEXT=x>hi" the span ends just after ">". For "<BODY TEXT=x \r\n<P>" the scan
    // stops at "<" and backs over the blank and the CR LF, so only "<BODY TEXT=x" is replaced and
    // "\r\n<P>" stays.
    if (end < html.size() && page[end] == '>') {
        ++end;
    } else {
        while (end > at + 5 && (page[end - 1] == ' ' || page[end - 1] == '\t' || page[end - 1] == '\r'
                                || page[end - 1] == '\n'))
            --end;
    }
    html.replace(at, end - at, tag);
    return html;
}

int FindStyleEntry(const StyleList &list, const QByteArray &name)
{
    // Compared as characters, so that a name in either encoding, and in any letter case,
    // finds its style.
    const QString wanted = DecodeText(name);
    // "[None]" is checked before the styles, so it always yields 0, even when a style has the same
    // name.
    if (wanted.compare(DecodeText(LoadStr(Str::StyleNone)), Qt::CaseInsensitive) == 0)
        return 0;
    for (int i = 0; i < list.size(); ++i) {
        // The first match wins when two styles share a name, which gives the lower entry.
        if (DecodeText(list[i].Name).compare(wanted, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return -1;
}

QByteArray StyleEntryName(const StyleList &list, int entry)
{
    if (entry < 1 || entry > list.size())
        return LoadStr(Str::StyleNone);
    return list[entry - 1].Name;
}

const PageStyle *StyleAt(const StyleList &list, int entry)
{
    // The pointer points into `list` and is good only while that list stays unchanged.
    return entry >= 1 && entry <= list.size() ? &list[entry - 1] : nullptr;
}
