/*
 * Adapts numbered and matched pictures for editing. Loading the state gives regions their target
 * materials and rebuilds the lookup that belongs to the kind of picture, while recoloring first
 * takes back the completed mark. The shared behavior is a template over the base picture.
 */
#include "Editors/Pictures/EditorPictures.h"

#include "Coloring/Regions/NumberedRegion.h"
#include "Coloring/Regions/RegionLabel.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Platform/Runtime/Log.h"

namespace ColoringBook {

using namespace Platform;

template <class Kind>
void ImageForEditor<Kind>::Do(int regionID, int material, Color color) {
    this->SetCompleted(false);
    Kind::Do(regionID, material, color);
}

template <class Kind>
Routine ImageForEditor<Kind>::LoadAsset(std::shared_ptr<Serialization::IImageAsset> data) {
    const auto* drawn = dynamic_cast<const Serialization::IImageAssetWithMesh*>(data.get());
    // A missing contour is only logged, and loading goes on; null data is passed along without
    // this message.
    if (data && (!drawn || drawn->Contour().vertices.empty()))
        Log::Error("No contour data!");
    return Kind::LoadAsset(std::move(data));
}

// The header declares these extern, so the member definitions above are instantiated here for
// other files to link to.
template class ImageForEditor<ImageNumbered>;
template class ImageForEditor<ImageMatched>;

void ImageNumberedForEditor::OnCreate() {
    ImageNumbered::OnCreate();
    // The switch is static, so it is not limited to this picture's labels.
    RegionLabel::SetDoNotHide(true);
}

void ImageNumberedForEditor::LoadImageState() {
    RegionsIndex.Clear();
    for (const auto& region : regions)
        OnRegionStateLoaded(*region);
}

void ImageNumberedForEditor::OnRegionStateLoaded(IRegion& region) {
    auto& numbered = dynamic_cast<NumberedRegion&>(region);
    Guarded([&] { numbered.SetMaterial(numbered.TargetMaterial()); });
    RegionsIndex.AddRegion(numbered);
}

void ImagedMatchedForEditor::LoadImageState() {
    regionsByColliders.clear();
    for (const auto& region : regions)
        OnRegionStateLoaded(*region);
}

void ImagedMatchedForEditor::OnRegionStateLoaded(IRegion& region) {
    Guarded([&] {
        region.SetMaterial(dynamic_cast<RegionWithTargetColor&>(region).TargetMaterial());
        regionsByColliders[&region.Collider()] = region;
    });
}

} // namespace ColoringBook
