#pragma once

#include "Platform/Headless/HeadlessHost.h"
#include "Platform/Toolkit/Inspection.h"

#include <optional>
#include <string_view>

namespace Testing {

/// The foremost visible text or button with that node name or text; one that can be clicked comes first.
std::optional<Platform::InterfaceItem> FindItem(std::string_view nameOrText);

inline bool IsShown(std::string_view nameOrText) {
    return FindItem(nameOrText).has_value();
}

/// Taps the middle of that item, even if it is covered or disabled. The test fails if it is not visible.
void Press(Platform::HeadlessHost& host, std::string_view nameOrText);

} // namespace Testing
