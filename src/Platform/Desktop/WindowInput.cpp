/*
 * Translates SDL events into the engine's own input events and pushes them on the queue in the
 * order they come. Positions are turned into pixels counted from the bottom left, for mouse and
 * fingers alike. Keys, buttons and events that have no counterpart here are dropped.
 */
#include "Platform/Desktop/WindowInput.h"

#include "Platform/Desktop/Window.h"

#include <SDL.h>

#include <optional>

namespace Platform {

namespace {

// Covers editing and navigation keys; characters arrive as SDL_TEXTINPUT instead. The right
// control key is not mapped, so it gives nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    // Android's back button acts as Escape.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LCTRL: return Key::LeftControl;
    default: return std::nullopt;
    }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

// SDL gives finger positions as fractions from the top left. In a window of 800 by 600 pixels,
// (0.25, 0.25) becomes (200, 450).
void QueueFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase, const Window& window, InputQueue& queue) {
    // The fingers on a touch pad move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        queue.Push(InputEvents::FingerChanged{finger.fingerId, phase,
                                              Vec2(finger.x, 1 - finger.y) * Vec2(window.PixelSize())});
}

} // namespace

void QueueInput(const SDL_Event& event, const Window& window, InputQueue& queue) {
    using namespace InputEvents;
    switch (event.type) {
    case SDL_MOUSEMOTION: queue.Push(MouseMoved{window.ToPixels(Vec2i(event.motion.x, event.motion.y))}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = ButtonOf(event.button.button)) {
            // The position goes first, so that the click lands where it was made even if no motion
            // event came before it.
            queue.Push(MouseMoved{window.ToPixels(Vec2i(event.button.x, event.button.y))});
            queue.Push(ButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
        }
        break;
    // The precise values keep the fractions of a step that a touch pad can send.
    case SDL_MOUSEWHEEL: queue.Push(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats SDL_KEYDOWN while a key is held, and each repeat is queued as a further
        // KeyChanged with true.
        if (const auto key = KeyOf(event.key.keysym.sym))
            queue.Push(KeyChanged{*key, event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT: queue.Push(TextTyped{event.text.text}); break;
    case SDL_FINGERDOWN: QueueFinger(event.tfinger, TouchPhase::Began, window, queue); break;
    case SDL_FINGERMOTION: QueueFinger(event.tfinger, TouchPhase::Moved, window, queue); break;
    case SDL_FINGERUP: QueueFinger(event.tfinger, TouchPhase::Ended, window, queue); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            queue.Push(MouseLeft{});
        break;
    default: break;
    }
}

} // namespace Platform
