#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Graphics/MeshFilter.h"
#include "Platform/Graphics/TextMesh.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/TestEngine.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>

namespace Platform {
namespace {

/// The platform's part of a pixel picture: unit squares, each with a tint, a collider and a label.
class CellGrid {
public:
    explicit CellGrid(std::int64_t cellCount) : side(RoundToInt(std::sqrt(cellCount))) {
        for (int i = 0; i < 24; ++i)
            palette.push_back(Material::Create("Unlit/SolidColor", Color::FromHsv(float(i) / 24, 0.4f, 1)));
        camera.Owner().SetPosition(Vec2(float(side) / 2));
        Display::Draw(); // The driver's start is not the cells' cost.

        const std::size_t before = HeapBytes();
        for (int i = 0; i < side * side; ++i)
            AddCell(i);
        engine.Step();
        benchmark::DoNotOptimize(Physics::OverlapPoint({0, 0})); // The first query files the colliders.
        sceneBytesPerCell = double(HeapBytes() - before) / double(cellCount);
        ShowCellsAcross(side);
        bytesPerCell = double(HeapBytes() - before) / double(cellCount);
    }

    static void DrawFrame() {
        Display::Draw();
        Display::Finish();
    }

    void ShowCellsAcross(std::int64_t count) {
        camera.orthographicSize = float(count) / 2 / camera.Aspect();
        DrawFrame();
    }

    /// Replaces the cells by one mesh of the same triangles: the least that drawing them can cost.
    void Flatten() {
        Mesh whole;
        for (int i = 0; i < side * side; ++i) {
            AddSquare(whole, OutlineOf(i));
            cells[i]->Owner().SetActive(false);
        }
        Node& node = Scene::Root().AddChild("Flat");
        node.Add<MeshFilter>().SetMesh(whole);
        node.Add<MeshRenderer>().SetMaterial(palette.front());
    }

    Testing::TestEngine engine;
    Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
    int side;
    double sceneBytesPerCell = 0;
    double bytesPerCell = 0; ///< With all cells drawn, so with the buffers of a software driver.
    std::vector<std::shared_ptr<Material>> palette;
    std::vector<MeshRenderer*> cells;

private:
    static std::size_t HeapBytes() {
        const auto heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    }

    static void AddSquare(Mesh& mesh, const std::vector<Vec2>& outline) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            mesh.triangles.push_back(int(mesh.vertices.size()) + corner);
        for (const Vec2& corner : outline)
            mesh.vertices.emplace_back(corner, 0);
    }

    [[nodiscard]] std::vector<Vec2> OutlineOf(int index) const {
        const Vec2 low(index % side, index / side), high = low + 1.0f;
        return {low, {high.x, low.y}, high, {low.x, high.y}};
    }

    void AddCell(int index) {
        const std::vector<Vec2> outline = OutlineOf(index);
        Mesh mesh;
        AddSquare(mesh, outline);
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

void Pan(benchmark::State& state, CellGrid& grid) {
    grid.ShowCellsAcross(state.range(1));
    const Vec2 middle = grid.camera.Owner().Position();
    float angle = 0;
    for ([[maybe_unused]] auto frame : state) {
        angle += 0.05f;
        grid.camera.Owner().SetPosition(middle + 0.2f * float(state.range(1)) * Vec2(std::cos(angle), std::sin(angle)));
        CellGrid::DrawFrame();
    }
    state.counters["drawCalls"] = Display::DrawCalls();
}

void PanCells(benchmark::State& state) {
    CellGrid grid(state.range(0));
    Pan(state, grid);
    state.counters["sceneBytesPerCell"] = grid.sceneBytesPerCell;
    state.counters["bytesPerCell"] = grid.bytesPerCell;
}

void PanOneFlatMesh(benchmark::State& state) {
    CellGrid grid(state.range(0));
    grid.Flatten();
    Pan(state, grid);
}

/// With the frame that shows it, at a zoom where the same number of cells is in view.
void RecolorCell(benchmark::State& state) {
    CellGrid grid(state.range(0));
    grid.ShowCellsAcross(10);
    MeshRenderer& cell = *grid.cells[grid.side / 2 * (grid.side + 1)];
    Node& label = cell.Owner().Child(0);
    std::size_t step = 0;
    for ([[maybe_unused]] auto tap : state) {
        cell.SetMaterial(grid.palette[++step % grid.palette.size()]);
        label.SetActive(!label.ActiveSelf());
        CellGrid::DrawFrame();
    }
}

void QueryPoint(benchmark::State& state) {
    const CellGrid grid(state.range(0));
    int step = 0;
    for ([[maybe_unused]] auto query : state) {
        step = (step + 7) % 400;
        benchmark::DoNotOptimize(Physics::OverlapPoint(Vec2(step % 20, step / 20) + 0.5f));
    }
}

void PanCases(benchmark::internal::Benchmark* cases) {
    cases->ArgNames({"cells", "across"})->Args({10'000, 100})->Args({10'000, 18})->Args({40'000, 200});
    cases->Args({40'000, 18})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(PanCells)->Apply(PanCases);
BENCHMARK(PanOneFlatMesh)->Apply(PanCases);
BENCHMARK(RecolorCell)->Arg(400)->Arg(40'000)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(QueryPoint)->Arg(400)->Arg(40'000);

} // namespace
} // namespace Platform
