/*
 * Builds the canvas for toasts and the card they have in common, and adds the level-up toast as
 * the first kind. Another kind takes the same path: lay out a ToastCard, fill its parts, make it a
 * toast with AddToast and register the function with AddToastController on the node that
 * BuildToasts returns.
 */
#include "SharedUI/Layout/Toasts.h"

#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/SortOrder.h"
#include "SharedUI/Toasts/LevelUpToastController.h"

namespace UI {

using namespace Platform;

namespace {

constexpr float TOAST_HEIGHT = 200;
constexpr float TOAST_EMBLEM_SIZE = 136;

LevelUpToast& BuildLevelUpToast(Node& parent) {
    const ToastParts parts = ToastCard(parent, "LevelUpToast");
    Emblem(parts.emblem, Icon::Star, TOAST_EMBLEM_SIZE);
    auto& toast = AddToast<LevelUpToast>(parts);
    toast.descriptionText = parts.text;
    return toast;
}

} // namespace

ToastParts ToastCard(Node& parent, std::string_view name) {
    const Element card = Card(parent, name).Border(1.5f * Theme::HAIRLINE, Theme::Accent()).With<CanvasGroup>();
    // It takes hits, so it keeps clear of the header's buttons.
    card.Size(Theme::SCREEN_WIDTH - 4 * Theme::MARGIN, TOAST_HEIGHT)
        .Pin(Alignment::Top, 0, Theme::BAR_HEIGHT + 2 * Theme::MARGIN);
    card.AsRow(Theme::GAP).Padding(Theme::GAP);
    const Element emblem = Panel(card, "Picture").Size(TOAST_EMBLEM_SIZE);
    const Element text = Label(card, "Description").Bold().Align(Alignment::Left).Height(TOAST_EMBLEM_SIZE).Grow();
    return {card, emblem, text};
}

Node& BuildToasts(Node& sceneRoot) {
    const Element toasts = PortraitScreen(sceneRoot, "Toasts", SortOrder::TOAST);
    AddToastController<LevelUpToastController>(toasts, BuildLevelUpToast);
    return toasts;
}

} // namespace UI
