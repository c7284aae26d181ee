/*
 * Replays the host's events into the state of one frame. BeginFrame() ages what the last frame
 * left, then applies events in order until one returns false; that one and all behind it stay
 * queued. A quick click therefore takes two frames: the press is applied in the first, and
 * Switches::Set() refuses the release until the second.
 */
#include "Platform/Input/InputQueue.h"

#include <algorithm>

namespace Platform {

namespace {

bool IsLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

void InputQueue::BeginFrame() {
    AgeTouches();
    // Held switches and the mouse position carry over; only what belongs to a single frame is
    // reset.
    wheel = {};
    buttons.changed = keys.changed = typedKeys = {};
    typedText.clear();
    while (!pending.empty() && std::visit([this](const auto& event) { return Apply(event); }, pending.front()))
        pending.pop_front();
}

void InputQueue::AgeTouches() {
    // Goes backwards, so that erasing does not shift entries still to be visited. The two vectors
    // run in parallel and must lose the same index.
    for (std::size_t i = touches.size(); i-- > 0;) {
        if (IsLifted(touches[i].phase)) {
            touches.erase(touches.begin() + i);
            touchDeviceIds.erase(touchDeviceIds.begin() + i);
        } else {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].deltaPosition = {};
        }
    }
}

bool InputQueue::Switches::Set(std::size_t index, bool down) {
    // An event that changes nothing, such as a repeat of a held key, counts as applied.
    if (held[index] == down)
        return true;
    if (changed[index])
        return false;
    held[index] = down;
    changed[index] = true;
    return true;
}

bool InputQueue::Apply(const InputEvents::MouseMoved& event) {
    // A press or release is seen where it happened.
    if (buttons.changed.any() && event.position != mousePosition)
        return false;
    mousePresent = true;
    mousePosition = event.position;
    return true;
}

bool InputQueue::Apply(const InputEvents::MouseLeft&) {
    if (buttons.changed.any())
        return false;
    mousePresent = false;
    return true;
}

bool InputQueue::Apply(const InputEvents::ButtonChanged& event) {
    return buttons.Set(std::size_t(event.button), event.down);
}

bool InputQueue::Apply(const InputEvents::WheelTurned& event) {
    wheel += event.steps;
    return true;
}

bool InputQueue::Apply(const InputEvents::KeyChanged& event) {
    // One edit a frame, so that a text field sees keys and characters in their order.
    if (event.down && (typedKeys.any() || !typedText.empty()))
        return false;
    if (!keys.Set(std::size_t(event.key), event.down))
        return false;
    // A repeat gets here too, since Set() accepts it, so it is typed again without a new press.
    if (event.down)
        typedKeys.set(std::size_t(event.key));
    return true;
}

bool InputQueue::Apply(const InputEvents::TextTyped& event) {
    if (typedKeys.any())
        return false;
    typedText += event.text;
    return true;
}

bool InputQueue::Apply(const InputEvents::FingerChanged& event) {
    const std::size_t index = std::ranges::find(touchDeviceIds, event.deviceId) - touchDeviceIds.begin();
    if (index == touches.size()) {
        // Events of an untracked finger are dropped; putting them off would block the queue for
        // good.
        if (event.phase != TouchPhase::Began)
            return true;
        int fingerId = 0;
        // With fingers 0 and 2 down, the new one gets 1.
        while (std::ranges::count(touches, fingerId, &Touch::fingerId))
            ++fingerId;
        touches.push_back({.fingerId = fingerId, .position = event.position});
        touchDeviceIds.push_back(event.deviceId);
        return true;
    }

    Touch& touch = touches[index];
    // Began and the lifted phases must each be seen for a frame, so the finger's next event waits.
    if (touch.phase == TouchPhase::Began || IsLifted(touch.phase))
        return false;
    // Several moves in a frame add up: from x = 10 to 13 and then 15 gives 5.
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    if (IsLifted(event.phase))
        touch.phase = event.phase;
    else if (touch.deltaPosition != Vec2())
        touch.phase = TouchPhase::Moved;
    return true;
}

} // namespace Platform
