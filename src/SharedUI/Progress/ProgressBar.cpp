/*
 * Both setters end in one path that stores the progress, fills the image and places the end cap,
 * which a resize of the bar also places anew.
 */
#include "SharedUI/Progress/ProgressBar.h"

#include "Platform/Runtime/Format.h"

namespace UI {

using namespace Platform;

void ProgressBar::OnCreate() {
    progressBar->OwnBox().Resized.Add(this, &ProgressBar::PlaceEndCap);
}

void ProgressBar::SetProgress(float currentProgress) {
    progress = std::isfinite(currentProgress) ? currentProgress : 1;
    progressBar->SetFillAmount(progress);
    PlaceEndCap();
}

void ProgressBar::SetProgress(int current, int max) {
    if (progressBarValue)
        SetProgressValue(Format("{0} / {1}", current, max));
    SetProgress(float(current) / float(max));
}

// A bar 200 wide with a fill of 0.25 puts the cap at 50.
void ProgressBar::PlaceEndCap() {
    if (progressBarRound)
        progressBarRound->OwnBox().SetAnchoredPosition({progressBar->OwnBox().Width() * progressBar->FillAmount(), 0});
}

} // namespace UI
