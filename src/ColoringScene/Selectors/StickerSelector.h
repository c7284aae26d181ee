#pragma once

#include "ColoringScene/Selectors/ColorSelector.h"
#include "Core/Content/Stickers/Sticker.h"

namespace UI::ColoringScene {

/// A button that shows an icon, and nothing until it has one.
class ColoringToolSelector : public ColorSelector {
public:
    [[nodiscard]] const std::shared_ptr<Platform::Sprite>& Icon() const { return ColorSprite->GetSprite(); }
    virtual void SetIcon(std::shared_ptr<Platform::Sprite> sprite);

protected:
    void OnCreate() override;
};

class StickerSelector : public ColoringToolSelector {
public:
    /// Its image shows when it has loaded.
    void AssignSticker(std::shared_ptr<Content::Stickers::Sticker> newSticker);

private:
    void AssignTexture(const std::shared_ptr<Platform::Sprite>& sprite);

    std::shared_ptr<Content::Stickers::Sticker> sticker;
};

} // namespace UI::ColoringScene
