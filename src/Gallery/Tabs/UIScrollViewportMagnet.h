#pragma once

#include "Platform/Toolkit/Controls/ScrollView.h"

#include <vector>

namespace UI::MainMenu::GridBuilder {

/// The line under the selected tab. It is anchored by its left edge to that of the strip's content.
class UIScrollViewportMagnetHandler : public Platform::BoxComponent {
public:
    float animationTime = 0.08f;

    void SetPosition(float left) { Retarget(positionTarget, left); }
    void SetSize(float width) { Retarget(sizeTarget, width); }

private:
    void OnLateUpdate() override;
    void Retarget(float& target, float value);

    float positionTarget = 0;
    float positionVelocity = 0;
    float sizeTarget = 0;
    float sizeVelocity = 0;
    bool animated = false;
};

/// Eases the strip of its node so that the selected tab is in view. The content's first child is not a tab.
class UIScrollViewportMagnet : public Platform::Component, public Platform::DragHandler {
public:
    Platform::Handle<Platform::ScrollView> scrollRect;
    Platform::Handle<UIScrollViewportMagnetHandler> magnetHandler; ///< May be absent.
    float treshold = 0.15f; ///< The margin beside the tab, as a part of the viewport's width.

    /// Measures the tabs. Until then ScrollTo() does nothing.
    void UpdateItems();
    void ScrollTo(int item);

    void OnDragBegin(const Platform::PointerEvent& event) override;
    void OnDragEnd(const Platform::PointerEvent& event) override;

private:
    struct MagnetPosition {
        float ScrollMin, ScrollMax; ///< The scroll positions between which the tab is in view.
        float PositionMin, Size;
    };

    void OnLateUpdate() override;

    std::vector<MagnetPosition> positions;
    float target = 0;
    float velocity = 0;
    bool dragInProgress = false;
    bool scrollRequested = false;
};

} // namespace UI::MainMenu::GridBuilder
