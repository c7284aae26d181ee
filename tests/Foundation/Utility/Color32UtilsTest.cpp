/*
 * Pins the exact values of the colour conversions, including where channels are clamped, rounded
 * or cut.
 */
#include "Foundation/Utility/Extensions/Color32Utils.h"

#include <gmock/gmock.h>

namespace Utility::Extensions {
namespace {

using Platform::Color32;

// Four different channel values, so that a swapped or lost channel shows.
constexpr Color32 FAINT_ORANGE(255, 128, 0, 77);

TEST(Color32Utils, TextLosesOnlyTheAlphaAndIntegersNothing) {
    EXPECT_EQ(Color32Utils::ToHexString(FAINT_ORANGE), "#ff8000");
    // The channels are clamped to the range 0 to 1, and 0.5 * 255 = 127.5 is rounded up to 128, or
    // 80 in hex.
    EXPECT_EQ(Color32Utils::ToHexString(Platform::Color(2, 0.5f, -1)), "#ff8000");
    for (const char* text : {"#ff8000", "#FF8000", "xff8000", "#ff80004d"})
        EXPECT_EQ(Color32Utils::FromHexString(text), Color32(255, 128, 0)) << text;

    // Red takes the highest byte and alpha the lowest: 255, 128, 0, 77 is FF 80 00 4D.
    EXPECT_EQ(Color32Utils::ToUnsignedInt(FAINT_ORANGE), 0xFF80004Du);
    EXPECT_EQ(Color32Utils::FromUnsignedInt(0xFF80004Du), FAINT_ORANGE);
}

TEST(Color32Utils, DamagedTextIsRefused) {
    // A sign, a space or 0x would pass the C number parsers, so the digits themselves must be
    // checked.
    for (const char* text : {"", "#", "#ff800", "ff8000", "#ff80g0", "#-f8000", "# f8000", "#0x8000"})
        EXPECT_THROW(Color32Utils::FromHexString(text), std::invalid_argument) << text;
}

TEST(Color32Utils, DerivedColorsKeepWhatTheyDoNotChange) {
    // Here 127.5 is cut down to 127, unlike in the text conversion above.
    EXPECT_EQ(Color32Utils::SetAlpha(FAINT_ORANGE, 0.5f), Color32(255, 128, 0, 127));
    EXPECT_EQ(Color32Utils::LightenToWhite(FAINT_ORANGE, 1), Color32(255, 255, 255, 77));
    EXPECT_EQ(Color32Utils::LightenToWhite(FAINT_ORANGE, -1), FAINT_ORANGE);
    EXPECT_EQ(Color32Utils::Desaturate(FAINT_ORANGE, 1), FAINT_ORANGE);
    EXPECT_EQ(Color32Utils::Desaturate({200, 10, 50, 77}, 0), Color32(200, 200, 200, 77));
    EXPECT_EQ(Color32Utils::Lighten({55, 0, 0, 77}, 2), Color32(155, 0, 0, 77));
    EXPECT_EQ(Color32Utils::CreateRandom(false).a, 255);
}

} // namespace
} // namespace Utility::Extensions
