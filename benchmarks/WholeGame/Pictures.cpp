// What must not grow with the picture, or no faster than it: taps, opening and memory.

#include "../Meters.h"
#include "Budgets.h"
#include "Coloring/Regions/IRegion.h"
#include "ColoringScene/View/ColoringView.h"
#include "MeasuredGame.h"
#include "Platform/Physics/PolygonCollider.h"
#include "WithoutRasterising.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace Benchmarks {

using namespace Platform;

namespace {

struct TapCost {
    Samples drawnWall;
    Samples drawnThread;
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
        const Times drawn = Times::Of(tap);
        cost.drawnWall.Add(drawn.wall);
        cost.drawnThread.Add(drawn.thread);
    }
    Require(game.View().Image().CompletedRegions() == SIDE * SIDE, "a tap did not color its cell");
    return cost;
}

/// From the choice in the gallery to the first drawn frame in which the picture takes taps.
Times TimeOpening(MeasuredGame& game, int page) {
    return Times::Of([&] {
        game.Open(page);
        game.WaitForPicture();
        game.Step();
    });
}

/// What the process holds in memory, in bytes, whether from the heap, the driver or anywhere else.
double ResidentSize() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE));
}

/// What a process of its own that opens a picture of so many cells, and nothing before, prints.
struct FirstOpening {
    Times opening;
    double resident = 0; ///< The most, in bytes, with the picture open, seen whole and from close by.
};

FirstOpening OpenFirstAlone(int cells) {
    // The path goes by the environment, so that the shell need not parse it.
    setenv("BENCHMARK", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    FILE* output = popen(fmt::format(R"(exec "$BENCHMARK" --first-opening {})", cells).c_str(), "r");
    Require(output, "cannot start a process of its own");
    std::array<char, 256> line{};
    const bool answered = std::fgets(line.data(), line.size(), output);
    Require(pclose(output) == 0 && answered, "the process of its own failed");
    FirstOpening first;
    std::istringstream answer(line.data());
    answer >> first.opening.wall >> first.opening.cpu >> first.opening.thread >> first.resident;
    Require(!answer.fail(), "the process of its own answered something else");
    return first;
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
    // All threads together would drown the game's work in the software driver's, so this goes by the wall and by the
    // game's thread, whichever is worse.
    const double byWall = many.drawnWall.Mean() / few.drawnWall.Mean();
    const double byThread = many.drawnThread.Mean() / few.drawnThread.Mean();
    table.Row("a tap among 40,000 cells against 400: drawn", std::max(byWall, byThread), 2, "x",
              fmt::format("for its three frames, wall {:.2f}x: {:.2f} / {:.2f} ms; the game's thread {:.2f}x: {:.2f} / "
                          "{:.2f} ms",
                          byWall, many.drawnWall.Mean(), few.drawnWall.Mean(), byThread, many.drawnThread.Mean(),
                          few.drawnThread.Mean()));
    // Of the game's thread alone, and so steady enough to be judged by the worst tap too.
    const double byMean = many.own.Mean() / few.own.Mean(), byWorst = many.own.Max() / few.own.Max();
    table.Row("a tap among 40,000 cells against 400: the game's own time", std::max(byMean, byWorst), 2, "x",
              fmt::format("mean {:.2f}x: {:.3f} / {:.3f} ms; the worst tap {:.2f}x: {:.3f} / {:.3f} ms", byMean,
                          many.own.Mean(), few.own.Mean(), byWorst, many.own.Max(), few.own.Max()));
}

void MeasureOpening(Table& table) {
    // Each is the first in a process of its own, as the player's first is: nothing of it is warm yet.
    constexpr int ROUNDS = 5;
    Samples smallWall, smallThread, smallCpu, largeWall, largeThread;
    for (int round = 0; round < ROUNDS; ++round) {
        const Times small = OpenFirstAlone(10'000).opening, large = OpenFirstAlone(40'000).opening;
        smallWall.Add(small.wall);
        smallThread.Add(small.thread);
        smallCpu.Add(small.cpu);
        largeWall.Add(large.wall);
        largeThread.Add(large.thread);
    }
    // All threads together would count each of the software driver's, and there is one for each core, so these go
    // by the wall and by the game's thread.
    const double byWall = largeWall.Median() / smallWall.Median(),
                 byThread = largeThread.Median() / smallThread.Median();
    table.Row(
        "opening 40,000 cells against 10,000", std::max(byWall, byThread), 5, "x",
        fmt::format("medians of {}: wall {:.2f}x, {:.0f} / {:.0f} ms; the game's thread {:.2f}x, {:.0f} / {:.0f} ms",
                    ROUNDS, byWall, largeWall.Median(), smallWall.Median(), byThread, largeThread.Median(),
                    smallThread.Median()));
    table.Row("opening 10,000 cells, the worst of five", smallWall.Max(), 300, " ms",
              fmt::format("wall, the first in a process; {:.0f} to {:.0f} ms, {:.0f} ms CPU", smallWall.Min(),
                          smallWall.Max(), smallCpu.Median()));
}

void ReportFirstOpening(int cells) {
    const LargePicture picture = LargePicture::Cells(cells);
    MeasuredGame game;
    const int page = game.AddPage(picture);
    FirstOpening first;
    first.opening = TimeOpening(game, page);
    game.StepSeconds(1);
    game.ChooseColor(1);
    game.StepSeconds(1);
    first.resident = ResidentSize();
    game.ShowColumns(picture, 16);
    first.resident = std::max(first.resident, ResidentSize());
    fmt::print("{} {} {} {}\n", first.opening.wall, first.opening.cpu, first.opening.thread, first.resident);
}

void MeasureMemory(Table& table) {
    table.Row("memory for each of 10,000 cells", BytesPerCell(10'000), 2048, " bytes",
              "heap, with the driver's buffers");
    table.Row("memory for each of 40,000 cells", BytesPerCell(40'000), 2048, " bytes",
              "heap, with the driver's buffers");
    // The heap may hold more from the system than it uses, and the driver has memory of its own.
    Samples fewer, more;
    for (int round = 0; round < 3; ++round) {
        fewer.Add(OpenFirstAlone(40'000).resident);
        more.Add(OpenFirstAlone(160'000).resident);
    }
    table.Row("resident size for each cell from 40,000 to 160,000", (more.Max() - fewer.Min()) / 120'000, 2048,
              " bytes",
              fmt::format("{:.0f} / {:.0f} MiB, the most and the least of three processes each", more.Max() / (1 << 20),
                          fewer.Min() / (1 << 20)));
    table.Row("growth over 100 openings and leavings", HeapGrowth() / (1 << 20), 5, " MiB", "heap");
}

} // namespace Benchmarks
