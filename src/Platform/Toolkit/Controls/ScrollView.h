#pragma once

#include "Platform/Toolkit/Box.h"
#include "Platform/Toolkit/Pointer/PointerEvent.h"

namespace Platform {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves a content box behind a viewport by dragging, inertia and the wheel. The content is a child of the viewport.
/// A subclass that overrides a hook or a handler calls the base.
class ScrollView : public BoxComponent, public DragHandler, public WheelHandler {
public:
    Handle<Box> content;
    Handle<Box> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f; ///< About the seconds that it takes to spring back.
    bool inertia = true;
    float deceleration = 0.135f; ///< The part of its speed that is left after a second.
    float wheelStep = 180;       ///< Units for each step of the wheel; 0 leaves the wheel to the views around it.
    Vec2 velocity;               ///< Of the content, in units a second.

    /// From late update, with the normalized position, whenever the content has moved or a size has changed.
    Event<Vec2> ValueChanged;

    /// 0 at the left and the bottom, 1 at the right and the top, and beyond those when overscrolled. Along an axis on
    /// which the content fits it is 0, or 1 while the content is pulled to the left or down.
    [[nodiscard]] Vec2 NormalizedPosition() const;
    [[nodiscard]] float NormalizedPosition(Axis axis) const { return Along(NormalizedPosition(), axis); }
    /// Not clamped. A move stops the motion along its axis; a value that is not finite is ignored.
    void SetNormalizedPosition(Vec2 value);
    void SetNormalizedPosition(Axis axis, float value);

    void StopMovement();
    [[nodiscard]] bool IsDragging() const { return dragging; }
    /// Moves at once, and as little as it can, to show a box of the content with a margin around it.
    void Reveal(const Box& box, float margin = 0);

    // A nested view may pass a whole drag on to another view by calling these.
    void OnDragPrepare(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

protected:
    /// After a frame's layout in which the view was enabled, or its content or viewport changed size.
    virtual void OnLayoutComplete() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Without the part along an axis that does not scroll.
    [[nodiscard]] Vec2 Scrollable(Vec2 shift) const;
    [[nodiscard]] bool IsOwnDrag(const PointerEvent& event) const;
    /// The content in the viewport's coordinates, grown about its pivot to at least the viewport's size.
    [[nodiscard]] Rect ContentBounds() const;
    /// What would bring the content back within its limits after a move by `shift`.
    [[nodiscard]] Vec2 Correction(Vec2 shift = {}) const;
    void MoveContent(Vec2 shift);
    void Coast(float seconds);
    void FollowWheel(float seconds);
    void ReportMovement();
    void CheckLayout();

    Vec2 dragAnchor; ///< The content's position less the pointer's, in the viewport's coordinates.
    Vec2 wheelRemainder;
    Vec2 previousPosition;
    Rect reportedContent;
    Rect reportedViewport;
    Vec4 laidOutSizes; ///< Of the content and the viewport; negative until the first layout.
    int dragPointer = 0;
    bool dragging = false;
};

} // namespace Platform
