#pragma once

#include "Platform/Runtime/Math.h"

#include <span>
#include <string>

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger. It is Began for one frame, and Ended or Canceled for one later frame.
struct Touch {
    int fingerId = 0; ///< The lowest number, from 0, that was free when it came down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition; ///< Since the last frame.
};

enum class MouseButton { Left, Right, Middle };

/// Escape is the back key.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, LeftControl };

/// This frame's pointers and keys. Points are pixels from the bottom left. A finger is never also a mouse, and a press
/// and its release always fall in different frames.
struct Input {
    static std::span<const Touch> Touches();

    /// Whether the mouse has moved over the window and not left it since.
    static bool MousePresent();
    static Vec2 MousePosition();
    /// Steps turned in this frame; y is positive upward.
    static Vec2 Wheel();

    static bool Held(MouseButton button);
    static bool WentDown(MouseButton button);
    static bool WentUp(MouseButton button);

    static bool Held(Key key);
    static bool WentDown(Key key);
    static bool WentUp(Key key);
    /// Like WentDown(), but nobody who asks later in the frame sees the press.
    static bool TakePress(Key key);
    /// Went down, or repeats because it is held: for editing text.
    static bool Typed(Key key);
    /// The characters typed in this frame, in UTF-8.
    static const std::string& TypedText();
};

} // namespace Platform
