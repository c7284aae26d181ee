/*
 * Checks seeded number sources against stored results and weighted lists against expected
 * frequencies. The first test is exact, so any change to the generator or to the shuffle breaks
 * it. The other two seed the platform's generator with 1 and compare counts within a tolerance.
 */
#include "Platform/Runtime/Random.h"
#include "Foundation/Utility/Random/WeightedRandomList.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Utility::Random {
namespace {

struct Prize {
    [[nodiscard]] double Weight() const { return weight; }

    char name;
    double weight;
};

TEST(RandomSource, StoredSeedsReplayTheSameNumbers) {
    const std::array<std::int32_t, 3> cases[] = {
        {0, 1559595546, 2089259456},          {42, 1434747710, 1906967348},        {-42, 1434747710, 1906967348},
        {1'500'000'000, 21351662, 423667325}, {INT32_MIN, 1559595546, 2089259454},
    };
    // The first number alone does not separate seed 0 from INT32_MIN; only the 200th differs.
    // Seeds 42 and -42 must give the same sequence.
    for (const auto& [seed, first, twoHundredth] : cases) {
        RandomSource source(seed);
        EXPECT_EQ(source.Next(), first) << seed;
        // One number is already taken and this discards 198 more, so the following call returns
        // the 200th.
        for (int i = 2; i < 200; ++i)
            source.Next();
        EXPECT_EQ(source.Next(), twoHundredth) << seed;
    }

    RandomSource source(42);
    std::vector list{0, 1, 2, 3, 4, 5};
    RandomUtility::ShuffleList(list, source);
    EXPECT_THAT(list, testing::ElementsAre(2, 3, 1, 5, 0, 4));
}

TEST(WeightedRandomList, FreshListsOfOneFrameDrawByWeight) {
    Testing::TestEngine engine;
    Platform::Random::Seed(1);
    std::map<char, int> drawn, shuffledFirst;
    for (int i = 0; i < 2000; ++i) {
        // The engine is never stepped, so all 2000 lists belong to one frame. Lists that seeded
        // themselves from the frame would all draw the same item.
        const WeightedRandomList<Prize> list{{'a', 1}, {'b', 0}, {'c', 3}};
        ++drawn[list.GetRandom()->name];
        const std::vector<Prize> shuffled = list.GetShuffledList();
        ++shuffledFirst[shuffled.front().name];
        // An item of weight zero stays in the shuffled list but must come after all weighted ones.
        ASSERT_EQ(shuffled.back().name, 'b');
    }
    EXPECT_EQ(drawn['b'], 0);
    // Weight 3 of a total of 4 gives 2000 * 3/4 = 1500; the standard deviation is about 19, so 80
    // leaves roughly four of them.
    EXPECT_NEAR(drawn['c'], 1500, 80);
    EXPECT_NEAR(shuffledFirst['c'], 1500, 80);
}

TEST(WeightedRandomList, CopesWithNoItemsAndNoWeight) {
    Testing::TestEngine engine;
    Platform::Random::Seed(1);
    EXPECT_FALSE(WeightedRandomList<Prize>().GetRandom());
    EXPECT_TRUE(WeightedRandomList<Prize>().GetShuffledList().empty());

    const Prize a{'a', 0}, b{'b', 0};
    const WeightedRandomList<const Prize*> list{&a, &b};
    // With no weight at all the draw falls back to the first item that passes the filter, and is
    // empty only when none does.
    EXPECT_EQ(list.GetRandom(), &a);
    EXPECT_EQ(list.GetRandom([](const Prize* prize) { return prize->name == 'b'; }), &b);
    EXPECT_FALSE(list.GetRandom([](const Prize*) { return false; }));

    // Shuffling weightless items must still be even: b should lead in about half of the 400 lists.
    int swaps = 0;
    for (int i = 0; i < 400; ++i)
        swaps += list.GetShuffledList().front() == &b;
    EXPECT_NEAR(swaps, 200, 40);
}

} // namespace
} // namespace Utility::Random
