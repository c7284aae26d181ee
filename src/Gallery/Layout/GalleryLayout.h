#pragma once

#include "Gallery/Grid/MultiGridBuilder.h"
#include "Gallery/Tabs/GalleryHeaderBuilder.h"

namespace UI::MainMenu {

// The cells of a grid.
GridBuilder::UIGridItemsConteiner& BuildPictureCell(Platform::Node& grid);
GridBuilder::UIGridItemsConteiner& BuildEpisodeCell(Platform::Node& grid);
/// A scrolling grid, as wide as the screen, without cells.
GridBuilder::TileGrid& BuildGalleryPage(Platform::Node& parent);

// Two cells of the menu's column.
GalleryHeaderBuilder& BuildTabs(Platform::Node& column);
GridBuilder::MultiGridBuilder& BuildGallery(Platform::Node& column, GalleryHeaderBuilder& tabs);

} // namespace UI::MainMenu
