#pragma once

#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Graphics/MeshFilter.h"
#include "Platform/Graphics/Overlay.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Platform {

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << color.ToString();
}

/// A white screen of 100 pixels square, on which a camera shows the world from (0, 0) to (10, 10).
class DrawingFixture : public testing::Test {
protected:
    static constexpr Color32 WHITE{255, 255, 255}, RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255};

    DrawingFixture() { camera.Owner().SetPosition(Vec2(5, 5)); }

    static Mesh SquareMesh(float side = 1) {
        return {.vertices = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}},
                .triangles = {0, 1, 2, 3, 2, 0},
                .uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    }

    static MeshRenderer& AddSquare(Vec2 corner, std::shared_ptr<Material> material, const Mesh& mesh = SquareMesh()) {
        Node& node = Scene::Root().AddChild("Square");
        node.SetPosition(corner);
        node.Add<MeshFilter>().SetMesh(mesh);
        auto& renderer = node.Add<MeshRenderer>();
        renderer.SetMaterial(std::move(material));
        return renderer;
    }

    static std::shared_ptr<Material> Solid(Color32 color) { return Material::Create("Unlit/SolidColor", color); }

    /// Covers the screen with one quad of the overlay, its uv from 0 to 1.
    static void Cover(std::shared_ptr<Material> material, Color32 color = WHITE) {
        const auto batch = std::make_shared<OverlayBatch>();
        batch->AddQuad({0, 0, 100, 100}, {0, 0, 1, 1}, color);
        batch->material = std::move(material);
        Overlay::Show({batch});
    }

    /// Allows for smoothing and rounding.
    static void ExpectNear(Vec2i pixel, Color32 expected) {
        const Color32 seen = Display::Screenshot().At(pixel.x, pixel.y);
        EXPECT_LT(glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(expected.r, expected.g, expected.b)), 20)
            << ToString(pixel) << " is " << seen.ToString();
    }

    /// What the screen shows at a point of the world.
    Color32 Seen(Vec2 world) const {
        const Vec2i pixel = camera.WorldToScreen(world);
        return Display::Screenshot().At(pixel.x, pixel.y);
    }

    Testing::TestEngine engine{{.size = {100, 100}}};
    Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
};

} // namespace Platform
