#pragma once

#include "Platform/Graphics/Mesh.h"

#include <vector>

namespace Geometry::MeshGeometry {

/// The vertices and counter-clockwise triangles that fill closed contours by the even-odd rule. Contours may touch and
/// cross themselves and each other. Throws std::invalid_argument for a point that is not finite, and for outlines so
/// tangled or detailed that filling them would take more than about half a second.
Platform::Mesh Tessellate(const std::vector<std::vector<Platform::Vec2>>& contours);

} // namespace Geometry::MeshGeometry
