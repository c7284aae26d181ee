/*
 * Runs the hint button: it suggests a hint when the player is idle, shows progress as an eased
 * fill, and can move the camera to the next uncolored region. SetImage connects it to the picture
 * and the hub. The number of hints lives in the saved image state, which is read anew each time,
 * so the button keeps no copy of it.
 */
#include "ColoringScene/Hints/HintBehaviour.h"

#include "Coloring/Regions/NumberedRegion.h"
#include "ColoringScene/Dialogs/VideoDialogs.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Physics/PolygonCollider.h"

namespace ColoringBook {

using Utility::Logs::DebugLog;

using namespace Platform;

void HintBehaviour::OnCreate() {
    AbstractButtonBehaviour::OnCreate();
    OnHintUsed.Add(this, [] { Game::GameManager::Events().HintUsed.Raise(); });
    Owner().SetActive(false);
}

void HintBehaviour::SetImage(IImageWithIndex& picture) {
    // ShowHint uses this image without a check, so SetImage has to come first.
    image = picture;
    auto& hub = Game::GameManager::Events();
    hub.HintGranted.Add(this, &HintBehaviour::GrantHint);
    hub.HintProgressChanged.Add(this, [this](float value) { progress.SetTarget(value); });
    // Each coloring starts the idle time over.
    picture.RegionColorChanged.Add(this, [this] { timer.Restart(); });
}

int HintBehaviour::HintsAvailable() {
    return Saves::ImageStateManager::State().HintsAvailable();
}

void HintBehaviour::OnUpdate() {
    constexpr float PULSE_SECONDS = 4;
    // The division drops fractions: with a limit of 1, nothing happens at 1999 milliseconds and
    // the icon plays at 2000. The restart lets it play again after another such wait.
    if (timer.ElapsedMilliseconds() / 1000 > HintSuggestionTimer) {
        AnimatedIcon->Play(PULSE_SECONDS);
        timer.Restart();
    }
    progress.Advance(*HintProgress);
}

void HintBehaviour::UseHint() {
    if (image && DeviceFacts::Current().IsNetworkReachable())
        UI::ColoringScene::MoreHintsController::ActiveController()->Toggle();
}

NumberedRegion* HintBehaviour::ShowHint(bool skipAnimation, bool ignoreHintsLimit) {
    NumberedRegion* region = image->GetNextUncoloredRegion();
    // Leaves before the camera, the count or the sound is touched, so a search without result
    // costs no hint.
    if (!region) {
        DebugLog::Log("No region found!");
        return nullptr;
    }

    Bounds box = region->Collider().WorldBounds();
    Utility::Logs::DebugLog::LogFormat("Hinted Region: {0} @{1}; ignore limit: {2}", region->ID(), box.center,
                                       ignoreHintsLimit);
    if (!skipAnimation) {
        if (ApplicationSupport::ApplicationSettingsProvider::ColoringByNumbers())
            box.extents *= 5;
        Rescaler->AnimateCameraToPosition(box.center, box);
    }
    // The count is not tested here, so a caller that respects the limit checks HintsAvailable()
    // beforehand. The counter is updated after this line because it reads the saved number.
    if (!ignoreHintsLimit)
        Saves::ImageStateManager::State().SetHintsAvailable(HintsAvailable() - 1);
    UpdateCounter();
    Audio::SFXManager::Instance()->OnColorSelected();
    return region;
}

// Adds no hints itself: whoever raises HintGranted has already stored the new count, and this only
// shows it and plays the sound.
void HintBehaviour::GrantHint() {
    UpdateCounter();
    Audio::SFXManager::Instance()->OnHintAwarded();
}

void HintBehaviour::UpdateCounter() {
    AvailableHintsCounter.text->SetText("");
    HintProgress->Owner().SetActive(true);
    AvailableHintsCounter.PulseIfChanged(HintsAvailable());
}

} // namespace ColoringBook
