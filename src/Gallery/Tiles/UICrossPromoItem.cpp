/*
 * Fills a gallery cell with an offer for another app: its name, its image once loaded, and a tap
 * that leads to the app. Show() binds through Init() and then starts the load through
 * OnVisibilityChanged(); hiding drops the load and unloads the texture. Views and taps are
 * reported with the place of the cell.
 */
#include "Gallery/Tiles/UICrossPromoItem.h"

#include "Ads/CrossPromo/CrossPromoService.h"
#include "Analytics/CustomEvent.h"
#include "Analytics/CustomEventReporter.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/VeshTextureLoader.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"
#include "SharedUI/Gate/ParentalGateController.h"

namespace UI::MainMenu::GridBuilder {

using namespace Platform;

void UICrossPromoItem::OnCreate() {
    Button->Clicked.Add(this, &UICrossPromoItem::OnImageClicked);
    ShowCover(nullptr);
}

void UICrossPromoItem::Show(const Offer& newOffer) {
    // Another object with the same content code counts as the same offer, so passing one in does
    // not reload the image or report a second view.
    if (IsVisible && (newOffer == offer || newOffer->ContentCode() == ContentCode()))
        return;
    Init(newOffer);
    OnVisibilityChanged(true);
}

void UICrossPromoItem::Init(Offer newOffer) {
    // Hides the tile while offer still names the old image, which is the one to unload.
    OnBeforeInit();
    offer = std::move(newOffer);
    Name->SetText(ToUpper(offer->Name));
}

void UICrossPromoItem::OnVisibilityChanged(bool visible) {
    if (!offer || std::exchange(IsVisible, visible) == visible)
        return;
    if (!visible) {
        // Destroying the receiver keeps a late image from reaching a tile that is hidden or bound
        // anew.
        pendingImage.reset();
        ShowCover(nullptr);
        return Utility::VeshTextureLoader::UnloadTexture(offer->ImagePath, InstanceId());
    }
    const auto onLoaded = [this](const std::shared_ptr<GpuTexture>& texture) {
        // Without a texture the placeholder text stays up and no view is counted.
        if (!texture)
            return;
        texture->SetName(Format("CrossPromo-{0} = '{1}'", InstanceId(), offer->ImagePath));
        ShowCover(texture);
        Report(Analytics::CustomEvent::AD_VIEW);
    };
    Utility::VeshTextureLoader::Load(offer->ImagePath, InstanceId(), {&pendingImage.emplace(), onLoaded}, true,
                                     MAX_IMAGE_SIDE);
}

void UICrossPromoItem::ShowCover(const std::shared_ptr<GpuTexture>& texture) {
    OfferCover->SetSprite(texture ? std::make_shared<Sprite>(texture) : nullptr);
    OfferCover->Owner().SetActive(texture != nullptr);
    NoPictureText->Owner().SetActive(!texture);
}

void UICrossPromoItem::Report(std::string_view action) const {
    Analytics::CustomEventReporter::EventNativeAds(action, SiblingIndex(),
                                                   {offer->Name, offer->ImagePath, offer->PackageName});
}

void UICrossPromoItem::OnImageClicked() {
    if (!offer)
        return;
    // Counts the tap itself, whether or not the gate is then passed.
    Report(Analytics::CustomEvent::AD_CLICK);
    // By the time that the gate has been answered, the tile may show another offer or be gone.
    const Callback<> activateCrossPromo = Unowned([tapped = offer] {
        ::Ads::CrossPromo::CrossPromoService::OpenPromotedApp(tapped->URL, tapped->PackageName, tapped->Payload);
    });
    if (ApplicationSupport::ExternalSettingsProvider::DisableParentalGateOnCross())
        activateCrossPromo();
    else
        ParentalGateController::Guard(activateCrossPromo);
    Utility::Logs::DebugLog::LogFormat("CROSSPROMO: {0}: {1}", offer->PackageName, offer->URL);
}

} // namespace UI::MainMenu::GridBuilder
