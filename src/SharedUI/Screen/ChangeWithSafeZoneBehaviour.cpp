/*
 * The element's original position and padding are captured once, and from then on each change of
 * the safe area is turned into margins in canvas units and applied by the chosen strategy. Offsets
 * start from the captured values, so repeated changes, such as rotations, do not add up.
 */
#include "SharedUI/Screen/ChangeWithSafeZoneBehaviour.h"

#include "Platform/Runtime/Screen.h"
#include "Platform/Toolkit/Canvas.h"
#include "Platform/Toolkit/Layout/LayoutElement.h"
#include "Platform/Toolkit/Layout/LayoutGroup.h"
#include "SharedUI/Utility/RectOffsetHelper.h"

namespace UI {

using namespace Platform;

void ChangeWithSafeZoneBehaviour::OnEnable() {
    // Once captured, the defaults are not read again on a later enable, when the position or
    // padding may already contain a margin.
    if (!defaultPositionCached)
        StartRoutine(CaptureDefaults());
}

Routine ChangeWithSafeZoneBehaviour::CaptureDefaults() {
    co_await EndOfFrame();
    defaultPosition = OwnBox().AnchoredPosition().y;
    if (Effect == ChangeStrategy::ChangeLayoutGroupPadding)
        defaultPadding = Owner().Require<LayoutGroup>().Padding();
    // Set last, since it lets OnUpdate start applying margins.
    defaultPositionCached = true;
}

void ChangeWithSafeZoneBehaviour::OnUpdate() {
    if (!defaultPositionCached || lastSafeArea == Screen::Current().SafeArea())
        return;
    // Must be stored before UnsafeMargins, which reads this field and not the screen's area.
    lastSafeArea = Screen::Current().SafeArea();
    Apply(UnsafeMargins());
}

Insets ChangeWithSafeZoneBehaviour::UnsafeMargins() const {
    const Canvas* canvas = Canvas::RootOf(Owner());
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // The area's lower corner gives left and bottom, its upper corner right and top. On a 1000 by
    // 2000 screen with a safe area from (0, 60) to (1000, 1900) and a scale of 2, the bottom
    // margin is 30 and the top one 50.
    const Vec2 low = lastSafeArea.Min() / scale;
    const Vec2 high = (Vec2(Screen::Current().size) - lastSafeArea.Max()) / scale;
    return {.left = low.x, .right = high.x, .top = high.y, .bottom = low.y};
}

void ChangeWithSafeZoneBehaviour::Apply(const Insets& unsafe) {
    switch (Effect) {
    case ChangeStrategy::SlideDown:
        // Only the height changes, and this case returns before the layout rebuild below.
        return OwnBox().SetAnchoredPosition({OwnBox().AnchoredPosition().x, defaultPosition - unsafe.top});
    case ChangeStrategy::ChangeLayoutGroupPadding: {
        // Fractions are dropped before the default padding is added: a margin of 44.7 counts as
        // 44.
        Insets padding{std::trunc(unsafe.left), std::trunc(unsafe.right), std::trunc(unsafe.top),
                       std::trunc(unsafe.bottom)};
        Utility::RectOffsetHelper::Add(padding, defaultPadding);
        Owner().Require<LayoutGroup>().SetPadding(padding);
        break;
    }
    case ChangeStrategy::ChangeLayoutElementHeight:
        Owner().Require<LayoutElement>().SetPreferredHeight(unsafe.top);
        break;
    case ChangeStrategy::ChangeLayoutElementHeightBottom:
        Owner().Require<LayoutElement>().SetPreferredHeight(unsafe.bottom);
        break;
    }
    Layout::RebuildNow(Owner());
}

} // namespace UI
