// The style file: any bytes give some styles or none, never a crash.
#include "styles/stylelist.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    StyleList list;
    ParseStyleList(bytes, list);
    StyleList again;
    if (!ParseStyleList(SerializeStyleList(list), again) || again != list)
        __builtin_trap();
    for (const PageStyle &style : list)
        BuildBodyWithStyle(style);
    return 0;
}
