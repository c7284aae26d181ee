/*
 * Replays every fuzz target as an ordinary parameterized test, without the fuzzer. Each target
 * runs its own seeds first and then the files stored in the findings folder that bears its name.
 */
#include "Fuzz/Targets/FuzzTarget.h"
#include "Platform/Storage/Files.h"

#include <gtest/gtest.h>

namespace Fuzz {
namespace {

using namespace Platform;

using FuzzFindings = testing::TestWithParam<FuzzTarget>;

TEST_P(FuzzFindings, SeedsAndEarlierFindingsDoNoHarm) {
    const FuzzTarget& target = GetParam();
    // A seed is only the file, so it goes straight to run with its variant. A stored finding is a
    // whole input, whose first byte Run takes as the variant.
    for (int variant = 0; variant < target.variants; ++variant)
        target.run(variant, target.seed(variant));
    for (const auto& file : Files::List(std::filesystem::path(FINDINGS_FOLDER) / target.name)) {
        SCOPED_TRACE(file);
        target.Run(Files::ReadBytes(file));
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzFindings, testing::ValuesIn(AllTargets()),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace Fuzz
