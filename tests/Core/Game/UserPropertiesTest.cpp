/*
 * Checks how player properties travel between GameFeature::UserProperties() and the settings entry
 * "i1", which holds them as XOR-scrambled JSON. The first test writes through the setters and
 * reads the raw text with StoredProperties; the other two plant raw text and read it through the
 * getters. Planting has to come after TestCore is built and before the first getter call.
 */
#include "Core/Game/GameFeature.h"
#include "Foundation/Utility/EncodingService.h"
#include "Platform/Storage/SettingsStore.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Platform;
using Utility::EncodingService;

/// Spelt out, because every player's stored properties depend on it.
constexpr std::uint8_t SCRAMBLING_BYTE = 0x5c;

std::string StoredProperties() {
    return EncodingService::XORDecode(SettingsStore::Current().GetString("i1"), SCRAMBLING_BYTE);
}

// The weekly values are expected under "dailyChallengeValues". The key names are part of the
// stored format, so renaming one would lose that field for existing players.
TEST(UserProperties, AreStoredUnderTheirOwnKeysAndSurviveARestartInAnotherZone) {
    Testing::TestCore game({}, {.utcOffset = TimeSpan::FromHours(9)});
    GameFeature::UserProperties().SetAdultUser(true);
    GameFeature::UserProperties().SetWeeklyChallengeValues(R"({"a":1})");
    EXPECT_EQ(StoredProperties(),
              R"({"doNotShowRateUsDialog":false,"totalImagesPlayed":0,"termsOfUseAccepted":false,"ageConfirmed":false,)"
              R"("adult":true,"adPersonalisationOffered":false,"adPersonalisationEnabled":false,)"
              R"("analyticsTrackingEnabled":false,"playerLevel":0,"playerExperience":0,"achievementValues":"",)"
              R"("dailyChallengeValues":"{\"a\":1}","storiesPageCompletedDate":0,)"
              R"("lastDailyImageDate":638461008000000000,"lastDailyPageIndex":0})");

    // One tick past the current time reveals any rounding of the stored date.
    const DateTime oddTick = DateTime::Now() + TimeSpan(1);
    GameFeature::UserProperties().SetStoriesPageCompletedDateTime(oddTick);
    game.GameClock().SetUtcOffset(TimeSpan::FromHours(-8));
    game.Restart();
    EXPECT_TRUE(GameFeature::UserProperties().AdultUser());
    EXPECT_EQ(GameFeature::UserProperties().StoriesPageCompletedDateTime(), oddTick);
    EXPECT_EQ(GameFeature::UserProperties().StoriesPageCompletedDateTime().Kind(), DateKind::Local);
}

TEST(UserProperties, UnreadableTextIsReplacedByDefaults) {
    const auto scrambled = [](const char* text) { return EncodingService::XOREncode(text, SCRAMBLING_BYTE); };
    // In the last text the level is readable and only the date is bad, yet the level comes back as
    // 0: one bad field discards the whole record.
    for (const std::string& text : {std::string("not Base64!"), scrambled("null"), scrambled(R"({"playerLevel":)"),
                                    scrambled(R"({"playerLevel":3,"lastDailyImageDate":-1})")}) {
        SCOPED_TRACE(text);
        const Testing::TestCore game;
        SettingsStore::Current().SetString("i1", text);
        EXPECT_EQ(GameFeature::UserProperties().PlayerLevel(), 0);
        EXPECT_EQ(GameFeature::UserProperties().LastDailyImageDateTime(), DateTime::Now());
        // No setter has run, so reading alone must have written the defaults back.
        EXPECT_THAT(StoredProperties(), testing::HasSubstr(R"("playerLevel":0)"));
    }
}

TEST(UserProperties, MissingDateReadsAsTheSmallest) {
    const Testing::TestCore game;
    // A missing date, unlike a bad one, keeps the record: level 3 survives and the unknown "x" is
    // ignored.
    SettingsStore::Current().SetString("i1", EncodingService::XOREncode(R"({"playerLevel":3,"x":1})", SCRAMBLING_BYTE));
    EXPECT_EQ(GameFeature::UserProperties().PlayerLevel(), 3);
    EXPECT_EQ(GameFeature::UserProperties().LastDailyImageDateTime(), DateTime::Min());
}

} // namespace
} // namespace Game
