#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Input/InputQueue.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Lifetime.h"
#include "Platform/Scene/Engine.h"

#include <functional>
#include <memory>
#include <optional>

namespace Platform {

struct HeadlessOptions {
    Vec2i size{540, 960};
    std::optional<DateTime> now;       ///< The local time at the start; the system's if not given.
    std::optional<TimeSpan> utcOffset; ///< The time zone; the system's if not given.
    bool draw = false;                 ///< Draw every changed frame, not only captures and screenshots.
};

/// Runs the engine with no window, sound or real time: a frame is 1/60 s, and frames run when they are asked for.
/// Input goes the way a window's does. Points are pixels from the bottom left.
class HeadlessHost : public Tracked {
public:
    HeadlessHost(Application application, const HeadlessOptions& options);

    /// Quits, and starts afresh with the same Application, screen and clock: only files carry over.
    /// `meanwhile` runs after the old engine has saved and before the new one exists.
    void Restart(const std::function<void()>& meanwhile = {});

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds. Gives up after so much real time, since the network runs on that.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float realSeconds = 30);

    ManualClock& GameClock() { return *clock; }
    void Resize(Vec2i size);
    /// Sends the program to the background, and brings it back.
    void Pause();
    void Resume();
    /// Asks to close the program, as a window's close button does, and steps a frame.
    void Close();

    /// Queues one event for the next frame.
    void Send(InputEvent event);

    // These step the frames that the gesture takes, and one more for its effect.
    void Tap(Vec2 point, MouseButton button = MouseButton::Left);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Wheel(Vec2 point, float steps);
    void PressKey(Key key);
    void Type(std::string text);

    /// The screen as of the last frame.
    Bitmap Screenshot();
    /// How many frames the `draw` option has had drawn.
    [[nodiscard]] int DrawnFrames() const { return drawnFrames; }

private:
    void StartEngine(Application application);
    void Present();

    bool draw;
    int drawnFrames = 0;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::optional<Engine> engine;
};

} // namespace Platform
