/*
 * Converts pictures between interchange documents and asset data, in both directions. Reading sets
 * the outlines, builds the region meshes and the contour from them, and then adds numbers or
 * targets and a palette where the kind has them. Writing collects outlines and region paths first
 * and appends the same extras. Per-region values are paired with regions purely by position, so
 * each step must keep the regions in order.
 */
#include "Pictures/Serialization/IDFUtility.h"

#include "Foundation/Geometry/MeshGeometry/MeshUtils.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"

#include <algorithm>

namespace ColoringBook::Serialization {

using namespace IDF;
using Geometry::MeshGeometry::MeshUtils;
using Palette::ImagePalette;
using Palette::PaletteMaterial;
using Utility::Extensions::Color32Utils;

namespace {

// Fills the entry list directly. The callers pass the result to SetPalette, which calls Sync on
// it.
std::shared_ptr<ImagePalette> ReadPalette(const std::vector<SerializedMaterial>& entries) {
    auto palette = std::make_shared<ImagePalette>();
    for (const SerializedMaterial& entry : entries)
        palette->PaletteMaterials().push_back(
            std::make_shared<PaletteMaterial>(entry.id, entry.shaderName, entry.previewMaterial,
                                              Color32Utils::FromHexString(entry.mainColor), entry.groupID));
    return palette;
}

// An asset without a palette gives an empty list.
std::vector<SerializedMaterial> WritePalette(const IImageAssetWithPalette& asset) {
    std::vector<SerializedMaterial> entries;
    if (const auto palette = asset.Palette()) {
        for (const auto& material : palette->PaletteMaterials()) {
            // The interface lacks the shader and preview names, so the concrete class is needed.
            // An entry of another class makes this cast throw std::bad_cast.
            const auto& entry = dynamic_cast<const PaletteMaterial&>(*material);
            // The values are positional and must follow the member order of SerializedMaterial.
            // The first two are both int, so swapping them would still compile.
            entries.push_back({entry.ID(), entry.GroupID(), Color32Utils::ToHexString(entry.Color()),
                               entry.ShaderName(), entry.PreviewMaterialName(), entry.TextureID()});
        }
    }
    return entries;
}

// Fills only outlines and region paths; the rest of the new document keeps its defaults, such as
// version 0 and scale 1.
template <class Document, class Region>
Document WithGeometryOf(const AbstractImageAsset<Region>& asset) {
    Document idf;
    idf.geometry.paths = asset.ImagePaths().AsList();
    for (const auto& region : asset.Regions())
        idf.geometry.regions.push_back({region->Paths()});
    return idf;
}

// Chosen when the source is itself a document, which has no AbstractImageAsset base for the
// overload above to match. No mesh is built on this way.
template <class Document>
Document WithGeometryOf(const IDFImage& source) {
    Document idf;
    idf.geometry.paths = source.geometry.paths;
    idf.geometry.regions = source.geometry.regions;
    return idf;
}

} // namespace

void IDFUtility::FillImageDataFromIDF(IImageAssetWithMesh& asset, const IDFImage& idf) {
    const IDFImageGeometry& geometry = idf.geometry;
    // A scale of 0 counts as 1, which avoids a division by zero.
    const Platform::Vec2 uvScale(geometry.scale == 0 ? 1 : geometry.scale); // Texture coordinates are divided by it.
    // Must come before the loop, since AddRegion looks the region's outlines up in the asset.
    asset.SetImagePaths(SerializablePathSet(geometry.paths));
    for (const RegionGeometry& region : geometry.regions)
        asset.AddRegion(region.paths, uvScale);

    // Built from all outlines together; the document's own contour entry is not used.
    Platform::Mesh contour = MeshUtils::BuildMesh(geometry.paths, uvScale, true);
    MeshUtils::FlipTriangles(contour);
    MeshUtils::FlipNormals(contour);
    // The asset stores a converted copy, so the mesh has to be in its final state by now.
    asset.SetContour(contour);
}

std::shared_ptr<ImageData> IDFUtility::IDF2ImageData(const IDFImage& idf) {
    auto asset = std::make_shared<ImageData>();
    FillImageDataFromIDF(*asset, idf);
    return asset;
}

std::shared_ptr<ImageDataNumbered> IDFUtility::IDF2ImageDataNumbered(const IDFImageWithNumbers& idf) {
    auto asset = std::make_shared<ImageDataNumbered>();
    FillImageDataFromIDF(*asset, idf);
    // The shorter list sets the limit. With 5 entries and 3 regions, entries 3 and 4 are skipped;
    // with 2 entries, region 2 keeps the defaults of its record.
    for (std::size_t i = 0; i < std::min(idf.regionNumbersData.size(), asset->Regions().size()); ++i) {
        const RegionNumberedProperties& number = idf.regionNumbersData[i];
        RegionAssetWithNumber& region = *asset->Regions()[i];
        region.SetLabelPosition(number.labelPosition);
        region.SetLabelScale(number.labelScale);
        region.SetPredefinedMaterial(number.material);
    }
    // Bad color text throws here, before the asset is returned, so the caller never receives a
    // half-filled one.
    asset->SetPalette(ReadPalette(idf.palette));
    return asset;
}

std::shared_ptr<ImageDataMatched> IDFUtility::IDF2ImageDataMatched(const IDFImageWithMatch& idf) {
    auto asset = std::make_shared<ImageDataMatched>();
    FillImageDataFromIDF(*asset, idf);
    // Pairs by position up to the shorter list, as for numbers.
    for (std::size_t i = 0; i < std::min(idf.regionMatchData.size(), asset->Regions().size()); ++i)
        asset->Regions()[i]->SetTargetMaterial(idf.regionMatchData[i].material);
    asset->SetPalette(ReadPalette(idf.palette));
    return asset;
}

IDFImage IDFUtility::ImageData2IDF(const ImageAsset& asset) {
    return WithGeometryOf<IDFImage>(asset);
}

IDFImageWithNumbers IDFUtility::ImageDataNumbered2IDF(const ImageAssetWithNumbers& asset) {
    auto idf = WithGeometryOf<IDFImageWithNumbers>(asset);
    // Every region gets an entry, even one without a number, because leaving one out would shift
    // all that follow.
    for (const auto& region : asset.Regions())
        idf.regionNumbersData.push_back(
            {region->PredefinedMaterialID(), region->LabelPosition(), region->LabelScale()});
    idf.palette = WritePalette(asset);
    return idf;
}

IDFImageWithMatch IDFUtility::ImageDataMatched2IDF(const ImageAssetMatch& asset) {
    auto idf = WithGeometryOf<IDFImageWithMatch>(asset);
    // One target per region, in region order, for the same reason.
    for (const auto& region : asset.Regions())
        idf.regionMatchData.push_back({region->TargetMaterialID()});
    idf.palette = WritePalette(asset);
    return idf;
}

IDFImage IDFUtility::IDFNumbers2IDF(const IDFImageWithNumbers& idf) {
    return WithGeometryOf<IDFImage>(idf);
}

// The result has an empty palette and no number entries. IDF2ImageDataNumbered accepts that and
// leaves the regions at their defaults.
IDFImageWithNumbers IDFUtility::IDF2IDFNumbers(const IDFImage& idf) {
    return WithGeometryOf<IDFImageWithNumbers>(idf);
}

} // namespace ColoringBook::Serialization
