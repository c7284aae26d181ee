#pragma once

#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Routine.h"

#include <functional>
#include <ranges>
#include <utility>

namespace UI {

/// Spreads a long job over frames, so that the frame rate drops no lower than the one given.
template <class T>
class FrameRateEnumerator {
public:
    using Action = std::function<void(const T&)>;

    FrameRateEnumerator(float frameRate, Action action)
        : targetFrameTime(1000 / frameRate), action(std::move(action)) {}

    /// Applies the action to each element in order, and waits for the frame's end whenever the time since the start
    /// exceeds the budget of the frames used so far. The routine takes over a temporary collection and only refers to
    /// any other, which must outlive it. It does not need the enumerator.
    template <std::ranges::viewable_range Collection>
    Platform::Routine Enumerate(Collection&& collection) const {
        return Run(std::views::all(std::forward<Collection>(collection)), action, targetFrameTime);
    }

private:
    template <class View>
    static Platform::Routine Run(View elements, Action action, float targetFrameTime) {
        Platform::Stopwatch stopwatch;
        stopwatch.Start();
        int frames = 1;
        for (const auto& element : elements) {
            action(element);
            if (targetFrameTime * float(frames) < float(stopwatch.ElapsedMilliseconds())) {
                ++frames;
                co_await Platform::EndOfFrame();
            }
        }
    }

    float targetFrameTime; ///< Milliseconds.
    Action action;
};

} // namespace UI
