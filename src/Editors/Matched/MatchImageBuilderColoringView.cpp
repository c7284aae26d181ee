/*
 * Lets an author open a matched picture, extend or shorten its palette, and save it. Opening keeps
 * two forms of the picture: the file as it was read and the asset converted from it. Saving copies
 * the regions' materials from the scene into the asset, converts that back and writes it through
 * the document. A single flag tells whether the palette has changed since the document was last
 * shown or saved.
 */
#include "Editors/Matched/MatchImageBuilderColoringView.h"

#include "Coloring/Regions/IRegion.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Pictures/Serialization/IDFUtility.h"
#include "Platform/Runtime/Format.h"

namespace MatchedEditor::UI {

using namespace Platform;
using namespace ColoringBook::Serialization;

void MatchImageBuilderColoringView::OnStart() {
    using View = MatchImageBuilderColoringView;
    AbstractEditorView::OnStart();
    buttonSave->Clicked.Add(this, &View::OnSaveIfdHandler);
    buttonAddColor->Clicked.Add(this, &View::OnAddColorButtonClicked);
    buttonRemoveColor->Clicked.Add(this, &View::OnRemoveColorButtonClicked);
    OfferDocuments(std::filesystem::current_path() / RESOURCES / "Content");
}

std::shared_ptr<IImageAsset> MatchImageBuilderColoringView::OpenDocument(const Path& file) {
    auto read = Editors::DocumentFile<IDF::IDFImageWithMatch>::Read(file);
    auto converted = IDFUtility::IDF2ImageDataMatched(read.content);
    converted->Validate();
    // Reading, converting and validating work on locals, and the members are replaced only
    // afterwards. If one of these steps throws, the previous document and asset remain a matching
    // pair.
    read.LendTextureIds(*converted->Palette());

    document = std::move(read);
    asset = std::move(converted);
    return asset;
}

int MatchImageBuilderColoringView::StoredMaterial(int regionID) const {
    return asset->Regions().at(regionID)->TargetMaterialID();
}

void MatchImageBuilderColoringView::SaveDocument() {
    // The region id is also the index into the asset's regions, so both must have the same order.
    for (int id = 0; id < Image().RegionsCount(); ++id)
        asset->Regions().at(id)->SetTargetMaterial(Image().GetRegion(id)->Material());
    IDF::IDFImageWithMatch edited = IDFUtility::ImageDataMatched2IDF(*asset);
    document.CarryOver(edited);
    document.Save(edited);
    // Reached only when the save did not throw, so a failed save leaves the changes marked as
    // unsaved.
    paletteChanged = false;
}

void MatchImageBuilderColoringView::OnAddColorButtonClicked() {
    const std::string& text = newColorInput->GetText();
    if (text.empty() || !ActivePalette())
        return;
    try {
        // Text that does not parse throws before the palette is touched, so the flag stays as it
        // was.
        const int id = AddPalette(Utility::Extensions::Color32Utils::FromHexString(text));
        paletteChanged = true;
        ShowStatus(Format("Added color {0}", id));
    } catch (const std::invalid_argument&) {
        ShowError(Format("'{0}' is not a color of the form #rrggbb", text));
    }
}

void MatchImageBuilderColoringView::OnRemoveColorButtonClicked() {
    if (!ActivePalette() || ActivePalette()->PaletteMaterials().empty())
        return;
    auto& entries = ActivePalette()->PaletteMaterials();
    // The id is read before the entry is popped, since the reference from back() is invalid
    // afterwards. Only the last color can go: ids 1, 2, 3 become 1, 2.
    ShowStatus(Format("Removed color {0}", entries.back()->ID()));
    entries.pop_back();
    paletteChanged = true;
    // Its regions still show the color until another takes the id.
    RebuildPaletteWidget();
}

} // namespace MatchedEditor::UI
