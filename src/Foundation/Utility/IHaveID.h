#pragma once

#include <concepts>

namespace Utility {

/// A type that carries its own key.
template <class T, class TKey>
concept IHaveID = requires(const T& item) {
    { item.ID() } -> std::convertible_to<TKey>;
};

} // namespace Utility
