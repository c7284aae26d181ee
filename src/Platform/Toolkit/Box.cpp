/*
 * Works out a node's rectangle from that of its parent's box: the anchors take a share of the
 * parent, and sizeDelta and anchoredPosition adjust it. The setters store their input and call
 * Refresh(), which moves the node and, if the rectangle changed, goes on to the child boxes, the
 * layout queue and the Resized event. The hooks for parent and transform changes keep the stored
 * values and the cached root canvas in step with the node tree. Repaint() invalidates that canvas
 * in the compositor.
 */
#include "Platform/Toolkit/Box.h"

#include "Platform/Toolkit/Canvas.h"
#include "Platform/Toolkit/Compositor.h"
#include "Platform/Toolkit/Layout/LayoutGroup.h"
#include "Platform/Toolkit/Layout/LayoutQueue.h"

namespace Platform {

namespace {

std::array<Vec2, 4> CornersOf(const Rect& rect, const Affine& mapping) {
    const Vec2 min = rect.Min(), max = rect.Max();
    return {mapping.Point(min), mapping.Point({min.x, max.y}), mapping.Point(max), mapping.Point({max.x, min.y})};
}

// Looks at all four corners, because under a rotation or a mirroring any of them may be the
// outermost.
Rect RectAround(const std::array<Vec2, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    return Rect::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

/// Below `space` it goes by the local transforms: the way through the screen and back would add rounding errors.
Affine MappingInto(const Node& space, const Node& node) {
    if (!node.IsWithin(space))
        return space.WorldToLocal() * node.LocalToWorld();
    Affine mapping;
    // Climbs from the node to `space`, putting each outer transform in front, so that a point
    // passes through the innermost first.
    for (const Node* step = &node; step != &space; step = step->Parent())
        mapping = Affine::From(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * mapping;
    return mapping;
}

} // namespace

void Box::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void Box::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
}

void Box::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Refresh();
}

void Box::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Refresh();
}

void Box::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Offsets run from each anchor to the matching corner. With anchors 0 and 1, pivot 0.5, min 10
    // and max -10, sizeDelta is -20 and anchoredPosition 0: a margin of 10 on both sides.
    anchoredPosition = min + sizeDelta * pivot;
    Refresh();
}

void Box::SetSize(Vec2 value) {
    // Takes off what the anchors already give: in a parent 200 wide with anchors 0 and 1, a width
    // of 150 needs a sizeDelta of -50. The size is not pinned, and follows the parent when that is
    // resized later.
    SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin));
}

void Box::SetSize(Axis axis, float value) {
    Along(sizeDelta, axis) = value - Along(ParentRect().Size() * (anchorMax - anchorMin), axis);
    Refresh();
}

void Box::Place(Axis axis, float distance, float length) {
    const bool fromLeft = axis == Axis::Horizontal;
    Along(anchorMin, axis) = Along(anchorMax, axis) = fromLeft ? 0 : 1;
    Along(sizeDelta, axis) = length;
    // The distance runs from the parent's left or top edge to the near edge of the box, and y
    // grows upwards. Vertically, distance 10, length 40 and pivot 0.5 give -30, so the pivot lies
    // 30 below the top.
    Along(anchoredPosition, axis) = fromLeft ? distance + length * pivot.x : -distance - length * (1 - pivot.y);
    Refresh();
}

std::array<Vec2, 4> Box::WorldCorners() const {
    return CornersOf(rect, Owner().LocalToWorld());
}

Rect Box::ScreenRect() const {
    return RectAround(WorldCorners());
}

Rect Box::RectIn(const Node& space) const {
    return RectAround(CornersOf(rect, MappingInto(space, Owner())));
}

bool Box::ContainsScreenPoint(Vec2 screenPoint) const {
    // The first test is for a box scaled to nothing, to whose origin every point maps.
    return ScreenRect().Contains(screenPoint) && rect.Contains(ScreenToLocal(screenPoint));
}

Canvas* Box::RootCanvas() const {
    // A canvas once found is kept until OnEnable() or OnParentChanged() clears it; if none was
    // found, the next call searches again.
    if (!rootCanvas)
        rootCanvas = Canvas::RootOf(Owner());
    return rootCanvas.Get();
}

void Box::Repaint() const {
    // A node that is switched off repaints once, from its box's OnDisable().
    if (!ActiveAndEnabled())
        return;
    if (const Canvas* canvas = RootCanvas())
        Global<Compositor>().Invalidate(*canvas);
}

void Box::OnEnable() {
    rootCanvas = nullptr;
    Refresh();
    MarkParentGroup();
    Repaint();
}

void Box::OnDisable() {
    MarkParentGroup();
    if (const Canvas* canvas = RootCanvas())
        Global<Compositor>().Invalidate(*canvas);
}

void Box::OnParentChanged() {
    // Goes to the old canvas while that is still cached, so that it stops showing the box. The
    // call after Refresh() looks up the new one.
    Repaint();
    rootCanvas = nullptr;
    Refresh();
    Repaint();
}

void Box::OnChildrenChanged() {
    if (Owner().Get<LayoutGroup>())
        Layout::Mark(Owner());
    Repaint();
}

void Box::OnTransformChanged() {
    // Follows a node that was moved directly.
    const Vec2 position = Owner().LocalPosition();
    // Refresh() sets placedAt before it moves the node, so its own move adds nothing here. A node
    // placed at 100 and then moved to 105 adds 5.
    anchoredPosition += position - std::exchange(placedAt, position);
    Repaint();
}

Rect Box::ParentRect() const {
    const Node* parent = Owner().Parent();
    const Box* box = parent ? parent->Get<Box>() : nullptr;
    return box ? box->rect : Rect();
}

Vec2 Box::AnchorPoint(const Rect& parent) const {
    // The pivot also says where between the anchors the point lies: anchors 0.5 and 1 with pivot
    // 0.5 give three quarters of the parent.
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void Box::Refresh() {
    const Rect parent = ParentRect();
    placedAt = AnchorPoint(parent) + anchoredPosition;
    Owner().SetLocalPosition(placedAt);

    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    // In local coordinates, with the pivot at the origin: size 100 and pivot 0.25 span -25 to 75.
    const Rect next{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Ends the recursion where nothing changed. A mere move can stop here, since child boxes
    // depend on this rectangle and not on where the node lies.
    if (std::exchange(rect, next) == next)
        return;
    for (int i = 0; i < Owner().ChildCount(); ++i)
        if (Box* child = Owner().Child(i).Get<Box>())
            child->Refresh();
    if (Owner().ActiveInHierarchy())
        Global<LayoutQueue>().MarkResized(Owner());
    Repaint();
    // Raised last, when the child boxes already have their new rectangles.
    Resized.Raise();
}

void Box::MarkParentGroup() const {
    Node* parent = Owner().Parent();
    if (parent && parent->Get<LayoutGroup>())
        Layout::Mark(*parent);
}

} // namespace Platform
