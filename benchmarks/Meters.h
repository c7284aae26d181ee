#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <malloc.h>
#include <vector>

namespace Benchmarks {

/// In milliseconds. A busy machine stretches the wall time most, so budgets are held against CPU time where they can
/// be.
struct Times {
    static Times Now() {
        return {Read(CLOCK_MONOTONIC), Read(CLOCK_PROCESS_CPUTIME_ID), Read(CLOCK_THREAD_CPUTIME_ID)};
    }

    template <class F>
    static Times Of(F work) {
        const Times before = Now();
        work();
        return Now() - before;
    }

    Times operator-(const Times& other) const { return {wall - other.wall, cpu - other.cpu, thread - other.thread}; }

    double wall = 0;
    double cpu = 0;    ///< Of all threads, so with a software driver's rasterising.
    double thread = 0; ///< The CPU time of the game's thread alone.

private:
    static double Read(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    }
};

/// The values that one quantity took; there must be some before any is asked for.
class Samples {
public:
    void Add(double value) { values.insert(std::ranges::upper_bound(values, value), value); }

    [[nodiscard]] double Median() const { return values.at(values.size() / 2); }
    [[nodiscard]] double Min() const { return values.at(0); }
    [[nodiscard]] double Max() const { return values.at(values.size() - 1); }
    /// The least value that `share` of them do not exceed.
    [[nodiscard]] double Percentile(double share) const {
        const auto rank = std::size_t(std::ceil(share * double(values.size())));
        return values.at(std::clamp<std::size_t>(rank, 1, values.size()) - 1);
    }
    [[nodiscard]] double Mean() const {
        double sum = 0;
        for (const double value : values)
            sum += value;
        return sum / double(values.size());
    }

private:
    std::vector<double> values;
};

/// What the process has allocated and not freed, in bytes. A software driver's buffers are among it.
inline double HeapInUse() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

} // namespace Benchmarks
