#pragma once

#include "Platform/Input/Input.h"

#include <bitset>
#include <cstdint>
#include <deque>
#include <variant>
#include <vector>

namespace Platform {

/// What a host reports; points are pixels from the bottom left.
namespace InputEvents {

struct MouseMoved {
    Vec2 position;
};

struct MouseLeft {};

struct ButtonChanged {
    MouseButton button;
    bool down;
};

struct WheelTurned {
    Vec2 steps;
};

/// A key that goes down while it is held is repeating.
struct KeyChanged {
    Key key;
    bool down;
};

struct TextTyped {
    std::string text;
};

struct FingerChanged {
    std::int64_t deviceId; ///< Anything that tells the fingers on the screen apart.
    TouchPhase phase;
    Vec2 position;
};

} // namespace InputEvents

using InputEvent =
    std::variant<InputEvents::MouseMoved, InputEvents::MouseLeft, InputEvents::ButtonChanged, InputEvents::WheelTurned,
                 InputEvents::KeyChanged, InputEvents::TextTyped, InputEvents::FingerChanged>;

/// Turns a host's events into the state that Input reads. An event that would hide an earlier one of the same frame,
/// such as the release of a quick click, waits for the next frame with all that follow it.
class InputQueue {
public:
    void Push(InputEvent event) { pending.push_back(std::move(event)); }
    void BeginFrame();

private:
    friend struct Input;

    struct Switches {
        /// Returns false if it has changed in this frame already.
        bool Set(std::size_t index, bool down);

        std::bitset<32> held, changed;
    };

    // Each returns false to put the event off.
    bool Apply(const InputEvents::MouseMoved& event);
    bool Apply(const InputEvents::MouseLeft& event);
    bool Apply(const InputEvents::ButtonChanged& event);
    bool Apply(const InputEvents::WheelTurned& event);
    bool Apply(const InputEvents::KeyChanged& event);
    bool Apply(const InputEvents::TextTyped& event);
    bool Apply(const InputEvents::FingerChanged& event);
    void AgeTouches();

    std::deque<InputEvent> pending;
    std::vector<Touch> touches;
    std::vector<std::int64_t> touchDeviceIds;
    bool mousePresent = false;
    Vec2 mousePosition;
    Vec2 wheel;
    Switches buttons, keys;
    std::bitset<32> typedKeys;
    std::string typedText;
};

} // namespace Platform
