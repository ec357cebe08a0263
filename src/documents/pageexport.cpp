#include "pageexport.h"

#include "html/htmlgenerator.h"
#include "page/webpage.h"
#include "styles/stylelist.h"

QByteArray ExportPageHtml(WebPage &page, const StyleList &styles)
{
    return ApplyBodyTag(BuildPageHtml(page), BodyTagFor(styles, page.StyleIndex));
}
