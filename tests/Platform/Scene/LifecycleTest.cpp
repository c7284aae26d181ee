/*
 * Runs probe components through engine steps and compares the text that their hooks leave behind.
 * A Probe writes its owner's name and the hook to the fixture's trace, then runs the action stored
 * under that hook, if there is one. Tests step the engine and take the trace, which also empties
 * it, so exact strings pin the order of hooks across nodes and phases. The last tests check
 * required components, name search and world positions directly.
 */
#include "Platform/Runtime/Frame.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

struct IMarked {
    virtual ~IMarked() = default;
};

/// Writes each hook that it gets to a trace, and can act in one of them.
class Probe : public Component, public IMarked {
public:
    explicit Probe(std::string& trace) : trace(trace) {}

    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& hook) {
        // Written before the action runs, since that may throw or destroy the owner, and the hook
        // must still show.
        trace += Owner().Name() + "." + hook + " ";
        // Looking up a missing name with the brackets would insert an empty function, and calling
        // that throws.
        if (on.contains(hook))
            on[hook]();
    }

    void OnCreate() override { Note(ActiveAndEnabled() ? "create while enabled" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    std::string& trace;
};

struct Lifecycle : testing::Test {
    Probe& AddProbe(std::string_view name, Node& parent = Scene::Root()) {
        return parent.AddChild(name).Add<Probe>(trace);
    }

    std::string Take() { return std::exchange(trace, {}); }

    // Declared before the engine and so destroyed after it: a hook that runs while the engine is
    // torn down still has a string to write to.
    std::string trace;
    Testing::TestEngine engine;
};

TEST_F(Lifecycle, OneFrameRunsItsPhasesInOrder) {
    Probe& a = AddProbe("a");
    a.on["update"] = [&] {
        Destroy(a.Owner());
        AddProbe("b");
    };
    Phases().Input.Add(Unowned([&] { trace += "input "; }));
    Phases().Layout.Add(Unowned([&] { trace += "layout "; }));
    EXPECT_EQ(Take(), "a.create a.enable ");
    engine.Step();
    // Node a is destroyed in its update but still gets its late update, and goes only after
    // layout. Node b, added in that same update, is created and enabled at once, starts before the
    // late phase and gets no update in this frame.
    EXPECT_EQ(Take(), "input a.start a.update b.create b.enable b.start a.late b.late layout a.disable a.destroy ");
}

TEST_F(Lifecycle, ParentsStartFirstEvenIfTheyWereAddedLater) {
    Node& parent = Scene::Root().AddChild("parent");
    AddProbe("child", parent);
    parent.Add<Probe>(trace);
    Take();
    engine.Step();
    EXPECT_THAT(Take(), testing::StartsWith("parent.start child.start "));
}

TEST_F(Lifecycle, TemplateIsCreatedOnlyOnceItIsBuilt) {
    Probe* hidden = nullptr;
    Instantiate(
        [&](Node& parent) {
            Probe& shy = AddProbe("shy", parent);
            shy.on["create"] = [&shy] { shy.Owner().SetActive(false); };
            hidden = &AddProbe("hidden", parent);
            hidden->Owner().SetActive(false);
            trace += "built ";
        },
        Scene::Root());
    engine.Step();
    // Nothing is created until the builder returns. The first probe switches itself off while
    // being created, so it gets no enable; the other is inactive already and gets no hook at all.
    EXPECT_EQ(Take(), "built shy.create ");
    EXPECT_EQ(Scene::FindAll<IMarked>().size(), 0u);
    EXPECT_EQ(Scene::FindAll<IMarked>(Inactive::Included).size(), 2u);
    EXPECT_EQ(Scene::Find("shy"), nullptr);

    // The destroy hook waits for the end of the next step, and no disable comes before it, because
    // this probe was never enabled.
    Destroy(Scene::Root().Child(0));
    hidden->Owner().SetActive(true);
    EXPECT_EQ(Scene::Find("hidden"), &hidden->Owner());
    engine.Step();
    EXPECT_EQ(Take(), "hidden.create hidden.enable hidden.start hidden.update hidden.late shy.destroy ");
}

TEST_F(Lifecycle, SceneLoadWaitsForTheEndOfTheFrameAndKeepsPersistentNodes) {
    Scene::SetBuildList({{"Menu", [&](Node& root) { AddProbe("new", root); }}});
    Scene::ActiveChanged().Add(Unowned([&] { trace += "changed "; }));
    Scene::Loaded().Add(Unowned([&](const std::string& name) { trace += name + " "; }));
    const Handle<Probe> first = AddProbe("first");
    // By the time this runs, the first probe has had its own destroy hook, yet the handle to it
    // must still resolve.
    AddProbe("second").on["destroy"] = [&] { trace += first ? "first-readable " : "first-gone "; };
    const Handle<Node> kept = Scene::Root().AddChild("kept");
    Scene::KeepAcrossLoads(*kept);
    engine.Step();

    for (const char* destruction :
         {"first.disable second.disable first.destroy second.destroy first-readable ", "new.disable new.destroy "}) {
        Scene::Load(0);
        Take();
        engine.Step();
        EXPECT_THAT(Take(),
                    testing::EndsWith(std::string(destruction) + "new.create new.enable changed Menu new.start "));
    }
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);
}

