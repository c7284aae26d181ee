#include "SharedUI/Skins/SpriteSwitcher.h"

#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "SharedUI/ToggleableImage.h"

namespace UI::Skins {

using Platform::ImageBox;

std::shared_ptr<Platform::Sprite> SpriteSwitcher::Sprite() const {
    const auto* toggleable = Owner().Get<ToggleableImage>();
    return toggleable ? toggleable->Sprite() : Owner().Require<ImageBox>().GetSprite();
}

void SpriteSwitcher::SetSprite(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* toggleable = Owner().Get<ToggleableImage>())
        toggleable->SetSprite(std::move(sprite));
    else
        Owner().Require<ImageBox>().SetSprite(std::move(sprite));
}

bool SpriteSwitcher::Visible() const {
    const auto* toggleable = Owner().Get<ToggleableImage>();
    return toggleable ? toggleable->Visible() : Owner().Require<ImageBox>().Enabled();
}

void SpriteSwitcher::SetVisible(bool visible) {
    if (auto* toggleable = Owner().Get<ToggleableImage>())
        toggleable->Toggle(visible);
    else
        Owner().Require<ImageBox>().SetEnabled(visible);
}

void SpriteSwitcher::UpdateSprites() {
    if (!Owner().Get<ToggleableImage>() && !Owner().Get<ImageBox>())
        return;
    if (AllowEmptySprites || Common) {
        SetSprite(Common);
        SetVisible(true);
    }
    if (HideEmptySprite && !Common && Visible())
        SetVisible(false);
}

} // namespace UI::Skins
