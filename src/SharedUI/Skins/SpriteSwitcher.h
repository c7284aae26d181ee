#pragma once

#include "Platform/Scene/Component.h"

#include <memory>

namespace Platform {
class Sprite;
}

namespace UI::Skins {

/// Gives its node's image, or ToggleableImage, the sprite of the common skin.
class SpriteSwitcher : public Platform::Component {
public:
    bool AllowEmptySprites = false;
    bool HideEmptySprite = false;
    std::shared_ptr<Platform::Sprite> Common;

    /// There is no pixel skin.
    static bool IsPixelSkinActive() { return false; }

    [[nodiscard]] std::shared_ptr<Platform::Sprite> Sprite() const;
    void SetSprite(std::shared_ptr<Platform::Sprite> sprite);
    [[nodiscard]] bool Visible() const;
    void SetVisible(bool visible);

    void UpdateSprites();

private:
    void OnCreate() override { UpdateSprites(); }
};

} // namespace UI::Skins
