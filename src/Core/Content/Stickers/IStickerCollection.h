#pragma once

#include "Core/Content/Stickers/Sticker.h"
#include "Platform/Runtime/OrderedMap.h"

#include <memory>
#include <vector>

namespace Content::Stickers {

struct StickerPack {
    int ID = 0;
    std::vector<std::shared_ptr<Sticker>> Stickers;
};

/// Stickers as one list and in their packs. A lookup gives null for an unknown id.
class IStickerCollection {
public:
    using PackMap = Platform::OrderedMap<int, std::shared_ptr<StickerPack>>;

    virtual ~IStickerCollection() = default;

    [[nodiscard]] virtual const std::vector<std::shared_ptr<Sticker>>& Stickers() const = 0;
    [[nodiscard]] virtual std::shared_ptr<Sticker> GetSticker(int stickerID) const = 0;
    /// In the order of their first stickers.
    [[nodiscard]] virtual const PackMap& StickerPacks() const = 0;
    [[nodiscard]] virtual std::shared_ptr<StickerPack> GetStickerPack(int id) const = 0;
};

} // namespace Content::Stickers
