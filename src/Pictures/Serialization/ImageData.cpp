/*
 * Adds a palette to the pictures that bring their own colors, and an example sprite to the matched
 * kind. Validate and Fields run the base class first, so the geometry is checked and stored ahead
 * of these additions.
 */
#include "Pictures/Serialization/ImageData.h"

#include "Platform/Storage/Archive.h"

namespace ColoringBook::Serialization {

using namespace Platform;

template <class T>
void ImageAssetWithOwnPalette<T>::SetPalette(std::shared_ptr<ColoringBook::Palette::ImagePalette> value) {
    palette = std::move(value);
    // Null is accepted here; it is Validate that rejects a picture without a palette.
    if (palette)
        palette->Sync();
}

template <class T>
void ImageAssetWithOwnPalette<T>::Validate() const {
    AbstractImageAsset<T>::Validate();
    if (!palette)
        throw DataError("The picture has no palette");
}

template <class T>
void ImageAssetWithOwnPalette<T>::Fields(Archive& field) {
    AbstractImageAsset<T>::Fields(field);
    field("palette", palette);
}

template class ImageAssetWithOwnPalette<RegionAssetWithNumber>;
template class ImageAssetWithOwnPalette<RegionAssetWithTargetColor>;

void ImageAssetMatch::Fields(Archive& field) {
    ImageAssetWithOwnPalette::Fields(field);
    // Validate does not ask for the example, so a picture may lack one.
    field("example", example);
}

} // namespace ColoringBook::Serialization
