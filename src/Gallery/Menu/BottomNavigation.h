#pragma once

#include "Gallery/Tabs/GalleryHeaderBuilder.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "SharedUI/Skins/ColorSchemeSwitch.h"

namespace UI::MainMenu {

/// The bar at the foot of the menu. Its buttons select books, and light up with them.
class MainMenuBottomNavBlockBehaviour : public Platform::Component {
public:
    using Switches = std::vector<Platform::Handle<Skins::ImageColorSwitcher>>;

    Platform::Handle<Platform::Button> ButtonHome, ButtonMyArtworks, ButtonDaily, ButtonRewards, ButtonSettings;
    Switches ColorSwitcherHome, ColorSwitcherMyArtworks, ColorSwitcherDaily, ColorSwitcherRewards;

    /// With the level system, the settings button is beside the level bar instead.
    void Init(GalleryHeaderBuilder& headerBuilder, bool hasDaily, bool hasLevelSystem);
    /// Dims the artworks, for good, and hides the rewards, while there are none.
    void UpdateState();

private:
    void OnStart() override { UpdateState(); }
    void BookSelected(const std::shared_ptr<Content::Book>& book, bool isOn);
};

/// Makes that bar.
class MainMenuBottomNavBlockSwitcher : public Platform::Component {
public:
    static constexpr bool HasDailyImages = false;

    Platform::Handle<GalleryHeaderBuilder> headerBuilder;
    Platform::Handle<Platform::Node> container;
    Platform::Template<MainMenuBottomNavBlockBehaviour> templateFull;
    Platform::Handle<MainMenuBottomNavBlockBehaviour> NavBlockBehaviour;

private:
    void OnCreate() override;
};

} // namespace UI::MainMenu
