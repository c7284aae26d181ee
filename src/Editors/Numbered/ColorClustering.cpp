/*
 * Measures regions for the numbered editor and groups them by color. Sampling maps scene points
 * onto the reference picture and gives a region's color, either from its mesh or from its outline.
 * That color and the mesh's area are what a region record is made of, and clustering then lets
 * similar regions share one palette entry.
 */
#include "Editors/Numbered/ColorClustering.h"

#include "Foundation/Geometry/PlanimetryPolygon.h"
#include "Foundation/Geometry/Polygon.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Graphics/Mesh.h"

#include <algorithm>

namespace NumberedEditor {

using namespace Platform;

namespace {

// Visits the corners in index order, three at a time. An incomplete triangle at the end is left
// out: 7 indices give two triangles.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    const auto corner = [&](std::size_t index) { return Vec2(mesh.vertices[mesh.triangles[index]]); };
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        visit(corner(i), corner(i + 1), corner(i + 2));
}

} // namespace

Color ReferenceSampler::At(Vec2 point) const {
    // Moves the box around the origin to the range 0 to 1. With a half size of (200, 100), the
    // point (-200, 100) becomes (0, 1) and the origin becomes (0.5, 0.5).
    return texture.SampleBilinear((point + imageHalfSize) / (2.0f * imageHalfSize));
}

Color ReferenceSampler::MeanOver(const Mesh& mesh) const {
    Color sum;
    float count = 0;
    ForEachTriangle(mesh, [&](Vec2 a, Vec2 b, Vec2 c) {
        sum = sum + At((a + b + c) / 3.0f);
        ++count;
    });
    return count == 0 ? Color::White() : Color(sum.r / count, sum.g / count, sum.b / count);
}

Color ReferenceSampler::InMiddleOf(const PolygonCollider& outline) const {
    constexpr float PRECISION = 0.05f;
    const Geometry::Polygon polygon(outline);
    if (polygon.Rings().empty() || polygon.Outer().Count() == 0)
        return Color::White();
    return At(Geometry::PlanimetryPolygon::GetPointOfInaccessibility(polygon, PRECISION));
}

float AreaOf(const Mesh& mesh) {
    float area = 0;
    ForEachTriangle(mesh, [&](Vec2 a, Vec2 b, Vec2 c) {
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        // The corners (0, 0), (4, 0), (0, 3) give |4 * 3 - 0 * 0| / 2 = 6.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    });
    return area;
}

std::vector<std::shared_ptr<RegionPallete>> ClusterRegions(std::vector<RegionData>& regions, double deltaE) {
    // Reorders the caller's vector, so an index taken before the call may point to another region
    // afterwards. Going from the largest down lets large regions found the groups.
    std::ranges::stable_sort(regions, std::greater(), &RegionData::Area);
    std::vector<std::shared_ptr<RegionPallete>> groups;
    for (RegionData& region : regions) {
        // The first match wins, not the closest. With a limit of 10 and differences of 9 and 3 to
        // the first and second group, the region joins the first. Joining replaces its own palette
        // pointer with the group's.
        const auto alike =
            std::ranges::find_if(groups, [&](const auto& group) { return region.Pallete->GetDeltaE(*group) < deltaE; });
        if (alike != groups.end())
            region.Pallete = *alike;
        else
            groups.push_back(region.Pallete);
    }
    return groups;
}

} // namespace NumberedEditor
