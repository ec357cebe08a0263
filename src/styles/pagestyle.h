#pragma once

#include <QByteArray>
#include <QList>

/** A colour as the style file keeps it: 0x00BBGGRR, or a system colour, or none. */
using StyleColour = quint32;

inline constexpr StyleColour SystemColourBase = 0x80000000u;
inline constexpr StyleColour ColourNone = 0x1FFFFFFFu;

/** A named look for a whole page. */
struct PageStyle
{
    QByteArray Name;            // two styles may share a name
    QByteArray BackgroundImage; // relative to the HTML folder, e.g. "backgrnd\Stars.JPG"; empty for none
    StyleColour BackgroundColour = 0x00FFFFFF;
    StyleColour TextColour = 0x00000000;
    StyleColour LinkColour = 0x00FF0000;
    StyleColour ActiveLinkColour = 0x000000FF;
    StyleColour VisitedLinkColour = 0x00800080;

    friend bool operator==(const PageStyle &, const PageStyle &) = default;
};

/** The styles in the order the lists show them; list entry 0 ("[None]") is not in it. */
using StyleList = QList<PageStyle>;
