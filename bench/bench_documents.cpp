// Writing and reading big documents, and the page export the command line runs.
#include "documents/documentfile.h"
#include "documents/pageexport.h"
#include "documents/thumbnail.h"
#include "html/htmlgenerator.h"
#include "mixedpage.h"

#include <QTemporaryDir>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// The page size for every benchmark here but the thumbnail one; MixedPage cycles the block kinds
// by index, so 100,000 blocks hold about 16,667 of each of six kinds.
constexpr int kBlocks = 100000;

void BM_SerializeDocument(benchmark::State &state)
{
    // The page is built once, before timing, so each iteration measures serialization alone.
    const WebPage page = MixedPage(kBlocks);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray data = SerializeDocument(page, "Ocean");
        bytes = data.size();
        benchmark::DoNotOptimize(data.constData());
    }
    // The page never changes, so every iteration writes the same number of bytes and the last size
    // times the iteration count is the total written.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    // One document's size in decimal megabytes: 25,000,000 bytes shows as 25.
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_SerializeDocument)->Unit(benchmark::kMillisecond);

void BM_ParseDocument(benchmark::State &state)
{
    // The bytes to parse are made once, before timing, from the same page and style name as the
    // serialize benchmark.
    const QByteArray data = SerializeDocument(MixedPage(kBlocks), "Ocean");
    for (auto _ : state) {
        WebPage page;
        // Each iteration parses into a new page, emptied with ClearPage first as MixedPage also
        // does, so blocks never pile up from one iteration to the next.
        page.ClearPage();
        const DocumentReadResult result = ParseDocument(data, page, {});
        benchmark::DoNotOptimize(result.BlocksRead);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * data.size());
}
BENCHMARK(BM_ParseDocument)->Unit(benchmark::kMillisecond);

// The same through real files, as saving and opening do (no thumbnail).
void BM_WriteDocumentFile(benchmark::State &state)
{
    // The folder and the file written into it are removed when dir goes out of scope, once the
    // loop has ended.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.pve"));
    const WebPage page = MixedPage(kBlocks);
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDocumentFile(path, page, "Ocean", {}));
    // Throughput is counted against the serialized size, worked out once after the loop so it
    // stays out of the timed part.
    state.SetBytesProcessed(int64_t(state.iterations()) * SerializeDocument(page, "Ocean").size());
}
BENCHMARK(BM_WriteDocumentFile)->Unit(benchmark::kMillisecond);

void BM_ReadDocumentFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.pve"));
    const WebPage source = MixedPage(kBlocks);
    // The file is written once, before timing; each iteration reads it into a new page.
    WriteDocumentFile(path, source, "Ocean", {});
    for (auto _ : state) {
        WebPage page;
        page.ClearPage();
        benchmark::DoNotOptimize(ReadDocumentFile(path, page, {}).BlocksRead);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * SerializeDocument(source, "Ocean").size());
}
BENCHMARK(BM_ReadDocumentFile)->Unit(benchmark::kMillisecond);

// What --export-html does once the document is read: the styled full page.
void BM_ExportPageHtml(benchmark::State &state)
{
    WebPage page = MixedPage(kBlocks);
    page.StyleIndex = 1;
    const StyleList styles{{"Ocean", "backgrnd\\waves.jpg", 0xFFEECC, 0x331100, 0xAA0000, 0x0000FF, 0x800080}};
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray html = ExportPageHtml(page, styles);
        bytes = html.size();
        benchmark::DoNotOptimize(html.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}
BENCHMARK(BM_ExportPageHtml)->Unit(benchmark::kMillisecond);

// The thumbnail saved beside every document: only the top of the page shows in it.
void BM_MakePageThumbnail(benchmark::State &state)
{
    // Thumbnail pages are built from the registered argument, 10,000 blocks, not from kBlocks.
    WebPage page = MixedPage(int(state.range(0)));
    // The HTML is built once; only the thumbnail drawing is timed.
    const QByteArray html = BuildPageHtml(page);
    QTemporaryDir dir;
    for (auto _ : state) {
        // The page's folder is an empty temporary folder, so none of the pictures the page names
        // are found in it.
        const QImage thumbnail = MakePageThumbnail(html, dir.path());
        benchmark::DoNotOptimize(thumbnail.constBits());
    }
    state.counters["page_MB"] = double(html.size()) / 1e6;
}
BENCHMARK(BM_MakePageThumbnail)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Thumbnails are drawn with fonts, which need the GUI side of Qt, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is made after the platform variable is set, so the offscreen platform
    // is the one chosen.
    QGuiApplication app(argc, argv);
    // Initialize takes the benchmark's own flags out of argc and argv; any other arguments are
    // left unreported.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
