/*
 * Declares the parts of the achievements screen, which are joined by events rather than by direct
 * calls. The toggle button raises a global event, the panel controller hears it and switches the
 * view on or off. A click on a tile's info button travels the other way, from the tile through its
 * event to the controller, and from there to the popup controller, which opens the popup with that
 * achievement.
 */
#pragma once

#include "Gallery/Achievements/Achievement.h"
#include "Gallery/Progression/InfoPopup.h"
#include "Platform/Scene/Template.h"
#include "Platform/Toolkit/CanvasGroup.h"
#include "Platform/Toolkit/Controls/Toggle.h"
#include "Platform/Toolkit/Drawing/IconImage.h"
#include "SharedUI/Scrolling/GridAutoScaler.h"

namespace UI {

/// Swaps the gallery for the achievements, and back.
class AchievementsToggleButton : public Platform::Component {
public:
    Platform::Handle<Platform::Toggle> toggleButton;
    Platform::Handle<Platform::IconImage> iconImage;
    Platform::Icon homeIcon = Platform::Icon::Home;
    Platform::Icon achievementsIcon = Platform::Icon::EmojiEvents;

    void Toggle(bool isOn);

private:
    void OnCreate() override { toggleButton->ValueChanged.Add(this, &AchievementsToggleButton::Toggle); }
    // The icon shows where the next press leads: home while the achievements are open, the
    // achievements otherwise.
    void UpdateIconImage(bool isOn) { iconImage->SetIcon(isOn ? homeIcon : achievementsIcon); }
};

/// The panel. Its tiles appear once the grid has sized them.
class AchievementsView : public Platform::Component {
public:
    Platform::Handle<Platform::CanvasGroup> scroll;
    Platform::Handle<GridAutoScaler> gridAutoScaler;

    void ToggleView(bool isOn) { Owner().SetActive(isOn); }

private:
    // Showing the scroll area waits for the grid's own signal, so it does not depend on when the
    // view is switched on.
    void OnCreate() override { gridAutoScaler->GridUpdated.Add(this, &AchievementsView::ShowScroll); }
    void ShowScroll() { scroll->SetShown(true); }
};

} // namespace UI

namespace UI::MainMenu {

/// One tile. It shows the achievement as it was when the menu was built.
class UIAchievementItem : public Platform::Component {
public:
    using AchievementsInfoPopupDelegate = Platform::Event<const Achievements::Achievement&>;

    // The tile only refers to the achievement, which the system's list owns. Init must set it
    // before UpdateItemData runs or the info button is clicked, since both dereference it.
    Platform::Handle<Achievements::Achievement> Achievement;
    Platform::Handle<Platform::ImageBox> iconImage;
    Platform::Handle<Platform::Text> nameText;
    Platform::Handle<Platform::Text> currentLevelText;
    Platform::Handle<Platform::ImageBox> progressOutline;
    Platform::Handle<Platform::Button> infoButton;
    AchievementsInfoPopupDelegate InfoPopupRequested;

    void Init(Achievements::Achievement& achievement);
    void UpdateItemData();
    // Takes the fraction from Progress, so an achievement at 12 between thresholds 10 and 20 fills
    // 0.2 of the outline, and a finished one fills it whole.
    void UpdateProgress(float fraction) { progressOutline->SetFillAmount(fraction); }

private:
    void OnCreate() override { infoButton->Clicked.Add(this, &UIAchievementItem::OnInfoButtonClicked); }
    void OnInfoButtonClicked() { InfoPopupRequested.Raise(*Achievement); }
};

class AchievementsPopup : public GoalPopup {
public:
    void Init(const Achievements::Achievement& achievement) { Describe(achievement); }
};

class AchievementsPopupController : public Platform::Component {
public:
    Platform::Handle<AchievementsPopup> achievementsPopup;

    void ShowPopupWithData(const Achievements::Achievement& achievement);
};

/// Fills the panel and shows it on request, so it sits on a node that is always active.
class AchievementsPanelController : public Platform::Component {
public:
    // ToggleView deactivates this view's node, not the controller's own.
    Platform::Handle<AchievementsView> achievementsView;
    Platform::Handle<AchievementsPopupController> achievementsPopupController;
    Platform::Handle<Platform::Node> achievementsContainer;
    Platform::Template<UIAchievementItem> itemTemplate;
    Platform::Handle<Components::ScrolledGridLayoutGroup> gridLayoutGroup;

    void ToggleView(bool isOn) { achievementsView->ToggleView(isOn); }
    void ShowAchievementInfoPopup(const Achievements::Achievement& achievement) {
        achievementsPopupController->ShowPopupWithData(achievement);
    }

private:
    void OnCreate() override;
};

} // namespace UI::MainMenu
