/*
 * Loads the build's settings at construction, and the palette, skin and soundtrack when first
 * asked for. The later documents depend on the settings for their names, and each is then kept in
 * the singleton, whose references the callers receive. A load that throws leaves its cache empty,
 * so the next call tries again.
 */
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Serialization/JSON.h"
#include "Foundation/Utility/URLManager.h"
#include "Pictures/Palette/LegacyPalette.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Runtime/Application.h"

namespace ApplicationSupport {

using namespace Platform;
using Utility::Logs::DebugLog;
using Utility::Serialization::JSON;

namespace {

// Any standard exception from the named asset, missing or malformed, leads to the fallback. A
// failure of the fallback itself reaches the caller.
template <class T>
T LoadWithFallback(std::string_view name, std::string_view fallbackName, std::string_view folder) {
    try {
        return JSON::FromTextAsset<T>(name, folder);
    } catch (const std::exception&) {
        DebugLog::LogErrorFormat("ReturnOrLoadWithFallback: {0}/{1} : {0}/{2}", folder, name, fallbackName);
        return JSON::FromTextAsset<T>(fallbackName, folder);
    }
}

} // namespace

void ApplicationSoundtrack::Fields(Archive& field) {
    field("tracks", tracks);
}

// Uses only the static loader, which needs no instance; Current() would ask for the singleton
// while it is still being built.
ApplicationSettingsProvider::ApplicationSettingsProvider() {
    const std::optional<std::string> text = LoadTextAsset("settings");
    if (!text)
        throw DataError("The resource \"settings\" is missing");
    applicationSettings = ApplicationSettings::FromJSON(*text);
}

std::optional<std::string> ApplicationSettingsProvider::LoadTextAsset(std::string_view name, std::string_view folder) {
    const std::string path = URLManager::CombinePath(folder, name);
    DebugLog::LogFormat("ApplicationSettingsProvider.LoadTextAsset \"{0}\"", path);
    return Resources::LoadText(path);
}

const std::shared_ptr<ColoringBook::Palette::IImagePalette>& ApplicationSettingsProvider::Palette() {
    using StoredPalette = std::shared_ptr<ColoringBook::Palette::LegacyPalette>;
    auto& cached = Instance().palette;
    if (!cached)
        cached = LoadWithFallback<StoredPalette>(Current().PalettePath(), "default", "Palettes");
    return cached;
}

// Unlike the palette, an unreadable skin is not replaced by "default": the exception reaches the
// caller.
const UI::Skins::ColorScheme& ApplicationSettingsProvider::ColorScheme() {
    auto& cached = Instance().colorScheme;
    if (!cached) {
        const auto patch = JSON::FromTextAsset<UI::Skins::ColorScheme>(Current().SkinPath(), "Skins");
        // The named skin is the patch and "default" the base, so the order matters. The cache is
        // filled only once both have been read and joined.
        cached = JSON::FromTextAsset<UI::Skins::ColorScheme>("default", "Skins").ApplyPatch(patch);
    }
    return *cached;
}

const ApplicationSoundtrack& ApplicationSettingsProvider::Soundtrack() {
    auto& cached = Instance().soundtrack;
    if (!cached)
        cached = JSON::FromTextAsset<ApplicationSoundtrack>("soundtrack");
    return *cached;
}

std::string ApplicationSettingsProvider::RateUsLink() {
    const std::string& platform = Current().platform;
    const std::string& package = Application::Current().identifier;
    if (platform == ApplicationPlatform::ANDROID)
        return "market://details?id=" + package;
    if (platform == ApplicationPlatform::AMAZON)
        return "amzn://apps/android?p=" + package;
    // Logged rather than thrown, so callers must expect an empty link; a build whose platform is
    // "iOS" ends here.
    DebugLog::LogException(std::logic_error(Format("A rate link is not implemented for platform \"{0}\"", platform)));
    return {};
}

} // namespace ApplicationSupport
