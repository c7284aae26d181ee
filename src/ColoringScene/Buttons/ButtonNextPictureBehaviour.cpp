/*
 * Draws a page when the button starts, and opens that page once the rewarded video calls back. The
 * draw depends on the network, so its state is remembered and compared again at the click.
 */
#include "ColoringScene/Buttons/ButtonNextPictureBehaviour.h"

#include "Ads/AdsManager.h"
#include "Coloring/Images/ImageLoader.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Runtime/Random.h"

namespace UI::ColoringScene {

using namespace Platform;
using Game::GameManager;

void ButtonNextPictureBehaviour::OnStart() {
    HideAdsElements();
    internetReachabilityOnStart = DeviceFacts::Current().IsNetworkReachable();
    const auto openPage = ColoringBook::ImageLoader::PageToOpen();
    // A daily page hides the button without a draw, as the first condition already decides.
    // Otherwise the button stays only if the draw found a page.
    if ((openPage && openPage->IsDaily) || !TrySetNextPage())
        Owner().SetActive(false);
}

void ButtonNextPictureBehaviour::HideAdsElements() {
    for (const Handle<Node>& element : adsElements)
        element->SetActive(false);
}

bool ButtonNextPictureBehaviour::TrySetNextPage() {
    const auto openPage = ColoringBook::ImageLoader::PageToOpen();
    const bool online = DeviceFacts::Current().IsNetworkReachable();
    // Offline, only pages with cached image data qualify. The open page is recognised by its
    // address, not by its ID.
    const auto candidates = Content::Library::Pages().FindAll([&](const Content::Page& page) {
        return !page.IsFuturePicture() && !page.IsDaily && &page != openPage.get() &&
               (online || page.HasCachedImageData());
    });
    if (candidates.empty())
        return false;
    nextPage = int(candidates[Random::Range(0, int(candidates.size()))]->ID());
    return true;
}

void ButtonNextPictureBehaviour::OnButtonClick() {
    // A page drawn online may have no cached image once the network is gone, so a changed state
    // draws again before the video. If nothing can be drawn, the click leads to the menu instead.
    if (DeviceFacts::Current().IsNetworkReachable() != internetReachabilityOnStart && !TrySetNextPage())
        GameManager::GoToMenuScene();
    else
        ::Ads::AdsManager::ShowRewardedVideo({this, &ButtonNextPictureBehaviour::StartNextPage}, [] {});
}

void ButtonNextPictureBehaviour::StartNextPage() const {
    GameManager::Instance().SelectedPageId = nextPage;
    GameManager::StartGameScene(false);
}

} // namespace UI::ColoringScene
