#pragma once

#include "Ads/CrossPromo/CrossPromoCreative.h"
#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Toolkit/Pointer/PointerEvent.h"

namespace Platform {
class Button;
class RawImage;
class GpuTexture;
} // namespace Platform

namespace UI::Ads {

/// Loads and shows the picture of one creative. The first of these lives for the whole run; later ones remove
/// themselves.
class FullscreenCreativeBehaviour : public Platform::Component {
public:
    /// A little more than the screen's height. Only the picture of the current creative is kept.
    static constexpr int MAX_IMAGE_SIDE = 2560;

    using CreativePtr = std::shared_ptr<::Ads::CrossPromo::CrossPromoCreative>;

    static Platform::Handle<FullscreenCreativeBehaviour> Instance();
    static void RandomizeCreative();

    [[nodiscard]] const CreativePtr& Creative() const { return creative; }
    /// A new one ends in AdReady or AdFailedToLoad, perhaps before this returns. Null also hides.
    void SetCreative(CreativePtr value);
    /// Lets go of the creative and its picture, and tells nobody.
    void ForgetCreative();
    [[nodiscard]] bool TextureReady() const { return textureReady; }

    [[nodiscard]] bool IsShown() const;
    void Show();
    void Hide();
    /// Leads to the promoted app, through the parental gate unless the server has switched that off.
    void ClickAction();

    Platform::Event<> AdReady;
    Platform::Event<> AdFailedToLoad;
    Platform::Event<> AdClick;
    Platform::Event<> AdClose;

    Platform::Handle<Platform::Node> CreativeContainer;
    Platform::Handle<Platform::RawImage> CreativeTexture;
    Platform::Handle<Platform::Button> CloseButton;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LoadPicture();
    void OnPictureArrived(const std::shared_ptr<Platform::GpuTexture>& texture);
    void Activate(const CreativePtr& tapped);

    CreativePtr creative;
    bool textureReady = false;
    bool textureRequsted = false; ///< The texture loader counts this component among the picture's owners.
};

/// Passes a tap on the picture to its creative.
class AdClickListener : public Platform::Component, public Platform::ClickHandler {
public:
    void OnPointerClick(const Platform::PointerEvent& event) override;

    Platform::Handle<FullscreenCreativeBehaviour> Fullscreen;
};

} // namespace UI::Ads
