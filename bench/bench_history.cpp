// What the page's undo history costs: a keystroke recorded (it joins the typing step), a
// step of its own taken and taken back, and the memory the history holds once it is full,
// on pages of 10 to 1,000 blocks. Every step keeps the page's list of blocks as it stood;
// the blocks' texts are shared between steps, not copied.
#include "mixedpage.h"
#include "page/pagehistory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

void TypingStep(benchmark::State &state)
{
    WebPage page = MixedPage(int(state.range(0)));
    page.SetCurrentBlock(0);
    PageHistory history(page);
    // A paragraph of a typical length, its last letter typed over and over.
    QByteArray text(120, 'w');
    char letter = 'a';
    for (auto _ : state) {
        letter = letter == 'z' ? 'a' : char(letter + 1);
        text.back() = letter;
        page.SetField(BlockField::Text, text);
        history.Record(StepKind::Edit, WebBlockKind::Paragraph, std::nullopt, 1);
    }
    state.counters["steps"] = double(history.Stack().count());
}
BENCHMARK(TypingStep)->Arg(10)->Arg(100)->Arg(1000);

void StepAndUndo(benchmark::State &state)
{
    WebPage page = MixedPage(int(state.range(0)));
    page.SetCurrentBlock(0);
    PageHistory history(page);
    bool down = false;
    for (auto _ : state) {
        down = !down;
        page.SetAlign(BlockAlign::Center, down);
        history.Record(StepKind::Align, WebBlockKind::Paragraph);
        history.Undo();
        page.SetAlign(BlockAlign::Center, !down);
    }
}
BENCHMARK(StepAndUndo)->Arg(10)->Arg(100)->Arg(1000);

// The heap a full history holds: StepLimit steps and more, each a change of one field.
void FullHistoryMemory(benchmark::State &state)
{
    const int blocks = int(state.range(0));
    for (auto _ : state) {
        WebPage page = MixedPage(blocks);
        page.SetCurrentBlock(0);
        const size_t before = mallinfo2().uordblks;
        {
            PageHistory history(page);
            for (int i = 0; i < 2 * PageHistory::StepLimit; ++i) {
                page.SetField(BlockField::Text, QByteArray::number(i));
                history.Record(StepKind::Edit, WebBlockKind::Paragraph);
            }
            const size_t held = mallinfo2().uordblks - before;
            state.counters["history_KB"] = double(held) / 1024;
            state.counters["per_step_KB"] = double(held) / 1024 / history.Stack().count();
        }
    }
}
BENCHMARK(FullHistoryMemory)->Arg(10)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
