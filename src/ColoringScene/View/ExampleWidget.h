#pragma once

#include "Coloring/Images/ImageWidgets.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Platform/Toolkit/Pointer/PointerEvent.h"

namespace UI::ColoringScene {

/// The thumbnail of a matched picture's example. It can be dragged out of the way, and a tap enlarges it, away from the
/// sides near which it was dropped. It keeps its distance from that corner in a resized window.
class ExampleWidget : public Platform::BoxComponent,
                      public ColoringBook::IExampleWidget,
                      public Platform::DragHandler,
                      public Platform::ClickHandler {
public:
    Platform::Handle<Platform::ImageBox> exampleImage;
    /// The area in which it may move.
    Platform::Handle<Platform::Box> parentTransform;

    float startScale = 0;
    float defaultScale = 1;
    float increasedScale = 1.75f;

    /// Grows it in; without a sprite it stays unseen.
    void Init(std::shared_ptr<Platform::Sprite> exampleSprite) override;

    void OnDragBegin(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnDragEnd(const Platform::PointerEvent& event) override;
    void OnPointerClick(const Platform::PointerEvent& event) override;

private:
    void OnCreate() override { SetScale(startScale); }

    Platform::Routine GrowIn();
    void SetScale(float scale) { Owner().SetLocalScale(Platform::Vec2(scale)); }
    [[nodiscard]] Platform::Vec2 ScaledSize() const { return OwnBox().Size() * Owner().LocalScale(); }
    /// Moves the pivot, but not the thumbnail.
    void AdjustPivotAndPosition(Platform::Vec2 pivot);
    /// Measures its place from that corner of its parent, so that it keeps to the corner when the window changes.
    /// Moves nothing.
    void AnchorAt(Platform::Vec2 corner);
    /// From the area's coordinates to those of the thumbnail's own parent.
    [[nodiscard]] Platform::Vec2 LocalPointToParentTransform(Platform::Vec2 localPoint) const;

    Platform::RoutineHandle growing;
    Platform::Vec2 offset; ///< From the pointer to the centre, in the area's coordinates.
    bool isDefaultScale = true;
    bool isDragging = false;
};

} // namespace UI::ColoringScene
