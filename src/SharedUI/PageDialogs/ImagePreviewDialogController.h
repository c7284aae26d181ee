#pragma once

#include "Platform/Scene/Template.h"
#include "SharedUI/PageDialogs/ImagePreviewDialogBehaviour.h"
#include "SharedUI/PageDialogs/PageDialogLayer.h"

namespace UI {

/// Answers a tap on a picture that is locked behind a video. It stays up while the video plays.
class ImagePreviewDialogController : public PageDialogLayer {
public:
    Platform::Template<ImagePreviewDialogBehaviour> DialogTemplate;

    void Show(const std::shared_ptr<Content::Page>& page);
    void Hide();

private:
    void OnCreate() override;

    Platform::Handle<ImagePreviewDialogBehaviour> dialog;
};

} // namespace UI
