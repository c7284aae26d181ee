/*
 * Maps a stored class name to a new, empty asset of that class, or to null if no name matches. A
 * further kind of stored picture needs its own branch here.
 */
#include "Pictures/Serialization/IImageAsset.h"

#include "Pictures/Serialization/ImageData.h"
#include "Pictures/Serialization/PixelImageAsset.h"

namespace ColoringBook::Serialization {

std::shared_ptr<Platform::StoredAsset> IImageAsset::CreateStored(std::string_view className) {
    if (className == ImageData::STORED_CLASS)
        return std::make_shared<ImageData>();
    if (className == ImageDataNumbered::STORED_CLASS)
        return std::make_shared<ImageDataNumbered>();
    if (className == ImageDataMatched::STORED_CLASS)
        return std::make_shared<ImageDataMatched>();
    if (className == PixelImageAsset::STORED_CLASS)
        return std::make_shared<PixelImageAsset>();
    return nullptr;
}

} // namespace ColoringBook::Serialization
