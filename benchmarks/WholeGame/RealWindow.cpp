// What only a process of its own, with a real window, can show. WindowProbe/ is the other half.

#include "../Meters.h"
#include "Budgets.h"
#include "MeasuredGame.h"

#include <cstdio>
#include <sstream>

namespace Benchmarks {

namespace {

/// Runs the probe on the files of a game that is closed, and returns the line that it prints.
std::istringstream Probe(std::string_view mode, const MeasuredGame& game) {
    // Paths go by the environment, so that the shell need not parse them.
    setenv("PROBE", std::filesystem::read_symlink("/proc/self/exe").replace_filename("window-probe").c_str(), 1);
    setenv("PROBE_DATA", (game.folder / "data").c_str(), 1);
    FILE* output = popen(fmt::format(R"(exec "$PROBE" {} "$PROBE_DATA")", mode).c_str(), "r");
    Require(output, "cannot start window-probe");
    std::array<char, 256> line{};
    const bool answered = std::fgets(line.data(), line.size(), output);
    Require(pclose(output) == 0 && answered, "window-probe failed");
    return std::istringstream(line.data());
}

void MeasureStarts(Table& table, const MeasuredGame& game, std::string_view mode, std::string_view work) {
    constexpr int STARTS = 5;
    Samples wall, cpu;
    for (int start = 0; start < STARTS; ++start) {
        const double launched = Times::Now().wall;
        Times usable;
        Probe(mode, game) >> usable.wall >> usable.cpu;
        wall.Add(usable.wall - launched);
        cpu.Add(usable.cpu);
    }
    table.Row(work, wall.Median(), 500, " ms", fmt::format("wall; {:.0f} ms CPU", cpu.Median()));
}

} // namespace

void MeasureStart(Table& table) {
    MeasuredGame game;
    game.Restart([&] {
        MeasureStarts(table, game, "start", "process start to a usable gallery, less the time that the logo plays");
        MeasureStarts(table, game, "no-logo", "process start to a usable gallery, with the logo cut out");
    });
}

void MeasureStillPicture(Table& table) {
    Times spent;
    int framesDrawn = 0;
    MeasuredGame game;
    game.Restart([&] { Probe("still", game) >> spent.wall >> spent.cpu >> spent.thread >> framesDrawn; });
    table.Row("a still picture: frames drawn", framesDrawn, 0, "", fmt::format("in {:.0f} s", spent.wall / 1000));
    table.Row("a still picture: share of a core", 100 * spent.cpu / spent.wall, 2, "%",
              fmt::format("with music; the game's thread {:.2f}%", 100 * spent.thread / spent.wall));
}

} // namespace Benchmarks
