/*
 * Turns the links of a building chain into calls on the node's Box, on layout components added
 * where needed, and on its graphic or text. An Element holds nothing but the box pointer, so a
 * link takes effect at once and a later one works on what the earlier ones left. Placing writes
 * anchors, pivot and offsets, while fixing or fitting a length first joins the anchors along that
 * axis. Settings for cells need their layout group to be there already.
 */
#include "Platform/Toolkit/Builder/Element.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Toolkit/Toolkit.h"

#include <stdexcept>

namespace Platform {

namespace {

/// The direction of the row or column that the node is in.
std::optional<Axis> FlowAround(const Node& node) {
    // The node must have a parent.
    const LinearLayout* line = node.Parent()->Get<LinearLayout>();
    return line ? std::optional(line->Direction()) : std::nullopt;
}

/// The node's graphic; one that has none gets an invisible image.
Graphic& GraphicOf(Node& node) {
    if (Graphic* graphic = node.Get<Graphic>())
        return *graphic;
    ImageBox& image = node.Add<ImageBox>();
    image.SetColor(Color::Clear());
    return image;
}

template <class T>
T& GraphicAs(Node& node) {
    // A node without a graphic gets an image first, so Require() fails only where a graphic of
    // another type is already there.
    GraphicOf(node);
    return node.Require<T>();
}

} // namespace

Element Element::Child(std::string_view name) const {
    Node* child = Owner().FindChild(name);
    if (!child)
        throw std::logic_error(Format("\"{0}\" has no child \"{1}\".", Owner().Name(), name));
    return Element(*child);
}

Element Element::Hidden() const {
    Owner().SetActive(false);
    return *this;
}

Element Element::Stretch(const Insets& margins) const {
    box->SetAnchors({0, 0}, {1, 1});
    // Zero offsets put the edges on the parent's first, so the margins count from there and a
    // second Stretch() does not add to the first.
    box->SetOffsets({}, {});
    return Inset(margins);
}

Element Element::DockTop(float height, float gap) const {
    return Dock(Axis::Vertical, 1, height, gap);
}

Element Element::DockBottom(float height, float gap) const {
    return Dock(Axis::Vertical, 0, height, gap);
}

Element Element::DockLeft(float width, float gap) const {
    return Dock(Axis::Horizontal, 0, width, gap);
}

Element Element::DockRight(float width, float gap) const {
    return Dock(Axis::Horizontal, 1, width, gap);
}

Element Element::Inset(const Insets& margins) const {
    // With y up, left and bottom are added to the lower left corner, right and top taken from the
    // upper right. Calls add up: two insets of 10 move each edge by 20.
    box->SetOffsets(box->OffsetMin() + Vec2(margins.left, margins.bottom),
                    box->OffsetMax() - Vec2(margins.right, margins.top));
    return *this;
}

Element Element::Pin(Alignment point, float marginX, float marginY) const {
    const Vec2 anchor = UnitPoint(point);
    box->SetAnchors(anchor, anchor);
    // With the pivot on the anchor, the position is just the distance between the two points. At
    // the upper right, margins of 16 and 8 give anchor (1, 1) and position (-16, -8).
    box->SetPivot(anchor);
    box->SetAnchoredPosition({anchor.x == 1 ? -marginX : marginX, anchor.y == 1 ? -marginY : marginY});
    return *this;
}

Element Element::Anchors(Vec2 min, Vec2 max) const {
    box->SetAnchors(min, max);
    return *this;
}

Element Element::Pivot(float x, float y) const {
    box->SetPivot({x, y});
    return *this;
}

Element Element::Move(float right, float up) const {
    box->SetAnchoredPosition(box->AnchoredPosition() + Vec2(right, up));
    return *this;
}

Element Element::Width(float width) const {
    return FixLength(Axis::Horizontal, width);
}

Element Element::Height(float height) const {
    return FixLength(Axis::Vertical, height);
}

Element Element::ResizableSize(float width, float height) const {
    // Size() has put a LayoutElement on this very node, so Get() cannot end up at one of a child.
    Size(width, height).Get<LayoutElement>().SetFollowsBox(true);
    return *this;
}

Element Element::MinWidth(float width) const {
    Owner().GetOrAdd<LayoutElement>().SetMinWidth(width);
    return *this;
}

Element Element::MinHeight(float height) const {
    Owner().GetOrAdd<LayoutElement>().SetMinHeight(height);
    return *this;
}

Element Element::Grow(float share) const {
    // In a row only the horizontal axis passes, in a column only the vertical. Outside both,
    // value_or() gives back the axis itself, so both are set.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        if (FlowAround(Owner()).value_or(axis) == axis)
            Owner().GetOrAdd<LayoutElement>().SetSizes(axis, {0, 0, share});
    return *this;
}

Element Element::IgnoreLayout() const {
    Owner().GetOrAdd<LayoutElement>().SetIgnoresLayout(true);
    return *this;
}

Element Element::FitWidth() const {
    return FitLength(Axis::Horizontal);
}

Element Element::FitHeight() const {
    return FitLength(Axis::Vertical);
}

Element Element::Aspect(float ratio) const {
    // The height must not hang on the parent's edges if it is to follow the width.
    Unstretch(Axis::Vertical);
    Owner().GetOrAdd<AspectFitter>().SetRatio(ratio);
    return *this;
}

Element Element::FitInParent(float ratio) const {
    AspectFitter& fitter = Owner().GetOrAdd<AspectFitter>();
    fitter.SetMode(AspectMode::FitInParent);
    fitter.SetRatio(ratio);
    return *this;
}

Element Element::AsRow(float spacing) const {
    Add<LinearLayout>(Axis::Horizontal).SetChildAlignment(Alignment::Left);
    return Spacing(spacing);
}

Element Element::AsColumn(float spacing) const {
    // The layout has to be added before Align() and Spacing(), which look it up on the node.
    Add<LinearLayout>(Axis::Vertical).SetStretchesCells(true);
    return Align(Alignment::Top).Spacing(spacing);
}

Element Element::AsGrid(int columns, Vec2 cellSize, float spacing) const {
    GridLayout& grid = Add<GridLayout>();
    grid.SetConstraint(columns > 0 ? GridConstraint::FixedColumnCount : GridConstraint::Flexible);
    grid.SetConstraintCount(columns);
    grid.SetCellSize(cellSize);
    return Align(Alignment::Top).Spacing(spacing);
}

Element Element::Padding(const Insets& padding) const {
    Owner().Require<LayoutGroup>().SetPadding(padding);
    return *this;
}

Element Element::Spacing(float spacing) const {
    if (GridLayout* grid = Owner().Get<GridLayout>())
        grid->SetSpacing({spacing, spacing});
    else
        Owner().Require<LinearLayout>().SetSpacing(spacing);
    return *this;
}

Element Element::Align(Alignment alignment) const {
    // A group on the node comes before any text: in a column of labels this aligns the cells, not
    // the first label's writing.
    if (LayoutGroup* group = Owner().Get<LayoutGroup>())
        group->SetChildAlignment(alignment);
    else
        Get<Text>().SetAlignment(alignment);
    return *this;
}

Element Element::Clip() const {
    return With<ClipMask>();
}

Element Element::Fill(Color color) const {
    GraphicOf(Owner()).SetColor(color);
    return *this;
}

Element Element::Rounded(float radius) const {
    GraphicAs<RoundedGraphic>(Owner()).SetCornerRadius(radius);
    return *this;
}

Element Element::Round() const {
    return Rounded(FULLY_ROUND);
}

Element Element::Border(float width, Color color) const {
    GraphicAs<ImageBox>(Owner()).SetBorder(width, color);
    return *this;
}

Element Element::Ring(float width) const {
    GraphicAs<ImageBox>(Owner()).SetRingWidth(width);
    return *this;
}

Element Element::Ink(Color color) const {
    // Hidden nodes are included, so what is shown later has the color already. Backgrounds keep
    // theirs, and texts added after this call are not reached.
    for (Graphic* graphic : Owner().GetAllInChildren<Graphic>(Inactive::Included))
        if (graphic->IsGlyphs())
            graphic->SetColor(color);
    return *this;
}

Element Element::FontSize(float size) const {
    Get<Text>().SetFontSize(size);
    return *this;
}

Element Element::Bold(bool bold) const {
    Get<Text>().SetBold(bold);
    return *this;
}

Element Element::SingleLine() const {
    Get<Text>().SetWraps(false);
    return *this;
}

Element Element::TakeHits(bool takesHits) const {
    GraphicOf(Owner()).SetTakesHits(takesHits);
    return *this;
}

Element Element::Clickable() const {
    return TakeHits().With<Button>();
}

Element Element::OnClick(Callback<> callback) const {
    // An existing Button is kept, so a second call adds another callback beside the first.
    Clickable().Get<Button>().Clicked.Add(std::move(callback));
    return *this;
}

// Along the axis, anchors and pivot all lie on the edge (0 is left or bottom, 1 is right or top),
// which makes the size delta the whole length. Across it, the anchors span the parent.
// DockTop(150, 10) gives anchors (0, 1) and (1, 1), pivot (0.5, 1), position (0, -10) and size
// delta (0, 150).
Element Element::Dock(Axis axis, float edge, float length, float gap) const {
    Vec2 min(0), max(1), pivot(0.5f), position, sizeDelta;
    Along(min, axis) = Along(max, axis) = Along(pivot, axis) = edge;
    Along(position, axis) = edge == 1 ? -gap : gap;
    Along(sizeDelta, axis) = length;
    box->SetAnchors(min, max);
    box->SetPivot(pivot);
    box->SetAnchoredPosition(position);
    box->SetSizeDelta(sizeDelta);
    return *this;
}

Element Element::FixLength(Axis axis, float length) const {
    // Joined anchors keep the length from changing with the parent's. The box then gets the length
    // for use outside a group, and the LayoutElement tells a group around it the same.
    Unstretch(axis);
    box->SetSize(axis, length);
    Owner().GetOrAdd<LayoutElement>().SetSizes(axis, {length, length, 0});
    return *this;
}

Element Element::FitLength(Axis axis) const {
    Unstretch(axis);
    Owner().GetOrAdd<SizeFitter>().SetMode(axis, FitMode::PreferredSize);
    return *this;
}

void Element::Unstretch(Axis axis) const {
    Vec2 min = box->AnchorMin(), max = box->AnchorMax();
    // The joined anchor lies where the pivot falls between the two: 0.2 and 0.8 with a pivot of
    // 0.25 become 0.35. Anchors that already coincide stay put, so a docked box keeps its edge.
    Along(min, axis) = Along(max, axis) = Lerp(Along(min, axis), Along(max, axis), Along(box->Pivot(), axis));
    box->SetAnchors(min, max);
}

} // namespace Platform
