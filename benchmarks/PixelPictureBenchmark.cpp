// The coloring engine alone, on pixel pictures of 400, 10,000 and 40,000 cells. A tap should cost the same in all
// three, and the rest should grow no faster than the picture.

#include "Coloring/Images/PixelImage.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Meters.h"
#include "Platform/Physics/PolygonCollider.h"
#include "Support/Coloring/TestEasel.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using Benchmarks::HeapInUse;
using Testing::TestEasel;

/// A square picture of one color, with as many cells as the benchmark's argument says.
struct PixelSession : TestEasel {
    explicit PixelSession(const benchmark::State& state) : cells(int(state.range(0))) {
        Utility::Logs::DebugLog::SetEnable(false);
        const int side = int(std::lround(std::sqrt(cells)));
        page = Add(Content::PageType::Pixel, Pixels(std::vector(side, std::string(side, '1'))));
    }

    /// Zooms in until the numbers can be read, as a player does.
    void LookAt(int cell) {
        View().camera->Owner().SetPosition(Region(cell).Collider().WorldBounds().center);
        if (View().camera->Size() != 8) {
            View().camera->SetSize(8);
            View().camera->TriggerChange();
        }
    }

    int cells;
    int page = 0;
};

/// From the press to the frame after the release, undrawn.
void PixelTap(benchmark::State& state) {
    PixelSession game(state);
    game.Open(game.page);
    game.Select(1);
    game.LookAt(game.cells / 2);
    game.Step(2);

    int cell = game.cells / 2;
    for (auto _ : state) {
        game.LookAt(cell);
        game.TapRegion(cell++);
    }
    if (game.Picture().CompletedRegions() != state.iterations())
        state.SkipWithError("a tap did not color its cell");
}

void PixelOpen(benchmark::State& state) {
    PixelSession game(state);
    for (auto _ : state) {
        game.Open(game.page);
        state.PauseTiming();
        game.Restart();
        Utility::Logs::DebugLog::SetEnable(false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * game.cells);
}

/// Everything that an open picture holds, with every number drawn: data, scene, save and the driver's buffers.
void PixelMemory(benchmark::State& state) {
    PixelSession game(state);
    const auto show = [&] {
        game.Select(1);
        game.LookAt(0);
        benchmark::DoNotOptimize(game.Screenshot());
    };
    // The renderer's fixed costs are not the cells'.
    game.OpenPixels({"1"});
    show();

    const double before = HeapInUse();
    for (auto _ : state) {
        game.Open(game.page);
        show();
    }
    state.counters["bytes/cell"] = (HeapInUse() - before) / game.cells;
}

/// Includes the completion, with its save and preview.
void PixelFill(benchmark::State& state) {
    PixelSession game(state);
    game.Open(game.page);
    benchmark::DoNotOptimize(game.Screenshot());
    for (auto _ : state)
        dynamic_cast<ColoringBook::PixelImage&>(game.Picture()).FillFromRegion(0, 1);
    if (!game.Picture().Completed())
        state.SkipWithError("the fill left cells uncolored");
}

void PictureSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(400)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(PixelTap)->Apply(PictureSizes)->Unit(benchmark::kMicrosecond)->Iterations(190);
BENCHMARK(PixelOpen)->Apply(PictureSizes)->Iterations(3);
BENCHMARK(PixelMemory)->Apply(PictureSizes)->Iterations(1);
BENCHMARK(PixelFill)->Apply(PictureSizes)->Iterations(1);

} // namespace
