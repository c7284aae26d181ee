/*
 * Keeps the image hidden until an icon arrives. SetIcon() sets the sprite first and shows the
 * image after; a sticker gets there through AssignTexture() once its load reports back.
 */
#include "ColoringScene/Selectors/StickerSelector.h"

#include "Foundation/Utility/Logs/DebugLog.h"

namespace UI::ColoringScene {

using namespace Platform;

void ColoringToolSelector::OnCreate() {
    ColorSelector::OnCreate();
    if (ColorSprite)
        Hide();
}

void ColoringToolSelector::SetIcon(std::shared_ptr<Sprite> sprite) {
    if (!ColorSprite) {
        ::Utility::Logs::DebugLog::LogWarning("ColoringToolSelector.SetIcon: ColorSprite component is null!");
        return;
    }
    ColorSprite->SetSprite(std::move(sprite));
    Show();
}

void StickerSelector::AssignSticker(std::shared_ptr<Content::Stickers::Sticker> newSticker) {
    sticker = std::move(newSticker);
    sticker->LoadSpriteAsync(InstanceId(), {this, &StickerSelector::AssignTexture});
}

void StickerSelector::AssignTexture(const std::shared_ptr<Sprite>& sprite) {
    // Without a sprite the button stays as it was, which is blank if it never had an icon.
    if (sprite)
        SetIcon(sprite);
}

} // namespace UI::ColoringScene
