#pragma once

#include "Pictures/Serialization/IDF/IDFImage.h"

#include <filesystem>
#include <string_view>

namespace ColoringBook::Palette {
class IImagePalette;
}

namespace Editors {

namespace IDF = ColoringBook::Serialization::IDF;

inline constexpr std::string_view IDF_EXTENSION = ".cidf";
inline constexpr std::string_view IDFNUMBERS_EXTENSION = ".nidf";
inline constexpr std::string_view IDFMATCH_EXTENSION = ".midf";
inline constexpr std::string_view IDFPIXELS_EXTENSION = ".pidf";

/// A document as it was read, and where from. `Document` is IDFImageWithNumbers or IDFImageWithMatch.
template <class Document>
struct DocumentFile {
    /// Reads a file of any kind as a `Document`. Throws a FileError, or a DataError for one that is damaged.
    static DocumentFile Read(const std::filesystem::path& path);

    /// Gives the entries of the palette that was converted from this document their texture ids, which then follow
    /// them through every edit.
    void LendTextureIds(const ColoringBook::Palette::IImagePalette& palette) const;
    /// Completes a document that was converted from the edited picture with all that the conversions leave out.
    void CarryOver(Document& edited) const;
    /// Replaces the file, or throws and leaves it as it was. A file that `isOfAnotherKind` is refused.
    void Save(const IDF::IDFImage& document) const;

    std::filesystem::path path;
    Document content;
    /// The file has, or may have, data for which `Document` has no place.
    bool isOfAnotherKind = false;
};

extern template struct DocumentFile<IDF::IDFImageWithNumbers>;
extern template struct DocumentFile<IDF::IDFImageWithMatch>;

/// Writes the whole file or nothing.
void SaveIDF(const std::filesystem::path& path, const IDF::IDFImage& document);

} // namespace Editors
