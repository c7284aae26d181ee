#pragma once

#include "ColoringScene/Selectors/SelectorSet.h"
#include "ColoringScene/Selectors/StickerSelector.h"
#include "Platform/Toolkit/Canvas.h"

namespace UI::ColoringScene {

/// A row of sticker packs over the stickers of the active one. It builds itself when it starts, and tells the sticker
/// tool what is chosen. An AnimatedLayoutElement beside it, if there is one, switches its canvas.
class ComplexStickerSelector : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::Canvas>;

    Platform::Template<StickerSelector> GroupItemIconTemplate;
    Platform::Template<StickerSelector> SingleItemIconTemplate;
    Platform::Handle<Platform::Node> StickerPacksContainer;
    Platform::Handle<Platform::Node> StickersContainer;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStickerPackSelected(int id);
    void OnStickerSelected(int id);

    SelectorSet<StickerSelector> stickerPackSelectors;
    SelectorSet<StickerSelector> stickerSelectors;
    int activeStickerPack = 0;
};

} // namespace UI::ColoringScene
