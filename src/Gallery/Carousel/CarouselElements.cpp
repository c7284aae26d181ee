/*
 * Runs the two kinds of carousel tile. One shows a picture and passes on its taps, the other
 * spreads a countdown over six single-digit texts. Setup starts that countdown, and OnUpdate
 * rewrites the digits whenever Advance returns true.
 */
#include "Gallery/Carousel/CarouselElements.h"

#include "Gallery/Challenges/ChallengePopups.h"
#include "Platform/Scene/Scene.h"

namespace UI::MainMenu {

using namespace Platform;

void CarouselElementSimpleImage::OnCreate() {
    // BannerData is read at the tap, so it may be set after the tile is created, as AddImageTile
    // does.
    button->Clicked.Add(this, [this] { OnClicked.Raise(BannerData); });
}

void CarouselElementSimpleImage::SetTexture(std::shared_ptr<GpuTexture> texture) {
    shadow->SetEnabled(texture != nullptr);
    loadingIndicator->SetActive(!texture);
    image->SetTexture(std::move(texture));
}

void CarouselElementChallenge::Setup(const std::optional<Challenges::WeeklyChallengeServer>& next) {
    if (next)
        countdown.Set(next->TimeToStart());
    SetTimer(countdown.TimeToFinish());
    Owner().SetActive(next.has_value());
}

void CarouselElementChallenge::SetTimer(TimeSpan span) {
    // A time already past is shown as zero; 2 h 5 min 9 s gives "020509", one character for each
    // text.
    const std::string digits = std::max(span, TimeSpan()).ToString("hhmmss");
    for (std::size_t i = 0; i < timeNumbers.size(); ++i)
        timeNumbers[i]->SetText(digits.substr(i, 1));
}

void CarouselElementChallenge::ShowChallengePopup() {
    if (auto* challengesPopupController = Scene::FindFirst<ChallengesPopupController>())
        challengesPopupController->ShowPopupWeeklyChallengeHelp();
}

void CarouselElementChallenge::OnUpdate() {
    if (countdown.Advance())
        SetTimer(countdown.TimeToFinish());
}

} // namespace UI::MainMenu
