// Path helpers over any pair of texts: the input is split at its first zero byte.
#include "base/paths.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QString a = QString::fromLatin1(split < 0 ? bytes : bytes.left(split));
    const QString b = QString::fromLatin1(split < 0 ? QByteArray() : bytes.mid(split + 1));

    ResolvePath(a, b);
    RelativePath(a, b);
    JoinPath(a, b);
    StripExtension(a);
    FileNameOf(b);
    return 0;
}
