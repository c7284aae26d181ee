#pragma once

#include <cstdint>
#include <span>

/// What the content update does to the library once the downloads are in, in this order.
namespace ApplicationSupport::LibraryUpkeep {

/// Removes the pages with their textures and, where they have a preview, their saves.
void ErasePages(std::span<const std::uint32_t> ids);

/// Brings every page's status up to date, and files it in the special books where it belongs.
void SortPages();

/// Sees to it that there is always something to color without watching a video.
void GrantFreePages();

} // namespace ApplicationSupport::LibraryUpkeep
