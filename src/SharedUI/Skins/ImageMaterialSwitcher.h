#pragma once

#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI::Skins {

/// Gives its node's image the material and the size of the common skin.
class ImageMaterialSwitcher : public Platform::BoxComponent {
public:
    std::shared_ptr<Platform::Material> Common;
    Platform::Vec2 CommonSize;

private:
    void OnCreate() override {
        Owner().Require<Platform::ImageBox>().SetMaterial(Common);
        OwnBox().SetSize(CommonSize);
    }
};

} // namespace UI::Skins
