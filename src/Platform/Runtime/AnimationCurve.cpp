/*
 * Interpolates between keys that the constructor sorts by time, an order that the binary search in
 * Evaluate needs.
 */
#include "Platform/Runtime/AnimationCurve.h"

#include <algorithm>

namespace Platform {

AnimationCurve::AnimationCurve(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    // Stable, so of two keys at the same time the later one given holds from that time on, which
    // makes a jump.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

AnimationCurve AnimationCurve::Linear(float from, float to) {
    return AnimationCurve({{0, from, to - from}, {1, to, to - from}});
}

AnimationCurve AnimationCurve::EaseInOut(float from, float to) {
    return AnimationCurve({{0, from, 0}, {1, to, 0}});
}

AnimationCurve AnimationCurve::EaseOut(float from, float to) {
    // With this starting slope the cubic reduces to 2t - t * t, so from 0 to 1 it has reached 0.75
    // at half time.
    return AnimationCurve({{0, from, 2 * (to - from)}, {1, to, 0}});
}

AnimationCurve AnimationCurve::Pulse(float peak) {
    return AnimationCurve({{0, 1, 0}, {0.4f, peak, 0}, {1, 1, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The next key is strictly later than `time` and the previous one is not, so the span below is
    // above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;

    // The cubic Hermite basis.
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float u = 1 - t;
    return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t) +
           span * t * u * (previous.slope * u - next->slope * t);
}

} // namespace Platform
