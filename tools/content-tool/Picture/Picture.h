#pragma once

#include "Pictures/Serialization/IImageAsset.h"
#include "Platform/Assets/Bitmap.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace ContentTool {

/// The numbers are those of a page record's "type".
enum class PictureKind { Plain = 1, Numbered, Matched, Pixel };

/// A picture that is ready for a bundle.
struct Picture {
    /// Whether the end of the file's name marks it as the source of a picture.
    static bool IsSource(const std::filesystem::path& file);

    /// Throws if the file is unusable, or the picture could not be played to its end. Turns authoring mode on.
    static Picture Load(const std::filesystem::path& file);

    PictureKind kind;
    std::shared_ptr<ColoringBook::Serialization::IImageAsset> data;
    /// Draws the uncolored picture into a square of that size.
    std::function<Platform::Bitmap(int size)> preview;
};

/// The file's name up to its first dot.
std::string AssetName(const std::filesystem::path& file);

} // namespace ContentTool
