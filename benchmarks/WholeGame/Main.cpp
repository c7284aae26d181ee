/*
 * Runs the measurements named on the command line, or all of them in the table's order, and
 * reports through the exit status: 0 if every budget holds, 1 if one is missed, 2 for an unknown
 * name or an exception. With --first-opening it instead opens a single picture and prints its
 * figures for the parent process that started it.
 */
#include "Budgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

using namespace Benchmarks;

struct Measurement {
    std::string_view name;
    void (*run)(Table&);
};

constexpr std::array<Measurement, 7> MEASUREMENTS{{
    {"memory", MeasureMemory}, // First: tables that an earlier picture has grown would flatter it.
    {"pan", MeasurePanning},
    {"tap", MeasureTaps},
    {"open", MeasureOpening},
    {"scroll", MeasureScrolling},
    {"start", MeasureStart},
    {"still", MeasureStillPicture},
}};

constexpr const char* USAGE =
    "Usage: whole-game-benchmark [pan|tap|open|scroll|start|still|memory]...\n"
    "Measures those, or all, and fails if a budget is missed. start and still need a display.\n";

} // namespace

int main(int argc, char** argv) try {
    // What a measurement needs of a process of its own.
    if (argc == 3 && std::string_view(argv[1]) == "--first-opening") {
        ReportFirstOpening(std::stoi(argv[2]));
        return 0;
    }
    std::vector<Measurement> chosen;
    // All names are looked up before anything runs, so a misspelled one costs no measuring. They
    // run in the order given, and a repeated name runs again.
    for (const std::string_view name : std::vector(argv + 1, argv + argc)) {
        const auto named = std::ranges::find(MEASUREMENTS, name, &Measurement::name);
        if (named == MEASUREMENTS.end()) {
            std::fputs(USAGE, name == "--help" ? stdout : stderr);
            return name == "--help" ? 0 : 2;
        }
        chosen.push_back(*named);
    }
    if (chosen.empty())
        chosen.assign(MEASUREMENTS.begin(), MEASUREMENTS.end());

    Table table;
    for (const Measurement& measurement : chosen)
        measurement.run(table);
    return table.AllHold() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "whole-game-benchmark: {}\n", error.what());
    return 2;
}
