#pragma once

#include <array>
#include <cstdint>

namespace Utility::Random {

/// A subtractive pseudo-random generator. Saved games hold seeds, so its arithmetic must never change.
class RandomSource {
public:
    /// Seeded differently every time, also within one frame.
    RandomSource();
    explicit RandomSource(std::int32_t seed);

    /// From 0 up to but not including the largest 32-bit integer.
    std::int32_t Next();
    /// From 0 up to but not including `bound`.
    int Next(int bound) { return int(NextDouble() * bound); }
    /// From 0 up to but not including 1.
    double NextDouble();

private:
    static constexpr int LENGTH = 55;

    std::array<std::int32_t, LENGTH + 1> state{}; ///< Used from index 1.
    int inext = 0;
    int inextp = 21;
};

} // namespace Utility::Random
