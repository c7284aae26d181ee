#pragma once

#include "Editors/Common/AbstractEditorView.h"
#include "Editors/Documents/DocumentFile.h"
#include "Editors/Metadata/MetadataModel.h"
#include "Pictures/Serialization/ImageData.h"

namespace ColoringBook {
class RegionWithNumber;
}

namespace Platform {
class Button;
class ImageBox;
class SpriteRenderer;
class TextInput;
class Toggle;
} // namespace Platform

namespace UI::ColoringScene {
class DialogColorCustomisation;
}

namespace NumberedEditor {
struct RegionData;
struct ReferenceSampler;
} // namespace NumberedEditor

namespace NumberedEditor::UI {

class MetadataEditor;
class UnpackBundlesWindow;

/// The editor of numbered pictures. It lays a document over its reference picture, numbers the regions by the colors
/// that it finds there, and lets the author change or delete those colors.
class ColoringViewForEditor final : public Editors::AbstractEditorView {
public:
    /// A document without number records is Common, and stays so.
    enum class IdfType { Unknown, Common, Numbers, Match };

    static constexpr double DEFAULT_DELTA_E = 1.125;

    Platform::Handle<Platform::Button> buttonSaveIdf;
    Platform::Handle<Platform::Button> buttonMetadataEdit;
    Platform::Handle<Platform::Button> buttonClearPalettesBar;
    Platform::Handle<Platform::Button> buttonAutomaticCreationPalettes;
    Platform::Handle<Platform::Button> buttonUnpackBundleWindowOpen;
    Platform::Handle<Platform::TextInput> textDeltaE;
    Platform::Handle<Platform::Toggle> isSimpleColorSample;
    Platform::Handle<Platform::Toggle> isTextureStyle;
    Platform::Handle<Platform::Text> textCountOfPalletes;
    Platform::Handle<Platform::Text> appVersion;
    Platform::Handle<Platform::ImageBox> progressbar;
    /// Shows the reference picture, behind the regions.
    Platform::Handle<Platform::SpriteRenderer> colorRenderTexture;
    /// Optional.
    Platform::Handle<::UI::ColoringScene::DialogColorCustomisation> colorDialog;
    Platform::Handle<MetadataEditor> metadataEditor;
    Platform::Handle<UnpackBundlesWindow> unpackBundlesWindow;

    [[nodiscard]] IdfType CurrentIdfType() const { return currentIdfType; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateBounds() override;

    // The document.
    std::shared_ptr<ColoringBook::Serialization::IImageAsset> OpenDocument(const Path& file) override;
    [[nodiscard]] std::shared_ptr<Platform::GpuTexture> LoadColoredTexture(const Path& file) const;
    [[nodiscard]] int StoredMaterial(int regionID) const override;
    void OnDocumentShown() override;
    void SaveDocument() override;
    [[nodiscard]] bool HasUnsavedChanges() const override { return dirty; }
    void MarkIdfAsDirty();
    void ResetIdfDirty();
    void OnMetadataEditOpenHandler();
    void OnMetadataEditCloseHandler();
    void OnUnpackBundleWindowOpenHandler();

    [[nodiscard]] ColoringBook::RegionWithNumber& Region(int id) const;
    /// Hidden regions let the reference picture show.
    void ShowRegions(bool visible) const;

    // The palette, by hand.
    void OnPaletteChanged() override;
    void SubscribePaletteButtons();
    void ClearPalettes();
    void OnColorSelecDeleteActionHendler(int palleteIndex);
    void OnColorCustomPopupHandler(int palleteIndex);
    void OnColorCustomizationDoneHandler();
    void OnColorCustomizationPopupCloseHandler();
    void ChangePalleteMaterial(int palleteIndex);
    void UpdateRegionsAftePaletteChanged(int palleteIndex, int materialID);
    void OnRegionClickedHandler(ColoringBook::IRegion& region, Platform::Vec2 position);

    // The palette, from the reference picture.
    Platform::Routine CreationPalettes();
    [[nodiscard]] std::vector<RegionData> SampleRegions() const;
    [[nodiscard]] ReferenceSampler Sampler() const;
    void WarnOfNoImage() const;

    /// Its metadata is kept up to date; all else is as it was read.
    Editors::DocumentFile<Editors::IDF::IDFImageWithNumbers> document;
    std::shared_ptr<ColoringBook::Serialization::ImageDataNumbered> asset;
    IdfType currentIdfType = IdfType::Unknown;
    /// Shown by the save button.
    bool dirty = false;
    std::shared_ptr<Models::MetadataModel> currentIdfMetadata;
    std::shared_ptr<Platform::GpuTexture> coloredTexture;
    Platform::Vec2 imageHalfSize;
    /// The entry that the color dialog is open for.
    int colorCustomizationIndex = 0;
    /// One for the whole run, so that building again gives the same numbers.
    int randomPaletteShuffleSeed = 0;
};

} // namespace NumberedEditor::UI
