/*
 * Maps the server's short keys to feature switches and nested settings. Each top-level member is
 * read on its own, so a bad one costs only itself, while a nested group stands or falls as a
 * whole. The defaults in the structs decide what remains when a member is dropped.
 */
#include "Core/ApplicationSupport/ApplicationExternalSettings.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Mediation/AdsMediationConfig.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Storage/Archive.h"

namespace ApplicationSupport {

namespace {

/// The document is written by hand, so a member that cannot be read is dropped alone, with a warning that names it:
/// one typo must not undo every other switch.
template <class T>
void Member(Platform::Archive& field, std::string_view key, T& value) {
    // Writing has no bad input to survive, so errors pass to the caller.
    if (!field.IsReading())
        return field(key, value);
    // Reads into a copy, so a group that fails halfway leaves the member as it was. Only DataError
    // is absorbed; other exceptions end the whole read.
    T read = value;
    try {
        field(key, read);
        value = std::move(read);
    } catch (const Platform::DataError& error) {
        Utility::Logs::DebugLog::LogWarningFormat("Server settings: \"{0}\" cannot be read and is ignored: {1}", key,
                                                  error.what());
    }
}

} // namespace

// A fallback that a caller must ask for: a default-constructed value has Interval 0 and so fails
// IsValid().
CrossPromoGridSettings CrossPromoGridSettings::DefaultConfig() {
    const bool isAmazon = ApplicationSettingsProvider::Current().platform == ApplicationPlatform::AMAZON;
    return {.Start = 2, .Interval = isAmazon ? 4 : 10};
}

// Plain reads, unlike Member(): if "i" is unreadable, the error leaves this method and the
// enclosing "gc" is dropped, with a good "s" too.
void CrossPromoGridSettings::Fields(Platform::Archive& field) {
    field("s", Start);
    field("i", Interval);
}

void HintAdsSettings::Fields(Platform::Archive& field) {
    field("s", Start);
    field("i", Interval);
    field("v", TimeVisible);
    field("h", HintsBonus);
}

void ApplicationExternalSettings::Fields(Platform::Archive& field) {
    // The keys are the contract with the server's document; renaming one here leaves its switch at
    // the default.
    Member(field, "ecpc", CrossPromoConfigUrl);
    Member(field, "efcc", FullscreenCreativesConfigUrl);
    Member(field, "ae", AdmobEnabled);
    Member(field, "dve", DailyVideoEnabled);
    Member(field, "dvl", DisableVideoLock);
    Member(field, "fav", FullscreenAsVideo);
    Member(field, "be", KavelSDKEnabled);
    Member(field, "bae", KavelAnalyticsEnabled);
    Member(field, "mmbe", MainMenuBanner);
    Member(field, "cpe", CrossPromoEnabled);
    Member(field, "cpp", CrossPromoPersists);
    Member(field, "cpfe", CrossPromoFullscreensEnabled);
    Member(field, "ruis", RateUsInSettings);
    Member(field, "dn", DisableNotifications);
    Member(field, "lse", LevelSystemEnabled);
    Member(field, "dpgc", DisableParentalGateOnCross);
    Member(field, "mediation", AdsMediationConfig);
    Member(field, "gc", CrossPromoGridSettings);
    Member(field, "ha", HintAdsSettings);
}

} // namespace ApplicationSupport
