#pragma once

#include "Platform/Device/NativeToast.h"
#include "Platform/Scene/Template.h"

namespace UI {

/// Draws the device's short messages. A new one takes the place of the last.
class NativeToastView : public Platform::Component {
public:
    /// Builds a message where it asks to be, on a node with a CanvasGroup.
    std::function<Platform::Node&(Platform::Node& parent, const Platform::NativeToast&)> MessageTemplate;

private:
    void OnCreate() override { Platform::NativeToast::Shown().Add(this, &NativeToastView::Show); }
    void Show(const Platform::NativeToast& toast);
    Platform::Routine FadeInAndOut(float seconds);

    Platform::Handle<Platform::Node> message;
};

} // namespace UI
