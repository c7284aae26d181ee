#pragma once

#include "Coloring/Images/AbstractImage.h"
#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"
#include "ColoringScene/Buttons/EasedFill.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace UI::ColoringScene {

/// Declares the picture finished.
class ButtonCompleteImageBehaviour : public AbstractButtonBehaviour {
public:
    Platform::Handle<ColoringBook::AbstractImage> ImageToComplete;

    void OnButtonClick() override { ImageToComplete->OnImageCompleted(); }
};

/// A ring that shows how much is colored, and turns into the button above once that is enough. It must be active while
/// the picture loads.
class ButtonCompleteWithProgress : public ButtonCompleteImageBehaviour {
public:
    Platform::Handle<Platform::ImageBox> progressImage;
    Platform::Handle<Platform::Node> doneImage;
    Platform::Handle<Platform::Text> percentageText;
    int completePercentage = 70;

    void OnProgressUpdated();

private:
    void OnStart() override;
    void OnUpdate() override { ring.Advance(*progressImage); }
    void OnCompletePercentageAchieved();

    EasedFill ring;
};

} // namespace UI::ColoringScene
