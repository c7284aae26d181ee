#include "Foundation/Geometry/MeshGeometry/Tessellator.h"

#include "Foundation/Geometry/MeshGeometry/TessellationWork.h"
#include "Platform/Runtime/Format.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

namespace Geometry::MeshGeometry {
namespace {

/// One run of the GLU tessellator, and the state that its callbacks share.
class Tessellation {
public:
    Tessellation() {
        if (!glu)
            throw std::bad_alloc();
        gluTessProperty(glu.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
        gluTessNormal(glu.get(), 0, 0, 1);
        Install(GLU_TESS_VERTEX_DATA, &OnVertex);
        Install(GLU_TESS_COMBINE_DATA, &OnCrossing);
        Install(GLU_TESS_ERROR_DATA, &OnError);
        // Asking for edge flags is what makes GLU give plain triangles instead of fans and strips.
        Install(GLU_TESS_EDGE_FLAG, +[](GLboolean) {});
        gluTessBeginPolygon(glu.get(), this);
    }

    void AddContour(const std::vector<Platform::Vec2>& contour) {
        gluTessBeginContour(glu.get());
        for (const Platform::Vec2& point : contour) {
            if (!std::isfinite(point.x) || !std::isfinite(point.y))
                throw std::invalid_argument("An outline has a point that is not finite");
            Vertex& vertex = vertices.emplace_back(Vertex{{point.x, point.y, 0}});
            gluTessVertex(glu.get(), vertex.position.data(), &vertex);
        }
        gluTessEndContour(glu.get());
    }

    Platform::Mesh Finish() {
        gluTessEndPolygon(glu.get());
        if (error != GL_NO_ERROR)
            throw std::runtime_error("The outlines cannot be filled: GLU error " + std::to_string(error));
        return std::move(mesh);
    }

private:
    struct Vertex {
        std::array<GLdouble, 3> position;
        int index = -1; ///< In the mesh, which gets only the vertices that a triangle uses.
    };

    template <class F>
    void Install(GLenum event, F* callback) {
        gluTessCallback(glu.get(), event, reinterpret_cast<void (*)()>(callback));
    }

    static void OnVertex(void* vertexData, void* self) {
        Platform::Mesh& mesh = static_cast<Tessellation*>(self)->mesh;
        Vertex& vertex = *static_cast<Vertex*>(vertexData);
        if (vertex.index < 0) {
            vertex.index = int(mesh.vertices.size());
            mesh.vertices.emplace_back(vertex.position[0], vertex.position[1], 0);
        }
        mesh.triangles.push_back(vertex.index);
    }

    static void OnCrossing(GLdouble* position, void** /*ends*/, GLfloat* /*weights*/, void** created, void* self) {
        *created = &static_cast<Tessellation*>(self)->vertices.emplace_back(Vertex{{position[0], position[1], 0}});
    }

    static void OnError(GLenum code, void* self) { static_cast<Tessellation*>(self)->error = code; }

    std::deque<Vertex> vertices; ///< GLU holds pointers to these, so they must not move.
    Platform::Mesh mesh;
    GLenum error = GL_NO_ERROR;
    /// Last, because deleting it in the middle of a polygon calls OnError().
    std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> glu{gluNewTess(), &gluDeleteTess};
};

std::size_t PointsOf(const std::vector<std::vector<Platform::Vec2>>& contours) {
    std::size_t points = 0;
    for (const std::vector<Platform::Vec2>& contour : contours)
        points += contour.size();
    return points;
}

} // namespace

Platform::Mesh Tessellate(const std::vector<std::vector<Platform::Vec2>>& contours) {
    constexpr double LONGEST = 0.5; // Seconds, far more than the most detailed picture takes.
    if (const TessellationWork work = TessellationWork::Measure(contours, LONGEST); work.Seconds() > LONGEST) {
        throw std::invalid_argument(
            work.crossings > 0
                ? Platform::Format("The outlines cross one another too often to be filled ({0:#,0} times or more)",
                                   work.crossings)
                : Platform::Format("The outlines are too detailed to be filled ({0:#,0} points)", PointsOf(contours)));
    }
    Tessellation tessellation;
    for (const std::vector<Platform::Vec2>& contour : contours)
        if (contour.size() >= 3)
            tessellation.AddContour(contour);
    return tessellation.Finish();
}

} // namespace Geometry::MeshGeometry
