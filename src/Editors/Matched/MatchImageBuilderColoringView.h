#pragma once

#include "Editors/Common/AbstractEditorView.h"
#include "Editors/Documents/DocumentFile.h"
#include "Pictures/Serialization/ImageData.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Controls/TextInput.h"

namespace MatchedEditor::UI {

/// The editor of matched pictures. It changes only the palette: a region keeps its target when that color is removed,
/// so a color is changed by removing it and adding another.
class MatchImageBuilderColoringView final : public Editors::AbstractEditorView {
public:
    static constexpr std::string_view RESOURCES = "Resources";

    Platform::Handle<Platform::Button> buttonAddColor;
    Platform::Handle<Platform::Button> buttonRemoveColor;
    Platform::Handle<Platform::Button> buttonSave;
    Platform::Handle<Platform::TextInput> newColorInput;

private:
    void OnStart() override;

    std::shared_ptr<ColoringBook::Serialization::IImageAsset> OpenDocument(const Path& file) override;
    void SaveDocument() override;
    [[nodiscard]] int StoredMaterial(int regionID) const override;
    [[nodiscard]] bool HasUnsavedChanges() const override { return paletteChanged; }
    void OnDocumentShown() override { paletteChanged = false; }

    void OnAddColorButtonClicked();
    void OnRemoveColorButtonClicked();

    Editors::DocumentFile<Editors::IDF::IDFImageWithMatch> document;
    std::shared_ptr<ColoringBook::Serialization::ImageDataMatched> asset;
    /// The save button does not show it, since a save is always possible.
    bool paletteChanged = false;
};

} // namespace MatchedEditor::UI
