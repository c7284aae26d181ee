// What must not grow with the picture, or no faster than it: taps, opening and memory.

#include "../Meters.h"
#include "Budgets.h"
#include "Coloring/Regions/IRegion.h"
#include "ColoringScene/View/ColoringView.h"
#include "MeasuredGame.h"
#include "Platform/Physics/PolygonCollider.h"
#include "WithoutRasterising.h"

#include <optional>

namespace Benchmarks {

using namespace Platform;

namespace {

struct TapCost {
    Samples drawn;
    Samples own;
};

/// Colors the middle ten by ten cells. A tap lasts from the press to the frame after the release.
TapCost TapAmong(int cells) {
    constexpr int SIDE = 10;
    const LargePicture picture = LargePicture::Cells(cells);
    MeasuredGame game;
    game.StartColoring(game.AddPage(picture));
    game.ShowColumns(picture, SIDE + 2);

    TapCost cost;
    for (int i = 0; i < SIDE * SIDE; ++i) {
        const Vec2i cell = (Vec2i(picture.columns, picture.rows) - SIDE) / 2 + Vec2i(i % SIDE, i / SIDE);
        const int region = cell.x + cell.y * picture.columns;
        const Vec2 middle = game.View().Image().GetRegion(region)->Collider().WorldBounds().center;
        const auto tap = [&] { game.Tap(game.Camera().Camera().WorldToScreen(middle)); };
        {
            const WithoutRasterising unmeasured;
            game.ChooseColor(LargePicture::TargetOf(region));
            game.StepSeconds(1);
            if (i % 2 == 0) {
                cost.own.Add(Times::Of(tap).thread);
                continue;
            }
        }
        cost.drawn.Add(Times::Of(tap).cpu);
    }
    Require(game.View().Image().CompletedRegions() == SIDE * SIDE, "a tap did not color its cell");
    return cost;
}

/// From the choice in the gallery to the first drawn frame in which the picture takes taps.
Times OpenAndLeave(MeasuredGame& game, int page) {
    const Times opening = Times::Of([&] {
        game.Open(page);
        game.WaitForPicture();
        game.Step();
    });
    game.Leave();
    return opening;
}

/// The most that the heap holds with that picture open, seen whole and then from close by.
double HeapWithOpen(MeasuredGame& game, const LargePicture& picture, int page) {
    game.StartColoring(page);
    const double whole = HeapInUse();
    game.ShowColumns(picture, std::min(picture.columns, 16));
    const double close = HeapInUse();
    game.Leave();
    return std::max(whole, close);
}

/// What the screen holds whatever the picture is not the cells' cost, so a tiny picture is the baseline.
double BytesPerCell(int cells) {
    const LargePicture tiny = LargePicture::Cells(16), large = LargePicture::Cells(cells);
    MeasuredGame game;
    const int tinyPage = game.AddPage(tiny), largePage = game.AddPage(large);
    HeapWithOpen(game, tiny, tinyPage); // The driver compiles its programs.
    const double baseline = HeapWithOpen(game, tiny, tinyPage);
    return (HeapWithOpen(game, large, largePage) - baseline) / (cells - tiny.RegionCount());
}

/// Over 100 visits to the game's first four pictures, one of each kind, with a tap in each.
double HeapGrowth() {
    constexpr int FIRST_PAGE = 101, KINDS = 4, WARM_UP = 2 * KINDS, VISITS = 100;
    MeasuredGame game;
    double before = 0;
    for (int visit = -WARM_UP; visit < VISITS; ++visit) {
        if (visit == 0)
            before = HeapInUse();
        game.Open(FIRST_PAGE + (visit + WARM_UP) % KINDS);
        game.WaitForPicture();
        game.Tap(game.Camera().Camera().PixelRect().Center());
        game.Leave();
        game.Step(5);
    }
    return HeapInUse() - before;
}

} // namespace

void MeasureTaps(Table& table) {
    const TapCost few = TapAmong(400), many = TapAmong(40'000);
    table.Row("a tap among 40,000 cells against 400: drawn", many.drawn.Mean() / few.drawn.Mean(), 2, "x",
              fmt::format("{:.1f} / {:.1f} ms CPU for its three frames", many.drawn.Mean(), few.drawn.Mean()));
    table.Row("a tap among 40,000 cells against 400: the game's own time", many.own.Mean() / few.own.Mean(), 2, "x",
              fmt::format("{:.3f} / {:.3f} ms", many.own.Mean(), few.own.Mean()));
}

void MeasureOpening(Table& table) {
    constexpr int ROUNDS = 5;
    MeasuredGame game;
    Samples small, smallWall, large;
    for (int round = 0; round < ROUNDS; ++round) {
        const Times opening = OpenAndLeave(game, game.AddPage(LargePicture::Cells(10'000)));
        small.Add(opening.cpu);
        smallWall.Add(opening.wall);
        large.Add(OpenAndLeave(game, game.AddPage(LargePicture::Cells(40'000))).cpu);
    }
    table.Row("opening 40,000 cells against 10,000", large.Median() / small.Median(), 5, "x",
              fmt::format("{:.0f} / {:.0f} ms CPU", large.Median(), small.Median()));
    // The player waits for the wall clock. CPU time counts every thread of the software driver, which spends more the
    // more cores it has: on fifteen it was half as much again as the same work on one thread.
    table.Row("opening 10,000 cells", smallWall.Median(), 300, " ms",
              fmt::format("wall; {:.0f} ms CPU", small.Median()));
}

void MeasureMemory(Table& table) {
    table.Row("memory for each of 10,000 cells", BytesPerCell(10'000), 2048, " bytes",
              "heap, with the driver's buffers");
    table.Row("memory for each of 40,000 cells", BytesPerCell(40'000), 2048, " bytes",
              "heap, with the driver's buffers");
    table.Row("growth over 100 openings and leavings", HeapGrowth() / (1 << 20), 5, " MiB", "heap");
}

} // namespace Benchmarks
