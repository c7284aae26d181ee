#pragma once

#include "Platform/Scene/Component.h"

#include <memory>

namespace Platform {
class ImageBox;
class Sprite;
} // namespace Platform

namespace UI {

/// An image that shows only while both its own switch and a lock allow it.
class ToggleableImage : public Platform::Component {
public:
    Platform::Handle<Platform::ImageBox> img;
    bool visibility = true;
    bool lockedVisibility = true;

    [[nodiscard]] bool Visible() const { return visibility && lockedVisibility; }
    void Toggle(bool isVisible);
    void Show() { Toggle(true); }
    void Hide() { Toggle(false); }
    void LockVisibility(bool isVisible);

    [[nodiscard]] const std::shared_ptr<Platform::Sprite>& Sprite() const;
    void SetSprite(std::shared_ptr<Platform::Sprite> sprite);
};

} // namespace UI
