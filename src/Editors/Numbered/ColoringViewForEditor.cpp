/*
 * Runs the editor of numbered pictures: opening, marking changes, editing metadata and saving. An
 * opened file is kept as it was read, while an asset converted from it feeds the scene; saving
 * brings the scene's materials and labels back into that asset and converts it for the file.
 * Metadata takes another path, as JSON inside the kept document. Each change goes through one
 * method that marks the document dirty and enables the save button, and showing or saving a
 * document resets both.
 */
#include "Editors/Numbered/ColoringViewForEditor.h"

#include "Coloring/Regions/RegionWithNumber.h"
#include "ColoringScene/ColorPicker/DialogColorCustomisation.h"
#include "Editors/Metadata/MetadataEditor.h"
#include "Editors/Numbered/ReferencePicture.h"
#include "Editors/Pictures/EditorPictures.h"
#include "Editors/Unpack/UnpackBundlesWindow.h"
#include "Pictures/Serialization/IDFUtility.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Input/Input.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Random.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Json.h"
#include "Platform/Toolkit/Toolkit.h"

namespace NumberedEditor::UI {

using namespace Platform;
using namespace ColoringBook::Serialization;

void ColoringViewForEditor::OnStart() {
    using View = ColoringViewForEditor;
    AbstractEditorView::OnStart();
    randomPaletteShuffleSeed = Random::Range(0, 1 << 20);
    appVersion->SetText("Version: " + Application::Current().version);
    // The cast to a reference throws std::bad_cast if the scene holds another kind of image.
    dynamic_cast<ColoringBook::ImageNumberedForEditor&>(Image()).OnRegionClicked.Add(this,
                                                                                     &View::OnRegionClickedHandler);
    OfferDocuments(std::filesystem::current_path() / "Content");

    buttonSaveIdf->Clicked.Add(this, &View::OnSaveIfdHandler);
    buttonMetadataEdit->Clicked.Add(this, &View::OnMetadataEditOpenHandler);
    buttonClearPalettesBar->Clicked.Add(this, &View::ClearPalettes);
    buttonAutomaticCreationPalettes->Clicked.Add(this, [this] { StartRoutine(CreationPalettes()); });
    buttonUnpackBundleWindowOpen->Clicked.Add(this, &View::OnUnpackBundleWindowOpenHandler);
    metadataEditor->OnClose.Add(this, &View::OnMetadataEditCloseHandler);
    // The color dialog is optional, so its handlers are connected only if there is one.
    if (colorDialog) {
        colorDialog->ApplyButton->Clicked.Add(this, &View::OnColorCustomizationDoneHandler);
        colorDialog->PopupClosed.Add(this, &View::OnColorCustomizationPopupCloseHandler);
    }
    ResetIdfDirty();
    // There is no metadata to edit until a document is shown, which enables the button.
    buttonMetadataEdit->SetInteractable(false);
}

void ColoringViewForEditor::OnUpdate() {
    // Acts only on the press and the release, not on each frame between them. Holding the left
    // control key hides the region meshes, and releasing it shows them again.
    if (Input::WentDown(Key::LeftControl) || Input::WentUp(Key::LeftControl))
        ShowRegions(!Input::Held(Key::LeftControl));
}

void ColoringViewForEditor::UpdateBounds() {
    AbstractEditorView::UpdateBounds();
    // Extents are half the size, which is the measure that the reference sampler divides by.
    imageHalfSize = Vec2(Image().GetImageBounds().extents);
}

std::shared_ptr<IImageAsset> ColoringViewForEditor::OpenDocument(const Path& file) {
    auto read = Editors::DocumentFile<IDF::IDFImageWithNumbers>::Read(file);
    // A file counts as numbered only if it has region numbers. For others no reference picture is
    // looked up.
    const bool numbered = !read.content.regionNumbersData.empty();
    const std::shared_ptr<GpuTexture> texture = numbered ? LoadColoredTexture(file) : nullptr;
    // Measured on the geometry as read, before its scale is replaced in the copy below. The
    // reference picture is later shown at this same width.
    const float width = IDF::IDFExtension::GetBounds(read.content.geometry).Size().x;

    // The meshes are mapped onto the reference picture, but the file keeps its own scale.
    IDF::IDFImageWithNumbers mapped = read.content;
    if (texture)
        mapped.geometry.scale = width;
    auto converted = IDFUtility::IDF2ImageDataNumbered(mapped);
    converted->Validate();
    read.LendTextureIds(*converted->Palette());

    // The members change only after conversion and validation have succeeded, so a file that
    // throws there leaves the previous document in place.
    document = std::move(read);
    asset = std::move(converted);
    currentIdfType = numbered ? IdfType::Numbers : IdfType::Common;
    coloredTexture = texture;
    if (texture)
        ReferencePicture::Show(*colorRenderTexture, texture, width);
    else
        colorRenderTexture->SetSprite(nullptr);
    return asset;
}

// Returns null if the picture is absent or loading it throws a runtime error. Both cases are
// reported to the author, and the document still opens without a reference picture.
std::shared_ptr<GpuTexture> ColoringViewForEditor::LoadColoredTexture(const Path& file) const {
    const std::string name = ReferencePicture::NameFor(file);
    try {
        auto texture = ReferencePicture::Load(name, std::array{RootContentPath(), ContentUpdatePath()});
        if (!texture) {
            const std::string message = "Colored texture '" + name + "' not found.";
            Log::Info(message);
            ShowStatus(message);
        }
        return texture;
    } catch (const std::runtime_error& error) {
        ShowError(error.what());
        return nullptr;
    }
}

int ColoringViewForEditor::StoredMaterial(int regionID) const {
    return asset->Regions().at(regionID)->PredefinedMaterialID();
}

void ColoringViewForEditor::OnDocumentShown() {
    ResetIdfDirty();
    buttonMetadataEdit->SetInteractable(true);
}

void ColoringViewForEditor::SaveDocument() {
    // Collects what can differ in the scene: the material and the label's scale and position. The
    // label's position is stored relative to its parent, without the depth.
    for (int id = 0; id < Image().RegionsCount(); ++id) {
        const ColoringBook::RegionWithNumber& region = Region(id);
        RegionAssetWithNumber& record = *asset->Regions().at(id);
        record.SetPredefinedMaterial(region.Material());
        record.SetLabelScale(region.LabelScale());
        record.SetLabelPosition(Vec2(region.LabelTransform().LocalPosition()));
    }
    IDF::IDFImageWithNumbers edited = IDFUtility::ImageDataNumbered2IDF(*asset);
    document.CarryOver(edited);

    const bool common = currentIdfType == IdfType::Common;
    // The conversion goes through the numbered form even for a common document, so the numbers are
    // removed again here.
    if (common)
        edited.regionNumbersData.clear();
    // A numbered file that merely lacks its numbers has more to keep than a common document can hold.
    if (common && document.content.palette.empty() && !document.content.rawTextureImage)
        document.Save(IDF::IDFImage(edited));
    else
        document.Save(edited);
    // Comes last, so a save that throws leaves the document dirty and the button enabled.
    ResetIdfDirty();
}

void ColoringViewForEditor::MarkIdfAsDirty() {
    // While the type is Unknown there is no document to save, so nothing is marked.
    if (currentIdfType == IdfType::Unknown)
        return;
    dirty = true;
    buttonSaveIdf->Owner().Require<Graphic>().SetColor({1, 0, 0});
    buttonSaveIdf->SetInteractable(true);
}

void ColoringViewForEditor::ResetIdfDirty() {
    dirty = false;
    buttonSaveIdf->Owner().Require<Graphic>().SetColor({0.5f, 0.5f, 0.5f});
    buttonSaveIdf->SetInteractable(false);
}

void ColoringViewForEditor::OnMetadataEditOpenHandler() {
    // A document without metadata gives an empty string, which opens the panel with default values
    // instead of being parsed.
    const std::string json = document.content.metadataJson.value_or("");
    try {
        currentIdfMetadata = std::make_shared<Models::MetadataModel>(
            json.empty() ? Models::MetadataModel() : FromJson<Models::MetadataModel>(json));
    } catch (const DataError& error) {
        // Returns before the panel is shown. The assignment above did not take place, so the
        // earlier metadata object is kept.
        return ShowError(std::string("Cannot read the metadata: ") + error.what());
    }
    metadataEditor->Owner().SetActive(true);
    metadataEditor->Bind(currentIdfMetadata);
}

void ColoringViewForEditor::OnMetadataEditCloseHandler() {
    // Detaches the rows before the record is written out, so none of them keeps a callback for a
    // closed panel.
    metadataEditor->Unbind();
    std::string json = ToJson(*currentIdfMetadata);
    // The comparison is with the stored text, not with the values. A document without metadata has
    // "" here, which differs from the JSON of the defaults, so opening and closing the panel is
    // enough to mark it dirty.
    if (EqualsIgnoringCase(json, document.content.metadataJson.value_or("")))
        return;
    // Changes only the document in memory; the file gets the new metadata with the next save.
    document.content.UpdateMetadata(std::move(json));
    MarkIdfAsDirty();
}

void ColoringViewForEditor::OnUnpackBundleWindowOpenHandler() {
    unpackBundlesWindow->Open();
}

// Throws std::bad_cast for a region of another kind, so callers can use the result without a
// check.
ColoringBook::RegionWithNumber& ColoringViewForEditor::Region(int id) const {
    return dynamic_cast<ColoringBook::RegionWithNumber&>(*Image().GetRegion(id));
}

// Switches only the mesh renderers, while the region nodes themselves stay active.
void ColoringViewForEditor::ShowRegions(bool visible) const {
    for (int id = 0; id < Image().RegionsCount(); ++id)
        Region(id).Owner().Require<MeshRenderer>().SetEnabled(visible);
}

} // namespace NumberedEditor::UI
