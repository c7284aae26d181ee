/*
 * Builds what shows the player's progress: the achievements button and panel, the weekly challenge
 * banner, the popups for both and their toasts. Achievements and challenges share templates for
 * goal popups and toasts, which differ only in the component type and the names. The dialogs start
 * hidden, and their controllers sit on the surrounding canvas, where they hold references to the
 * popups they are to open. Achievement tiles and toasts are passed on as templates, to be built
 * when they are needed.
 */
#include "Gallery/Layout/ProgressLayout.h"

#include "Gallery/Achievements/AchievementsPanel.h"
#include "Gallery/Challenges/ChallengePopups.h"
#include "Gallery/Challenges/WeeklyChallengeBanner.h"
#include "Gallery/Progression/ProgressToasts.h"
#include "SharedUI/Components/BackKeyPress.h"
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/SortOrder.h"
#include "SharedUI/Layout/Toasts.h"

namespace UI::MainMenu {

using namespace Platform;

namespace {

constexpr float GOAL_ICON_SIZE = 200;
constexpr float REWARD_SIZE = 440;

// Turns a finished dialog into a popup: hides its root, puts the component there and adds the
// close button to the card. It fills only the button, so fields for the content are left to the
// caller.
template <std::derived_from<InfoPopup> Popup>
Popup& AddInfoPopup(const DialogParts& dialog, std::string_view closeName) {
    Popup& popup = dialog.root.Hidden().Add<Popup>();
    popup.closeButton = DialogCloseButton(dialog.card, closeName);
    return popup;
}

// Creates the content from top to bottom, in the order in which the card shows it, and only then
// adds the popup and hands it the parts. The ProgressBar sits on the track, while its count is a
// separate label on the card.
template <std::derived_from<GoalPopup> Popup>
Popup& BuildGoalPopup(Node& canvas, std::string_view name, std::string_view closeName) {
    const DialogParts dialog = ShadedDialog(canvas, name);
    const Element icon = Picture(dialog.card, "Icon").Size(GOAL_ICON_SIZE);
    const Element title = Title(dialog.card, "Title");
    const Element description = DialogMessage(dialog.card);
    const MeterParts meter = BarMeter(dialog.card, "Progress");
    auto& bar = meter.track.Add<ProgressBar>();
    bar.progressBar = meter.fill;
    bar.progressBarValue = Label(dialog.card, "Count").Bold();

    Popup& popup = AddInfoPopup<Popup>(dialog, closeName);
    popup.iconImage = icon;
    popup.title = title;
    popup.description = description;
    popup.progressBar = bar;
    return popup;
}

UIAchievementItem& BuildAchievementTile(Node& grid) {
    const Element tile =
        Card(grid, "Achievement").Clickable().AsColumn(Theme::GAP / 2).Padding(Theme::GAP).Align(Alignment::Center);
    auto& item = tile.Add<UIAchievementItem>();
    item.infoButton = tile;

    // Three columns on a tablet make small tiles, so the ring takes what the texts leave.
    const Element badge = Panel(Panel(tile, "Room").Grow(), "Badge").FitInParent(1);
    const MeterParts ring = RingMeter(badge, "Progress", GOAL_ICON_SIZE, 18);
    // Replaces the fixed size given to RingMeter: from here on the ring follows the badge.
    ring.track.Stretch();
    item.progressOutline = ring.fill;
    // The anchors are shares of the badge, so the icon shrinks with the ring. In a badge of 200 it
    // runs from 38 to 162 and is 124 wide.
    item.iconImage = Picture(badge, "Icon").Anchors(Vec2(0.19f), Vec2(0.81f));
    item.nameText = Label(tile, "Name").Bold().SingleLine();
    item.currentLevelText = Caption(tile, "Level");
    return item;
}

UIChallengeItem& BuildChallengeItem(Node& row, std::string_view name) {
    const Element card =
        Card(row, name).Clickable().Size(200, 220).AsColumn().Padding(Theme::GAP / 2).Align(Alignment::Center);
    auto& item = card.Add<UIChallengeItem>();
    item.infoButton = card;
    item.iconImage = Picture(card, "Icon").Size(Theme::TOUCH_TARGET);
    // The count is as high as the mark below, so putting one in place of the other leaves the icon
    // where it is.
    item.currentLevelText = Caption(card, "Count").Bold().SingleLine().Height(Theme::BADGE_HEIGHT);
    item.completeMark = Symbol(card, "Done", Icon::CheckCircle, Theme::BADGE_HEIGHT).Ink(Theme::Accent()).Hidden();
    return item;
}

// The component sits on the picture, and the frame is the direct parent of that picture.
// BuildWeeklyChallengeBanner relies on this to reach the frame, so no node may be put between the
// two.
RewardPreview& BuildRewardPreview(Node& parent, float size) {
    const Element frame = Card(parent, "Reward").Size(size);
    return TexturePicture(frame, "Preview").Stretch(0.75f * Theme::GAP).Add<RewardPreview>();
}

template <std::derived_from<GoalToast> Toast>
Toast& BuildGoalToast(Node& parent, std::string_view name) {
    const ToastParts parts = ToastCard(parent, name);
    Toast& toast = AddToast<Toast>(parts);
    toast.iconImage = Picture(parts.emblem, "Icon");
    toast.descriptionText = parts.text;
    return toast;
}

} // namespace

// The toggle, its behaviour and the back key handler share one node. The behaviour is added before
// the symbol, because the symbol takes its first icon from the behaviour's achievementsIcon.
Element BuildAchievementsButton(Node& bar) {
    const Element disc = Card(bar, "Achievements").Size(Theme::TOUCH_TARGET).Round().TakeHits();
    auto& button = disc.Add<AchievementsToggleButton>();
    button.toggleButton = disc.Add<Toggle>();
    disc.Add<Components::BackKeyPress>(); // Escape leaves the panel first.
    button.iconImage = Symbol(disc, "Icon", button.achievementsIcon);
    return disc;
}

void BuildAchievementsPanel(Node& area, Node& sceneRoot) {
    // Without IgnoreLayout() the panel would become one more row of the area's column instead of
    // covering it.
    const Element panel = Column(area, "AchievementsPanel").IgnoreLayout().Fill(Theme::Paper()).Hidden();
    Title(panel, "Heading", "Achievements").Height(Theme::TOUCH_TARGET);
    const auto list = ScrollPanel(panel, "AchievementList", Axis::Vertical);
    // The list is hidden by a group of its own, apart from the panel. Activating the panel shows
    // the heading, but the list stays unseen until its group is shown too.
    list.root.Grow().Add<CanvasGroup>().SetShown(false);

    auto& grid = list.content.Add<Components::ScrolledGridLayoutGroup>();
    grid.ParentScrollRect = list.view;
    grid.Viewport = list.viewport;
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetChildAlignment(Alignment::Top);
    grid.SetPadding({.bottom = Theme::MARGIN});
    auto& scaler = list.content.Add<GridAutoScaler>();
    scaler.RootElement = list.viewport;
    scaler.ScaleSpacing = true;

    auto& view = panel.Add<AchievementsView>();
    view.scroll = list.root;
    view.gridAutoScaler = scaler;

    const Element popups = PortraitScreen(sceneRoot, "AchievementPopups", SortOrder::POPUP);
    auto& popupController = popups.Add<AchievementsPopupController>();
    popupController.achievementsPopup =
        BuildGoalPopup<AchievementsPopup>(popups, "AchievementPopup", "CloseAchievement");

    // The controller is on the popup canvas and not on the panel, so it isn't switched off
    // together with the hidden panel. It gets the container and the tile template and no tiles,
    // since none exist yet.
    auto& controller = popups.Add<AchievementsPanelController>();
    controller.achievementsView = view;
    controller.achievementsPopupController = popupController;
    controller.achievementsContainer = list.content;
    controller.itemTemplate = BuildAchievementTile;
    controller.gridLayoutGroup = grid;
}

// The two challenges and the reward have fixed widths of 200, 200 and 220. The column of words
// grows into what remains, so on a narrow banner the words lose room first.
WeeklyChallengeBanner& BuildWeeklyChallengeBanner(Node& parent) {
    const Element card =
        Row(parent, "WeeklyChallenge", Theme::GAP).Fill(Theme::AccentDark()).Rounded(Theme::CORNER_RADIUS);
    auto& banner = card.Padding(Theme::MARGIN, 0).Add<WeeklyChallengeBanner>();
    const Element words = Column(card, "Words", Theme::GAP / 2).Grow().Align(Alignment::Left);
    Label(words, "Heading", "Weekly challenge").Bold().Align(Alignment::Left);
    banner.time = Caption(words, "TimeLeft").SingleLine().Align(Alignment::Left);
    words.Ink(Theme::TextLight());
    banner.mainChallenge = BuildChallengeItem(card, "MainChallenge");
    banner.additionalChallenge = BuildChallengeItem(card, "AdditionalChallenge");
    banner.pagePreview = BuildRewardPreview(card, 220);
    // The preview's parent is the frame of the reward. Placed there, the gift keeps to the corner
    // of the frame and not to that of the picture, which is inset.
    const Element gift = Disc(*banner.pagePreview->Owner().Parent(), "Gift", Theme::BADGE_HEIGHT, Theme::Accent());
    gift.Pin(Alignment::BottomRight, Theme::GAP / 4, Theme::GAP / 4);
    Symbol(gift, "Icon", Icon::CardGiftcard, 0.6f * Theme::BADGE_HEIGHT).Ink(Theme::TextLight());
    return banner;
}

// One controller on the canvas holds all three dialogs: the details of a challenge, the help and
// the reward.
void BuildChallengePopups(Node& sceneRoot) {
    const Element canvas = PortraitScreen(sceneRoot, "ChallengePopups", SortOrder::POPUP);
    auto& controller = canvas.Add<ChallengesPopupController>();
    controller.challengePopup = BuildGoalPopup<ChallengesPopup>(canvas, "ChallengePopup", "CloseChallenge");

    const DialogParts help = ShadedDialog(canvas, "ChallengeHelp");
    DialogHeading(help.card, Icon::Flag, "Weekly challenges");
    DialogMessage(help.card, "Every week brings two challenges. Complete both in time to win a picture.");
    controller.challengeBannerPopup = AddInfoPopup<ChallengeBannerPopup>(help, "CloseChallengeHelp");

    const DialogParts reward = ShadedDialog(canvas, "ChallengeReward");
    DialogHeading(reward.card, Icon::Celebration, "You did it!");
    // The preview is built here to stand between heading and message. The window that needs it is
    // added later, so the reference is kept until then.
    RewardPreview& preview = BuildRewardPreview(reward.card, REWARD_SIZE);
    DialogMessage(reward.card, "This picture is now in your gallery.");
    // This window gets its root hidden and its close button set by hand, since AddInfoPopup would
    // add the usual close button.
    controller.congratulationWindow = reward.root.Hidden().Add<ChallengeCongratulationWindow>();
    // Not a cross at the top, where the toasts of the last picture would cover it.
    controller.congratulationWindow->closeButton =
        PrimaryButton(reward.card, "CloseReward", "Great!").With<Components::BackKeyPress>();
    controller.congratulationWindow->Preview = preview;
}

void BuildProgressToasts(Node& toasts) {
    // The return type has to be spelled out. Without it the lambda would return a toast by value
    // instead of a reference to the one in the scene.
    AddToastController<AchievementsToastController>(toasts, [](Node& parent) -> AbstractToast& {
        return BuildGoalToast<AchievementsToast>(parent, "AchievementToast");
    });
    AddToastController<ChallengesToastController>(toasts, [](Node& parent) -> AbstractToast& {
        return BuildGoalToast<ChallengesToast>(parent, "ChallengeToast");
    });
}

} // namespace UI::MainMenu
