/*
 * Names the keys under which the content documents are read and written, and tidies the daily list
 * after reading.
 */
#include "Core/Content/LibraryDocuments.h"

#include "Platform/Storage/Archive.h"

namespace Content {

void LibraryChunk::Fields(Platform::Archive& field) {
    field("Books", Books);
    field("Pages", Pages);
    field("Sprites", Sprites);
    field("Stickers", Stickers);
    field("Textures", Textures);
}

void DailyImageConfig::DailyPage::Fields(Platform::Archive& field) {
    field("id", id);
}

void DailyImageConfig::Fields(Platform::Archive& field) {
    field("dailyPages", dailyPages);
}

void DailyImageConfig::OnAfterDeserialize() {
    // Id 0 is the default and stands for no page: 5, 0, 7 becomes 5, 7.
    std::erase_if(dailyPages, [](const DailyPage& entry) { return entry.id == 0; });
}

} // namespace Content
