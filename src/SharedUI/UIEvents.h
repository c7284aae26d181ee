#pragma once

#include "Platform/Runtime/Event.h"

namespace UI {

using UIEventGeneric = Platform::Event<>;
using UIEventStateToggled = Platform::Event<bool>;

} // namespace UI
