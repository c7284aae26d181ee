/*
 * Follows the picture's progress through its events, feeding the ring and the percentage, and
 * unlocks the button at the threshold.
 */
#include "ColoringScene/Buttons/CompleteButtons.h"

#include "Platform/Runtime/Format.h"

namespace UI::ColoringScene {

using namespace Platform;

void ButtonCompleteWithProgress::OnStart() {
    ImageToComplete->RegionColorChanged.Add(this, &ButtonCompleteWithProgress::OnProgressUpdated);
    ImageToComplete->ImageStateLoaded.Add(this, &ButtonCompleteWithProgress::OnProgressUpdated);
    Btn().SetInteractable(false);
}

void ButtonCompleteWithProgress::OnProgressUpdated() {
    const float progress = ImageToComplete->Progress();
    ring.SetTarget(progress);
    // Rounded down, so 0.695 reads 69% while the button is still locked at 70.
    percentageText->SetText(Format("{0}%", FloorToInt(progress * 100)));
    if (progress >= float(completePercentage) / 100)
        OnCompletePercentageAchieved();
}

// Runs again on each later update above the threshold, which merely sets the same values.
void ButtonCompleteWithProgress::OnCompletePercentageAchieved() {
    Btn().SetInteractable(true);
    doneImage->SetActive(true);
    percentageText->Owner().SetActive(false);
}

} // namespace UI::ColoringScene
