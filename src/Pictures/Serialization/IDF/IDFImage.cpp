/*
 * Names the stored fields of the interchange documents, with one Fields method per type that
 * passes its members to the archive. The numbered and matched documents hand over the base fields
 * first and then their own. The names are part of the file format, so a member can be renamed but
 * its key cannot.
 */
#include "Pictures/Serialization/IDF/IDFImage.h"

#include "Platform/Storage/Archive.h"

namespace ColoringBook::Serialization::IDF {

using namespace Platform;

void RegionGeometry::Fields(Archive& field) {
    field("paths", paths);
}

void IDFImageGeometry::Fields(Archive& field) {
    field("contour", contour);
    field("regions", regions);
    field("paths", paths);
    field("scale", scale);
}

// Uses the same six keys as PaletteMaterial::Fields but keeps the color as text, so it is parsed
// only when the document is converted.
void SerializedMaterial::Fields(Archive& field) {
    field("id", id);
    field("groupID", groupID);
    field("mainColor", mainColor);
    field("shaderName", shaderName);
    field("previewMaterial", previewMaterial);
    field("textureID", textureID);
}

void RegionNumberedProperties::Fields(Archive& field) {
    field("material", material);
    field("labelPosition", labelPosition);
    field("labelScale", labelScale);
}

void RegionMatchedProperties::Fields(Archive& field) {
    field("material", material);
}

void IDFImage::Fields(Archive& field) {
    field("version", version);
    field("geometry", geometry);
    field("metadataJson", metadataJson);
}

void IDFImageWithNumbers::Fields(Archive& field) {
    // The qualified name selects the base version; a plain call would recurse into this override.
    IDFImage::Fields(field);
    field("palette", palette);
    field("regionNumbersData", regionNumbersData);
    field("rawTextureImage", rawTextureImage);
}

void IDFImageWithMatch::Fields(Archive& field) {
    IDFImage::Fields(field);
    field("palette", palette);
    field("regionMatchData", regionMatchData);
    field("rawTextureImage", rawTextureImage);
}

Bounds IDFExtension::GetBounds(const IDFImageGeometry& geometry) {
    // Because the origin counts, outlines from (2, 3) to (5, 7) give a box from (0, 0) to (5, 7).
    // It is flat, with z at 0.
    Vec2 min, max;
    for (const auto& outline : geometry.paths) {
        for (Vec2 point : outline) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Bounds::FromMinMax({min, 0}, {max, 0});
}

} // namespace ColoringBook::Serialization::IDF
