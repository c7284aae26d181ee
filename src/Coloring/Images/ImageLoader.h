#pragma once

#include "Coloring/Images/AbstractImage.h"

namespace ColoringBook {

/// Opens the selected page in the picture that its node carries.
class ImageLoader : public Platform::Component {
public:
    /// Usable as soon as the node has both components, even before their creation hooks.
    [[nodiscard]] AbstractImage& Image() const { return Owner().Require<AbstractImage>(); }
    [[nodiscard]] const std::shared_ptr<Serialization::IImageAsset>& ImageData() const { return Image().ImageData(); }

    /// The page that Load() opens: the selected one, or the library's first if none is selected. Null if it is missing.
    static std::shared_ptr<Content::Page> PageToOpen();

    /// Frees the menu's bundles and starts loading the page; only the first call does anything.
    void Load();
    void LoadImage(std::shared_ptr<Content::Page> page) { Image().LoadPage(std::move(page)); }
    /// For the editors: shows these data at once.
    void LoadImage(const std::shared_ptr<Serialization::IImageAsset>& data) { Image().LoadAssetSync(data); }

private:
    bool initialized = false;
};

} // namespace ColoringBook
