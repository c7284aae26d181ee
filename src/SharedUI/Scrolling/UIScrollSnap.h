#pragma once

#include "Platform/Toolkit/Controls/ScrollView.h"

namespace UI {

/// Eases the horizontal scroll view of its node to a whole page whenever it is not being dragged. The palettes use it;
/// the gallery's UI::MainMenu::GridBuilder::UIScrollSnap is another class, which only hands its view a page count.
class UIScrollSnap : public Platform::Component, public Platform::DragHandler {
public:
    float MovementTreshold = 0.2f; ///< The part of the viewport's width that a drag needs to turn the page.
    float ScrollSpeed = 10;
    Platform::Handle<Platform::Node> PagesContainer;

    void OnDragBegin(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnDragEnd(const Platform::PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Platform::Handle<Platform::ScrollView> scrollRect;
    Platform::Vec2 lastPosition;
    Platform::Vec2 displacement;
    float scrollSnapStep = 0;
    int snaps = 5;
    int snapTo = 0;
    bool dragging = false;
};

} // namespace UI
