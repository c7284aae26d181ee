/*
 * Merges the library's stickers into a flat list and into packs that share the same objects.
 */
#include "Core/Content/Stickers/StickerWizard.h"

#include "Core/Content/Library.h"

#include <algorithm>

void StickerWizard::Update() {
    for (const auto& [id, sticker] : Content::Library::Stickers().Storage()) {
        // An id already listed is skipped, even if the library now holds another object for it.
        if (GetSticker(int(id)))
            continue;
        stickers.push_back(sticker);
        auto& pack = packs[sticker->packId];
        // The first sticker of a pack finds an empty pointer here.
        if (!pack)
            pack = std::make_shared<StickerPack>(StickerPack{.ID = sticker->packId});
        pack->Stickers.push_back(sticker);
    }
}

std::shared_ptr<StickerWizard::Sticker> StickerWizard::GetSticker(int stickerID) const {
    const auto found = std::ranges::find(stickers, std::uint32_t(stickerID), &Sticker::id);
    return found == stickers.end() ? nullptr : *found;
}

std::shared_ptr<StickerWizard::StickerPack> StickerWizard::GetStickerPack(int id) const {
    const auto* pack = packs.Find(id);
    return pack ? *pack : nullptr;
}
