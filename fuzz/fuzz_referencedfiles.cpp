// Pages people edit by hand: the referenced-file scan and the attribute reader must take
// any bytes without crashing or reading out of bounds.
#include "html/referencedfiles.h"
#include "base/texthelpers.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray html(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReferencedFileList list = ScanReferencedFiles(html, QStringLiteral("/site/HTMLFiles/page.html"));
    for (const ReferencedFile &file : list) {
        if (file.LocalPath.isEmpty() || file.FileKind != "gif/jpg")
            __builtin_trap();
    }
    GetAttributeValue(html, "src");
    GetAttributeValue(html, "bgcolor");
    StripQuotes(html);
    ReplaceSection(html, "<BODY", ">", "<BODY>");
    ReplaceAllNoCase(html, "%login%", "ann");
    LastPos(qsizetype(size % 7), html, "<");
    return 0;
}
