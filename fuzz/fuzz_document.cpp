// Documents come from anywhere: the reader must take any bytes without crashing, reading
// out of bounds or allocating more than the data could hold.
#include "documents/documentfile.h"
#include "page/webpage.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const StyleList styles{{"Ocean", {}, 0, 0, 0, 0, 0}};
    WebPage page;
    page.ClearPage();
    const DocumentReadResult result = ParseDocument(bytes, page, styles);
    if (result.BlocksRead != page.Count())
        __builtin_trap();
    if (result.IsDocument) {
        // What was read writes back and reads again to the same blocks.
        WebPage again;
        again.ClearPage();
        const DocumentReadResult second = ParseDocument(SerializeDocument(page, result.StyleName), again, styles);
        if (!second.Complete() || again.Count() != page.Count())
            __builtin_trap();
    }
    return 0;
}
