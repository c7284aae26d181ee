/*
 * Builds the buttons of the coloring screen as small node trees and attaches to each the behaviour
 * that runs it. Most start from the shared icon button, while the completion gauge is put together
 * from discs, a ring and a caption. The functions only create and connect: a behaviour receives
 * the picture, icon, ring or counter it works with through its fields. Two helpers cover what
 * several buttons share, the counter badge and the switch between normal and active colors.
 */
#include "ColoringScene/Layout/ButtonsLayout.h"

#include "ColoringScene/Buttons/ButtonBackBehaviour.h"
#include "ColoringScene/Buttons/ButtonPouringBehaviour.h"
#include "ColoringScene/Buttons/ButtonRestartBehaviour.h"
#include "ColoringScene/Buttons/ButtonUndoBehaviour.h"
#include "ColoringScene/Buttons/CompleteButtons.h"
#include "ColoringScene/Buttons/ToolButtons.h"
#include "ColoringScene/Hints/HintAdsBehaviour.h"
#include "ColoringScene/Hints/HintBehaviour.h"

namespace UI::ColoringScene {

using namespace Platform;
using ColoringBook::AbstractImage;
using UI::Components::NotificationAnimation;

namespace {

constexpr float PROGRESS_RING_WIDTH = 12;

// The badge is pinned by its middle to the top right corner of the button and then moved by (-8,
// -22). With a half size of 29 it still sticks out 21 to the right and 7 at the top.
AidCounter CounterBadge(Node& button) {
    constexpr float SIZE = 58;
    const Element badge = Disc(button, "Counter", SIZE, Theme::AccentDark()).Pin(Alignment::TopRight).Pivot(0.5f, 0.5f);
    badge.OwnBox().SetAnchoredPosition({-8, -22});
    AidCounter counter;
    counter.text = Caption(badge, "Count").Stretch(4).Bold().SingleLine().Ink(Theme::TextLight());
    counter.AnimatedCounter = badge.Add<NotificationAnimation>();
    return counter;
}

/// White like the others, and accented while its tool is in hand.
template <std::derived_from<AbstractToolButtonBehaviour> T>
T& AddToolBehaviour(Element button) {
    using enum Skins::ColorSchemeCode;
    // The button must have a child named "Icon", as those from IconButton do. Disc and icon each
    // get a color switch of their own, because they change in opposite ways: the icon turns light
    // when the disc takes the accent. The normal colors repeat the starting ones, so change them
    // together, or the button will look different after its first use.
    T& tool = button.Add<T>();
    tool.BackgroundImage = button.Add<Skins::SwitchableBackgroundColor>(TEXT_LIGHT);
    tool.IconImage = button.Child("Icon").Add<Skins::SwitchableBackgroundColor>(TEXT_DARK);
    tool.NormalBackgroundColor = TEXT_LIGHT;
    tool.NormalIconColor = TEXT_DARK;
    tool.ActiveBackgroundColor = ACCENT_LIGHT;
    tool.ActiveIconColor = TEXT_LIGHT;
    return tool;
}

} // namespace

// The completion screen puts this button and the restart button in its header too, so a change
// here shows on both screens.
Element BackButton(Node& parent) {
    return IconButton(parent, "Back", Icon::ArrowBack).With<ButtonBackBehaviour>();
}

Element RestartButton(Node& parent) {
    return IconButton(parent, "Restart", Icon::RestartAlt).With<ButtonRestartBehaviour>();
}

Element ProgressButton(Node& parent, AbstractImage& picture) {
    const Element button = Disc(parent, "Complete", Theme::TOUCH_TARGET, Theme::Surface()).TakeHits().Clickable();
    button.Get<Button>().SetTints({.disabled = Color::White()}); // Until it can be pressed it is a gauge.

    auto& complete = button.Add<ButtonCompleteWithProgress>();
    complete.ImageToComplete = picture;
    complete.progressImage = RingMeter(button, "Ring", Theme::TOUCH_TARGET, PROGRESS_RING_WIDTH).fill;
    complete.percentageText = Caption(button, "Percentage", "0%").Bold().SingleLine().Ink(Theme::TextDark());

    // Three ring widths less than the full size leaves 36 / 2 = 18 on each side: 12 for the ring
    // and 6 of space. Being added last, the disc covers the percentage once it is shown.
    const Element done = Disc(button, "Done", Theme::TOUCH_TARGET - 3 * PROGRESS_RING_WIDTH, Theme::Accent());
    Symbol(done, "Icon", Icon::Check).Ink(Theme::TextLight());
    complete.doneImage = done.Hidden();
    return button;
}

Element UndoButton(Node& parent, AbstractImage& picture) {
    const Element button = IconButton(parent, "Undo", Icon::Undo);
    auto& undo = button.Add<ButtonUndoBehaviour>();
    undo.Image = picture;
    undo.ButtonIcon = button.Child("Icon");
    return button;
}

Element EyedropperButton(Node& parent) {
    const Element button = IconButton(parent, "Eyedropper", Icon::Colorize);
    AddToolBehaviour<ButtonColorPickerBehaviour>(button);
    return button;
}

Element FillButton(Node& parent, AbstractImage& picture) {
    const Element button = IconButton(parent, "Fill", Icon::FormatColorFill);
    // The helper returns the concrete type, so the fill tool's own fields can be set here.
    auto& fill = AddToolBehaviour<ButtonFillBehaviour>(button);
    fill.Image = picture;
    fill.AvailableHintsCounter = CounterBadge(button);
    return button;
}

Element HintButton(Node& parent) {
    const Element button = IconButton(parent, "Hint", Icon::Lightbulb);
    auto& hint = button.Add<ColoringBook::HintBehaviour>();
    hint.AnimatedIcon = button.Child("Icon").Add<NotificationAnimation>();
    hint.HintProgress = RingMeter(button, "Ring", Theme::TOUCH_TARGET, PROGRESS_RING_WIDTH).fill;
    hint.AvailableHintsCounter = CounterBadge(button);
    return button;
}

Element HintVideoButton(Node& parent) {
    const Element button = IconButton(parent, "HintVideo", Icon::OndemandVideo);
    // The right side of an assignment is evaluated first, so the CanvasGroup is already on the
    // button when the behaviour is added.
    button.Add<ColoringBook::HintAdsBehaviour>().canvasGroup = button.Add<CanvasGroup>();
    return button;
}

Element PouringButton(Node& parent) {
    const Element button = IconButton(parent, "Pouring", Icon::AutoFixHigh);
    button.Add<ButtonPouringBehaviour>().AvailablePouringsCounter = CounterBadge(button);
    return button;
}

} // namespace UI::ColoringScene
