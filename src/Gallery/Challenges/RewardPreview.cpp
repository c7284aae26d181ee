/*
 * Swaps the page preview in the raw image, clearing the old texture first so that it does not pass
 * for the new page during loading.
 */
#include "Gallery/Challenges/RewardPreview.h"

#include "Platform/Assets/GpuTexture.h"

namespace UI::MainMenu {

void RewardPreview::Show(std::shared_ptr<Content::Page> page, std::string textureName) {
    // Asking again for the held page keeps its texture, and a new name is ignored.
    if (page == preview.HeldPage())
        return;
    Owner().Require<Platform::RawImage>().SetTexture(nullptr);
    if (!page)
        return preview.Release();

    // The location is taken here because page is moved away below.
    const auto onLoaded = [this, textureName,
                           location = page->PreviewResource()](const std::shared_ptr<Platform::GpuTexture>& texture) {
        if (texture && location && !textureName.empty())
            texture->SetName(textureName + " " + location->ResourcePath());
        Owner().Require<Platform::RawImage>().SetTexture(texture);
    };
    preview.Load(std::move(page), InstanceId(), {this, onLoaded});
}

} // namespace UI::MainMenu
