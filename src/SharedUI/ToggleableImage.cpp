#include "SharedUI/ToggleableImage.h"

#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI {

void ToggleableImage::Toggle(bool isVisible) {
    visibility = isVisible;
    img->SetEnabled(Visible());
}

void ToggleableImage::LockVisibility(bool isVisible) {
    lockedVisibility = isVisible;
    Toggle(visibility);
}

const std::shared_ptr<Platform::Sprite>& ToggleableImage::Sprite() const {
    return img->GetSprite();
}

void ToggleableImage::SetSprite(std::shared_ptr<Platform::Sprite> sprite) {
    img->SetSprite(std::move(sprite));
}

} // namespace UI
