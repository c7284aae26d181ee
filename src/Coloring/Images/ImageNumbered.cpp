/*
 * Chooses, among the colliders under a tap, the first whose region the active color can still
 * fill. The lookup goes through RegionsIndex, which the base class holds.
 */
#include "Coloring/Images/ImageNumbered.h"

#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Regions/RegionWithNumber.h"
#include "Core/Content/Page.h"
#include "Pictures/Serialization/ImageData.h"

namespace ColoringBook {

void ImageNumbered::LoadImageData() {
    CurrentPage()->LoadImageDataAsync<Serialization::ImageAssetWithNumbers>(InstanceId(),
                                                                            {this, &ImageNumbered::LoadAssetAsync});
}

IRegion& ImageNumbered::DecorateSceneNodeWithRegion(Platform::Node& node) {
    return node.GetOrAdd<RegionWithNumber>();
}

void ImageNumbered::OnTouchReceived(Hits hits, Platform::Vec3 point) {
    for (const auto* collider : hits) {
        NumberedRegion* region = RegionsIndex.ByCollider(collider);
        // Finished regions and those of other numbers are passed over, so they cannot block a
        // fitting one further on in the hits.
        if (region && !region->Finished() && region->TargetMaterial() == MaterialManager::Active())
            return OnRegionTouched(region, point);
    }
    // A tap without a fitting region is still reported, as null.
    OnRegionTouched(nullptr, point);
}

} // namespace ColoringBook
