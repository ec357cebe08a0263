// Pages people edit by hand: the viewer's adapter and the thumbnail render must take any
// bytes without crashing, hanging or reading out of bounds.
#include "render/htmladapter.h"
#include "render/pagerender.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

// Fontconfig keeps its caches until the process ends; they are not leaks of ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts need a GUI application; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray html(reinterpret_cast<const char *>(data), qsizetype(size));
    HtmlAdapter adapter;
    QTextDocument document;
    const PageLook look = adapter.Load(document, html, QStringLiteral("/nonexistent/HTMLFiles"));
    for (int number : look.RuleBlocks) {
        if (!document.findBlockByNumber(number).isValid())
            __builtin_trap();
    }
    ParseHtmlColour(QString::fromLatin1(html.left(200)));
    const QImage top = RenderPageTop(html, QStringLiteral("/nonexistent/HTMLFiles"), QSize(64, 48));
    if (top.size() != QSize(64, 48))
        __builtin_trap();
    return 0;
}
