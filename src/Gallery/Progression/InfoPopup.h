#pragma once

#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Progress/ProgressBar.h"

namespace UI::MainMenu {

/// A card on a shade, which is the popup's own node. A tap on the shade closes it, as its button does.
class InfoPopup : public Platform::Component, public Platform::ClickHandler {
public:
    Platform::Handle<Platform::Button> closeButton;

    void ClosePopup() { Owner().SetActive(false); }

    void OnPointerClick(const Platform::PointerEvent& event) override {
        if (event.hit == &Owner())
            ClosePopup();
    }

private:
    void OnCreate() override { closeButton->Clicked.Add(this, &InfoPopup::ClosePopup); }
};

/// Tells what a goal is and how far the player has come.
class GoalPopup : public InfoPopup {
public:
    Platform::Handle<Platform::ImageBox> iconImage;
    Platform::Handle<Platform::Text> title;
    Platform::Handle<Platform::Text> description;
    Platform::Handle<ProgressBar> progressBar;

protected:
    /// The goal is an achievement or a challenge.
    void Describe(const auto& goal) {
        iconImage->SetSprite(goal.AssetData().Icon());
        title->SetText(goal.AssetData().name);
        description->SetText(goal.DescriptionText());
        progressBar->SetProgress(goal.Progress());
        progressBar->SetProgressValue(goal.ProgressText());
    }
};

} // namespace UI::MainMenu
