#pragma once

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Analytics {

/// The named values of an event. They last only for the call that reports it.
using EventParameters = std::vector<std::pair<std::string_view, std::variant<int, std::string_view>>>;

} // namespace Analytics
