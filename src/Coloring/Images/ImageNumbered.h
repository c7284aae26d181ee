#pragma once

#include "Coloring/Images/AbstractNumberedImage.h"

namespace ColoringBook {

/// The paint-by-number picture.
class ImageNumbered : public AbstractNumberedImage {
public:
    /// Takes the first unfinished region of the active color, so that a tap need only be near a small one.
    void OnTouchReceived(Hits hits, Platform::Vec3 point) override;

protected:
    void LoadImageData() override;
    IRegion& DecorateSceneNodeWithRegion(Platform::Node& node) override;
};

} // namespace ColoringBook