TEST_F(Lifecycle, HooksMayDestroyTheirOwnTree) {
    for (const char* hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        const Handle<Node> parent = Scene::Root().AddChild("parent");
        // Inactive, so that no hook runs before its action is in place.
        parent->SetActive(false);
        const Handle<Probe> probe = AddProbe("p", *parent);
        AddProbe("sibling", *parent);
        probe->on[hook] = [&] {
            DestroyImmediately(probe);
            DestroyImmediately(parent);
        };
        parent->SetActive(true);
        // The handle may be empty by now, if an early hook took the tree down, and the second call
        // repeats the request. Neither may lead to a second destroy hook.
        Destroy(parent);
        Destroy(parent);
        engine.Step();
        EXPECT_FALSE(parent || probe);
        EXPECT_EQ(Scene::Root().ChildCount(), 0);
        const std::string hooks = Take();
        EXPECT_THAT(hooks, testing::HasSubstr("p.destroy"));
        EXPECT_EQ(hooks.find("p.destroy"), hooks.rfind("p.destroy"));
    }
}

TEST_F(Lifecycle, ThrowingHookEndsOnlyThatCall) {
    AddProbe("a").on["update"] = [] { throw std::runtime_error("boom"); };
    AddProbe("b");
    engine.Step();
    EXPECT_THAT(Take(), testing::EndsWith("a.update b.update a.late b.late "));
    EXPECT_THAT(engine.log.TakeExceptions(), testing::ElementsAre("boom"));
}

TEST_F(Lifecycle, QuittingPausesBeforeAnythingIsDestroyed) {
    AddProbe("kept", Scene::PersistentRoot());
    AddProbe("a");
    Take();
    engine.Restart();
    // No step has run, so there is no start in the trace. The persistent node pauses first but is
    // destroyed last.
    EXPECT_EQ(Take(), "kept.pause a.pause a.disable a.destroy kept.disable kept.destroy ");
    EXPECT_EQ(Scene::PersistentRoot().ChildCount(), 0);
}

struct Base : Component {};

struct Dependent : Component {
    using Requires = Components<Base>;
    // Runs inside Add, as the node is active, so the test can read the result from the component
    // that Add returns.
    void OnCreate() override { foundBase = Owner().Get<Base>(); }
    bool foundBase = false;
};

TEST_F(Lifecycle, RequiredComponentsComeFirstAndOnlyOnce) {
    Node& node = Scene::Root().AddChild("node");
    EXPECT_TRUE(node.Add<Dependent>().foundBase);
    node.Add<Dependent>();
    EXPECT_EQ(node.GetAll<Base>().size(), 1u);
}

TEST_F(Lifecycle, SearchByNameFollowsNewRenamedAndDestroyedNodes) {
    Node& first = Scene::Root().AddChild("twin");
    EXPECT_EQ(Scene::Find("twin"), &first);
    Node& second = Scene::PersistentRoot().AddChild("twin");
    EXPECT_EQ(Scene::Find("twin"), &first);
    first.SetName("other");
    EXPECT_EQ(Scene::Find("twin"), &second);
    EXPECT_EQ(Scene::Find("other"), &first);
    DestroyImmediately(second);
    EXPECT_EQ(Scene::Find("twin"), nullptr);
}

TEST_F(Lifecycle, WorldPositionFollowsEveryAncestor) {
    Node& parent = Scene::Root().AddChild("parent");
    Node& leaf = parent.AddChild("child").AddChild("leaf");
    leaf.SetLocalPosition(Vec2(1, 0));
    EXPECT_EQ(leaf.Position(), Vec3(1, 0, 0));

    parent.SetLocalScale({2, 2});
    parent.SetLocalRotation(90);
    parent.SetLocalPosition(Vec2(10, 0));
    // The local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by (10, 0)
    // to (10, 2).
    EXPECT_TRUE(Approximately(leaf.Position(), Vec3(10, 2, 0)));
    leaf.SetPosition(Vec2(6, 0));
    // The way back: (6, 0) less (10, 0) is (-4, 0), turned back by 90 degrees it is (0, 4), and
    // halved it is (0, 2).
    EXPECT_TRUE(Approximately(leaf.LocalPosition(), Vec3(0, 2, 0)));
    leaf.SetParent(Scene::Root());
    // The new parent does not change the local position, which now counts from the root.
    EXPECT_TRUE(Approximately(leaf.Position(), Vec3(0, 2, 0)));
}

} // namespace
} // namespace Platform
