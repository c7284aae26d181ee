#include "Gallery/Challenges/RewardPreview.h"

namespace UI::MainMenu {

void RewardPreview::Show(std::shared_ptr<Content::Page> page) {
    if (page == loadedPreviewFromPage)
        return;
    auto& image = Owner().Require<Platform::RawImage>();
    image.SetTexture(nullptr);
    std::exchange(cancellationTokenSource, {}).Cancel();
    if (const auto previous = std::exchange(loadedPreviewFromPage, page))
        previous->UnloadPreview(InstanceId());
    if (page)
        page->LoadPreviewAsync(InstanceId(), cancellationTokenSource.Token(),
                               {&image, &Platform::RawImage::SetTexture});
}

} // namespace UI::MainMenu
