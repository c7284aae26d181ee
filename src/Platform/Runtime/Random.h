#pragma once

#include <cstdint>

namespace Platform {

/// The platform's own source of chance, different in every run unless it is seeded.
struct Random {
    static void Seed(std::uint64_t seed);
    static std::uint64_t Bits();

    /// From 0 up to but not including 1.
    static float Value();
    static float Range(float low, float high);
    /// `high` is excluded; an empty range gives `low`.
    static int Range(int low, int high);
};

} // namespace Platform
