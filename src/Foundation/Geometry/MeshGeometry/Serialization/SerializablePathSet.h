#pragma once

#include "Platform/Runtime/Math.h"

#include <map>
#include <vector>

namespace Platform {
class Archive;
}

namespace Geometry::MeshGeometry::Serialization {

/// One closed outline of a picture.
struct SerializablePath {
    void Fields(Platform::Archive& field);

    int ID = 0;
    std::vector<Platform::Vec2> vertices;
};

/// All outlines of a picture. Its regions name the ones that bound them by id.
class SerializablePathSet {
public:
    using Outline = std::vector<Platform::Vec2>;

    SerializablePathSet() = default;
    /// The ids are 0, 1, 2 and so on.
    explicit SerializablePathSet(std::vector<Outline> outlines);

    [[nodiscard]] const std::vector<SerializablePath>& Paths() const { return paths; }
    [[nodiscard]] std::vector<Outline> AsList() const;

    /// By position, whatever the stored ids are. Throws std::out_of_range.
    [[nodiscard]] const Outline& GetPath(int position) const { return paths.at(position).vertices; }
    /// The outlines with these stored ids, in the set's order. Unknown ids are ignored.
    [[nodiscard]] std::vector<Outline> GetPaths(const std::vector<int>& ids) const;

    void Fields(Platform::Archive& field);
    void OnAfterDeserialize() { IndexPaths(); }

private:
    void IndexPaths();

    std::vector<SerializablePath> paths;
    std::multimap<int, std::size_t> positionsByID; ///< Each of thousands of regions asks for its outlines.
};

} // namespace Geometry::MeshGeometry::Serialization
