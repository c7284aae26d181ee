#pragma once

#include "Coloring/Images/ImageWidgets.h"
#include "Pictures/Palette/IImagePalette.h"
#include "Platform/Scene/Component.h"

#include <memory>

namespace UI {

namespace ColoringScene {
class AbstractUIColoringToolSelector;
}

/// Base of the palettes below the picture, and all that the view and the picture know of them.
class AbstractColorSelectionWidget : public Platform::Component, public ColoringBook::IPaletteWidget {
public:
    [[nodiscard]] virtual int GetActiveColor() const = 0;

    /// Makes it the palette in use, and builds the buttons anew.
    virtual void UpdatePalette(std::shared_ptr<ColoringBook::Palette::IImagePalette> newPalette) = 0;

    /// The button to tap next on the way to a color: its own or, while that is not shown, its group's. Null if the
    /// palette has no such color.
    [[nodiscard]] virtual ColoringScene::AbstractUIColoringToolSelector* SelectorLeadingTo(int color) const = 0;

    virtual void Show() {}
    virtual void Hide(bool /*animated*/) {}
};

} // namespace UI
