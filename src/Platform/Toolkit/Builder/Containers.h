#pragma once

#include "Platform/Toolkit/Builder/Element.h"
#include "Platform/Toolkit/Canvas.h"
#include "Platform/Toolkit/Controls/ScrollView.h"

namespace Platform {

/// An empty box that fills its parent.
Element Panel(Node& parent, std::string_view name);
Element Row(Node& parent, std::string_view name, float spacing = 0);
Element Column(Node& parent, std::string_view name, float spacing = 0);
Element Grid(Node& parent, std::string_view name, int columns, Vec2 cellSize, float spacing = 0);
/// Takes up the spare room of a row or column.
Element Spacer(Node& parent, float share = 1);
/// A fixed distance in a row or column.
Element Gap(Node& parent, float length);

/// A root canvas.
Element CanvasPanel(Node& parent, std::string_view name, const CanvasFit& fit, int sortOrder = 0);

/// The pieces of a scroll view. The content starts at the top or the left, fills the viewport across, and is as long as
/// it asks to be: make it a column, row or grid.
template <class View = ScrollView>
struct ScrollParts {
    Element root;
    Element viewport;
    Element content;
    View& view;
};

/// Gives a scroll view its masked viewport and its content.
void BuildScrollParts(ScrollView& view, Axis axis);

template <std::derived_from<ScrollView> View = ScrollView>
ScrollParts<View> ScrollPanel(Node& parent, std::string_view name, Axis axis) {
    const Element root = Panel(parent, name);
    View& view = root.Add<View>();
    BuildScrollParts(view, axis);
    return {root, Element(view.viewport->Owner()), Element(view.content->Owner()), view};
}

} // namespace Platform
