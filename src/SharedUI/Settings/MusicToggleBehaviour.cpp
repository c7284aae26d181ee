/*
 * The toggle takes its first state from the music manager, and later changes go to the manager and
 * then to the image.
 */
#include "SharedUI/Settings/MusicToggleBehaviour.h"

#include "Core/Audio/MusicManager.h"
#include "Platform/Toolkit/Controls/Toggle.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI {

void MusicToggleBehaviour::OnCreate() {
    auto& toggle = Owner().Require<Platform::Toggle>();
    // Set before the listener is added, so this first state is not sent back to the manager as a
    // switch.
    toggle.SetIsOn(Audio::MusicManager::Instance()->Playing);
    ShowSprite(toggle.IsOn());
    toggle.ValueChanged.Add(this, &MusicToggleBehaviour::SwitchMusic);
}

void MusicToggleBehaviour::SwitchMusic(bool isOn) {
    Audio::MusicManager::Instance()->Toggle(isOn);
    ShowSprite(isOn);
}

void MusicToggleBehaviour::ShowSprite(bool isOn) {
    Owner().Require<Platform::ImageBox>().SetSprite(isOn ? SpriteMusicOn : SpriteMusicOff);
}

} // namespace UI
