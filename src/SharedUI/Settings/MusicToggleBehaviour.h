#pragma once

#include "Platform/Scene/Component.h"

#include <memory>

namespace Platform {
class Sprite;
}

namespace UI {

/// Makes a music switch of the toggle and the image of its node, for use outside the settings.
class MusicToggleBehaviour : public Platform::Component {
public:
    std::shared_ptr<Platform::Sprite> SpriteMusicOn;
    std::shared_ptr<Platform::Sprite> SpriteMusicOff;

private:
    void OnCreate() override;
    void SwitchMusic(bool isOn);
    void ShowSprite(bool isOn);
};

} // namespace UI
