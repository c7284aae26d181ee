/*
 * Draws everything from one global generator through Bits(), so Seed() fixes all that follows.
 */
#include "Platform/Runtime/Random.h"

#include "Platform/Runtime/Global.h"

#include <random>

namespace Platform {

namespace {

struct RandomSource {
    std::mt19937_64 generator{std::uint64_t{std::random_device()()} << 32 | std::random_device()()};
};

} // namespace

void Random::Seed(std::uint64_t seed) {
    Global<RandomSource>().generator.seed(seed);
}

std::uint64_t Random::Bits() {
    return Global<RandomSource>().generator();
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, so rounding cannot produce 1.
    return float(Bits() >> 40) / (1 << 24);
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Range(int low, int high) {
    // Widened to 64 bits, as high - low may overflow an int.
    return high <= low ? low : int(low + std::int64_t(Bits() % std::uint64_t(std::int64_t{high} - low)));
}

} // namespace Platform
