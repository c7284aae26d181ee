/*
 * Carries a document from the user's choice to the closing of the window. A chosen path goes
 * through LoadIdfAndColoredTexture to the derived class's OpenDocument, and the result to
 * ImageLoader; UpdateDataAfterLoad then takes over the palette, gives the regions their stored
 * materials and sets `shown`. Saving and the question on closing both test `shown`, so a picture
 * that is still loading is neither written nor asked about. Exceptions from opening or saving are
 * caught here and end as a message in the status line.
 */
#include "Editors/Common/AbstractEditorView.h"

#include "Coloring/Regions/IRegion.h"
#include "ColoringScene/Palettes/PaletteBuilder.h"
#include "Editors/Layout/EditorWidgets.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/CloseRequest.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace Editors {

using namespace Platform;
using ColoringBook::Palette::PaletteMaterial;

void AbstractEditorView::OnStart() {
    AbstractColoringView::OnStart();
    CloseRequest::Current().Asked.Add(this, &AbstractEditorView::OnCloseAsked);
    if (closeDialog)
        closeDialog->Chosen.Add(this, &AbstractEditorView::OnCloseAnswered);
}

void AbstractEditorView::OfferDocuments(const Path& folder) {
    rootContentPath = folder;
    Log::Info("ContentPath=" + folder.string());
    ShowStatus("Choose one of the documents in " + folder.string());
    iDFSelector->ListFolder(folder);
    iDFSelector->OnSelected.Add(this, &AbstractEditorView::LoadIdfAndColoredTexture);
}

void AbstractEditorView::LoadIdfAndColoredTexture(const Path& selectedFile) {
    try {
        ShowStatus("Opened " + selectedFile.filename().string());
        // This comes before the assignments below because it may throw: openPath and `shown` then
        // still describe the earlier document.
        const auto data = OpenDocument(selectedFile);
        openPath = selectedFile;
        shown = false;
        ImageLoader->LoadImage(data);
    } catch (const std::exception& error) {
        ShowError(Format("Cannot open {0}: {1}", selectedFile.filename().string(), error.what()));
    }
    // Runs after success and failure alike. After a failure it moves the drop-down from the
    // rejected file back to openPath, or to the "none" option if nothing was opened before. It has
    // to be silent, since OnSelected would open the document again.
    iDFSelector->SetValueSilently(openPath);
}

Routine AbstractEditorView::UpdateDataAfterLoad() {
    co_await EndOfFrame();
    UpdateBounds();
    ImagePalette = dynamic_cast<const ColoringBook::IImageWithPalette&>(Image()).Palette();
    Image().LoadImageState();

    // Both branches end in OnPaletteChanged, because AddPalette calls it too. An empty palette
    // gets its entry 0 here.
    if (ActivePalette()->PaletteMaterials().empty())
        AddPalette(Color::White());
    else
        OnPaletteChanged();
    // OnPaletteChanged only set again the materials that the regions already had; this loop
    // replaces them with the stored ones.
    for (int position = 0; position < Image().RegionsCount(); ++position)
        LoadRegion(position);
    shown = true;
    OnDocumentShown();
}

void AbstractEditorView::LoadRegion(int position) const {
    // The exception is caught for each region separately, so a bad number costs one region its
    // material and the loop goes on with the next.
    try {
        const int material = StoredMaterial(position);
        Log::Info(Format("Load region: {0} = {1}", position, material));
        Image().GetRegion(position)->SetMaterial(material);
    } catch (const std::exception& error) {
        Log::Error(Format("Cannot load region {0}", position));
        Log::Exception(error);
    }
}

void AbstractEditorView::OnSaveIfdHandler() {
    TrySave();
}

bool AbstractEditorView::TrySave() {
    if (!shown)
        return false;
    // The "none" option can be picked while a picture is open, since that choice raises no event.
    // Saving is then refused, although openPath still names a file.
    if (iDFSelector->Value().empty()) {
        ShowError("Cannot save: no document is selected");
        return false;
    }
    try {
        SaveDocument();
        Log::Info("IDF Saved");
        ShowStatus("Saved " + openPath.filename().string());
        return true;
    } catch (const std::exception& error) {
        ShowError(Format("Cannot save {0}: {1}", openPath.filename().string(), error.what()));
        return false;
    }
}

void AbstractEditorView::OnCloseAsked(bool& keepOpen) {
    if (!shown || !HasUnsavedChanges() || !closeDialog)
        return;
    // Only ever set to true, so a listener with no objection leaves the answer of the others as it
    // is.
    keepOpen = true;
    closeDialog->Ask(openPath.filename().string());
}

void AbstractEditorView::OnCloseAnswered(UnsavedChangesDialog::Choice choice) {
    using enum UnsavedChangesDialog::Choice;
    // A save that fails has said why, and the author may try something else.
    if (choice == Stay || (choice == Save && !TrySave()))
        return;
    // Reached by Discard, which writes nothing, and by Save once TrySave has returned true.
    Application::Current().quitRequested = true;
}

ColoringBook::Palette::ImagePalette* AbstractEditorView::ActivePalette() const {
    // The result is also null when the picture's palette is of another class than ImagePalette.
    return dynamic_cast<ColoringBook::Palette::ImagePalette*>(ImagePalette.get());
}

int AbstractEditorView::AddPalette(Color color) {
    return AddPalette(std::span(&color, 1)).front();
}

// Needs an open picture, because ActivePalette() is used without a test for null.
std::vector<int> AbstractEditorView::AddPalette(std::span<const Color> colors) {
    const PaletteMaterial& plain = *PaletteMaterial::DefaultMaterial();
    auto& entries = ActivePalette()->PaletteMaterials();
    std::vector<int> ids;
    for (const Color& color : colors) {
        // The id is the position that the entry is about to take: with three entries present, two
        // new colors get the ids 3 and 4.
        const int id = int(entries.size());
        entries.push_back(std::make_shared<PaletteMaterial>(id, plain.ShaderName(), plain.PreviewMaterialName(),
                                                            id > 0 ? color : plain.Color(), plain.GroupID()));
        ids.push_back(id);
    }
    // Called once after the loop, so a batch of colors costs one rebuild of the widget and one
    // pass over the regions.
    OnPaletteChanged();
    return ids;
}

void AbstractEditorView::OnPaletteChanged() {
    RebuildPaletteWidget();
    for (int id = 0; id < Image().RegionsCount(); ++id) {
        ColoringBook::IRegion& region = *Image().GetRegion(id);
        // Setting a region's own material again is not idle: it makes the region take up the color
        // that the entry has now.
        region.SetMaterial(region.Material());
    }
}

void AbstractEditorView::RebuildPaletteWidget() const {
    PaletteWidget().UpdatePalette(ImagePalette);
}

::UI::ColoringScene::PaletteBuilder& AbstractEditorView::PaletteWidget() const {
    return *::UI::ColoringScene::PaletteBuilder::Active();
}

void AbstractEditorView::ShowStatus(std::string_view message) const {
    status->SetText(message);
    status->SetColor(Theme::TextMedium());
}

void AbstractEditorView::ShowError(std::string_view message) const {
    Log::Error(message);
    status->SetText(message);
    status->SetColor(ERROR_INK);
}

} // namespace Editors
