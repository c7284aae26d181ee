/*
 * Lets each region take only its target color, and keeps an index of the regions by id and by
 * color in step with the coloring. LoadImageState() fills the index region by region, and later
 * material changes make it recount. The base class's Do() ends by raising RegionColorChanged,
 * which leads here to the color selector, the sounds and, once all regions are finished,
 * completion. The counts are passed on to HintHelper as they change.
 */
#include "Coloring/Images/AbstractNumberedImage.h"

#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Regions/NumberedRegion.h"
#include "Coloring/Regions/RegionLabel.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Core/Audio/SFXManager.h"
#include "Pictures/Serialization/IImageAsset.h"

namespace ColoringBook {

using namespace Platform;

void AbstractNumberedImage::OnStart() {
    AbstractImage::OnStart();
    if (ColorSelectorWidget)
        ColorSelectorWidget->ColorSelected.Add(this, &AbstractNumberedImage::ActiveColorChanged);
    RegionColorChanged.Add(this, &AbstractNumberedImage::UpdateColorSelectorsAvailability);
    if (MainCamera)
        MainCamera->CameraZoomChanged.Add(this, &AbstractNumberedImage::FadeLabels);
}

// The cast is unchecked and relies on this kind of picture having only numbered regions. The
// camera needs no test, as this is connected only if there is one.
void AbstractNumberedImage::FadeLabels(float cameraSize) {
    for (const auto& region : regions)
        static_cast<const NumberedRegion&>(*region).Label().OnCameraZoomChanged(cameraSize, MainCamera->MinSize);
}

// Null if no data is loaded or if the data carries no palette.
std::shared_ptr<Palette::IImagePalette> AbstractNumberedImage::Palette() const {
    const auto* data = dynamic_cast<const Serialization::IImageAssetWithPalette*>(ImageData().get());
    return data ? data->Palette() : nullptr;
}

NumberedRegion* AbstractNumberedImage::GetNextUncoloredRegion() const {
    return RegionsIndex.GetNextUncolored(MaterialManager::Active());
}

std::span<const Handle<NumberedRegion>> AbstractNumberedImage::GetRegionsByColor() const {
    return RegionsIndex.GetAllByColor(MaterialManager::Active());
}

// The index is emptied before the base call, which refills it through OnRegionStateLoaded(). The
// selector and the hints come after it, because the groups and totals are complete only then.
void AbstractNumberedImage::LoadImageState() {
    RegionsIndex.Clear();
    RegionsIndex.Reserve(RegionsCount());
    AbstractImage::LoadImageState();
    if (ColorSelectorWidget)
        for (const auto& [color, group] : RegionsIndex.ByColor())
            ColorSelectorWidget->MarkColorAsCompleted(color, false, group.Progress());
    HintHelper.OnImageStateLoaded();
}

// The base class goes first, so that the region already has its saved material when it enters the
// index.
void AbstractNumberedImage::OnRegionStateLoaded(IRegion& region) {
    AbstractImage::OnRegionStateLoaded(region);
    RegionsIndex.AddRegion(dynamic_cast<NumberedRegion&>(region));
}

void AbstractNumberedImage::OnRegionMaterialChanged(IRegion& region) {
    RegionsIndex.Recount(dynamic_cast<const NumberedRegion&>(region));
}

void AbstractNumberedImage::SetCompletedRegions(int count) {
    AbstractImage::SetCompletedRegions(count);
    HintHelper.CompletedRegions = count;
}

void AbstractNumberedImage::SetTotalValidRegions(int count) {
    AbstractImage::SetTotalValidRegions(count);
    HintHelper.TotalRegions = count;
}

// A region with target 3 accepts 3 and nothing else, and that only until it is finished. Material
// 0 is refused even where it equals the target.
bool AbstractNumberedImage::IsRegionRecolorValid(int regionID, int material) const {
    const NumberedRegion* region = RegionsIndex.TryToGetByID(regionID);
    return material != 0 && region && region->TargetMaterial() == material && !region->Finished();
}

// The base class asks this again, but the hint comes before it. With the count at 75 and a period
// of 75, each refused tap would otherwise add a hint.
void AbstractNumberedImage::Do(int regionID, int material, Color color) {
    if (!Accepts(regionID, material))
        return;
    HintHelper.TryToGrantHint();
    AbstractImage::Do(regionID, material, color);
}

// The group is null if no region has this color, and then the selector is left alone. Completion
// is tested last and only while the picture is not completed, since OnImageCompleted() saves and
// raises its event on every call.
void AbstractNumberedImage::UpdateColorSelectorsAvailability(int /*regionID*/, int material) {
    const ImageRegionsIndex::ColorGroup* group = RegionsIndex.ByColor().Find(material);
    const bool colorDone = group && group->Done();
    if (group && ColorSelectorWidget)
        ColorSelectorWidget->MarkColorAsCompleted(material, started || !colorDone, group->Progress());

    if (started && colorDone)
        Audio::SFXManager::Instance()->OnOneOfColorsCompleted();
    else if (started)
        Audio::SFXManager::Instance()->OnAreaColored();

    // A flood fill comes here twice.
    if (RegionsIndex.AllFinished() && !Completed())
        OnImageCompleted();
}

// The old color's highlights are taken off before the material is tested, so they go even if there
// is no highlight material. Finished regions are skipped both times, as they show their own color.
void AbstractNumberedImage::ActiveColorChanged(int oldColor, int newColor) {
    for (const auto& region : RegionsIndex.GetAllByColor(oldColor))
        if (!region->Finished())
            SetHighlighted(*region, false);

    if (!RegionHighlightMaterial)
        return;
    for (const auto& region : RegionsIndex.GetAllByColor(newColor))
        if (!region->Finished())
            SetHighlighted(*region, true);
}

// Relies on the highlight changing only the look: Material() must still give the region's own
// material, which is set again to end the highlight.
void AbstractNumberedImage::SetHighlighted(NumberedRegion& region, bool highlighted) {
    if (highlighted)
        region.SetMaterial(RegionHighlightMaterial);
    else
        region.SetMaterial(region.Material());
}

} // namespace ColoringBook
