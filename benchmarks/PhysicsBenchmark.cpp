#include "Meters.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace Platform {
namespace {

/// Points spread over a whole pixel picture of so many cells, so that the large one gets no help from the cache.
void PointQueryAmongCells(benchmark::State& state) {
    Testing::TestEngine engine;
    const int side = int(std::sqrt(state.range(0)));
    Node& picture = Scene::Root().AddChild("Picture");
    for (int i = 0; i < side * side; ++i)
        picture.AddChild("Cell");

    const double bytesBefore = Benchmarks::HeapInUse();
    for (int i = 0; i < side * side; ++i) {
        const Vec2 corner(i % side, i / side);
        picture.Child(i).Add<PolygonCollider>().SetPaths(
            {{corner, corner + Vec2(0, 1), corner + 1.0f, corner + Vec2(1, 0)}});
    }
    Physics::OverlapPoint({});
    state.counters["bytes_per_collider"] = (Benchmarks::HeapInUse() - bytesBefore) / (side * side);

    std::minstd_rand random;
    std::uniform_real_distribution<float> coordinate(0, float(side));
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::OverlapPoint({coordinate(random), coordinate(random)}));
}
BENCHMARK(PointQueryAmongCells)->Arg(400)->Arg(10'000)->Arg(40'000);

} // namespace
} // namespace Platform
