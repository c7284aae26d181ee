#pragma once

#include "Foundation/Utility/Random/RandomSource.h"
#include "Platform/Runtime/Global.h"

#include <utility>
#include <vector>

namespace Utility::Random {

struct RandomUtility {
    /// Shuffles with the source that the whole program shares.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        ShuffleList(list, Platform::Global<RandomSource>());
    }

    /// Draws once for each position from the last to the second. Stored seeds rely on that order.
    template <class T>
    static void ShuffleList(std::vector<T>& list, RandomSource& rnd) {
        for (int count = int(list.size()); count > 1; --count)
            std::swap(list[rnd.Next(count)], list[count - 1]);
    }
};

} // namespace Utility::Random
