/*
 * Decides whether panels of the menu are active, and how much padding a layout has, from the level
 * system and from the banner that is due. The activity switch applies its condition once, while
 * the banner followers evaluate theirs again on the hub's weekly events. The carousel gives way to
 * the weekly challenge, so the two are not due together.
 */
#include "Gallery/Menu/PanelSwitches.h"

#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Gallery/Carousel/CarouselBannerService.h"
#include "Gallery/Challenges/WeeklyChallengesSystem.h"
#include "Platform/Toolkit/Layout/LayoutGroup.h"
#include "SharedUI/Utility/RectOffsetHelper.h"

namespace UI {

void AbstractObjectActivitySwitch::OnCreate() {
    SetCondition();
    Owner().SetActive(condition);
}

void LevelPanelActivitySwitch::SetCondition() {
    condition = LevelSystem::ExperienceService::LevelSystemEnabled();
}

bool BannerConditionFollower::IsChallengeDue() {
    return Challenges::WeeklyChallengesSystem::Instance()->NeedShowBanner();
}

bool BannerConditionFollower::IsCarouselDue() {
    return ApplicationSupport::ExternalSettingsProvider::CarouselBannerEnable() && !IsChallengeDue() &&
           !CarouselBanner::CarouselBannerService::GetBannersData().empty();
}

void BannerConditionFollower::OnCreate() {
    Game::GameManager::Events().WeeklyChallengesStarted.Add(this, &BannerConditionFollower::Evaluate);
    Game::GameManager::Events().WeeklyChallengesFinished.Add(this, &BannerConditionFollower::Evaluate);
    // The events tell only of later changes, so the state at creation is evaluated here.
    Evaluate();
}

void BannerChallengePaddingModify::Evaluate() {
    using Utility::RectOffsetHelper;
    auto* controlLayoutGroup = Owner().Get<Platform::LayoutGroup>();
    // Acts only on a change, so repeated events do not add the padding twice. With 10 added to 5,
    // a due banner gives 15, a second event leaves 15, and the end gives 5 again.
    if (!controlLayoutGroup || GetCondition() == isApplayed)
        return;
    isApplayed = !isApplayed;
    Platform::Insets padding = RectOffsetHelper::Clone(controlLayoutGroup->Padding());
    isApplayed ? RectOffsetHelper::Add(padding, additionalPadding) : RectOffsetHelper::Sub(padding, additionalPadding);
    controlLayoutGroup->SetPadding(padding);
}

} // namespace UI
