#include "pageexport.h"

#include "documentfile.h"
#include "html/htmlgenerator.h"
#include "page/webpage.h"
#include "base/language.h"
#include "base/pagetext.h"
#include "styles/stylelist.h"

namespace {

// The page's body tag for its style, and the charset a page beyond ASCII declares. A style's
// picture named beyond ASCII makes the page so too: then it says it is UTF-8.
QByteArray StylePage(QByteArray html, const StyleList &styles, int styleIndex)
{
    return DeclareUtf8(ApplyBodyTag(std::move(html), ToUtf8Text(BodyTagFor(styles, styleIndex))));
}

} // namespace

QByteArray ExportPageHtml(WebPage &page, const StyleList &styles, PageOutput output)
{
    if (output == PageOutput::Phones)
        return BuildPhonePage(page, StyleAt(styles, page.StyleIndex), CurrentLanguage().toLatin1());
    return StylePage(BuildPageHtml(page), styles, page.StyleIndex);
}

QByteArray ExportDocumentHtml(const QByteArray &document, WebPage &page, const StyleList &styles,
                              DocumentReadResult &result, PageOutput output)
{
    DocumentReader reader(document, output == PageOutput::Phones ? DocumentReader::Texts::Copied
                                                                 : DocumentReader::Texts::Borrowed);
    result = reader.ReadHead(page, styles);
    if (!result.IsDocument)
        return {};
    if (output == PageOutput::Phones) {
        // The page for phones is made of the blocks as a whole.
        for (WebBlock block; reader.Next(block);)
            page.AppendBlock(block);
        result = reader.Result();
        return BuildPhonePage(page, StyleAt(styles, page.StyleIndex), CurrentLanguage().toLatin1());
    }
    QByteArray out;
    // A page is about as big as its document; room to spare for the style's body tag and
    // the charset declaration spares copying it whole for either.
    out.reserve(document.size() + document.size() / 4 + 1024);
    AppendPageHead(out, page.Title);
    // One block at a time, its texts read in place: the document is never held as blocks.
    for (WebBlock block; reader.Next(block);)
        AppendPageBlock(out, block);
    AppendPageFoot(out, page.ShowLogo);
    result = reader.Result();
    return StylePage(std::move(out), styles, page.StyleIndex);
}
