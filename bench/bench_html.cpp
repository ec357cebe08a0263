// Page generation and the referenced-file scan on large pages, in bytes per second.
#include "html/htmlgenerator.h"
#include "html/referencedfiles.h"
#include "mixedpage.h"
#include "page/webpage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_BuildPageHtml(benchmark::State &state)
{
    WebPage page = MixedPage(int(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray html = BuildPageHtml(page);
        bytes = html.size();
        benchmark::DoNotOptimize(html.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["page_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_BuildPageHtml)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A page of about `megabytes` MB with 1,000 picture references per MB, a tenth of them
// repeated, some inside commented-out markup and some web addresses.
QByteArray PictureHeavyPage(int megabytes)
{
    // Sizes are decimal: 5 megabytes gives a target of 5,000,000 bytes and 5,000 references.
    const qsizetype target = qsizetype(megabytes) * 1000 * 1000;
    const int references = megabytes * 1000;
    // target / references is always 1,000 bytes, so the filler is 880 letters and the other 120
    // bytes are left for the tag and the paragraph markup around it.
    const QByteArray filler(target / references - 120, 'x');
    QByteArray html = "<HTML>\r\n<BODY BACKGROUND=\"backgrnd/sky.jpg\">\r\n";
    // The 4,096 spare bytes cover the head and tail of the page, so the appends in the loop need
    // not grow the buffer.
    html.reserve(target + 4096);
    for (int i = 0; i < references; ++i) {
        // Every tenth reference reuses the number before it: i = 19 names photo18, as i = 18 does,
        // so one name in ten repeats.
        const QByteArray n = QByteArray::number(i % 10 == 9 ? i - 1 : i);
        // In each run of 50, the multiple of 50 is commented out, the odd multiple of 25 is a web
        // address, and the other 48 are local photos.
        if (i % 50 == 0)
            html += "<!-- <IMG SRC=\"old/" + n + ".gif\"> -->\r\n";
        else if (i % 25 == 0)
            html += "<IMG SRC=\"http://www.example.org/" + n + ".gif\">\r\n";
        else
            html += "<IMG SRC=\"graphics/photo" + n + ".jpg\" WIDTH=160 ALT=\"photo\">\r\n";
        html += "<P>" + filler + "</P>\r\n";
    }
    html += "</BODY>\r\n</HTML>\r\n";
    return html;
}

void BM_ScanReferencedFiles(benchmark::State &state)
{
    const QByteArray html = PictureHeavyPage(int(state.range(0)));
    // The scan gets the page's path but no file; the HTML it scans comes from memory.
    const QString pageFile = QStringLiteral("/site/HTMLFiles/page.html");
    qsizetype found = 0;
    for (auto _ : state) {
        const ReferencedFileList list = ScanReferencedFiles(html, pageFile);
        found = list.size();
        benchmark::DoNotOptimize(list.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * html.size());
    // The complexity is fitted against the page's size in bytes, so oN reads as linear in bytes.
    state.SetComplexityN(html.size());
    // The number of files found in the last iteration; every iteration scans the same page.
    state.counters["files"] = double(found);
}
BENCHMARK(BM_ScanReferencedFiles)->Arg(1)->Arg(5)->Arg(10)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The whole collection as the program runs it: read the page file, then scan it.
void BM_CollectReferencedFiles(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString htmlFolder = dir.path();
    const QByteArray html = PictureHeavyPage(int(state.range(0)));
    QFile file(htmlFolder + QStringLiteral("/page.html"));
    // A page that fails to open or is written short skips the benchmark with an error, so a
    // missing page is never timed.
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size()) {
        state.SkipWithError("cannot write the page file");
        return;
    }
    // Closed before timing, so the whole page is on disk before the first collection reads it.
    file.close();
    // The same list is handed to every iteration; the files counter shows its size after the last
    // one.
    ReferencedFileList list;
    for (auto _ : state) {
        CollectReferencedFiles(QStringLiteral("/docs/page.pve"), htmlFolder, list);
        benchmark::DoNotOptimize(list.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * html.size());
    state.counters["files"] = double(list.size());
}
BENCHMARK(BM_CollectReferencedFiles)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

// No Qt application object is made here.
BENCHMARK_MAIN();
