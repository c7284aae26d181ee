/*
 * Feeds mediation settings to ExternalSettingsProvider as a server document and checks the
 * configuration that comes out: its interval, its placements and the source that a draw picks.
 * Every test builds a TestCore before it touches the provider, which is reached through a static
 * instance.
 */
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Mediation/AdsMediationConfig.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace Ads::Mediation {
namespace {

using ApplicationSupport::ExternalSettingsProvider;

// Returns the provider's own object and no copy, so the controllers that a test adds are seen by
// the placements of that same configuration.
AdsMediationConfig& ServerMediation(const std::string& json) {
    ExternalSettingsProvider::Instance().FromJson(R"({"mediation":)" + json + "}");
    return ExternalSettingsProvider::AdsMediation();
}

/// The configuration only stores and compares controllers, so any distinct address will do.
std::shared_ptr<IAdsController> SomeController() {
    // An int lies behind the pointer, so the result must never be dereferenced. It is still freed
    // properly, as the control block remembers the real type.
    return std::static_pointer_cast<IAdsController>(std::shared_ptr<void>(std::make_shared<int>()));
}

TEST(MediationConfig, WithoutPlacementsTheDefaultHolds) {
    const Testing::TestCore game;
    const AdsMediationConfig& config = ServerMediation(R"({"interval":5,"placements":[]})");
    // The interval of 5 is dropped together with the empty list: settings without placements are
    // replaced as a whole, not merged.
    EXPECT_EQ(config.NoAdsInterval(), 2);
    for (const AdPlacement placement : {AdPlacement::Interstitial, AdPlacement::Rewarded})
        EXPECT_THAT(config.Placements().at(placement)->Sources(), testing::ElementsAre(AdSource::DefaultSource()));
}

TEST(MediationConfig, RepeatedPlacementKeepsTheFirstAndTheRestOfTheSettings) {
    const Testing::TestCore game;
    const AdsMediationConfig& config = ServerMediation(R"({"interval":0.5,"placements":[
        {"placement":"rewarded","sources":[{"name":"first"}]}, {"placement":"3","sources":[{"name":"second"}]},
        {"placement":"Intersticial"}, null, {}]})");
    EXPECT_EQ(config.NoAdsInterval(), 0.5f);
    EXPECT_EQ(config.Placements().size(), 2u);
    // The name is matched regardless of case: "rewarded" here and "Rewarded" in the next test
    // reach the same placement.
    EXPECT_EQ(config.Placements().at(AdPlacement::Rewarded)->Sources().front()->name, "first");
    EXPECT_EQ(game.log.Count("lists the placement"), 2);
}

TEST(MediationConfig, DrawsAmongTheSourcesThatWereBoundAtTheFirstDraw) {
    const Testing::TestCore game;
    AdsMediationConfig& config = ServerMediation(R"({"placements":[{"placement":"Rewarded","sources":[
        {"name":"","weight":9}, {"name":"ADMOB","weight":1}, {"name":"cross","weight":9}]}]})");
    AdPlacementMediationConfig& rewarded = *config.Placements().at(AdPlacement::Rewarded);
    const auto any = [](const AdSource&) { return true; };

    // The sources that have no controller yet hold 18 of the 19 parts of the weight, so a draw
    // that counted them would hardly ever land on ADMOB. Of the two AdMob controllers the source
    // must end up with the second.
    const auto later = SomeController();
    config.AddController(SomeController(), "AdMobVideoController");
    config.AddController(later, "AdMobFullscreenController");
    EXPECT_EQ(rewarded.RandomizeSource(any)->Controller, later);

    config.AddController(SomeController(), "CrossPromoFullscreenController");
    // "cross" gets its controller only after the first draw, so it stays out, and with ADMOB
    // filtered away nobody is left.
    EXPECT_EQ(rewarded.RandomizeSource([](const AdSource& source) { return source.name != "ADMOB"; }), nullptr);
}

} // namespace
} // namespace Ads::Mediation
