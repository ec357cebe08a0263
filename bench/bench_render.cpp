// The page thumbnail: the top of a long page rendered offscreen, and for comparison the
// whole page adapted and laid out as the preview shows it.
#include "html/htmlgenerator.h"
#include "mixedpage.h"
#include "render/htmladapter.h"
#include "render/pagerender.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

const QSize kThumbnailWindow(627, 423);

// The thumbnail as the document writer makes it. The pictures the page names are not in
// the folder, so every one shows its ALT box.
void BM_RenderPageTop(benchmark::State &state)
{
    WebPage page = MixedPage(int(state.range(0)));
    const QByteArray html = BuildPageHtml(page);
    QTemporaryDir folder;
    for (auto _ : state) {
        const QImage top = RenderPageTop(html, folder.path(), kThumbnailWindow);
        benchmark::DoNotOptimize(top.constBits());
    }
    state.counters["page_KB"] = double(html.size()) / 1e3;
}
BENCHMARK(BM_RenderPageTop)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// The whole page in the preview viewer (609 pixels wide): adapted and laid out.
void BM_AdaptAndLayOutWholePage(benchmark::State &state)
{
    WebPage page = MixedPage(int(state.range(0)));
    const QByteArray html = BuildPageHtml(page);
    QTemporaryDir folder;
    HtmlAdapter adapter;
    QTextDocument document;
    for (auto _ : state) {
        adapter.Load(document, html, folder.path());
        document.setTextWidth(609);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * html.size());
    state.counters["page_KB"] = double(html.size()) / 1e3;
}
BENCHMARK(BM_AdaptAndLayOutWholePage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
