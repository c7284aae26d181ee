#include "App/Startup/Layout/StartScene.h"

#include "Ads/Layout/AdLayers.h"
#include "App/Startup/ApplicationLoader.h"
#include "Core/Audio/SFXSettings.h"
#include "Platform/Assets/Resources.h"
#include "SharedUI/Layout/Popups.h"
#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Progress/ProgressBarCategory.h"
#include "SharedUI/Startup/OrvantiStartupAnimation.h"

namespace App {

using namespace Platform;
using namespace UI;

namespace {

Startup::AbstractStartupAnimation& BuildLogo(Element screen) {
    constexpr float LOGO_SIZE = 512;
    const Element column = Column(screen, "Splash", 2 * Theme::GAP).FitHeight();
    auto& animation = column.Add<Startup::OrvantiStartupAnimation>();
    animation.Logo = Picture(column, "Logo", "Startup/Logo").Size(LOGO_SIZE).With<CanvasGroup>();
    animation.Label = Headline(column, "Name", "Coloring Book").With<CanvasGroup>();
    animation.Spinner = Spinner(column, "Spinner").With<CanvasGroup>();
    animation.LogoSound = Resources::LoadAudioClip("Sounds/Logo");
    animation.FadeCurve = AnimationCurve::EaseInOut();
    return animation;
}

ProgressBarCategory& BuildLoadingBar(Element screen) {
    const MeterParts meter = BarMeter(screen, "LoadingBar", Theme::GAP);
    meter.track.Width(Theme::SCREEN_WIDTH / 2).Pin(Alignment::Bottom, 0, Theme::BAR_HEIGHT);
    auto& bar = meter.track.Add<ProgressBarCategory>();
    bar.progressBar = meter.fill;
    return bar;
}

} // namespace

void BuildStartScene(Node& root) {
    auto& sounds = root.AddChild("Sounds").Add<Audio::SFXSettings>();
    sounds.SfxContainer = Audio::SFXContainer::FromResources();

    const Element screen = PortraitScreen(root, "StartScreen").Fill(Theme::Paper());
    BuildAdLayers(root);
    BuildDeviceOverlays(root);

    auto& loader = root.AddChild("ApplicationLoader").Add<ApplicationSupport::ApplicationLoader>();
    loader.SFXSettings = sounds;
    loader.StartupAnimation = BuildLogo(screen);
    loader.progressBar = BuildLoadingBar(screen);
}

} // namespace App
