/*
 * Shorthands that add a child, stretch its box over the parent and set it up through Element's
 * chain as a layout group, a spacer, a canvas or a scroll view.
 */
#include "Platform/Toolkit/Builder/Containers.h"

#include "Platform/Toolkit/Layout/LinearLayout.h"

namespace Platform {

Element Panel(Node& parent, std::string_view name) {
    return Element(parent.AddChild(name)).Stretch();
}

Element Row(Node& parent, std::string_view name, float spacing) {
    return Panel(parent, name).AsRow(spacing);
}

Element Column(Node& parent, std::string_view name, float spacing) {
    return Panel(parent, name).AsColumn(spacing);
}

Element Grid(Node& parent, std::string_view name, int columns, Vec2 cellSize, float spacing) {
    return Panel(parent, name).AsGrid(columns, cellSize, spacing);
}

Element Spacer(Node& parent, float share) {
    return Panel(parent, "Spacer").Grow(share);
}

Element Gap(Node& parent, float length) {
    const Element gap = Panel(parent, "Gap");
    // The parent must have a LinearLayout, whose direction decides the side: a gap of 20 in a row
    // is a width of 20, and its height is left alone.
    return parent.Require<LinearLayout>().Direction() == Axis::Horizontal ? gap.Width(length) : gap.Height(length);
}

Element CanvasPanel(Node& parent, std::string_view name, const CanvasFit& fit, int sortOrder) {
    const Element panel = Panel(parent, name);
    Canvas& canvas = panel.Add<Canvas>();
    canvas.SetSortOrder(sortOrder);
    canvas.SetFit(fit);
    return panel;
}

void BuildScrollParts(ScrollView& view, Axis axis) {
    view.horizontal = axis == Axis::Horizontal;
    view.vertical = axis == Axis::Vertical;
    // The invisible image lets pointers hit the viewport between the cells too.
    const Element viewport = Panel(view.Owner(), "Viewport").Clip().TakeHits();
    const Element content = Panel(viewport, "Content");
    view.viewport = viewport;
    // Docking with length 0 keeps the content stretched across the viewport; the fitter then sets
    // its length along the scroll axis.
    view.content = view.vertical ? content.DockTop(0).FitHeight() : content.DockLeft(0).FitWidth();
}

} // namespace Platform
