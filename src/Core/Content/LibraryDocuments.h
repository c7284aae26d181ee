#pragma once

#include "Core/Content/Book.h"
#include "Core/Content/SpriteRect.h"
#include "Core/Content/Stickers/Sticker.h"
#include "Core/Content/Texture.h"

#include <memory>
#include <vector>

namespace Content {

/// One delivery of new content from the server.
struct LibraryChunk {
    void Fields(Platform::Archive& field);

    std::vector<std::shared_ptr<Book>> Books;
    std::vector<std::shared_ptr<Page>> Pages;
    std::vector<std::shared_ptr<SpriteRect>> Sprites;
    std::vector<std::shared_ptr<Content::Stickers::Sticker>> Stickers;
    std::vector<std::shared_ptr<Texture>> Textures;
};

/// The pictures that are offered one a day, in order.
struct DailyImageConfig {
    struct DailyPage {
        void Fields(Platform::Archive& field);

        std::uint32_t id = 0;
    };

    void Fields(Platform::Archive& field);
    /// Drops null entries, which would be days without a picture.
    void OnAfterDeserialize();

    std::vector<DailyPage> dailyPages;
};

} // namespace Content
