/*
 * Keeps a sticker's mesh in its storable form and converts it to a Mesh on request.
 */
#pragma once

#include "Foundation/Geometry/MeshGeometry/Serialization/SerializableMesh.h"
#include "Platform/Assets/StoredAsset.h"

namespace ColoringBook::Serialization {

// The face that callers load by; CreateStored lets a bundle find the concrete class behind it.
class IStickerGeometryAsset : public Platform::StoredAsset {
public:
    // Null for any class name but that of StickerGeometryAsset.
    static std::shared_ptr<StoredAsset> CreateStored(std::string_view className);

    /// Built on every call.
    [[nodiscard]] virtual Platform::Mesh Geometry() const = 0;
};

/// The mesh of a sticker.
class StickerGeometryAsset final : public IStickerGeometryAsset {
public:
    static constexpr std::string_view STORED_CLASS = "ColoringBook.Serialization.StickerGeometryAsset";

    [[nodiscard]] Platform::Mesh Geometry() const override { return geometry.ToMesh(); }
    // decltype names the member's type, so the mesh is converted to the stored form here.
    void SetGeometry(const Platform::Mesh& mesh) { geometry = decltype(geometry)(mesh); }

    [[nodiscard]] std::string_view StoredClass() const override { return STORED_CLASS; }
    void Fields(Platform::Archive& field) override;
    // Checks the mesh after reading, before Geometry() converts it.
    void OnAfterDeserialize() override { geometry.Validate(); }

private:
    ::Geometry::MeshGeometry::Serialization::SerializableMesh geometry;
};

} // namespace ColoringBook::Serialization
