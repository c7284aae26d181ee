/*
 * Prints one Markdown row for each measurement and remembers whether all stayed within their
 * limits.
 */
#include "Budgets.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Benchmarks {

namespace {

std::string Figure(double value) {
    return std::abs(value) < 100 ? fmt::format("{:.3g}", value) : fmt::format("{:.0f}", value);
}

} // namespace

Table::Table() {
    fmt::print("| work | at most | measured | holds | made of |\n|---|---|---|---|---|\n");
}

void Table::Row(std::string_view work, double measured, double limit, std::string_view unit, std::string_view detail) {
    // A figure equal to its limit holds, while NaN, as from 0 / 0, does not.
    const bool holds = measured <= limit;
    allHold &= holds;
    fmt::print("| {0} | {1}{3} | {2}{3} | {4} | {5} |\n", work, Figure(limit), Figure(measured), unit,
               holds ? "yes" : "**no**", detail);
    // Shows each row at once, even through a pipe, while the next measurement runs.
    std::fflush(stdout);
}

void Require(bool condition, std::string_view complaint) {
    if (!condition)
        throw std::runtime_error(std::string(complaint));
}

} // namespace Benchmarks
