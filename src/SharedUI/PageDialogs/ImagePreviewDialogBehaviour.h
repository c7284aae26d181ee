#pragma once

#include "Core/Content/PreviewHold.h"
#include "Platform/Scene/Component.h"
#include "SharedUI/UIEvents.h"

#include <memory>

namespace Platform {
class Button;
class ImageBox;
class GpuTexture;
} // namespace Platform

namespace UI {

/// Shows a locked picture, and offers the video that opens it.
class ImagePreviewDialogBehaviour : public Platform::Component {
public:
    /// Either button may be absent.
    Platform::Handle<Platform::Button> ButtonWatchVideo;
    Platform::Handle<Platform::Button> ButtonClose;
    /// Transparent until the preview has arrived.
    Platform::Handle<Platform::ImageBox> PreviewImage;
    UIEventGeneric ImageUnlockedByVideo;
    UIEventGeneric ImagePreviewClosed;

    void Init(std::shared_ptr<Content::Page> page);

private:
    void OnCreate() override;
    void OnDestroy() override { preview.Release(); }
    void UpdatePreviewImage(const std::shared_ptr<Platform::GpuTexture>& texture);

    Content::PreviewHold preview;
};

} // namespace UI
