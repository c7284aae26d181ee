/*
 * Loads a creative's picture, shows it over the screen and handles taps on it. SetCreative drops
 * the previous creative and starts the load, which reports through AdReady or AdFailedToLoad. Show
 * and Hide switch the picture's container and the banner in opposite directions. A tap runs
 * through ClickAction to Activate, with the parental gate between them unless the settings disable
 * it. One instance is kept across scene loads.
 */
#include "Ads/Screen/FullscreenCreativeBehaviour.h"

#include "Ads/AdsManager.h"
#include "Ads/CrossPromo/CrossPromoCreativeManager.h"
#include "Ads/CrossPromo/CrossPromoService.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Foundation/Utility/VeshTextureLoader.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Network/Uri.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "SharedUI/Gate/ParentalGateController.h"

namespace UI::Ads {

using namespace Platform;
using ::Ads::AdsManager;
using ::Utility::VeshTextureLoader;

Handle<FullscreenCreativeBehaviour> FullscreenCreativeBehaviour::Instance() {
    return Global<Handle<FullscreenCreativeBehaviour>>();
}

void FullscreenCreativeBehaviour::RandomizeCreative() {
    using ::Ads::CrossPromo::CrossPromoCreativeManager;
    // With no creatives to draw from, the one already set stays.
    if (CrossPromoCreativeManager::HasCreatives())
        Instance()->SetCreative(CrossPromoCreativeManager::Random());
}

void FullscreenCreativeBehaviour::OnCreate() {
    // A second copy leaves before it registers or subscribes, so the first one remains the global
    // instance.
    if (Instance())
        return Destroy(Owner());
    Global<Handle<FullscreenCreativeBehaviour>>() = this;
    Scene::KeepAcrossLoads(Owner());
    CloseButton->Clicked.Add(this, &FullscreenCreativeBehaviour::Hide);
}

void FullscreenCreativeBehaviour::OnDestroy() {
    ForgetCreative();
}

void FullscreenCreativeBehaviour::SetCreative(CreativePtr value) {
    // Setting the same creative again neither reloads its picture nor raises an event.
    if (value == creative)
        return;
    ForgetCreative();
    creative = std::move(value);
    if (creative)
        LoadPicture();
    else
        Hide();
}

void FullscreenCreativeBehaviour::ForgetCreative() {
    // The flag is cleared as it is read, so a web request is unloaded once, and built-in pictures,
    // which do not set it, are left alone. This has to come before creative is reset, because the
    // address is read from it.
    if (std::exchange(textureRequsted, false))
        VeshTextureLoader::UnloadTexture(creative->creativeUrl, InstanceId());
    creative = nullptr;
    textureReady = false;
    CreativeTexture->SetTexture(nullptr);
}

void FullscreenCreativeBehaviour::LoadPicture() {
    CreativeTexture->SetColor(Color::Black());
    // A built-in picture takes precedence and is handled within this call, as is an address that
    // is not a web one. AdReady or AdFailedToLoad can therefore be raised before SetCreative
    // returns, and listeners should subscribe before calling it.
    if (const std::shared_ptr<GpuTexture> builtIn = Resources::LoadTexture(creative->localCreativeUrl))
        return OnPictureArrived(builtIn);

    if (const std::optional<Uri> uri = Uri::Parse(creative->creativeUrl); !uri || !uri->IsWeb())
        return AdFailedToLoad.Raise();

    // The loader may still answer after another creative has taken this one's place.
    const CreativePtr asked = creative;
    const auto arrived = [this, asked](const std::shared_ptr<GpuTexture>& texture) {
        if (creative == asked)
            OnPictureArrived(texture);
    };
    const auto failed = [this, asked] {
        if (creative == asked)
            AdFailedToLoad.Raise();
    };
    // Set before the request, so that a callback which ran within Load and replaced the creative
    // would still find a request to unload.
    textureRequsted = true;
    // ForgetCreative unloads with the same address and InstanceId(), and the two calls have to
    // stay matched.
    VeshTextureLoader::Load(asked->creativeUrl, InstanceId(), {this, arrived}, {this, failed}, /*cacheFirst=*/true,
                            MAX_IMAGE_SIDE);
}

void FullscreenCreativeBehaviour::OnPictureArrived(const std::shared_ptr<GpuTexture>& texture) {
    texture->SetName(Format("FullCrossPromo-{0} {1}", InstanceId(), creative->creativeUrl));
    CreativeTexture->SetTexture(texture);
    // White leaves the picture's own colours unchanged, after the black that stood in during the
    // load.
    CreativeTexture->SetColor(Color::White());
    textureReady = true;
    AdReady.Raise();
}

bool FullscreenCreativeBehaviour::IsShown() const {
    // The container's active flag is the only record of being shown, so there is no second state
    // to keep in step.
    return CreativeContainer->ActiveSelf();
}

void FullscreenCreativeBehaviour::Show() {
    CreativeContainer->SetActive(true);
    AdsManager::HideBanner();
}

void FullscreenCreativeBehaviour::Hide() {
    CreativeContainer->SetActive(false);
    AdsManager::ShowBanner();
    // Raised last, so that listeners find the container already hidden and the banner already
    // requested.
    AdClose.Raise();
}

void FullscreenCreativeBehaviour::ClickAction() {
    if (!creative)
        return;
    // The creative may have been closed by the time that the gate is passed.
    const Callback<> activation{this, [this, tapped = creative] { Activate(tapped); }};
    Guarded([&] {
        // Raised before the gate, so it reports the tap itself, whether or not the gate is passed.
        AdClick.Raise();
        if (ApplicationSupport::ExternalSettingsProvider::DisableParentalGateOnCross())
            activation();
        else
            ParentalGateController::Guard(activation);
    });
}

void FullscreenCreativeBehaviour::Activate(const CreativePtr& tapped) {
    ::Ads::CrossPromo::CrossPromoService::OpenPromotedApp(tapped->url, tapped->packageName, tapped->payload);
    // If A is tapped and B replaces it while the gate is open, A's app is opened and B stays on
    // the screen.
    if (IsShown() && creative == tapped)
        Hide();
}

void AdClickListener::OnPointerClick(const PointerEvent& /*event*/) {
    if (Fullscreen)
        Fullscreen->ClickAction();
}

} // namespace UI::Ads
