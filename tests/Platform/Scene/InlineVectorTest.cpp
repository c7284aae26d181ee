/*
 * Puts one list of move-only pointers, with room for two in place, through growth, erasure,
 * rotation and refilling, and compares what it holds after each stage.
 */
#include "Platform/Scene/InlineVector.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

namespace Platform {
namespace {

using testing::ElementsAre;

std::vector<int> Values(const InlineVector<std::unique_ptr<int>, 2>& list) {
    std::vector<int> values;
    for (const auto& item : list)
        values.push_back(*item);
    return values;
}

TEST(InlineVector, KeepsOrderAndOwnershipInPlaceAndOnTheHeap) {
    InlineVector<std::unique_ptr<int>, 2> list;
    list.emplace_back(std::make_unique<int>(1));
    const int* first = list[0].get();
    list.push_back(std::make_unique<int>(2));
    EXPECT_THAT(Values(list), ElementsAre(1, 2));

    list.push_back(std::move(list[0])); // Grows while its argument is one of its own elements.
    for (int value = 3; value <= 5; ++value)
        list.emplace_back(std::make_unique<int>(value));
    // The integer keeps its address while its owner moves to a new slot, and the slot moved from
    // stays in the list as a null.
    EXPECT_EQ(list[2].get(), first);
    EXPECT_EQ(list[0], nullptr);

    // The null has to go first, because the search below and Values dereference each item they
    // meet.
    list.erase(list.begin());
    list.erase(std::ranges::find(list, 3, [](const auto& item) { return *item; }));
    EXPECT_THAT(Values(list), ElementsAre(2, 1, 4, 5));
    std::rotate(list.begin(), list.begin() + 1, list.end());
    EXPECT_THAT(Values(list), ElementsAre(1, 4, 5, 2));
    EXPECT_EQ(*list.back(), 2);
    EXPECT_THROW((void)list.at(4), std::out_of_range);

    while (!list.empty())
        list.erase(list.end() - 1);
    list.emplace_back(std::make_unique<int>(6));
    EXPECT_THAT(Values(list), ElementsAre(6));
}

} // namespace
} // namespace Platform
