#pragma once

#include "Foundation/Utility/Random/RandomUtility.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <optional>
#include <vector>

namespace Utility::Random {

/// An item, or a pointer to one, that has `double Weight() const`.
template <class T>
concept IHaveWeight =
    requires(const T& item) { double{item.Weight()}; } || requires(const T& item) { double{item->Weight()}; };

/// A list that draws its items in proportion to their weights, from a source of its own.
template <IHaveWeight T>
class WeightedRandomList : public std::vector<T> {
public:
    using std::vector<T>::vector;
    explicit WeightedRandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    [[nodiscard]] double Weight() const { return TotalWeight(*this); }

    /// None if the list is empty. A single item is drawn whatever its weight.
    std::optional<T> GetRandom() const { return DrawFrom(*this); }

    /// Draws among the items that pass.
    std::optional<T> GetRandom(const std::predicate<const T&> auto& filter) const {
        std::vector<T> passed;
        std::ranges::copy_if(*this, std::back_inserter(passed), filter);
        return DrawFrom(passed);
    }

    /// All items; each position is filled by a draw among those that are left.
    std::vector<T> GetShuffledList() const {
        std::vector<T> items = *this;
        double total = Weight();
        if (total <= 0) {
            RandomUtility::ShuffleList(items);
            return items;
        }
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            std::swap(items[i], items[Walk(items, i, total * RandomProvider().NextDouble())]);
            total -= WeightOf(items[i]);
        }
        return items;
    }

private:
    static double WeightOf(const T& item) {
        if constexpr (requires { item.Weight(); })
            return item.Weight();
        else
            return item->Weight();
    }

    static double TotalWeight(const std::vector<T>& items) {
        double total = 0;
        for (const T& item : items)
            total += WeightOf(item);
        return total;
    }

    /// The position, from `index` on, whose weight uses up the draw; the last if rounding leaves some over.
    static std::size_t Walk(const std::vector<T>& items, std::size_t index, double draw) {
        for (; index + 1 < items.size() && draw > WeightOf(items[index]); ++index)
            draw -= WeightOf(items[index]);
        return index;
    }

    std::optional<T> DrawFrom(const std::vector<T>& items) const {
        if (items.empty())
            return std::nullopt;
        return items[items.size() == 1 ? 0 : Walk(items, 0, TotalWeight(items) * RandomProvider().NextDouble())];
    }

    RandomSource& RandomProvider() const { return randomProvider ? *randomProvider : randomProvider.emplace(); }

    mutable std::optional<RandomSource> randomProvider;
};

} // namespace Utility::Random
