/*
 * Declares what a grid can ask of a picture's tile, and the base that answers it with a cover, a
 * button and a loading sign. Binding and showing are separate steps: Init() leaves the tile
 * hidden, and OnVisibilityChanged() loads or drops the preview. A concrete tile must still supply
 * UpdateState() and OnPageSelected().
 */
#pragma once

#include "Core/Content/Page.h"
#include "Gallery/Tiles/AbstractUIGridItem.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"

#include <optional>

namespace UI::MainMenu::GridBuilder {

class IUIPageItem {
public:
    virtual ~IUIPageItem() = default;

    /// Binds the tile, hidden.
    virtual void Init(std::shared_ptr<Content::Page> page) = 0;
    /// Brings its signs up to date.
    virtual void UpdateState() = 0;
    [[nodiscard]] virtual const std::shared_ptr<Content::Page>& GetPage() const = 0;
};

/// The tile of a picture: its preview, and the tap that opens it.
class AbstractUIPageItem : public AbstractUIGridItem, public IUIPageItem {
public:
    Platform::Handle<Platform::ImageBox> PageCover;
    Platform::Handle<Platform::Button> Button;
    // ShowCover() turns it on when the cover goes and off when one arrives.
    Platform::Handle<Platform::Node> LoadingSprite;
    Platform::Event<> BeforePageClick;

    /// Binds and shows it, unless it shows that page already.
    void Show(const std::shared_ptr<Content::Page>& page);

    void Init(std::shared_ptr<Content::Page> page) override;
    [[nodiscard]] const std::shared_ptr<Content::Page>& GetPage() const override { return Page; }
    // Has no value while unbound, so that state differs from a page with id 0.
    [[nodiscard]] std::optional<std::uint32_t> ID() const { return Page ? std::optional(Page->id) : std::nullopt; }
    [[nodiscard]] std::string ContentCode() const override { return Page ? Page->alias : ""; }
    void OnVisibilityChanged(bool visible) override;

    void SetButtonActive(bool active);
    void BeforePageSelected() const { BeforePageClick.Raise(); }

protected:
    virtual void OnPageSelected() = 0;
    virtual void StartGame();
    virtual void OnPreviewTextureLoad() {}

    // Kept while the tile is hidden, so it can be shown again without another Init().
    std::shared_ptr<Content::Page> Page;

private:
    void OnCreate() override { Button->Clicked.Add(this, &AbstractUIPageItem::OnItemClick); }
    void OnItemClick();
    void UpdatePreviewImage(const std::shared_ptr<Platform::GpuTexture>& texture);
    void ShowCover(std::shared_ptr<Platform::Sprite> sprite);

    // Replaced at each change of visibility, since a cancelled source cannot serve the next load.
    Content::Resource::CancellationTokenSource cancellationTokenSource;
};

} // namespace UI::MainMenu::GridBuilder
