#pragma once

#include <string_view>

namespace Benchmarks {

/// Prints a Markdown table, row by row.
class Table {
public:
    Table();

    /// `unit` follows both figures as it stands, and `detail` says what the measured one was made of.
    void Row(std::string_view work, double measured, double limit, std::string_view unit, std::string_view detail = {});
    [[nodiscard]] bool AllHold() const { return allHold; }

private:
    bool allHold = true;
};

// Each of these throws if the game did not do the work that was to be measured.

void MeasurePanning(Table& table);
void MeasureTaps(Table& table);
void MeasureOpening(Table& table);
void MeasureScrolling(Table& table);
void MeasureStart(Table& table);
void MeasureStillPicture(Table& table);
void MeasureMemory(Table& table);

/// Opens a picture of so many cells in a game that has opened nothing, and prints a line: the wall, CPU and thread
/// times of the opening in milliseconds, and the most that the process then holds in memory, in bytes.
void ReportFirstOpening(int cells);

/// Throws that complaint unless the condition holds.
void Require(bool condition, std::string_view complaint);

} // namespace Benchmarks
