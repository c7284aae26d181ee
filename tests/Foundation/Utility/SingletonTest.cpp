/*
 * Checks how long single instances live: those that sit on scene nodes, and plain ones without a
 * node. Engine objects and Restart mark the borders of a run, and state must not leak across them.
 * The last test covers the helper that finds a component or adds it.
 */
#include "Foundation/Utility/AbstractSingleton.h"
#include "Foundation/Utility/AbstractUniqueObject.h"
#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Foundation/Utility/SceneNodeExtension.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Utility {
namespace {

using Platform::Scene;

struct SampleService : AbstractVeshSingleton<SampleService> {
    // Asks for the instance while it is still being created; this must give the same object and
    // not start a second creation.
    void OnCreate() override { seenAtCreation = Instance(); }
    Platform::Handle<SampleService> seenAtCreation;
};

TEST(SceneSingleton, IsMadeOnceAndSurvivesSceneLoads) {
    Testing::TestEngine engine;
    const auto service = SampleService::Instance();
    EXPECT_EQ(service->Owner().Name(), "SampleService");
    EXPECT_TRUE(service->seenAtCreation == service);

    Scene::SetBuildList({{"Next", [](Platform::Node&) {}}});
    Scene::Load(0);
    engine.Step(2);
    // The handle turns false once its object is destroyed, so it is tested before the comparison.
    EXPECT_TRUE(service && SampleService::Instance() == service);
    EXPECT_EQ(Scene::FindAll<SampleService>().size(), 1u);
}

TEST(SceneSingleton, AdoptsOnlyACopyThatIsActive) {
    for (const bool active : {true, false}) {
        // Each pass has its own engine, so the instance of the first pass cannot answer in the
        // second.
        Testing::TestEngine engine;
        Platform::Node& node = Scene::Root().AddChild("Placed");
        node.SetActive(active);
        const auto& placed = node.Add<SampleService>();
        // An inactive copy is passed over, and Instance() returns something other than it.
        EXPECT_EQ(SampleService::Instance() == &placed, active);
    }
}

TEST(SceneSingleton, DestroyingAnyCopyEndsItUntilTheNextRun) {
    Testing::TestEngine engine;
    const auto first = SampleService::Instance();
    // The destroyed component is not the one held in first, yet its end must take first down too.
    Platform::Destroy(Scene::Root().AddChild("Copy").Add<SampleService>());
    engine.Step(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(SampleService::Destroyed());

    // Even an active component placed afterwards is not adopted; only the restart lifts the block.
    Scene::Root().AddChild("Later").Add<SampleService>();
    EXPECT_FALSE(SampleService::Instance());
    engine.Restart();
    EXPECT_TRUE(SampleService::Instance());
}

TEST(PlainSingleton, StateAndNumberingLastForOneRun) {
    struct Tally : AbstractSingleton<Tally> {
        int count = 0;
    };
    struct Numbered : AbstractUniqueObject {};

    Testing::TestEngine engine;
    // The restart sits in the loop's step, so the second run must count from 0 again.
    for (int run = 0; run < 2; ++run, engine.Restart()) {
        for (int expected = 0; expected < 2; ++expected) {
            EXPECT_EQ(Tally::Instance().count++, expected);
            // Each temporary is gone by the end of the statement, but its number is not given out
            // again within the run.
            EXPECT_EQ(Numbered().GetHashCode(), expected);
        }
    }
}

TEST(GetOrCreateComponent, AddsOnlyOnce) {
    struct Marker : Platform::Component {};
    Testing::TestEngine engine;
    Platform::Node& node = Scene::Root().AddChild("Node");
    const Marker& marker = SceneNodeExtension::GetOrCreateComponent<Marker>(node);
    // This overload starts from a component and must find the marker already on that component's
    // node.
    EXPECT_EQ(&VeshBehaviourExtension::GetOrCreateComponent<Marker>(marker), &marker);
}

} // namespace
} // namespace Utility
