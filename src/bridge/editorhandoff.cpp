/*
 * Sends the page's generated HTML into an editor through an EditorPlugin, opening a new document
 * there when none is open. It reports whether the text was pasted, no document was available, or
 * the exchange failed.
 */
#include "editorhandoff.h"

#include "editorplugin.h"
#include "html/htmlgenerator.h"
#include "page/webpage.h"
#include "base/pagetext.h"

HandOffResult HandOffToEditor(EditorPlugin *plugin, WebPage &page)
{
    if (!plugin)
        return HandOffResult::Failed;
    // An empty optional means the plugin gave no answer; that is a failure, unlike an answer of
    // "no document".
    const std::optional<bool> open = plugin->IsOpenDoc();
    if (!open)
        return HandOffResult::Failed;
    if (!*open && !plugin->OpenNewFile())
        return HandOffResult::Failed;
    // The plugin is asked again after OpenNewFile, because its success does not show that a
    // document is now open.
    const std::optional<bool> openNow = plugin->IsOpenDoc();
    if (!openNow)
        return HandOffResult::Failed;
    if (!*openNow)
        return HandOffResult::NoDocument;
    // The HTML is built as bytes and decoded to text before it is pasted at the editor's cursor.
    const QByteArray html = BuildPageHtml(page, true);
    return plugin->PutTextAtCursor(DecodeText(html)) ? HandOffResult::Pasted : HandOffResult::Failed;
}
