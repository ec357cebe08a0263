/*
 * Builds the style wizard's starting style and the HTML of its sample page. StyleSampleHtml writes
 * a BODY tag from the style's picture and five colours. It then writes one centred line for each
 * of the text and link colours, each in a FONT tag of that colour, so the sample shows the link
 * colours without holding any real links.
 */
#include "stylesample.h"

#include "base/pagetext.h"
#include "base/stringtable.h"
#include "base/texthelpers.h"

PageStyle FreshWizardStyle()
{
    PageStyle style;
    style.BackgroundColour = 0x00C0C0C0;
    style.TextColour = 0x00000000;
    style.LinkColour = 0x00FF0000;
    style.ActiveLinkColour = 0x000000FF;
    style.VisitedLinkColour = 0x00FF00FF;
    return style;
}

QByteArray StyleSampleHtml(const PageStyle &style)
{
    // Each line is `before`, then a FONT tag in `colour` around string-table text `word` encoded
    // to bytes, then CR LF.
    const auto line = [](StyleColour colour, int word, const char *before) -> QByteArray {
        return QByteArray(before) + "<FONT COLOR=\"" + ColorToHtml(colour) + "\"> " + EncodeText(LoadText(word)) + " </FONT>\r\n";
    };
    QByteArray html = "<HTML>\r\n<BODY";
    if (!style.BackgroundImage.isEmpty())
        html += " BACKGROUND=\"" + style.BackgroundImage + "\"";
    html += " BGCOLOR=\"" + ColorToHtml(style.BackgroundColour) + "\" TEXT=\"" + ColorToHtml(style.TextColour)
            + "\" LINK=\"" + ColorToHtml(style.LinkColour) + "\" ALINK=\"" + ColorToHtml(style.ActiveLinkColour)
            + "\" VLINK=\"" + ColorToHtml(style.VisitedLinkColour) + "\">\r\n";
    html += "<CENTER><BOLD>\r\n";
    // These four string numbers are also the labels the wizard puts beside its four text and link
    // swatches.
    html += line(style.TextColour, 513, "<P><BR>");
    html += line(style.LinkColour, 514, "<P> ");
    html += line(style.ActiveLinkColour, 515, "<P> ");
    html += line(style.VisitedLinkColour, 516, "<P> ");
    html += "</CENTER></BOLD>\r\n</BODY>\r\n</HTML>";
    return html;
}
