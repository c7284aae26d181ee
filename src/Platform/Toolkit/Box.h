#pragma once

#include "Platform/Scene/Node.h"
#include "Platform/Toolkit/Measures.h"

#include <array>

namespace Platform {

class Canvas;

/// The rectangle of an interface node, with y up. Two anchors mark a part of the parent's rectangle, as fractions of
/// it; the box is that part, grown by SizeDelta(), with its pivot moved by AnchoredPosition(). The node's origin is the
/// pivot, and world coordinates are screen pixels. A new box fills its parent.
class Box final : public Component {
public:
    [[nodiscard]] Vec2 AnchorMin() const { return anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return anchorMax; }
    [[nodiscard]] Vec2 Pivot() const { return pivot; }
    [[nodiscard]] Vec2 AnchoredPosition() const { return anchoredPosition; }
    [[nodiscard]] Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);

    /// The lower left and the upper right corner, each from its anchor.
    [[nodiscard]] Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    [[nodiscard]] Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    [[nodiscard]] Vec2 Size() const { return rect.Size(); }
    [[nodiscard]] float Width() const { return rect.width; }
    [[nodiscard]] float Height() const { return rect.height; }
    /// These keep the anchors and the pivot where they are.
    void SetSize(Vec2 value);
    void SetSize(Axis axis, float value);

    /// Anchors it to the parent's left or top edge, at that distance from it and with that size.
    void Place(Axis axis, float distance, float length);

    /// Relative to the pivot.
    [[nodiscard]] Rect LocalRect() const { return rect; }
    /// Lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<Vec2, 4> WorldCorners() const;
    /// The upright rectangle around it, in pixels.
    [[nodiscard]] Rect ScreenRect() const;
    /// The same in the local coordinates of another node.
    [[nodiscard]] Rect RectIn(const Node& space) const;
    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screenPoint) const { return Owner().WorldToLocal().Point(screenPoint); }
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// The root canvas that it is on, or null.
    [[nodiscard]] Canvas* RootCanvas() const;
    /// Has that canvas drawn again.
    void Repaint() const;

    /// The size or the pivot changed.
    Event<> Resized;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnTransformChanged() override;

    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vec2 AnchorPoint(const Rect& parent) const;
    void Refresh();
    void MarkParentGroup() const;

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Rect rect;
    Vec2 placedAt; ///< The local position that the box last gave its node.
    mutable Handle<Canvas> rootCanvas;
};

/// Base of the components that work on their node's Box.
class BoxComponent : public Component {
public:
    using Requires = Components<Box>;

    [[nodiscard]] Box& OwnBox() const { return *(ownBox ? ownBox : ownBox = &Owner().Require<Box>()); }

protected:
    void Repaint() const { OwnBox().Repaint(); }

private:
    mutable Box* ownBox = nullptr;
};

} // namespace Platform
