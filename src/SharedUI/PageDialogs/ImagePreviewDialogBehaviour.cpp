/*
 * Shows the preview of a page once its texture arrives, and turns the two buttons into events for
 * the controller. Init() clears the image and starts the load, which reports back to
 * UpdatePreviewImage().
 */
#include "SharedUI/PageDialogs/ImagePreviewDialogBehaviour.h"

#include "Foundation/Utility/Extensions/Texture2DExtensions.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI {

using namespace Platform;

void ImagePreviewDialogBehaviour::OnCreate() {
    if (ButtonClose)
        ButtonClose->Clicked.Add(this, [this] { ImagePreviewClosed.Raise(); });
    if (ButtonWatchVideo)
        ButtonWatchVideo->Clicked.Add(this, [this] { ImageUnlockedByVideo.Raise(); });
}

void ImagePreviewDialogBehaviour::Init(std::shared_ptr<Content::Page> page) {
    // The dialog is used again for other pages, so the last picture must go before the next one
    // loads. The clear color is needed as well, because an image without a sprite shows as a white
    // rectangle.
    PreviewImage->SetColor(Color::Clear());
    PreviewImage->SetSprite(nullptr);
    preview.Load(std::move(page), InstanceId(), {this, &ImagePreviewDialogBehaviour::UpdatePreviewImage});
}

void ImagePreviewDialogBehaviour::UpdatePreviewImage(const std::shared_ptr<GpuTexture>& texture) {
    // Without a texture the image simply stays transparent.
    if (!texture)
        return;
    PreviewImage->SetSprite(Utility::Extensions::Texture2DExtensions::ToSprite(texture));
    PreviewImage->SetPreservesAspect(true);
    PreviewImage->SetColor(Color::White());
}

} // namespace UI
