/*
 * Sets the signs of a picture's tile and of a story episode's tile from the state of the page, and
 * keeps their countdowns running. Init() in the base calls UpdateState() before the tile is shown;
 * the story tile relies on that order, because the status read there decides whether its preview
 * may load. OnUpdate() then refreshes the labels, and for a story it binds the tile again once the
 * wait is over.
 */
#include "Gallery/Tiles/UIPageItem.h"

#include "Analytics/CustomEventReporter.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Game/GameManager.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Paths.h"
#include "SharedUI/Popups/NoInternetPopup.h"

namespace UI::MainMenu::GridBuilder {

using namespace Platform;
using Game::GameManager;
using Stories::StoriesPageStatus;

bool UIPageItem::ShowVideoSign() {
    using Switches = ApplicationSupport::ExternalSettingsProvider;
    return (Switches::AdmobEnabled() || Switches::KavelSDKEnabled() || Switches::CrossPromoCreativesEnabled()) &&
           Switches::DailyVideo() && Switches::ImagesLockedByVideo();
}

// A page whose image data is cached gets no sign even without a network. StartGame() applies the
// same test before it opens the page.
bool UIPageItem::ShowNoInternetSign() const {
    return !DeviceFacts::Current().IsNetworkReachable() && !Page->HasCachedImageData();
}

void UIPageItem::SetShown(const Nodes& nodes, bool shown) {
    for (const Handle<Node>& node : nodes)
        node->SetActive(shown);
}

// A time already past gives 00:00:00 instead of a negative span.
std::string UIPageItem::Countdown(DateTime until) {
    return std::max(until - DateTime::Now(), TimeSpan()).ToString("hh\\:mm\\:ss");
}

void UIPageItem::UpdateState() {
    const bool offline = ShowNoInternetSign();
    NewItemIcon->SetActive(Page->IsNewPicture);
    OfflinePictureIcon->SetActive(offline);
    // The offline sign outranks the video and completion signs; the new and daily signs do not
    // depend on it.
    SetShown(VideoSignComponents, ShowVideoSign() && Page->IsLockedByVideo() && !offline);
    SetShown(CompletionSignComponents, Page->completed && !offline);
    SetShown(DailyImageComponents, Page->IsDaily && ShowDailyLabel);
    if (Page->IsDaily) {
        // On the last day of the calendar, there is no next one.
        nextDailyPictureTime = DateTime::Today().TryAdd(TimeSpan::FromDays(1)).value_or(DateTime::Max());
        UpdateDailyLabels();
    }
    SetButtonActive(true);
    UpdatePageLabel();
}

void UIPageItem::UpdateDailyLabels() {
    // The end time is fixed at the last UpdateState(). A completed picture seen at 21:30 shows
    // 02:30:00, and at midnight the date takes over again.
    const bool countsDown = Page->completed && DateTime::Now() < nextDailyPictureTime;
    DailyImageLabelTimer->Owner().Parent()->SetActive(countsDown);
    DailyImageLabelDate->Owner().Parent()->SetActive(!countsDown);
    if (countsDown)
        DailyImageLabelTimer->SetText(Countdown(nextDailyPictureTime));
    else
        DailyImageLabelDate->SetText(DateTime::Now().ToString("d MMM"));
}

void UIPageItem::UpdatePageLabel() {
    // The label comes from the server, and must not lead out of the folder.
    const bool labelled = !Page->HasSavedState && IsPlainSegment(Page->label);
    PageLabel->SetSprite(labelled ? Resources::LoadSprite("UI/MainMenu/Sprites/" + ToLower(Page->label)) : nullptr);
    // Also hides the node when no sprite came back for the label.
    PageLabel->Owner().SetActive(PageLabel->GetSprite() != nullptr);
}

void UIPageItem::OnUpdate() {
    if (Page && Page->IsDaily && Page->completed)
        UpdateDailyLabels();
}

void UIPageItem::OnPreviewTextureLoad() {
    Analytics::CustomEventReporter::EventLevelShow(std::to_string(Page->id), SiblingIndex(),
                                                   GameManager::Instance().LastUsedBookAlias);
}

void UIPageItem::OnPageSelected() {
    GameManager::Instance().SelectedPageId = int(Page->id);
}

void UIPageItem::StartGame() {
    // By now OnPageSelected() has stored the page's id, even if only the popup opens.
    if (ShowNoInternetSign())
        NoInternetOnOpenPagePopupCotroller::ActiveController()->Toggle();
    else
        GameManager::OnPageSelected(Page);
}

void UIStoriesPageItem::UpdateState() {
    // An episode whose series has been withdrawn has no status, and shows as locked.
    comicsPageInfo = Stories::StoriesHelper::GetPageStatus(*Page).value_or(Stories::StoriesHelperInfo());
    const bool waits = comicsPageInfo.Status == StoriesPageStatus::WaitNewDay;
    comicsNumber->SetText(std::to_string(comicsPageInfo.SerialNumber));
    SetShown(CompletionSignComponents, Page->completed);
    SetShown(DailyImageComponents, waits);
    blocker->SetActive(!Page->completed && !waits && comicsPageInfo.Status != StoriesPageStatus::Open);
    DailyImageLabelDate->SetText(Countdown(comicsPageInfo.NextAllowDay));
    // Zero makes the next OnUpdate() refresh the countdown at once instead of a second later.
    leftTimerUpdateTime = 0;
    SetButtonActive(true);
}

void UIStoriesPageItem::OnVisibilityChanged(bool visible) {
    if (!visible || !Page || Page->completed || Page->HasSavedState || comicsPageInfo.Status == StoriesPageStatus::Open)
        return UIPageItem::OnVisibilityChanged(visible);
    // The closed episode counts as shown although nothing is loaded, so a later hide is still
    // carried out by the base.
    IsVisible = true;
    LoadingSprite->SetActive(false);
}

void UIStoriesPageItem::OnUpdate() {
    if (comicsPageInfo.Status != StoriesPageStatus::WaitNewDay ||
        (leftTimerUpdateTime -= FrameTime::UnscaledDelta()) > 0)
        return;
    leftTimerUpdateTime = DELAY_TO_UPDATE;
    if (DateTime::Now() < comicsPageInfo.NextAllowDay)
        return DailyImageLabelDate->SetText(Countdown(comicsPageInfo.NextAllowDay));
    // Reads the status anew. Init() also hides the tile, so the next line is a real change and can
    // load the preview.
    Init(Page);
    OnVisibilityChanged(true);
}

} // namespace UI::MainMenu::GridBuilder
