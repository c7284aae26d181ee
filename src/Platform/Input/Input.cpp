/*
 * Answers questions about this frame's input from the global InputQueue, and keeps no state of its
 * own. A press or release is worked out from two bits: whether the switch changed in this frame,
 * and whether it is held now. TakePress() is the only function here that alters the queue.
 */
#include "Platform/Input/Input.h"

#include "Platform/Input/InputQueue.h"
#include "Platform/Runtime/Global.h"

namespace Platform {

std::span<const Touch> Input::Touches() {
    return Global<InputQueue>().touches;
}

bool Input::MousePresent() {
    return Global<InputQueue>().mousePresent;
}

Vec2 Input::MousePosition() {
    return Global<InputQueue>().mousePosition;
}

Vec2 Input::Wheel() {
    return Global<InputQueue>().wheel;
}

bool Input::Held(MouseButton button) {
    return Global<InputQueue>().buttons.held[std::size_t(button)];
}

bool Input::WentDown(MouseButton button) {
    return Global<InputQueue>().buttons.changed[std::size_t(button)] && Held(button);
}

bool Input::WentUp(MouseButton button) {
    return Global<InputQueue>().buttons.changed[std::size_t(button)] && !Held(button);
}

bool Input::Held(Key key) {
    return Global<InputQueue>().keys.held[std::size_t(key)];
}

bool Input::WentDown(Key key) {
    return Global<InputQueue>().keys.changed[std::size_t(key)] && Held(key);
}

bool Input::WentUp(Key key) {
    return Global<InputQueue>().keys.changed[std::size_t(key)] && !Held(key);
}

bool Input::TakePress(Key key) {
    if (!WentDown(key))
        return false;
    // Only the changed bit is cleared, so Held() and Typed() still report the key for the rest of
    // the frame.
    Global<InputQueue>().keys.changed[std::size_t(key)] = false;
    return true;
}

bool Input::Typed(Key key) {
    return Global<InputQueue>().typedKeys[std::size_t(key)];
}

const std::string& Input::TypedText() {
    return Global<InputQueue>().typedText;
}

} // namespace Platform
