/*
 * Adds a number, a checkmark and a progress ring to the swatch. SetProgress() only stores a target
 * and restarts the clock; OnUpdate() then moves the ring a step each frame until the clock has
 * passed 1.
 */
#include "ColoringScene/Selectors/ColorSelectorWithNumber.h"

#include "Platform/Runtime/FrameTime.h"

namespace UI::ColoringScene {

using namespace Platform;

void ColorSelectorWithNumber::SetColor(Platform::Color newColor) {
    constexpr Platform::Color PLUM{0.31f, 0.086f, 0.29f};

    ColorSelector::SetColor(newColor);
    ProgressOutline->SetColor(newColor);
    const float value = newColor.ToHsv().value;
    // Dark marks go on bright colors. The limits differ: a brightness of 0.8 gives a black number
    // but still a white checkmark.
    Number->SetColor(value > 0.74f ? Platform::Color::Black() : Platform::Color::White());
    Checkmark->SetColor(value > 0.9f ? PLUM : Platform::Color::White());
}

void ColorSelectorWithNumber::SetNumber(int number) {
    Number->SetText(std::to_string(number));
}

void ColorSelectorWithNumber::SetProgress(float value) {
    if (Approximately(value, progress))
        return;
    animationProgress = 0;
    progress = Clamp01(value);
}

void ColorSelectorWithNumber::SetCompleted(bool value, bool animated) {
    completed = value;
    button->SetInteractable(!completed);
    Number->SetEnabled(!completed);
    ColorSprite->SetTakesHits(!completed);
    Checkmark->SetEnabled(completed);
    if (completed && shrinkableLayout)
        shrinkableLayout->Animate(animated);
}

void ColorSelectorWithNumber::SetSelection(bool selectionEnabled) {
    ColorSelector::SetSelection(selectionEnabled);
    for (const Handle<ImageBox>& ring : {Outline, ProgressOutline, Delimiter})
        ring->SetEnabled(selectionEnabled);
}

void ColorSelectorWithNumber::OnUpdate() {
    if (animationProgress > 1)
        return;
    animationProgress += FrameTime::Delta() / animationTime;
    // Each step starts from the fill already reached, not from the first one. With 0.1 s frames
    // and a time of 0.5 s, a ring going from 0 to 1 passes 0.2, 0.52, 0.81 and 0.96.
    ProgressOutline->SetFillAmount(Lerp(ProgressOutline->FillAmount(), progress, animationProgress));
}

} // namespace UI::ColoringScene
