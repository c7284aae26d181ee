/*
 * Measures what a frame costs in a scene made straight from platform nodes, each cell with a mesh,
 * a collider and a text label. CellGrid builds the scene and steps the engine once; from then on
 * the benchmarks change the scene and draw it themselves, without another step. PanCells moves the
 * camera in a circle about the middle of the grid, and RecolorCell changes one cell near that
 * middle.
 */
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Graphics/MeshFilter.h"
#include "Platform/Graphics/TextMesh.h"
#include "Platform/Physics/PolygonCollider.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace Platform {
namespace {

/// The platform's part of a pixel picture: unit squares, each with a tint, a collider and a label.
class CellGrid {
public:
    // A count that is no square is rounded to the nearest side: 400 cells give 20 by 20, and
    // 40,000 give 200 by 200.
    explicit CellGrid(std::int64_t cellCount) : side(RoundToInt(std::sqrt(cellCount))) {
        for (int i = 0; i < 24; ++i)
            palette.push_back(Material::Create("Unlit/SolidColor", Color::FromHsv(float(i) / 24, 0.4f, 1)));
        camera.Owner().SetPosition(Vec2(float(side) / 2));
        for (int i = 0; i < side * side; ++i)
            AddCell(i);
        engine.Step();
    }

    static void DrawFrame() {
        Display::Draw();
        Display::Finish();
    }

    void ShowCellsAcross(std::int64_t count) {
        // The size is half the height of the view, so the width is turned into a height first: 10
        // cells across at an aspect of 2 need a view 5 high, and so a size of 2.5.
        camera.orthographicSize = float(count) / 2 / camera.Aspect();
        DrawFrame();
    }

    // Must stay the first member: members are initialized in this order, and the camera's
    // initializer already uses the scene.
    Testing::TestEngine engine;
    Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
    int side;
    std::vector<std::shared_ptr<Material>> palette;
    std::vector<MeshRenderer*> cells;

private:
    void AddCell(int index) {
        // Cells are numbered row by row from the lower left: at a side of 20, index 23 covers (3,
        // 1) to (4, 2). The mesh holds these coordinates itself, so the cell's node is not moved.
        const Vec2 low(index % side, index / side), high = low + 1.0f;
        const std::vector<Vec2> outline{low, {high.x, low.y}, high, {low.x, high.y}};
        Mesh mesh{.triangles = {0, 1, 2, 0, 2, 3}};
        for (const Vec2& corner : outline)
            mesh.vertices.emplace_back(corner, 0);
        const std::size_t number = index % palette.size();

        Node& node = Scene::Root().AddChild("Cell");
        node.Add<MeshFilter>().SetMesh(mesh);
        node.Add<PolygonCollider>().SetPaths({outline});
        cells.push_back(&node.Add<MeshRenderer>());
        cells.back()->SetMaterial(palette[number]);

        auto& label = node.AddChild("Label").Add<TextMesh>();
        label.Owner().SetPosition(outline.front() + 0.5f);
        label.SetText(std::to_string(number));
        label.SetColor(Color::Black());
        label.SetCharacterSize(0.51f);
    }
};

void PanCells(benchmark::State& state) {
    CellGrid grid(state.range(0));
    grid.ShowCellsAcross(state.range(1));
    const Vec2 middle = grid.camera.Owner().Position();
    float angle = 0;
    for ([[maybe_unused]] auto frame : state) {
        angle += 0.05f;
        // The circle's radius is a fifth of the view's width, 3.6 cells at 18 across, and one turn
        // takes about 126 frames.
        grid.camera.Owner().SetPosition(middle + 0.2f * float(state.range(1)) * Vec2(std::cos(angle), std::sin(angle)));
        CellGrid::DrawFrame();
    }
    state.counters["drawCalls"] = Display::DrawCalls();
}

/// With the frame that shows it, at a zoom where the same number of cells is in view.
void RecolorCell(benchmark::State& state) {
    CellGrid grid(state.range(0));
    grid.ShowCellsAcross(10);
    // Row and column are both half the side, which puts the cell in view: at a side of 20 the
    // index is 10 * 21 = 210, which is row 10, column 10.
    MeshRenderer& cell = *grid.cells[grid.side / 2 * (grid.side + 1)];
    Node& label = cell.Owner().Child(0);
    std::size_t step = 0;
    for ([[maybe_unused]] auto tap : state) {
        cell.SetMaterial(grid.palette[++step % grid.palette.size()]);
        label.SetActive(!label.ActiveSelf());
        CellGrid::DrawFrame();
    }
}

void PanCases(benchmark::internal::Benchmark* cases) {
    // Each size is panned once with its full width in view, 100 or 200 cells, and once from close
    // by, at 18.
    cases->ArgNames({"cells", "across"})->Args({10'000, 100})->Args({10'000, 18})->Args({40'000, 200});
    cases->Args({40'000, 18})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(PanCells)->Apply(PanCases);
BENCHMARK(RecolorCell)->Arg(400)->Arg(40'000)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Platform
