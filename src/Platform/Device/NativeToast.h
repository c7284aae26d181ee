#pragma once

#include "Platform/Runtime/Event.h"

#include <string>

namespace Platform {

/// A short message that a phone would lay over any app. Here the interface listens to Shown() and draws it.
struct NativeToast {
    enum class Place { Top, Center, Bottom };

    static Event<const NativeToast&>& Shown();
    /// Raises Shown() in the next frame.
    static void Show(NativeToast toast);

    std::string message;
    Place place = Place::Bottom;
    float seconds = 2;
};

} // namespace Platform
