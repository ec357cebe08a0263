// What a drop, a move and a shred on the Build stage's stack cost on a short and a very
// long page, at the top of the page and scrolled to its end. The stack itself touches at
// most eight slots; what grows with the page is the page's own list of blocks.
#include "page/stackcontroller.h"
#include "page/webpage.h"

#include <benchmark/benchmark.h>

namespace {

using SC = StackController;

void FillPage(WebPage &page, int count)
{
    page.ClearPage();
    for (int i = 0; i < count; ++i) {
        WebBlock block = NewBlock(WebBlockKind(i % WebBlockKindCount));
        if (auto *para = block.As<ParagraphBlock>())
            para->Text = "Some words of a paragraph of the page";
        page.AppendBlock(std::move(block));
    }
}

void Carry(SC &stack, int kind, QPoint to)
{
    stack.BrickPressed(kind);
    stack.BrickMoved(kind, SC::GrabPoint);
    QPoint pos = stack.BrickPos(kind);
    stack.BrickMoved(kind, QPoint(to.x() - pos.x(), 0) + SC::GrabPoint);
    pos = stack.BrickPos(kind);
    stack.BrickMoved(kind, to - pos + SC::GrabPoint);
    stack.BrickReleased(kind);
    while (stack.SlideTimerOn())
        stack.SlideTick();
}

void DragBlock(SC &stack, int slot, QPoint to)
{
    stack.SlotPressed(slot);
    stack.SlotMoved(slot, QPoint(10, 10));
    stack.SlotMoved(slot, to - stack.DraggedBlockPos() + SC::GrabPoint);
    stack.SlotReleased();
}

struct Bench
{
    WebPage page;
    SC stack;
    Bench(benchmark::State &state)
    {
        FillPage(page, int(state.range(0)));
        stack.SetPage(&page);
        if (state.range(1))
            stack.ScrollTo(stack.ScrollMaximum());
    }
};

void BM_DropBrick(benchmark::State &state)
{
    Bench b(state);
    for (auto _ : state) {
        Carry(b.stack, 0, QPoint(170, 100)); // onto slot 3
        state.PauseTiming();
        DragBlock(b.stack, 3, QPoint(20, 255)); // keep the page's length
        state.ResumeTiming();
    }
}

void BM_MoveBlock(benchmark::State &state)
{
    Bench b(state);
    for (auto _ : state)
        DragBlock(b.stack, 2, QPoint(199, SC::SlotTop(5)));
}

void BM_ShredBlock(benchmark::State &state)
{
    Bench b(state);
    for (auto _ : state) {
        DragBlock(b.stack, 3, QPoint(20, 255));
        state.PauseTiming();
        Carry(b.stack, 0, QPoint(170, 100)); // keep the page's length
        state.ResumeTiming();
    }
}

void Sizes(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"blocks", "at_end"});
    for (int blocks : {10, 100000})
        for (int atEnd : {0, 1})
            bench->Args({blocks, atEnd});
}

} // namespace

BENCHMARK(BM_DropBrick)->Apply(Sizes);
BENCHMARK(BM_MoveBlock)->Apply(Sizes);
BENCHMARK(BM_ShredBlock)->Apply(Sizes);
BENCHMARK_MAIN();
