/*
 * Keeps outlines in order and finds them by stored id through a map from id to position. Only the
 * paths go through the archive, so the map must be rebuilt with IndexPaths() once they are loaded;
 * until then GetPaths() would search an outdated map.
 */
#include "Foundation/Geometry/MeshGeometry/Serialization/SerializablePathSet.h"

#include "Platform/Storage/Archive.h"

#include <set>

namespace Geometry::MeshGeometry::Serialization {

void SerializablePath::Fields(Platform::Archive& field) {
    field("ID", ID);
    field("vertices", vertices);
}

SerializablePathSet::SerializablePathSet(std::vector<Outline> outlines) {
    for (Outline& outline : outlines)
        paths.push_back({int(paths.size()), std::move(outline)});
    IndexPaths();
}

std::vector<SerializablePathSet::Outline> SerializablePathSet::AsList() const {
    std::vector<Outline> outlines;
    for (const SerializablePath& path : paths)
        outlines.push_back(path.vertices);
    return outlines;
}

std::vector<SerializablePathSet::Outline> SerializablePathSet::GetPaths(const std::vector<int>& ids) const {
    // The ordered set sorts the matches by position and drops repeats: with ids 0, 1 and 2, a
    // request for {2, 0, 2} yields positions 0 and 2.
    std::set<std::size_t> positions;
    for (const int id : ids)
        for (auto [match, end] = positionsByID.equal_range(id); match != end; ++match)
            positions.insert(match->second);

    std::vector<Outline> outlines;
    for (const std::size_t position : positions)
        outlines.push_back(paths[position].vertices);
    return outlines;
}

void SerializablePathSet::Fields(Platform::Archive& field) {
    field("paths", paths);
}

void SerializablePathSet::IndexPaths() {
    positionsByID.clear();
    // Stored ids may repeat, and each position is kept.
    for (std::size_t position = 0; position < paths.size(); ++position)
        positionsByID.emplace(paths[position].ID, position);
}

} // namespace Geometry::MeshGeometry::Serialization
