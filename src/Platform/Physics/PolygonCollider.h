#pragma once

#include "Platform/Runtime/Math.h"
#include "Platform/Scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Platform {

/// An area that the queries of Physics can hit: closed paths in the node's own space, filled by the even-odd rule, so a
/// path inside another is a hole. A change of shape or place counts for the very next query.
class PolygonCollider : public Component {
public:
    ~PolygonCollider() override;

    [[nodiscard]] int PathCount() const { return paths ? int(paths->breaks.size()) + 1 : int(hasFewPoints); }
    /// Throws std::out_of_range if there is no such path.
    [[nodiscard]] std::span<const Vec2> Path(int index) const;
    void SetPaths(const std::vector<std::vector<Vec2>>& paths);

    /// The box around the paths in world space; without paths, the node's position.
    [[nodiscard]] Bounds WorldBounds() const;
    /// A point on the edge between two colliders that tile belongs to just one of them.
    [[nodiscard]] bool Contains(Vec2 world) const;
    /// The distance to the nearest edge, from either side; infinite without paths.
    [[nodiscard]] float DistanceToOutline(Vec2 world) const;

private:
    friend class ColliderIndex;

    void OnEnable() override { Reindex(); }
    void OnDisable() override { Unindex(); }
    void OnTransformChanged() override { Reindex(); }
    void OnLayerChanged() override { Reindex(); }

    void Reindex();
    void Unindex();
    [[nodiscard]] std::pair<Vec2, Vec2> WorldCorners() const;
    [[nodiscard]] bool IsUprightRectangle() const;

    template <class F>
    void ForEachWorldEdge(F visit) const;

    enum class Indexing : std::uint8_t { Absent, Pending, Filed };

    /// Shapes that do not fit in place: there are at least two paths, or one with more than FEW_POINTS.
    struct Paths {
        std::vector<Vec2> points;          ///< Of all paths, one after the other.
        std::vector<std::uint32_t> breaks; ///< Where each path but the first begins.
    };
    /// A single path of this many points or fewer, such as a cell's square, takes no memory of its own: a picture
    /// may have tens of thousands.
    static constexpr std::size_t FEW_POINTS = 4;

    /// Of all paths, one after the other.
    [[nodiscard]] std::span<const Vec2> Points() const;

    Indexing indexing = Indexing::Absent;
    // If `paths` is null: whether there is one path, and how many of `fewPoints` it has.
    bool hasFewPoints = false;
    std::uint8_t fewCount = 0;
    ListLink<PolygonCollider> pendingLink;
    Vec2 filedMin, filedMax;
    std::array<Vec2, FEW_POINTS> fewPoints{};
    std::unique_ptr<Paths> paths;
};

} // namespace Platform
