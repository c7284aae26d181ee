/*
 * Scales the outermost canvas above a node to the window and passes sort order and visibility down
 * through the paint state. Enabling or moving a canvas fits it, enlists it with the Compositor and
 * repaints; the Compositor calls FitToScreen() again when the screen size changes.
 */
#include "Platform/Toolkit/Canvas.h"

#include "Platform/Runtime/Screen.h"
#include "Platform/Toolkit/Compositor.h"
#include "Platform/Toolkit/Pointer/PointerRouter.h"

#include <cmath>

namespace Platform {

Canvas* Canvas::RootOf(const Node& node) {
    // Ancestors are asked first, so the highest canvas wins, even a disabled one.
    Canvas* outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

void Canvas::SetSortOrder(std::optional<int> value) {
    sortOrder = value;
    Repaint();
}

void Canvas::SetFit(const CanvasFit& value) {
    fit = value;
    FitToScreen();
    Repaint();
}

float Canvas::ScaleFactor() const {
    return OwnBox().RootCanvas()->Owner().LocalScale().x;
}

void Canvas::FitToScreen() {
    if (!IsRoot())
        return;
    // At least one pixel each way, since a scale of zero would be divided by below.
    const Vec2 screen = glm::max(Screen::Current().size, 1);
    Vec2 pixels = screen;
    float scale = 1;
    if (fit.minimumSize.x > 0 && fit.minimumSize.y > 0) {
        // The smaller ratio lets both sides fit. For 1000 by 1000 units in 1920 by 1080 pixels it
        // is 1.08; with side bars the canvas is then 1080 pixels wide and starts at 420.
        scale = std::min(screen.x / fit.minimumSize.x, screen.y / fit.minimumSize.y);
        if (fit.sideBars) {
            // Whole pixels, so that nothing shows between the canvas and the bars.
            pixels.x = std::max(std::round(fit.minimumSize.x * scale), 1.0f);
            scale = pixels.x / fit.minimumSize.x;
        }
    }

    Box& box = OwnBox();
    Owner().SetLocalScale({scale, scale});
    box.SetAnchors({}, {});
    box.SetSizeDelta({fit.sideBars && fit.minimumSize.x > 0 ? fit.minimumSize.x : pixels.x / scale, pixels.y / scale});
    box.SetAnchoredPosition(glm::floor((screen - pixels) / 2.0f) + pixels * box.Pivot());
}

void Canvas::Modify(PaintState& state) const {
    state.shown = state.shown && Enabled();
    state.sortOrder = sortOrder.value_or(state.sortOrder);
}

void Canvas::OnEnable() {
    Global<PointerRouter>();
    OnParentChanged();
}

void Canvas::OnParentChanged() {
    FitToScreen();
    Global<Compositor>().Enlist(*this);
    Repaint();
}

} // namespace Platform
