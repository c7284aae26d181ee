/*
 * Switches between the skip button and the panel of other buttons as a replay starts and ends. The
 * end of the replay and a skip both pass through OnVideoCompleted.
 */
#include "ColoringScene/Completion/CongratulationsView.h"

namespace UI::ColoringScene {

using namespace Platform;

void CongratulationsView::OnCreate() {
    SkipButton->Clicked.Add(this, &CongratulationsView::SkipPaintingVideo);
    RestartButton->Clicked.Add(this, &CongratulationsView::RestartPaintingVideo);
    RestartButton->SetInteractable(false);
}

void CongratulationsView::ShowPaintingVideo() {
    // The buttons change before the replay starts, because with an empty history Show calls
    // OnVideoCompleted at once.
    ButtonsPanel->SetActive(false);
    SkipButton->Owner().SetActive(true);
    PaintingVideo->Show({this, &CongratulationsView::OnVideoCompleted});
}

void CongratulationsView::SkipPaintingVideo() {
    // Called here because Skip does not run the callback.
    OnVideoCompleted();
    PaintingVideo->Skip();
}

void CongratulationsView::RestartPaintingVideo() {
    RestartButton->SetInteractable(false);
    ShowPaintingVideo();
}

void CongratulationsView::OnVideoCompleted() {
    RestartButton->SetInteractable(true);
    ButtonsPanel->SetActive(true);
    SkipButton->Owner().SetActive(false);
}

} // namespace UI::ColoringScene
