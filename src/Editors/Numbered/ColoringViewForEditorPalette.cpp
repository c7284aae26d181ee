// How the numbered editor changes a palette: by hand, and from the reference picture.

#include "Coloring/Regions/RegionWithNumber.h"
#include "ColoringScene/ColorPicker/DialogColorCustomisation.h"
#include "ColoringScene/Palettes/PaletteBuilder.h"
#include "Editors/Common/EditorColorSelector.h"
#include "Editors/Common/PaletteMaterialEditorReference.h"
#include "Editors/Numbered/ColorClustering.h"
#include "Editors/Numbered/ColoringViewForEditor.h"
#include "Foundation/Utility/Random/RandomUtility.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Toolkit/Toolkit.h"

#include <algorithm>

namespace NumberedEditor::UI {

using namespace Platform;
using ColoringBook::Palette::IPaletteMaterial;
using ColoringBook::Palette::PaletteMaterial;

namespace {

// An entry takes its number at construction, so renumbering builds a new one. The texture is not a
// constructor argument and has to be carried over separately. Throws std::bad_cast for any other
// kind of IPaletteMaterial.
std::shared_ptr<PaletteMaterial> Renumbered(const IPaletteMaterial& material, int id) {
    const auto& entry = dynamic_cast<const PaletteMaterial&>(material);
    auto copy = std::make_shared<PaletteMaterial>(id, entry.ShaderName(), entry.PreviewMaterialName(), entry.Color(),
                                                  entry.GroupID());
    copy->SetTextureID(entry.TextureID());
    return copy;
}

/// The style is only reported: new entries are always plain.
void ReportMaterialKind(bool textureStyle) {
    using namespace Editors;
    const auto textured = std::ranges::find(AVAILABLE_MATERIALS, SHADER_SOLIDTEXTURE_NAME,
                                            &PaletteMaterialEditorReference::MainShaderName);
    Log::Info(Format("default mat = {0} -> {1}", 0, textureStyle ? int(textured - AVAILABLE_MATERIALS.begin()) : 0));
}

} // namespace

// The base class goes first, because the listeners belong on the buttons that the widget builds
// for the changed palette.
void ColoringViewForEditor::OnPaletteChanged() {
    AbstractEditorView::OnPaletteChanged();
    SubscribePaletteButtons();
    MarkIdfAsDirty();
}

void ColoringViewForEditor::SubscribePaletteButtons() {
    Log::Info("SubscribePaletteButtons");
    // The widget has just built them, so none has a listener yet.
    for (const auto& button : PaletteWidget().AllSelectors()) {
        auto& selector = dynamic_cast<EditorColorSelector&>(*button);
        // The number is copied into the listener, so it holds only until entries are renumbered; a
        // deletion therefore ends by subscribing anew.
        selector.OnDelete().Add(this, [this, id = selector.ID()] { OnColorSelecDeleteActionHendler(id); });
        selector.OnCustomColor.Add(this, &ColoringViewForEditor::OnColorCustomPopupHandler);
    }
}

void ColoringViewForEditor::WarnOfNoImage() const {
    Log::Warning("<color=yellow>Select a image!</color>");
    ShowStatus(Image().RegionsCount() == 0 ? "Open a document first" : "This document has no reference picture");
}

void ColoringViewForEditor::ClearPalettes() {
    if (Image().RegionsCount() == 0 || !ActivePalette())
        return WarnOfNoImage();
    // Regions go to 0 before the entries vanish, so that none keeps the number of a removed entry.
    // White is then added as a base entry, which the displayed count of 0 leaves out.
    for (int id = 0; id < Image().RegionsCount(); ++id)
        Region(id).SetMaterial(0);
    ActivePalette()->PaletteMaterials().clear();
    AddPalette(Color::White());
    textCountOfPalletes->SetText("0");
}

// Numbers stay without gaps: entries above the deleted one move down, and the regions follow.
// Deleting 2 from entries 0 to 3 turns entry 3 into 2, sends regions with 2 to 0 and those with 3
// to 2; regions with 1 stay. Entry 0 cannot be deleted, because it takes the regions that lose
// their color. An unknown number changes nothing.
void ColoringViewForEditor::OnColorSelecDeleteActionHendler(int palleteIndex) {
    auto& entries = ActivePalette()->PaletteMaterials();
    const auto doomed = std::ranges::find(entries, palleteIndex, &IPaletteMaterial::ID);
    if (palleteIndex == 0 || doomed == entries.end())
        return;
    entries.erase(doomed);
    for (auto& entry : entries)
        if (entry->ID() >= palleteIndex)
            entry = Renumbered(*entry, entry->ID() - 1);

    for (int id = 0; id < Image().RegionsCount(); ++id)
        if (const int material = Region(id).Material(); material >= palleteIndex)
            Region(id).SetMaterial(material == palleteIndex ? 0 : material - 1);
    OnPaletteChanged();
}

// The index is remembered because the dialog's done handler gets no argument. Without a dialog,
// the entry is still selected.
void ColoringViewForEditor::OnColorCustomPopupHandler(int palleteIndex) {
    colorCustomizationIndex = palleteIndex;
    PaletteWidget().ChangeActiveColor(palleteIndex);
    if (!colorDialog)
        return;
    colorDialog->Owner().SetActive(true);
    colorDialog->OnPopupOpen();
}

void ColoringViewForEditor::OnColorCustomizationDoneHandler() {
    ActivePalette()->GetMaterial(colorCustomizationIndex)->SetColor(colorDialog->ColorCustomisation->Color());
    ChangePalleteMaterial(colorCustomizationIndex);
}

void ColoringViewForEditor::OnColorCustomizationPopupCloseHandler() {
    colorDialog->Owner().SetActive(false);
}

void ColoringViewForEditor::ChangePalleteMaterial(int palleteIndex) {
    UpdateRegionsAftePaletteChanged(palleteIndex, ActivePalette()->GetMaterial(palleteIndex)->ID());
}

void ColoringViewForEditor::UpdateRegionsAftePaletteChanged(int palleteIndex, int materialID) {
    for (int id = 0; id < Image().RegionsCount(); ++id)
        if (Region(id).Material() == palleteIndex)
            Region(id).SetMaterial(materialID);
    // The selection is read before the buttons are rebuilt and set again afterwards, so that it
    // survives the change.
    const int active = PaletteWidget().GetActiveColor();
    OnPaletteChanged();
    PaletteWidget().ChangeActiveColor(active);
}

// Region 0 stands for all of them in the visibility test. While it is visible, a click adds no
// color and only marks the document as changed.
void ColoringViewForEditor::OnRegionClickedHandler(ColoringBook::IRegion& /*region*/, Vec2 position) {
    if (currentIdfType != IdfType::Numbers || !coloredTexture)
        return;
    // With the regions hidden, the click is on the reference picture.
    if (!Region(0).Owner().Require<MeshRenderer>().Enabled())
        PaletteWidget().ChangeActiveColor(AddPalette(Sampler().At(position)));
    MarkIdfAsDirty();
}

// Dereferences coloredTexture, so callers have to rule out null first, as the click handler and
// CreationPalettes do.
ReferenceSampler ColoringViewForEditor::Sampler() const {
    return {*coloredTexture, imageHalfSize};
}

std::vector<RegionData> ColoringViewForEditor::SampleRegions() const {
    const ReferenceSampler sampler = Sampler();
    std::vector<RegionData> regions;
    for (int id = 0; id < Image().RegionsCount(); ++id) {
        const Mesh mesh = asset->Regions().at(id)->RegionMesh();
        const Color color =
            isSimpleColorSample->IsOn() ? sampler.InMiddleOf(Region(id).Collider()) : sampler.MeanOver(mesh);
        regions.emplace_back(id, AreaOf(mesh), color);
    }
    return regions;
}

Routine ColoringViewForEditor::CreationPalettes() {
    if (Image().RegionsCount() == 0 || !coloredTexture) {
        WarnOfNoImage();
        co_return;
    }
    const std::optional<double> deltaE = ParseNumber<double>(textDeltaE->GetText());
    if (!deltaE || !std::isfinite(*deltaE)) {
        ShowError(Format("The threshold '{0}' is not a number", textDeltaE->GetText()));
        co_return;
    }
    if (progressbar->Owner().ActiveSelf())
        co_return; // One build is under way.

    std::vector<RegionData> regions = SampleRegions();
    auto groups = ClusterRegions(regions, *deltaE);
    // Holding this pointer keeps the sampled asset alive, so a document opened during the wait
    // cannot reuse its address, and the comparison after the wait is reliable.
    const auto sampled = asset;
    ClearPalettes();
    ShowRegions(false);
    // From here until the bar is hidden again, a second call returns early.
    progressbar->Owner().SetActive(true);
    progressbar->SetFillAmount(0);

    co_await NextFrame();

    // Undone before the check below, so that an abandoned build leaves neither hidden regions nor
    // an active bar, which would block later builds.
    progressbar->Owner().SetActive(false);
    ShowRegions(true);
    if (asset != sampled)
        co_return;

    // Otherwise the numbers would run from the largest region to the smallest.
    Utility::Random::RandomSource shuffler(randomPaletteShuffleSeed);
    // Shuffled before the colors are copied out, because the loops below match colors and numbers
    // to groups by position.
    Utility::Random::RandomUtility::ShuffleList(groups, shuffler);
    ReportMaterialKind(isTextureStyle->IsOn());

    std::vector<Color> colors;
    for (const auto& group : groups)
        colors.push_back(group->Color);
    // If the numbers 1, 2 and 3 come back, groups[0] gets 1 and groups[2] gets 3.
    for (std::size_t index = 0; const int id : AddPalette(colors))
        groups[index++]->ID = id;
    // The groups must have their numbers by now, since each record reads its own through Pallete.
    // A region without area still gets a material, but no label is placed.
    for (const RegionData& record : regions) {
        Region(record.ID).SetMaterial(record.Pallete->ID);
        if (record.Area > 0)
            Region(record.ID).AutoSetLable();
    }
    textCountOfPalletes->SetText(std::to_string(groups.size()));
    Log::Info("<color=lime>Generate pallettes complete.</color>");
    ShowStatus(Format("Found {0} colors in {1} regions", groups.size(), regions.size()));
}

} // namespace NumberedEditor::UI
