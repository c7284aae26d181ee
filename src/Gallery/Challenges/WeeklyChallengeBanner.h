#pragma once

#include "Gallery/Challenges/Challenge.h"
#include "Gallery/Challenges/Countdown.h"
#include "Gallery/Challenges/RewardPreview.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/Text.h"

#include <optional>
#include <span>

namespace UI::MainMenu {

/// One challenge of the banner: how far it is, or a tick.
class UIChallengeItem : public Platform::Component {
public:
    using ChallengesInfoPopupDelegate = Platform::Event<const Challenges::Challenge&>;

    std::shared_ptr<Challenges::Challenge> Challenge;
    Platform::Handle<Platform::ImageBox> iconImage;
    Platform::Handle<Platform::Text> currentLevelText;
    Platform::Handle<Platform::Button> infoButton;
    Platform::Handle<Platform::Node> completeMark;
    ChallengesInfoPopupDelegate InfoPopupRequested;

    void Init(std::shared_ptr<Challenges::Challenge> challenge);
    void UpdateItemData();

private:
    void OnCreate() override { infoButton->Clicked.Add(this, &UIChallengeItem::OnInfoButtonClicked); }
    void OnInfoButtonClicked();
};

/// The active period: its two challenges, the time left and the reward.
class WeeklyChallengeBanner : public Platform::Component {
public:
    using ChallengeList = std::span<const std::shared_ptr<Challenges::Challenge>>;

    Platform::Handle<UIChallengeItem> mainChallenge;
    Platform::Handle<UIChallengeItem> additionalChallenge;
    Platform::Handle<RewardPreview> pagePreview;
    Platform::Handle<Platform::Text> time;

    /// The banner is active exactly when there is a period.
    void Setup(ChallengeList challenges, const std::optional<Challenges::WeeklyChallengeServer>& active);
    static std::string GetFotmatTime(Platform::TimeSpan span);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetupChallenges(ChallengeList challenges);
    void ShowChallengeInfoPopup(const Challenges::Challenge& challenge);

    Challenges::Countdown countdown;
};

} // namespace UI::MainMenu
