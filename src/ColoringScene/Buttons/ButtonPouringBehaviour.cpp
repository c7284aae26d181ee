/*
 * Spends one pouring to color the regions of the active color, then updates the saved count, tells
 * the listeners and refreshes the badge. The count lives in the image state and is read from there
 * each time, so no copy here can go stale. The badge and the pouring itself both depend on the
 * feature flag, which creation clears.
 */
#include "ColoringScene/Buttons/ButtonPouringBehaviour.h"

#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Regions/NumberedRegion.h"
#include "ColoringScene/Dialogs/VideoDialogs.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Device/DeviceFacts.h"

namespace UI::ColoringScene {

using namespace Platform;
using ColoringBook::Saves::ImageStateManager;

void ButtonPouringBehaviour::OnCreate() {
    isPouringFeatureAvailable = false;
    OnPouringUsed.Add(this, [] { Game::GameManager::Events().PouringUsed.Raise(); });
    Owner().SetActive(false);
}

void ButtonPouringBehaviour::SetImage(ColoringBook::IImageWithIndex& picture) {
    image = picture;
    Game::GameManager::Events().PouringGranted.Add(this, &ButtonPouringBehaviour::GrantPouring);
}

int ButtonPouringBehaviour::PouringsAvailable() {
    return ImageStateManager::State().PouringsAvailable();
}

void ButtonPouringBehaviour::UsePouring() {
    if (!image)
        return;
    // With nothing to spend, the dialog that offers a video opens only online; offline the click
    // does nothing.
    if (IsAvailable())
        Pour();
    else if (DeviceFacts::Current().IsNetworkReachable())
        MorePouringsController::ActiveController()->Toggle();
}

void ButtonPouringBehaviour::Pour() {
    // The cast to a reference throws if the picture is of another kind, which happens before any
    // region is colored or a pouring is spent.
    auto& picture = dynamic_cast<ColoringBook::AbstractImage&>(*image);
    for (const auto& region : image->GetRegionsByColor()) {
        const int material = region->TargetMaterial();
        picture.Do(int(region->ID()), material, ColoringBook::Palette::PaletteProvider::GetColor(material));
    }
    // One pouring pays for all the regions together: with 3 left, coloring five regions leaves 2.
    // The count drops before the event and the badge update, so both see the new number.
    ImageStateManager::State().SetPouringsAvailable(PouringsAvailable() - 1);
    OnPouringUsed.Raise();
    UpdateCounter();
}

// The count is not raised here; the badge just reads it anew from the state.
void ButtonPouringBehaviour::GrantPouring() {
    UpdateCounter();
    Audio::SFXManager::Instance()->OnHintAwarded();
}

void ButtonPouringBehaviour::UpdateCounter() {
    if (!isPouringFeatureAvailable)
        return AvailablePouringsCounter.text->SetText("");
    AvailablePouringsCounter.Write(PouringsAvailable());
    AvailablePouringsCounter.PulseIfChanged(PouringsAvailable());
}

} // namespace UI::ColoringScene
