/*
 * Covers the settings built into the application, the skin and palette chosen by them, and the
 * switches that a server document can change. Tests pass built-in settings to TestCore, then
 * either read the static providers directly or first hand a JSON text to ExternalSettingsProvider.
 * Much of it concerns what remains when something is missing or malformed: the default, the
 * built-in value or the last good document.
 */
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/ApplicationSupport/LocalizationHelper.h"
#include "Pictures/Palette/IImagePalette.h"
#include "Platform/Storage/Json.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace ApplicationSupport {
namespace {

using namespace Platform;
using Switches = ExternalSettingsProvider;
using UI::Skins::ColorSchemeCode;

TEST(BuiltInSettings, CommentsAreCutToTheLineBreakWhereverTheyStand) {
    // The address holds "//", which the reader takes for the start of a comment, but only if a
    // line break follows. As written there is none, so the text survives the round trip. With "\n"
    // added, everything from "//" to the break is cut, the string never closes and reading throws.
    const ApplicationSettings settings{.contentUpdateURL = "https://a.invalid//b", .rateUsEnabled = false};
    EXPECT_EQ(ApplicationSettings::FromJSON(ApplicationSettings::ToJSON(settings)), settings);
    EXPECT_THROW(ApplicationSettings::FromJSON(ApplicationSettings::ToJSON(settings) + "\n"), DataError);

    const auto read = ApplicationSettings::FromJSON("// one\r\n{\"skin\": \"a\", // two\n\"voiceEnabled\": true}\n");
    EXPECT_EQ(read, (ApplicationSettings{.skin = "a", .voiceEnabled = true}));
    // Neither key is in the text, so both fall back to defaults that are true.
    EXPECT_TRUE(read.imagesLockedByVideo && read.rateUsEnabled);
}

TEST(BuiltInSettings, MissingPaletteFallsBackToTheDefault) {
    const Testing::TestCore game({.palette = "gone"});
    EXPECT_EQ(ApplicationSettingsProvider::Palette()->GetColor(1), Color(1, 0, 0));
    EXPECT_EQ(ApplicationSettingsProvider::Palette()->PaletteMaterials().size(), 5u);
    // The palette was asked for twice but the fallback is logged once, so the loaded palette is
    // kept.
    EXPECT_EQ(game.log.Count("ReturnOrLoadWithFallback: Palettes/gone : Palettes/default"), 1);
    EXPECT_EQ(LocalizationHelper::GetHintDescriptionVideo(), "Get {0} more");
}

TEST(BuiltInSettings, RateLinkFollowsTheStore) {
    for (const auto& [platform, link] : {std::pair{"Android", "market://details?id=org.example.coloringbook"},
                                         {"Amazon", "amzn://apps/android?p=org.example.coloringbook"},
                                         {"iOS", ""}}) {
        Testing::TestCore game({.platform = platform});
        EXPECT_EQ(ApplicationSettingsProvider::RateUsLink(), link);
        // A store without a link gives an empty text and must log an exception; a store with a
        // link must log none. Comparing the two truths covers both.
        EXPECT_EQ(game.log.TakeExceptions().empty(), *link != 0);
    }
}

TEST(Skin, IsLaidOverTheDefault) {
    const Testing::TestCore game({.skin = "red"});
    // Written after the core is up, which works because the skin is read when the colors are asked
    // for.
    game.WriteFile("resources/Skins/red.json", R"({"colors":[{"code":"accent_dark","color":"#FF0000"}]})");
    EXPECT_EQ(ApplicationSettingsProvider::ColorScheme().At(ColorSchemeCode::ACCENT_DARK), Color32(255, 0, 0));
    // The skin names only one role, so this one keeps the default color.
    EXPECT_EQ(ApplicationSettingsProvider::ColorScheme().At(ColorSchemeCode::BG), Color32::Rgb(0xfbf7f0));
}

TEST(Skin, IsWrittenByRoleNameAndRefusedWhenWrong) {
    const auto read = [](const std::string& entries) {
        return FromJson<UI::Skins::ColorScheme>(R"({"colors":[)" + entries + "]}");
    };
    // Role names are read in any case and written in capitals, and color digits are written in
    // small letters.
    EXPECT_EQ(ToJson(read(R"({"code":"text_medium","color":"#AB00Cd"})")),
              R"({"colors":[{"code":"TEXT_MEDIUM","color":"#ab00cd"}]})");
    // The refused entries are an unknown role, a color with three digits instead of six, and one
    // role listed twice in different case.
    EXPECT_ANY_THROW(read(R"({"code":"BORDER","color":"#000000"})"));
    EXPECT_ANY_THROW(read(R"({"code":"BG","color":"#000"})"));
    EXPECT_ANY_THROW(read(R"({"code":"BG","color":"#000000"},{"code":"bg","color":"#000000"})"));
}

TEST(Switches, CombineTheServerWithTheBuild) {
    // Each text has a digit for: no server document, an empty one, and one with only this key.
    struct Row {
        const char* key;
        bool (*read)();
        const char* builtOff;
        const char* builtOn;
    };
    // "ae" with "101" reads: on by the build, off under an empty document because a missing key
    // counts as false, on again with the key. Its "000" shows that the server cannot turn on what
    // the build has off. "fav" has the same digits in both columns, so the build has no say in it.
    // "dvl" is inverted: with "110", sending true removes the lock.
    const Row rows[] = {
        {"ae", Switches::AdmobEnabled, "000", "101"},
        {"dve", Switches::DailyVideo, "000", "101"},
        {"dvl", Switches::ImagesLockedByVideo, "000", "110"},
        {"lse", Switches::LevelSystemEnabled, "000", "101"},
        {"fav", Switches::FullscreenAsVideo, "001", "001"},
        {"be", Switches::KavelSDKEnabled, "000", "101"},
        {"bae", Switches::KavelAnalyticsEnabled, "000", "101"},
        {"mmbe", Switches::MainMenuBannerEnabled, "001", "001"},
        {"cpe", Switches::CrossPromoEnabled, "000", "101"},
        {"cpp", Switches::CrossPromoPersists, "001", "001"},
        {"cpfe", Switches::CrossPromoCreativesEnabled, "100", "101"},
        {"ruis", Switches::RateUsInSettings, "101", "101"},
        {"dn", Switches::DisableNotifications, "001", "101"},
        {"dpgc", Switches::DisableParentalGateOnCross, "001", "001"},
        {"none", Switches::CarouselBannerEnable, "100", "111"},
    };
    for (const bool on : {false, true}) {
        for (const Row& row : rows) {
            // Each row needs a fresh core, as the first digit must be read before any document has
            // arrived. The two addresses that are always "set" do not vary with the build, so they
            // cannot explain a difference between the columns.
            const Testing::TestCore game({.crossPromoURL = on ? "set" : "",
                                          .multiScrollGalleryEnabled = on,
                                          .imagesLockedByVideo = on,
                                          .disableNotifications = on,
                                          .levelSystemEnabled = on,
                                          .admobEnabled = on,
                                          .dailyVideoEnabled = on,
                                          .kavelSDKEnabled = on,
                                          .kavelAnalyticsEnabled = on,
                                          .crossPromoFullscreensEnabled = on,
                                          .crossPromoCreativeConfigUrl = "set",
                                          .carouselBannerSettingsUrl = "set"});
            std::string seen = std::to_string(row.read());
            // Doubled braces are literal ones in Format, so the row "ae" yields {"ae":true}. This
            // document replaces the empty one before it.
            for (const std::string& document : {std::string("{}"), Format(R"({{"{0}":true}})", row.key)}) {
                Switches::Instance().FromJson(document);
                seen += std::to_string(row.read());
            }
            EXPECT_EQ(seen, on ? row.builtOn : row.builtOff) << row.key;
        }
    }
}

TEST(Switches, UnreadableDocumentChangesNothing) {
    Testing::TestCore game({.crossPromoURL = "built-in", .crossPromoCreativeConfigUrl = "built-in"});
    Switches::Instance().FromJson(R"({"ecpc":"server"})");
    // The last text has a readable "ecpc" before its stray comma, yet nothing of it may be taken.
    for (const char* text : {"", "null", "[]", "<html>", R"({"ecpc":"other",})"}) {
        EXPECT_FALSE(Switches::Instance().FromJson(text)) << text;
        // Taking the exceptions empties the list, so each round sees just the one that its own
        // text caused.
        EXPECT_EQ(game.log.TakeExceptions().size(), 1u);
    }
    EXPECT_EQ(Switches::ExternalCrossPromoURL(), "server");
    // The accepted document did not have this address, so the built-in one still holds.
    EXPECT_EQ(Switches::ExternalFullscreenCreativesConfigURL(), "built-in");
}

TEST(Switches, MemberThatCannotBeReadCostsItselfAlone) {
    // An interval of 3 and one placement differ from the default, which has an interval of 2 and
    // two placements, so the checks below can tell which of them is in force.
    constexpr std::string_view MEDIATION = R"("mediation":{"interval":3,"placements":[)"
                                           R"({"placement":"Interstitial","sources":[{"name":"admob","weight":1}]}]})";
    struct Row {
        std::string members;
        std::vector<std::string> lost; ///< Each named by a warning.
        float interval;
        bool notificationsOff;
    };
    // A fault deep inside "mediation", such as a weight that is text, costs the whole member and
    // not just the source. A bad "dn" or "gc" leaves the "mediation" next to it intact.
    const Row rows[] = {
        {R"("mediation":{"interval":"soon"})", {"mediation"}, 2, false},
        {R"("mediation":{"interval":3,"placements":5})", {"mediation"}, 2, false},
        {R"("mediation":[])", {"mediation"}, 2, false},
        {R"("mediation":{"placements":[{"sources":[{"weight":"x"}]}]})", {"mediation"}, 2, false},
        {Format(R"("dn":"yes","gc":3,{0})", MEDIATION), {"dn", "gc"}, 3, false},
        {Format(R"("dn":true,{0})", MEDIATION), {}, 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.members);
        Testing::TestCore game({.admobEnabled = true});
        // The build has AdMob on and the document turns it off, which proves that the members
        // before the bad one took effect.
        EXPECT_TRUE(Switches::Instance().FromJson(Format(R"({{"ae":false,"ecpc":"server",{0}}})", row.members)));
        EXPECT_FALSE(Switches::AdmobEnabled());
        EXPECT_EQ(Switches::ExternalCrossPromoURL(), "server");
        EXPECT_EQ(Switches::AdsMediation().NoAdsInterval(), row.interval);
        EXPECT_EQ(Switches::AdsMediation().Placements().size(), row.interval == 2 ? 2u : 1u) << "the default has two";
        EXPECT_EQ(Switches::DisableNotifications(), row.notificationsOff);

        std::vector<std::string> lost;
        for (const char* key : {"mediation", "dn", "gc"})
            if (game.log.Count(Format("\"{0}\" cannot be read", key)))
                lost.emplace_back(key);
        EXPECT_EQ(lost, row.lost);
        // No warnings other than those for the lost members may appear.
        EXPECT_EQ(lost.size(), game.log.Lines(LogLevel::Warning).size());
    }
}

TEST(Switches, RecordIsTakenWholeOrNotAtAll) {
    const Testing::TestCore game({.platform = "Amazon"});
    // "gc" accepts a zero, but the zero for "v" makes "ha" invalid, and its three good numbers are
    // dropped with it in favor of the default.
    Switches::Instance().FromJson(R"({"gc":{"s":0,"i":1},"ha":{"s":1,"i":2,"v":0,"h":4}})");
    EXPECT_EQ(Switches::CrossPromoGridSettings(), (CrossPromoGridSettings{0, 1}));
    EXPECT_EQ(Switches::HintAdsSettings(), (HintAdsSettings{180, 240, 4, 2}));

    Switches::Instance().FromJson(R"({"gc":{"s":-1,"i":5},"ha":{"s":1,"i":2,"v":3,"h":4}})");
    // The refused record returns to the default {2, 4} and not to the {0, 1} of the document
    // before.
    EXPECT_EQ(Switches::CrossPromoGridSettings(), (CrossPromoGridSettings{2, 4}));
    EXPECT_EQ(Switches::HintAdsSettings(), (HintAdsSettings{1, 2, 3, 4}));
}

} // namespace
} // namespace ApplicationSupport
