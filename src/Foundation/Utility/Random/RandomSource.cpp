/*
 * Fills a table of 55 numbers from the seed, then makes each new number by subtracting two table
 * entries and storing the result over the first. Every draw changes the table, so results depend
 * on the seed and on the number of draws before.
 */
#include "Foundation/Utility/Random/RandomSource.h"

#include "Platform/Runtime/Random.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace Utility::Random {
namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161'803'398;

/// Large seeds overflow here, and their sequences depend on the wrap-around.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}

std::int32_t LiftNegative(std::int32_t value) {
    return value < 0 ? value + MBIG : value;
}

} // namespace

RandomSource::RandomSource() : RandomSource(std::int32_t(Platform::Random::Bits())) {}

RandomSource::RandomSource(std::int32_t seed) {
    // The smallest integer has no positive counterpart, so std::abs would overflow on it.
    std::int32_t previous = MSEED - (seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed));
    std::int32_t current = 1;
    state[LENGTH] = previous;
    for (int i = 1; i < LENGTH; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill each index from 1 to 54
        // once.
        state[21 * i % LENGTH] = current;
        previous = std::exchange(current, LiftNegative(WrappingDifference(previous, current)));
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i <= LENGTH; ++i)
            state[i] = LiftNegative(WrappingDifference(state[i], state[1 + (i + 30) % LENGTH]));
}

std::int32_t RandomSource::Next() {
    inext = inext % LENGTH + 1;
    inextp = inextp % LENGTH + 1;
    const std::int32_t difference = WrappingDifference(state[inext], state[inextp]);
    // MBIG itself is lowered by one to keep NextDouble below 1.
    return state[inext] = difference == MBIG ? MBIG - 1 : LiftNegative(difference);
}

double RandomSource::NextDouble() {
    return Next() * (1.0 / MBIG);
}

} // namespace Utility::Random
