#pragma once

#include <QtGlobal>

/**
 * The words drawn in the program's pictures (the drawings of resources/art), in English.
 *
 * The build draws every picture that shows one of them once more in each language,
 * with the word's translation from the "Pictures" context of the translation files
 * (resources/tools/artrender.cpp). A word is drawn where a <text> of a drawing holds
 * exactly it and carries the width it may take, data-room="N" in the drawing's pixels;
 * a translation that is wider is drawn in a smaller font until it fits. The translator
 * comment of each word says where it stands and about how many letters fit there at the
 * English size.
 */
inline constexpr char kPictureWordsContext[] = "Pictures";

inline constexpr const char *kPictureWords[] = {
    //: The first of the four steps, on its badge in the toolbar: choosing a page to start
    //: from. About 9 letters fit; longer words are drawn smaller.
    QT_TRANSLATE_NOOP("Pictures", "Choose"),
    //: The second step, on its badge in the toolbar: building the page from Web Blocks.
    //: About 9 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Build"),
    //: The third step, on its badge in the toolbar: looking at the page. About 9 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "View"),
    //: The fourth step, on its badge in the toolbar: uploading the page. About 9 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Send"),
    //: The fourth badge of the toolbar when the page goes to the HTML editor instead of
    //: the Web. About 9 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Editor"),
    //: The flag at the end of the toolbar, lit once the page is on the Web. About 9 letters
    //: fit.
    QT_TRANSLATE_NOOP("Pictures", "Sent!"),

    //: A Web Block on its brick (Build step) and the title of its editing panel. On the
    //: brick about 9 letters fit, longer words are drawn smaller.
    QT_TRANSLATE_NOOP("Pictures", "Paragraph"),
    //: A Web Block on its brick and the title of its panel. About 9 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Link"),
    //: A Web Block on its brick and the title of its panel. About 9 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Image"),
    //: A Web Block on its brick and the title of its panel. About 9 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Heading"),
    //: A Web Block (a link that writes an e-mail) on its brick and the title of its panel.
    //: About 9 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "E-mail"),
    //: The Web Block that draws a horizontal line, on its brick. About 9 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Line"),
    //: The title of the editing panel of the line block. About 15 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Horizontal Line"),
    //: Small words at the right end of every block panel's title. About 10 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Web Block"),

    //: A button under the page on the View step: the page fills the window. About 11
    //: letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Full Screen"),
    //: The same button when the page fills the window: back to the normal view. About
    //: 11 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Normal Size"),
    //: The button that ends the program. About 6 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Exit"),

    //: First line of the empty template preview, "Pick a page / to see it here", with an
    //: arrow to the list beside it. About 18 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Pick a page"),
    //: Second line of "Pick a page / to see it here". About 16 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "to see it here"),
    //: The person's own page on a little card among well-known sites (Send step). About 10
    //: letters fit.
    QT_TRANSLATE_NOOP("Pictures", "Your Page!"),
    //: Under the name "Pavlet Express" in the About box. About 30 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "the easy way to the Web!"),
};
