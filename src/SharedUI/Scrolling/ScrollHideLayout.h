#pragma once

#include "Platform/Toolkit/Controls/ScrollView.h"
#include "Platform/Toolkit/Layout/LayoutElement.h"

#include <optional>

namespace UI {

/// Collapses a header by as much as a view has scrolled from its top, or its right end. The header stays open for a
/// view with little to scroll. The sizes that its layout element has at creation are those of the open header.
class ScrollHideLayout : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::LayoutElement>;

    Platform::Handle<Platform::ScrollView> scroll; ///< The view to follow at first; may be absent.
    bool modifyMin = false;
    bool modifyPerfect = false; ///< The preferred sizes.

    [[nodiscard]] Platform::Handle<Platform::ScrollView> ScrolRectMonitor() const { return scrolRectMonitor; }
    /// Follows another view, or none, from its present position.
    void SetScrolRectMonitor(Platform::Handle<Platform::ScrollView> view);
    void OnScrollHandler(Platform::Vec2 position);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Follow(Platform::Axis axis, float position);

    Platform::Handle<Platform::ScrollView> scrolRectMonitor;
    Platform::Handle<Platform::LayoutElement> layoutElement;
    Platform::Vec2 maxValueMin;
    Platform::Vec2 maxValuePerfect;
    std::optional<Platform::Vec2> offlineScrollValue;
};

} // namespace UI
