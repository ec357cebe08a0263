#pragma once

#include "styles/pagestyle.h"

#include <QByteArray>

class WebPage;

/**
 * The page as the View stage first shows it: the full page, with the logo when the page's
 * logo box is ticked, and the page's selected style in its BODY tag.
 */
QByteArray ExportPageHtml(WebPage &page, const StyleList &styles);
