#pragma once

#include "Coloring/Images/ImageWidgets.h"
#include "Pictures/Palette/IImagePalette.h"
#include "Platform/Scene/Component.h"

#include <memory>

namespace UI {

/// Base of the palettes below the picture, and all that the view and the picture know of them.
class AbstractColorSelectionWidget : public Platform::Component, public ColoringBook::IPaletteWidget {
public:
    [[nodiscard]] virtual int GetActiveColor() const = 0;

    /// Makes it the palette in use, and builds the buttons anew.
    virtual void UpdatePalette(std::shared_ptr<ColoringBook::Palette::IImagePalette> newPalette) = 0;

    virtual void Show() {}
    virtual void Hide(bool /*animated*/) {}
};

} // namespace UI
