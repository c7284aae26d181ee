#pragma once

#include "Core/Content/Stickers/IStickerCollection.h"
#include "Foundation/Utility/AbstractSingleton.h"

/// The index of the library's stickers, which every content update brings up to date.
class StickerWizard final : public Utility::AbstractSingleton<StickerWizard>,
                            public Content::Stickers::IStickerCollection {
public:
    using Sticker = Content::Stickers::Sticker;
    using StickerPack = Content::Stickers::StickerPack;

    /// Appends the stickers that are new. Nothing is ever removed.
    void Update();

    [[nodiscard]] const std::vector<std::shared_ptr<Sticker>>& Stickers() const override { return stickers; }
    [[nodiscard]] std::shared_ptr<Sticker> GetSticker(int stickerID) const override;
    [[nodiscard]] const PackMap& StickerPacks() const override { return packs; }
    [[nodiscard]] std::shared_ptr<StickerPack> GetStickerPack(int id) const override;

private:
    std::vector<std::shared_ptr<Sticker>> stickers;
    PackMap packs;
};
