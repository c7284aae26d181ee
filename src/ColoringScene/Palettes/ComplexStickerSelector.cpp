/*
 * Makes a button for each sticker pack when it starts and selects the first pack, which builds the
 * buttons of that pack's stickers and selects the first of those. The pack buttons are made once,
 * while the sticker buttons are cleared and rebuilt at each choice of a pack. The chosen sticker's
 * id goes to the sticker tool, and its icon to the button of its pack.
 */
#include "ColoringScene/Palettes/ComplexStickerSelector.h"

#include "Coloring/Tools/ColoringToolManager.h"
#include "ColoringScene/Palettes/AnimatedLayoutElement.h"
#include "Core/Content/Stickers/StickerWizard.h"

namespace UI::ColoringScene {

using namespace Platform;

void ComplexStickerSelector::OnCreate() {
    if (auto* layoutElement = Owner().Get<AnimatedLayoutElement>())
        layoutElement->VisibilityAnimationCompleted.Add(
            this, [this](bool visible) { Owner().Require<Canvas>().SetEnabled(visible); });
}

void ComplexStickerSelector::OnStart() {
    const auto& packs = StickerWizard::Instance().StickerPacks();
    for (const auto& pack : packs.Values()) {
        auto& selector = stickerPackSelectors.Create(GroupItemIconTemplate, *StickerPacksContainer, pack->ID);
        // A pack needs at least one sticker, both for its icon here and for the first selection in
        // OnStickerPackSelected.
        selector.AssignSticker(pack->Stickers.front());
        selector.OnClick().Add(this, [this, id = pack->ID] { OnStickerPackSelected(id); });
    }
    if (!packs.empty())
        OnStickerPackSelected(packs.Keys().front());
}

void ComplexStickerSelector::OnStickerPackSelected(int id) {
    // Set before a sticker is selected, because OnStickerSelected uses it to find the pack's
    // button.
    activeStickerPack = id;
    stickerPackSelectors.Select(id);

    stickerSelectors.Clear();
    const auto pack = StickerWizard::Instance().GetStickerPack(id);
    for (const auto& sticker : pack->Stickers) {
        auto& selector = stickerSelectors.Create(SingleItemIconTemplate, *StickersContainer, int(sticker->ID()));
        selector.AssignSticker(sticker);
        selector.OnClick().Add(this, [this, key = selector.ID()] { OnStickerSelected(key); });
    }
    OnStickerSelected(int(pack->Stickers.front()->ID()));
}

// The id has to belong to a sticker of the active pack, whose buttons are already built: the
// lookup below counts on finding one.
void ComplexStickerSelector::OnStickerSelected(int id) {
    ColoringBook::ColoringToolManager::StickerTool().ActiveStickerID = id;
    stickerSelectors.Select(id);
    // The template has no image to stand in for one that is still loading, so the pack keeps the one that it has.
    if (const auto& icon = stickerSelectors.Find(id)->Icon())
        stickerPackSelectors.Find(activeStickerPack)->SetIcon(icon);
}

} // namespace UI::ColoringScene
