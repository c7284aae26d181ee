#pragma once

#include "Core/Content/Page.h"
#include "Platform/Toolkit/Drawing/Image.h"

namespace UI::MainMenu {

/// Shows a page's preview in the raw image of its node, and holds it until it shows another or is destroyed.
class RewardPreview : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::RawImage>;

    /// Null shows nothing.
    void Show(std::shared_ptr<Content::Page> page);

private:
    void OnDestroy() override { Show(nullptr); }

    std::shared_ptr<Content::Page> loadedPreviewFromPage;
    Content::Resource::CancellationTokenSource cancellationTokenSource;
};

} // namespace UI::MainMenu
