#pragma once

#include "Core/ApplicationSupport/ApplicationSettings.h"
#include "Core/Skins/ColorScheme.h"
#include "Foundation/Utility/AbstractSingleton.h"
#include "Platform/Runtime/Application.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ColoringBook::Palette {
class IImagePalette;
}

namespace ApplicationSupport {

struct ApplicationSoundtrack {
    void Fields(Platform::Archive& field);

    std::vector<std::string> tracks; ///< The resource paths of the music.
};

/// The built-in documents that the whole game shares. Each is read on first use; one that cannot be read throws.
class ApplicationSettingsProvider : public Utility::AbstractSingleton<ApplicationSettingsProvider> {
public:
    ApplicationSettingsProvider();

    static const ApplicationSettings& Current() { return Instance().applicationSettings; }

    /// The palette of the pictures that bring none: the one that the settings name, or else "default".
    static const std::shared_ptr<ColoringBook::Palette::IImagePalette>& Palette();
    /// The skin that the settings name, laid over "default".
    static const UI::Skins::ColorScheme& ColorScheme();
    static const ApplicationSoundtrack& Soundtrack();
    /// The game's page in its store; empty, and logged, if the platform has none.
    static std::string RateUsLink();

    static bool AdsTrackingRequired() { return Current().admobEnabled; }
    static constexpr bool ColoringByNumbers() { return false; }
    /// The authoring editors count as both platforms; the game itself is the Android build.
    static bool IsRunningOnIOS() { return Platform::Application::Current().isAuthoring; }
    static constexpr bool IsRunningOnAndroid() { return true; }

    static std::optional<std::string> LoadTextAsset(std::string_view name, std::string_view folder = {});

private:
    ApplicationSettings applicationSettings;
    std::shared_ptr<ColoringBook::Palette::IImagePalette> palette;
    std::optional<UI::Skins::ColorScheme> colorScheme;
    std::optional<ApplicationSoundtrack> soundtrack;
};

} // namespace ApplicationSupport
