#pragma once

#include "Pictures/Palette/ImagePalette.h"
#include "Pictures/Serialization/AbstractImageAsset.h"

/// The three kinds of drawn picture. Code asks for an ImageAsset class; bundles store the ImageData class below it.
namespace ColoringBook::Serialization {

class ImageAsset : public AbstractImageAsset<RegionAsset> {};

/// A drawn picture that brings its own colors.
template <class T>
class ImageAssetWithOwnPalette : public AbstractImageAsset<T>, public IImageAssetWithPalette {
public:
    [[nodiscard]] std::shared_ptr<ColoringBook::Palette::IImagePalette> Palette() const override { return palette; }
    /// Also makes the palette's stored list follow its entries.
    void SetPalette(std::shared_ptr<ColoringBook::Palette::ImagePalette> value);

    void Validate() const override;
    void Fields(Platform::Archive& field) override;

private:
    std::shared_ptr<ColoringBook::Palette::ImagePalette> palette;
};

extern template class ImageAssetWithOwnPalette<RegionAssetWithNumber>;
extern template class ImageAssetWithOwnPalette<RegionAssetWithTargetColor>;

class ImageAssetWithNumbers : public ImageAssetWithOwnPalette<RegionAssetWithNumber> {};

class ImageAssetMatch : public ImageAssetWithOwnPalette<RegionAssetWithTargetColor>, public IImageAssetWithExample {
public:
    [[nodiscard]] std::shared_ptr<Platform::Sprite> Example() const override { return example; }
    /// A bundle stores the sprite under its name, so give it one.
    void SetExample(std::shared_ptr<Platform::Sprite> sprite) { example = std::move(sprite); }

    void Fields(Platform::Archive& field) override;

private:
    std::shared_ptr<Platform::Sprite> example;
};

class ImageData final : public ImageAsset {
public:
    static constexpr std::string_view STORED_CLASS = "ColoringBook.Serialization.ImageData";
    [[nodiscard]] std::string_view StoredClass() const override { return STORED_CLASS; }
};

class ImageDataNumbered final : public ImageAssetWithNumbers {
public:
    static constexpr std::string_view STORED_CLASS = "ColoringBook.Serialization.ImageDataNumbered";
    [[nodiscard]] std::string_view StoredClass() const override { return STORED_CLASS; }
};

class ImageDataMatched final : public ImageAssetMatch {
public:
    static constexpr std::string_view STORED_CLASS = "ColoringBook.Serialization.ImageDataMatched";
    [[nodiscard]] std::string_view StoredClass() const override { return STORED_CLASS; }
};

} // namespace ColoringBook::Serialization
