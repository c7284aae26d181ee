#pragma once

#include "ColoringScene/View/AbstractColoringView.h"
#include "Editors/Common/IDFSelector.h"
#include "Editors/Common/UnsavedChangesDialog.h"
#include "Pictures/Palette/ImagePalette.h"

#include <filesystem>
#include <span>

namespace Platform {
class Text;
}

namespace UI::ColoringScene {
class PaletteBuilder;
}

namespace Editors {

/// What the two editors share: choosing, opening and saving a document, and a palette whose ids are its positions.
/// An open or a save that fails is reported, and changes neither the picture nor any file. Closing the window with
/// unsaved changes asks first.
class AbstractEditorView : public ::UI::ColoringScene::AbstractColoringView {
public:
    using Path = std::filesystem::path;

    Platform::Handle<NumberedEditor::UI::IDFSelector> iDFSelector;
    /// Says how the last action went.
    Platform::Handle<Platform::Text> status;
    Platform::Handle<UnsavedChangesDialog> closeDialog;

    void LoadIdfAndColoredTexture(const Path& selectedFile);
    void OnSaveIfdHandler();

    /// The open picture's; null before the first is shown.
    [[nodiscard]] ColoringBook::Palette::ImagePalette* ActivePalette() const;
    /// These append entries and return their ids. Entry 0 is white whatever is asked for.
    int AddPalette(Platform::Color color);
    std::vector<int> AddPalette(std::span<const Platform::Color> colors);

protected:
    void OnStart() override;

    /// Lists the documents of that folder.
    void OfferDocuments(const Path& folder);
    [[nodiscard]] const Path& RootContentPath() const { return rootContentPath; }
    [[nodiscard]] Path ContentUpdatePath() const { return rootContentPath / "ContentUpdate"; }

    /// Reads and converts the file, and only then makes it the open document. Throws if it is unusable.
    virtual std::shared_ptr<ColoringBook::Serialization::IImageAsset> OpenDocument(const Path& file) = 0;
    /// Writes the picture as it is now to the file that it came from. Throws if it cannot.
    virtual void SaveDocument() = 0;
    /// Since the document was opened or last saved.
    [[nodiscard]] virtual bool HasUnsavedChanges() const = 0;
    /// The material that the picture's data gives to a region.
    [[nodiscard]] virtual int StoredMaterial(int regionID) const = 0;
    /// The picture and its palette are on the screen.
    virtual void OnDocumentShown() {}
    /// After every change to the palette's entries: rebuilds the widget, and repaints the regions.
    virtual void OnPaletteChanged();
    /// Shows the palette's entries as they are now; the regions keep the colors that they show.
    void RebuildPaletteWidget() const;

    [[nodiscard]] ::UI::ColoringScene::PaletteBuilder& PaletteWidget() const;
    void ShowStatus(std::string_view message) const;
    /// Logs it as well.
    void ShowError(std::string_view message) const;

private:
    Platform::Routine UpdateDataAfterLoad() override;
    /// Whether the document was written.
    bool TrySave();
    void OnCloseAsked(bool& keepOpen);
    void OnCloseAnswered(UnsavedChangesDialog::Choice choice);
    void LoadRegion(int position) const;

    Path rootContentPath;
    Path openPath;
    /// Until a loaded picture is shown, its regions do not have their materials.
    bool shown = false;
};

} // namespace Editors
