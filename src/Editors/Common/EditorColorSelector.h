#pragma once

#include "ColoringScene/Selectors/AbstractUIColoringToolSelector.h"

namespace Platform {
class ImageBox;
class Text;
} // namespace Platform

namespace NumberedEditor::UI {

/// A button of an editor's palette: the color, its number, and a button that deletes it.
class EditorColorSelector final : public ::UI::ColoringScene::AbstractUIColoringToolSelector {
public:
    Platform::Vec2 SelectedScaleFactor{1, 1};
    Platform::Handle<Platform::Text> labelId;
    Platform::Handle<Platform::Button> buttonDelete;
    Platform::Handle<Platform::Button> buttonRollPaletteType;
    Platform::Handle<Platform::Text> labelRollPaletteType;

    /// A right click, with the selector's id.
    Platform::Event<int> OnCustomColor;
    [[nodiscard]] Platform::Event<>& OnDelete() const;

    void SetColor(Platform::Color newColor) override;
    void SetMaterial(std::shared_ptr<Platform::Material> material) override;
    void SetPaletteTypeState(Platform::Color tint, std::string_view text);

private:
    void OnCreate() override;
    void SetSelection(bool selectionEnabled) override;

    Platform::Handle<Platform::ImageBox> ColorSprite;
};

} // namespace NumberedEditor::UI
