#pragma once

#include "Ads/CrossPromo/CrossPromoOffer.h"
#include "Gallery/Tiles/AbstractUIGridItem.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace UI::MainMenu::GridBuilder {

/// The tile of another app.
class UICrossPromoItem : public AbstractUIGridItem {
public:
    /// Twice the size of the tile.
    static constexpr int MAX_IMAGE_SIDE = 1024;

    using Offer = std::shared_ptr<::Ads::CrossPromo::CrossPromoOffer>;

    Platform::Handle<Platform::ImageBox> OfferCover;
    Platform::Handle<Platform::Button> Button;
    Platform::Handle<Platform::Text> NoPictureText;
    Platform::Handle<Platform::Text> Name;

    /// Binds and shows it, unless it shows that offer already.
    void Show(const Offer& newOffer);
    void Init(Offer newOffer);
    [[nodiscard]] std::string ContentCode() const override { return offer ? offer->ContentCode() : ""; }
    void OnVisibilityChanged(bool visible) override;

private:
    void OnCreate() override;
    void ShowCover(const std::shared_ptr<Platform::GpuTexture>& texture);
    void Report(std::string_view action) const;
    void OnImageClicked();

    Offer offer;
    std::optional<Platform::Tracked> pendingImage; ///< The receiver of the load, so that hiding the tile drops it.
};

} // namespace UI::MainMenu::GridBuilder
