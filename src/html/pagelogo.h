#pragma once

#include <QByteArray>

/** The foot of a page with the logo on, as the generator writes it: the logo, then the page's end. */
QByteArray LogoFooter();

/**
 * The page's HTML with the logo put at its foot or taken away, for the Send stage's logo
 * box. On: the first "</BODY>" through the next "</HTML>" becomes LogoFooter(); a page
 * without "</BODY>" stays as it is. Off: the first centred logo is removed with the line end
 * after it; a page without it stays as it is. Markers are matched with their case.
 */
QByteArray SwitchPageLogo(const QByteArray &html, bool on);
