#pragma once

#include "Platform/Runtime/Math.h"
#include "Platform/Storage/Bytes.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Archive;
}

/// The interchange documents, in which the editors keep pictures. Each is a BSON file: see Platform/Storage/Bson.h.
namespace ColoringBook::Serialization::IDF {

struct RegionGeometry {
    /// Positions in the picture's list of outlines. They are filled together, by the even-odd rule.
    std::vector<int> paths;

    void Fields(Platform::Archive& field);
    bool operator==(const RegionGeometry&) const = default;
};

struct IDFImageGeometry {
    std::optional<RegionGeometry> contour;
    std::vector<RegionGeometry> regions; ///< By region id.
    std::vector<std::vector<Platform::Vec2>> paths;
    float scale = 1; ///< The side of the square, centred on the origin, that a texture covers.

    void Fields(Platform::Archive& field);
    bool operator==(const IDFImageGeometry&) const = default;
};

/// A palette entry.
struct SerializedMaterial {
    int id = 0;
    int groupID = 0;
    std::string mainColor; ///< "#rrggbb".
    std::string shaderName;
    std::string previewMaterial;
    int textureID = -1;

    void Fields(Platform::Archive& field);
    bool operator==(const SerializedMaterial&) const = default;
};

struct RegionNumberedProperties {
    int material = 0;
    Platform::Vec2 labelPosition;
    float labelScale = 0;

    void Fields(Platform::Archive& field);
    bool operator==(const RegionNumberedProperties&) const = default;
};

struct RegionMatchedProperties {
    int material = 0;

    void Fields(Platform::Archive& field);
    bool operator==(const RegionMatchedProperties&) const = default;
};

/// A plain picture: a ".cidf" file.
struct IDFImage {
    int version = 0;
    IDFImageGeometry geometry;
    std::optional<std::string> metadataJson; ///< Kept verbatim.

    IDFImage() = default;
    IDFImage(const IDFImage&) = default;
    IDFImage(IDFImage&&) = default;
    IDFImage& operator=(const IDFImage&) = default;
    IDFImage& operator=(IDFImage&&) = default;
    virtual ~IDFImage() = default;

    void UpdateMetadata(std::string json) { metadataJson = std::move(json); }

    /// Virtual, so that a document that is saved as an IDFImage keeps all it has.
    virtual void Fields(Platform::Archive& field);
    bool operator==(const IDFImage&) const = default;
};

/// A numbered picture: a ".nidf" file.
struct IDFImageWithNumbers : IDFImage {
    std::vector<SerializedMaterial> palette;
    std::vector<RegionNumberedProperties> regionNumbersData; ///< By region id.
    std::optional<Platform::Bytes> rawTextureImage;          ///< Only carried along.

    void Fields(Platform::Archive& field) override;
    bool operator==(const IDFImageWithNumbers&) const = default;
};

/// A matched picture: a ".midf" file.
struct IDFImageWithMatch : IDFImage {
    std::vector<SerializedMaterial> palette;
    std::vector<RegionMatchedProperties> regionMatchData; ///< By region id.
    std::optional<Platform::Bytes> rawTextureImage;       ///< Only carried along.

    void Fields(Platform::Archive& field) override;
    bool operator==(const IDFImageWithMatch&) const = default;
};

struct IDFExtension {
    /// The box around all outlines and the origin.
    static Platform::Bounds GetBounds(const IDFImageGeometry& geometry);
};

} // namespace ColoringBook::Serialization::IDF
