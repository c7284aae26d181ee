/*
 * Fills the achievements panel with one tile for each achievement and passes a tile's info request
 * on to the popup. The controller builds the tiles once, in OnCreate, from the system's list, so
 * the system must have created its achievements by then.
 */
#include "Gallery/Achievements/AchievementsPanel.h"

#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Gallery/Achievements/AchievementsSystem.h"
#include "Platform/Runtime/Format.h"

void UI::AchievementsToggleButton::Toggle(bool isOn) {
    // The panel is not called directly; its controller listens for this event.
    Game::GameManager::Events().AchievementsButtonToggled.Raise(isOn);
    UpdateIconImage(isOn);
}

namespace UI::MainMenu {

void UIAchievementItem::Init(Achievements::Achievement& achievement) {
    Achievement = achievement;
    UpdateItemData();
}

void UIAchievementItem::UpdateItemData() {
    iconImage->SetSprite(Achievement->AssetData().Icon());
    nameText->SetText(Achievement->AssetData().name);
    currentLevelText->SetText(Platform::Format("LV. {0}", Achievement->UserLevel()));
    UpdateProgress(Achievement->Progress());
}

void AchievementsPopupController::ShowPopupWithData(const Achievements::Achievement& achievement) {
    achievementsPopup->Owner().SetActive(true);
    achievementsPopup->Init(achievement);
}

void AchievementsPanelController::OnCreate() {
    Game::GameManager::Events().AchievementsButtonToggled.Add(this, &AchievementsPanelController::ToggleView);
    // Subscribed ahead of the check below, so the panel still opens and closes when the level
    // system is off, only without tiles.
    if (!LevelSystem::ExperienceService::LevelSystemEnabled())
        return;
    const auto& achievements = Achievements::AchievementsSystem::Instance()->Achievements();
    gridLayoutGroup->SetVirtualChildrenCount(int(achievements.size()));
    for (const auto& achievement : achievements) {
        UIAchievementItem& item = Platform::Instantiate(itemTemplate, *achievementsContainer);
        item.Init(*achievement);
        // The event carries the achievement, so one handler serves every tile.
        item.InfoPopupRequested.Add(this, &AchievementsPanelController::ShowAchievementInfoPopup);
    }
}

} // namespace UI::MainMenu
