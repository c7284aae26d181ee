#pragma once

#include "Core/Content/Page.h"
#include "Core/Content/PreviewHold.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI::MainMenu {

/// Shows a page's preview in the raw image of its node, and holds it until it shows another or is destroyed.
class RewardPreview : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::RawImage>;

    /// Null shows nothing. Given a name, the texture is called by that and its resource path.
    void Show(std::shared_ptr<Content::Page> page, std::string textureName = {});

private:
    void OnDestroy() override { preview.Release(); }

    Content::PreviewHold preview;
};

} // namespace UI::MainMenu
