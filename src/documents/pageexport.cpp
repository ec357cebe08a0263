#include "pageexport.h"

#include "html/htmlgenerator.h"
#include "page/webpage.h"
#include "shell/pagetext.h"
#include "styles/stylelist.h"

QByteArray ExportPageHtml(WebPage &page, const StyleList &styles)
{
    // A style's picture named beyond ASCII makes the page so too: then it says it is UTF-8.
    return DeclareUtf8(ApplyBodyTag(BuildPageHtml(page), ToUtf8Text(BodyTagFor(styles, page.StyleIndex))));
}
