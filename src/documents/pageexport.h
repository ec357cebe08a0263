#pragma once

#include "html/phonepage.h"
#include "styles/pagestyle.h"

#include <QByteArray>

class WebPage;
struct DocumentReadResult;

/**
 * The page as the View stage first shows it: the full page, with the logo when the page's
 * logo box is ticked, and the page's selected style in its BODY tag; or, for phones, the
 * page for phones with the style in its CSS.
 */
QByteArray ExportPageHtml(WebPage &page, const StyleList &styles, PageOutput output = PageOutput::Classic);


/**
 * The page of a document's bytes as ExportPageHtml() makes it once the document is read
 * into `page` (cleared by the caller), made a block at a time: the page gets the document's
 * title and style but none of its blocks. `result` tells what reading found, as
 * ParseDocument() does; a file that is no document gives no page.
 */
QByteArray ExportDocumentHtml(const QByteArray &document, WebPage &page, const StyleList &styles,
                              DocumentReadResult &result, PageOutput output = PageOutput::Classic);
