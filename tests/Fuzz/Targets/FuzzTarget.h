#pragma once

#include "Platform/Storage/Bytes.h"
#include "Support/Platform/CapturedLog.h"

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

namespace Fuzz {

enum class Format { Bytes, Json, Bson };

/// One kind of file that comes from outside. An input is one byte, which picks a variant, and then the file.
/// Running it must not crash, fail an expectation or throw.
struct FuzzTarget {
    void Run(Platform::ByteView input) const {
        if (!input.empty())
            run(input[0] % variants, input.subspan(1));
    }

    std::string_view name;
    Format format;
    int variants;
    /// A sound file of that variant.
    Platform::Bytes (*seed)(int variant);
    void (*run)(int variant, Platform::ByteView file);
};

/// The game logs a document that it cannot read as an exception. Any other exception is a fault.
inline void ExpectOnlyRefusals(Testing::CapturedLog& log) {
    EXPECT_THAT(log.TakeExceptions(), testing::Each(testing::HasSubstr("JSON")));
}

std::vector<FuzzTarget> PictureTargets();
FuzzTarget ServerTarget();
/// Images, and the content tool's drawings.
std::vector<FuzzTarget> FormatTargets();

inline std::vector<FuzzTarget> AllTargets() {
    std::vector<FuzzTarget> targets = PictureTargets();
    targets.push_back(ServerTarget());
    std::ranges::copy(FormatTargets(), std::back_inserter(targets));
    return targets;
}

} // namespace Fuzz
