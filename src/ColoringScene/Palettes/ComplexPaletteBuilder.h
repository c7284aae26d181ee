#pragma once

#include "ColoringScene/Palettes/AbstractColorSelectionWidget.h"
#include "ColoringScene/Palettes/AnimatedLayoutElement.h"
#include "ColoringScene/Selectors/ColorSelector.h"
#include "ColoringScene/Selectors/SelectorSet.h"
#include "Platform/Toolkit/CanvasGroup.h"

namespace UI::ColoringScene {

/// The grouped palette: a row of groups over the colors of the active one. The last group holds the player's own
/// colors, and a button that adds one. It also takes what the eyedropper picks. It never raises ColorSelected.
class ComplexPaletteBuilder : public AbstractColorSelectionWidget {
public:
    using Requires = Platform::Components<AnimatedLayoutElement>;

    Platform::Template<ColorSelector> GroupSelectorTemplate;
    Platform::Template<ColorSelector> CustomGroupSelectorTemplate;
    Platform::Template<AbstractUIColoringToolSelector> ColorSelectorTemplate;
    /// The add button.
    Platform::Template<AbstractUIColoringToolSelector> CustomColorSelectorTemplate;
    /// Has an AutoGridSize.
    Platform::Handle<Platform::Node> GroupSelectorsContainer;
    Platform::Handle<Platform::Node> ColorSelectorContainer;
    Platform::Handle<Platform::CanvasGroup> canvasGroup;

    /// Opens the window in which the own color with that id is made or changed.
    static void ColorCustomisationRequested(int id);

    [[nodiscard]] int GetActiveColor() const override { return activeColor; }
    [[nodiscard]] int ActiveGroup() const { return activeGroup; }
    [[nodiscard]] AbstractUIColoringToolSelector* SelectorLeadingTo(int color) const override;

    /// Starts on a random group. Throws std::invalid_argument for a palette without groups.
    void UpdatePalette(std::shared_ptr<ColoringBook::Palette::IImagePalette> newPalette) override;
    void MarkColorAsCompleted(int /*color*/, bool /*animated*/, float /*progress*/) override {}

    void Show() override { Owner().Require<AnimatedLayoutElement>().Show(); }
    void Hide(bool animated) override { Owner().Require<AnimatedLayoutElement>().Hide(animated); }

private:
    void OnCreate() override;
    void OnStart() override;
    void ToggleCanvasVisibility(bool visible) { canvasGroup->SetShown(visible); }

    void BuildGroupSelectors();
    void BuildColorSelectors();
    void OnColorTapped(int id);

    void GroupSelected(int key);
    void OnColorSelected(int key);
    /// Does nothing in an empty group.
    void SelectDefaultColor();

    void OnColorCustomised(int id);
    void OnCustomColorRemoved(int id);
    void ColorSelectedByColorPicker();

    SelectorSet<ColorSelector> groupSelectors;
    SelectorSet<> colorSelectors;
    int activeGroup = 0;
    int activeColor = 0;
};

/// Marks a palette that answers the eyedropper.
class IColorSelectorWidgetWIthColorPicker {};

class ComplexPaletteBuilderWithColorPicker : public ComplexPaletteBuilder,
                                             public IColorSelectorWidgetWIthColorPicker {};

} // namespace UI::ColoringScene
