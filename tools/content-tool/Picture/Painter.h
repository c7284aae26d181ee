#pragma once

#include "Pictures/Serialization/IDF/IDFImage.h"
#include "Platform/Assets/Bitmap.h"

#include <filesystem>
#include <span>

// Makes bitmaps without a graphics device.
namespace ContentTool {

/// The line art on white, fitted into a square. Region i is filled with colors[i], where there is one.
Platform::Bitmap PaintOutlines(const ColoringBook::Serialization::IDF::IDFImageGeometry& geometry, int size,
                               std::span<const Platform::Color32> colors = {});

/// Each pixel as a square with a faint grid between them, on white, fitted into a square.
Platform::Bitmap PaintCells(const Platform::Bitmap& cells, int size);

/// Any SVG file, at the width and height that it states, or else at those of its view box. Its <image> elements may
/// name other SVG files by a relative path.
Platform::Bitmap PaintSvg(const std::filesystem::path& file, double scale = 1);

} // namespace ContentTool
