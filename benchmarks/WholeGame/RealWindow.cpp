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

/// The wall clock of five starts, each a process of its own.
Samples TimeStarts(const MeasuredGame& game, std::string_view mode, Samples& cpu) {
    constexpr int STARTS = 5;
    Samples wall;
    for (int start = 0; start < STARTS; ++start) {
        const double launched = Times::Now().wall;
        Times usable;
        Probe(mode, game) >> usable.wall >> usable.cpu;
        wall.Add(usable.wall - launched);
        cpu.Add(usable.cpu);
    }
    return wall;
}

} // namespace

void MeasureStart(Table& table) {
    MeasuredGame game;
    game.Restart([&] {
        // Loading goes on while the logo plays, so only a start without it shows all that loading costs.
        Samples cpu, cpuWithLogo;
        const Samples wall = TimeStarts(game, "no-logo", cpu);
        const Samples withLogo = TimeStarts(game, "start", cpuWithLogo);
        table.Row("process start to a usable gallery, with the logo cut out: the slowest of five", wall.Max(), 500,
                  " ms",
                  fmt::format("wall; {:.0f} to {:.0f} ms, {:.0f} ms CPU; less the time that the logo plays, {:.0f} ms",
                              wall.Min(), wall.Max(), cpu.Median(), withLogo.Median()));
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
