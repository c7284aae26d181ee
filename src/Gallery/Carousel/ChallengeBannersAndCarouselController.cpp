/*
 * Chooses between the weekly banner and the carousel whenever the main menu is built or a weekly
 * period starts or finishes. The handlers take the current state from WeeklyChallengesSystem, and
 * UpdateCarousel fills the carousel only while the weekly banner is not due. A finish that gave
 * rewards also starts ShowReward, which waits for the gallery's grid and then refreshes it.
 */
#include "Gallery/Carousel/ChallengeBannersAndCarouselController.h"

#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Gallery/Challenges/WeeklyChallengesSystem.h"

namespace UI::MainMenu {

using Challenges::WeeklyChallengesSystem;

void ChallengeBannersAndCarouselController::OnCreate() {
    using Self = ChallengeBannersAndCarouselController;
    Game::HubEvents& hub = Game::GameManager::Events();
    // OnPeriodStarted asks the system what is due, so it also serves a menu that is built while no
    // period runs.
    hub.OnMainMenuBuildingCompleted.Add(this, &Self::OnPeriodStarted);
    hub.WeeklyChallengesStarted.Add(this, &Self::OnPeriodStarted);
    hub.WeeklyChallengesFinished.Add(this, &Self::OnPeriodFinished);
}

void ChallengeBannersAndCarouselController::OnPeriodStarted() {
    const auto system = WeeklyChallengesSystem::Instance();
    if (system->NeedShowBanner())
        weeklyBanner->Setup(system->WeeklyChallenges(), system->ActiveChallengeData());
    weeklyBanner->Owner().SetActive(system->NeedShowBanner());
    UpdateCarousel();
}

void ChallengeBannersAndCarouselController::OnPeriodFinished(bool isGivenRewards, std::uint32_t /*pageId*/) {
    if (!WeeklyChallengesSystem::Instance()->UpcomingChallengeData())
        weeklyBanner->Owner().SetActive(false);
    UpdateCarousel();
    if (isGivenRewards)
        StartRoutine(ShowReward());
}

Platform::Routine ChallengeBannersAndCarouselController::ShowReward() {
    // A reward that is found due at the content check comes after the tabs are made, but before the gallery is.
    co_await Platform::Until([this] { return bool(gridBuilder->GetInnerScroll(0)); });
    headerBuilder->ReFill();
    // If there is no challenge book, only the tabs and the navigation panel are refreshed.
    if (const auto& rewards = Content::Library::Books().Challenges())
        gridBuilder->RebuildOrAddBook(rewards);
    bottomNavPanel->NavBlockBehaviour->UpdateState();
}

void ChallengeBannersAndCarouselController::UpdateCarousel() {
    const auto system = WeeklyChallengesSystem::Instance();
    if (!ApplicationSupport::ExternalSettingsProvider::CarouselBannerEnable() || system->NeedShowBanner())
        return;
    // Tiles and their loaded pictures are kept unless nothing is built yet or the countdown tile
    // no longer matches the schedule, for example when it is there but NeedShowCarouselBanner()
    // has become false.
    if (!carouselBuilder->IsBuilded() ||
        system->NeedShowCarouselBanner() != bool(carouselBuilder->WeeklyChallengesBanner))
        carouselBuilder->SetupBanners(CarouselBanner::CarouselBannerService::GetBannersData());
    carouselBuilder->Carousel->SetToBegin();
    // This follows the rebuild because a new countdown tile has no time until Setup; a kept tile
    // gets the current period in the same way.
    if (carouselBuilder->WeeklyChallengesBanner)
        carouselBuilder->WeeklyChallengesBanner->Setup(system->UpcomingChallengeData());
}

} // namespace UI::MainMenu
