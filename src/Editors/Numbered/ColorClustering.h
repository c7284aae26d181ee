#pragma once

#include "Editors/Numbered/RegionPallete.h"
#include "Platform/Runtime/Math.h"

#include <memory>
#include <vector>

namespace Platform {
struct Mesh;
class PolygonCollider;
class GpuTexture;
} // namespace Platform

namespace NumberedEditor {

struct RegionData {
    RegionData(int id, float area, Platform::Color color)
        : ID(id), Area(area), Pallete(std::make_shared<RegionPallete>(color)) {}

    int ID;
    float Area;
    std::shared_ptr<RegionPallete> Pallete;
};

/// Reads the colors of regions from a reference picture that is stretched over a box around the origin.
struct ReferenceSampler {
    [[nodiscard]] Platform::Color At(Platform::Vec2 point) const;
    /// The mean over the centroids of the triangles, large and small alike; white without triangles.
    [[nodiscard]] Platform::Color MeanOver(const Platform::Mesh& mesh) const;
    /// At the point farthest from the edges; white without an outline.
    [[nodiscard]] Platform::Color InMiddleOf(const Platform::PolygonCollider& outline) const;

    const Platform::GpuTexture& texture;
    Platform::Vec2 imageHalfSize;
};

float AreaOf(const Platform::Mesh& mesh);

/// Sorts the regions from the largest down, and lets each join the first group whose color differs from its own by less
/// than `deltaE`, or else found one. Returns the groups in the order of their founding.
std::vector<std::shared_ptr<RegionPallete>> ClusterRegions(std::vector<RegionData>& regions, double deltaE);

} // namespace NumberedEditor
