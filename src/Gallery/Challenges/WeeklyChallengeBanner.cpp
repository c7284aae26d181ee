/*
 * Fills the banner for the active period and keeps its clock running. Setup() measures the time
 * left once; from then on OnUpdate() runs the countdown by frame time and does not ask the period
 * again. A click on an item's info button travels as an event from the item to the banner, which
 * finds the popup controller in the scene and hands it the challenge.
 */
#include "Gallery/Challenges/WeeklyChallengeBanner.h"

#include "Core/Content/Library.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Gallery/Challenges/ChallengePopups.h"
#include "Platform/Scene/Scene.h"

namespace UI::MainMenu {

using namespace Platform;

void UIChallengeItem::Init(std::shared_ptr<Challenges::Challenge> challenge) {
    Challenge = std::move(challenge);
    UpdateItemData();
}

void UIChallengeItem::UpdateItemData() {
    iconImage->SetSprite(Challenge->AssetData().Icon());
    currentLevelText->SetText(Challenge->ProgressText());
    currentLevelText->Owner().SetActive(!Challenge->IsFinished());
    completeMark->SetActive(Challenge->IsFinished());
}

void UIChallengeItem::OnInfoButtonClicked() {
    // A click may come before Init() has given the item a challenge.
    if (Challenge)
        InfoPopupRequested.Raise(*Challenge);
}

void WeeklyChallengeBanner::OnCreate() {
    for (const Handle<UIChallengeItem>& item : {mainChallenge, additionalChallenge})
        item->InfoPopupRequested.Add(this, &WeeklyChallengeBanner::ShowChallengeInfoPopup);
}

void WeeklyChallengeBanner::Setup(ChallengeList challenges,
                                  const std::optional<Challenges::WeeklyChallengeServer>& active) {
    Utility::Logs::DebugLog::LogFormat("CarouselElementChallenge.Setup active:{0} ({1})",
                                       active ? std::to_string(active->Id) : "",
                                       active ? std::to_string(active->ContentId) : "");
    if (active) {
        // Without a period the countdown keeps its last span, which goes unseen because the banner
        // is switched off below.
        countdown.Set(active->TimeToFinish());
        SetupChallenges(challenges);
    }
    time->SetText(GetFotmatTime(countdown.TimeToFinish()));
    Owner().SetActive(active.has_value());
    pagePreview->Show(active ? Content::Library::Pages().Get(active->ContentId) : nullptr,
                      Format("WeeklyChallengeBanner-{0}", InstanceId()));
}

void WeeklyChallengeBanner::SetupChallenges(ChallengeList challenges) {
    std::size_t index = 0;
    for (const Handle<UIChallengeItem>& item : {mainChallenge, additionalChallenge}) {
        // A list shorter than two hides the items left over; an empty one hides both.
        item->Owner().SetActive(index < challenges.size());
        if (index < challenges.size())
            item->Init(challenges[index++]);
    }
}

void WeeklyChallengeBanner::ShowChallengeInfoPopup(const Challenges::Challenge& challenge) {
    if (auto* challengesPopupController = Scene::FindFirst<ChallengesPopupController>())
        challengesPopupController->ShowPopupWithData(challenge);
}

void WeeklyChallengeBanner::OnUpdate() {
    if (countdown.Advance())
        time->SetText(GetFotmatTime(countdown.TimeToFinish()));
}

// The largest unit above zero leads, unpadded: 1 day, 2 hours, 3 minutes and 4 seconds give "1d
// 02:03:04", 65 seconds give "1:05" and 9 seconds "9 s". Zero gives "Now", and so does a span that
// the countdown has carried below zero.
std::string WeeklyChallengeBanner::GetFotmatTime(TimeSpan span) {
    if (span.Days() > 0)
        return Format("{0}d {1:00}:{2:00}:{3:00}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
    if (span.Hours() > 0)
        return Format("{0}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
    if (span.Minutes() > 0)
        return Format("{0}:{1:00}", span.Minutes(), span.Seconds());
    return span.Seconds() > 0 ? Format("{0} s", span.Seconds()) : "Now";
}

} // namespace UI::MainMenu
