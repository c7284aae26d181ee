#pragma once

#include <vector>

namespace Platform {

/// A smooth function through a few keys: a cubic between each two, level before the first and after the last.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// Zero everywhere.
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    // These run from time 0 to time 1.
    static AnimationCurve Linear(float from = 0, float to = 1);
    static AnimationCurve EaseInOut(float from = 0, float to = 1);
    static AnimationCurve EaseOut(float from = 0, float to = 1);
    /// From 1 up to the peak and back to 1.
    static AnimationCurve Pulse(float peak);

    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

} // namespace Platform
