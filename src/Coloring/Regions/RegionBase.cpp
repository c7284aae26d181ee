/*
 * Fills a region from its record and carries color changes between the region and its image.
 * Recolor() only asks the image for a change through Do(), while SetMaterial() changes the look
 * and reports it back. Recolor() therefore needs SetParentImage() first, whereas SetMaterial()
 * also works without an image.
 */
#include "Coloring/Regions/RegionBase.h"

#include "Coloring/Images/AbstractImage.h"
#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Pictures/Serialization/IRegionAsset.h"

namespace ColoringBook {

using namespace Platform;
using Palette::PaletteProvider;
using Utility::Logs::DebugLog;

PolygonCollider& RegionBase::Collider() const {
    return Owner().Require<PolygonCollider>();
}

void RegionBase::SetParentImage(AbstractImage& value) {
    image = value;
}

void RegionBase::SetData(const Serialization::IRegionAsset& record, const PathSet& pathSet) {
    // Set first, since the mesh warning below names the region by it.
    id = record.ID();

    const auto outlines = record.GetCollider(pathSet);
    if (outlines.empty())
        DebugLog::LogWarning("No vertices");
    Collider().SetPaths(outlines);

    const Mesh mesh = record.RegionMesh();
    if (mesh.vertices.empty())
        DebugLog::LogWarningFormat("No mesh assigned to region {0}", id);
    Owner().Require<MeshFilter>().SetMesh(mesh);
}

void RegionBase::Recolor() {
    const int target = PaletteProvider::GetSerializableMaterial(MaterialManager::Active());
    const Color color = MaterialManager::ActiveColor();
    // The same material in another color repaints the region; it is erased only if both match or
    // the target is 0.
    if (target == 0 || (GetMaterial() == target && GetMaterialColor() == color))
        image->Do(int(id), 0, PaletteProvider::Palette()->DefaultMaterial()->Color());
    else
        image->Do(int(id), target, color);
    recolored = true;
}

void RegionBase::SetMaterial(int materialID) {
    recolored = recolored || materialID != 0;
    MaterialID = materialID;
    // The image is told from inside this call, so its handler finds the new MaterialID but runs
    // before the color is set below.
    SetMaterial(PaletteProvider::GetMaterial(materialID));
    SetMaterialColor(PaletteProvider::GetColor(materialID));
}

void RegionBase::SetMaterial(const std::shared_ptr<Platform::Material>& look) {
    ShowMaterial(look);
    if (image)
        image->OnRegionMaterialChanged(*this);
}

void RegionWithTargetColor::SetData(const Serialization::IRegionAsset& record, const PathSet& pathSet) {
    RegionBase::SetData(record, pathSet);
    // A reference cast throws on a mismatch, by which time the base part is already loaded.
    targetMaterial = dynamic_cast<const Serialization::IRegionAssetWithTargetColor&>(record).TargetMaterialID();
}

} // namespace ColoringBook
