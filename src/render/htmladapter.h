#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QTextFormat>

class QFont;
class QTextDocument;
struct HtmlTag;

/** The colour an HTML colour value stands for, read as the browsers of the time read it. */
QColor ParseHtmlColour(const QString &value);

/**
 * The look a viewer falls back on where the page asks for nothing: background colour,
 * proportional and fixed-width font names and the font size in points.
 */
struct ViewerDefaults
{
    QColor Background{0xC0, 0xC0, 0xC0}; // silver
    QString ProportionalFont = QStringLiteral("Times New Roman");
    QString FixedFont = QStringLiteral("Courier New");
    int FontSize = 12;
    bool ShowImages = true; // off: every picture shows as its ALT box

    /** The viewer of the View stage. */
    static ViewerDefaults MainViewer() { return {}; }
    /** The sample viewer of the style wizard. */
    static ViewerDefaults WizardViewer();
};

/** What the BODY tag of a page asks for, with the viewer's defaults where it asks nothing. */
struct PageLook
{
    QColor Background;
    QImage BackgroundPicture; // null when the page has none or it cannot be read
    QColor Text{Qt::black};
    QColor Link{0x00, 0x00, 0xFF};
    QColor ActiveLink{0xFF, 0x00, 0x00};
    QColor VisitedLink{0x80, 0x00, 0x80};
    QList<int> RuleBlocks; // numbers of the blocks that stand for horizontal rules
    bool SizedByWindow = false; // a picture's size is a share of the window: see FitPictures
};

/** Block properties that describe a horizontal rule; the painter draws it from them. */
namespace RuleProperty {
inline constexpr int Width = QTextFormat::UserProperty + 1;  // QTextLength
inline constexpr int Size = QTextFormat::UserProperty + 2;   // int, pixels
inline constexpr int Shade = QTextFormat::UserProperty + 3;  // bool: 3D groove or solid
inline constexpr int Align = QTextFormat::UserProperty + 4;  // Qt::Alignment
} // namespace RuleProperty

/** Image properties of a picture whose WIDTH or HEIGHT is a share of the window. */
namespace PictureProperty {
inline constexpr int PercentWidth = QTextFormat::UserProperty + 10;  // double, 0: none
inline constexpr int PercentHeight = QTextFormat::UserProperty + 11; // double, 0: none
inline constexpr int PixelWidth = QTextFormat::UserProperty + 12;    // int, 0: none
inline constexpr int PixelHeight = QTextFormat::UserProperty + 13;   // int, 0: none
inline constexpr int NaturalSize = QTextFormat::UserProperty + 14;   // QSize of the picture read
} // namespace PictureProperty

/**
 * Puts a page written for the browsers of the mid-1990s into a QTextDocument so that Qt's
 * rich text shows it as they did. Qt's own HTML reader is left to do what it does well
 * (headings, lists, tables, CENTER, ALIGN on P, DIV and headings, IMG sizes and floats);
 * the adapter rewrites what it misreads or ignores:
 * - colours written without "#" or in the lenient old forms become "#RRGGBB";
 * - the BODY tag's colours become the document's style sheet and the PageLook, which
 *   the painter uses for the background colour and the tiled background picture;
 * - HR becomes an empty block carrying the rule's width, size, shade and alignment, so the
 *   painter draws a rule of the asked thickness;
 * - paragraphs and headings get the font sizes and spaces browsers give them, lines of text
 *   the browsers' heights, and the default fonts the copy browsers draw with;
 * - a BR that ends the last line of a block makes no empty line after it;
 * - a picture's WIDTH or HEIGHT in percent is a share of the window (FitPictures);
 * - pictures are read here, relative to the base folder, with "/" or "\" separators and,
 *   when the exact name is missing, without regard to letter case; a picture that cannot
 *   be read shows its ALT text in a box of the asked size.
 * One adapter keeps the pictures it has read, so adapting the same page again (a longer
 * part of it, or after a default changes) reads no file twice.
 */
class HtmlAdapter
{
public:
    explicit HtmlAdapter(ViewerDefaults defaults = {});

    const ViewerDefaults &Defaults() const { return m_defaults; }
    void SetDefaults(const ViewerDefaults &defaults);

    /**
     * Replaces the content of `document` by the page `html` (8-bit local encoding, any line
     * ends). Relative references resolve against `baseFolder`. Malformed markup never
     * fails: an unterminated tag at the end is dropped, a stray "<" is shown as text.
     */
    PageLook Load(QTextDocument &document, const QByteArray &html, const QString &baseFolder);

    /**
     * Sizes the pictures whose WIDTH or HEIGHT is given in percent for a window of `window`
     * pixels, as browsers do: a share of the width or height inside the page's margins,
     * the other side kept in proportion unless given too. Call it after Load, and again
     * when the window changes size, where the look says SizedByWindow.
     */
    static void FitPictures(QTextDocument &document, const QSizeF &window);

    /** Forgets the pictures and folders read so far, so that files changed since are read again. */
    void ForgetFiles();

    /** Colours every link to `href` in `document` with `colour` (pressed or visited links). */
    static void ColourLinks(QTextDocument &document, const QString &href, const QColor &colour);

    /** The family a font name comes to on this machine: itself, or the nearest it has. */
    static QString ResolveFontFamily(const QString &name, bool fixedWidth);

    /** The full path of the local file a page reference names, or empty when there is none. */
    QString FindLocalFile(const QString &baseFolder, const QString &reference);

private:
    struct Rule
    {
        QTextLength Width;
        int Size = 2;
        bool Shade = true;
        Qt::Alignment Align = Qt::AlignHCenter;
    };
    struct Pass; // the state of one Load

    QString Adapt(const QString &html, Pass &pass);
    QString AdaptImage(const HtmlTag &tag, Pass &pass);
    void ReadBody(const HtmlTag &tag, Pass &pass);
    QImage ReadPicture(const QString &path);
    static QImage AltBox(int width, int height, const QString &alt, const QColor &textColour,
                         const QFont &font);

    ViewerDefaults m_defaults;
    QHash<QString, QImage> m_pictures;     // by full path; a null image: unreadable
};
