#pragma once

#include "ColoringScene/Palettes/AbstractColorSelectionWidget.h"
#include "ColoringScene/Palettes/AnimatedLayoutElement.h"
#include "ColoringScene/Selectors/SelectorSet.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"

namespace UI::ColoringScene {

/// The flat palette: a button for each entry, in order. Entry 0, the eraser, has one only outside the game.
class PaletteBuilder : public AbstractColorSelectionWidget {
public:
    using Requires = Platform::Components<AnimatedLayoutElement>;

    Platform::Handle<Platform::Node> PaletteContainer;
    Platform::Template<AbstractUIColoringToolSelector> TemplateColor;
    /// Whether numbered buttons show their progress, and a finished color hands over to the nearest unfinished one.
    bool FollowsProgress = ApplicationSupport::ApplicationSettingsProvider::ColoringByNumbers();

    /// The one that started last.
    static Platform::Handle<PaletteBuilder> Active();

    [[nodiscard]] const auto& AllSelectors() const { return colorSelectors.All(); }
    [[nodiscard]] AbstractUIColoringToolSelector* SelectorLeadingTo(int color) const override {
        return colorSelectors.Find(color);
    }

    [[nodiscard]] int GetActiveColor() const override { return activeColor; }
    void ChangeActiveColor(int key);

    /// The first color becomes the active one at the end of the frame.
    void UpdatePalette(std::shared_ptr<ColoringBook::Palette::IImagePalette> newPalette) override;
    void MarkColorAsCompleted(int color, bool animated, float progress) override;

    void Show() override { Owner().Require<AnimatedLayoutElement>().Show(); }
    void Hide(bool animated) override { Owner().Require<AnimatedLayoutElement>().Hide(animated); }

protected:
    void OnStart() override;

private:
    void AddSelector(const ColoringBook::Palette::IPaletteMaterial& material);
    Platform::Routine AnnounceActiveColor();
    void MoveOnFrom(int completedColor);

    SelectorSet<> colorSelectors;
    int activeColor = 0;
};

/// Marks the node that holds a scene's palettes.
class PalettesController : public Platform::Component {};

} // namespace UI::ColoringScene
