#pragma once

#include "Platform/Input/InputQueue.h"

union SDL_Event;

namespace Platform {

class Window;

/// Queues the input that an event of the window system stands for, if any.
void QueueInput(const SDL_Event& event, const Window& window, InputQueue& queue);

} // namespace Platform
