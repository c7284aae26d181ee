/*
 * Owns the two node trees, carries out scene changes and destroys nodes and components in stages.
 * Destruction runs the hooks first, then ends the lives, which empties the handles, and moves the
 * objects to `remains`. Their memory is freed only when DestroyMarked() clears that list, so
 * pointers held by running code stay usable until then. Loading a scene and shutting down both go
 * through ReplaceSceneRoot().
 */
#include "Platform/Scene/World.h"

#include "Platform/Runtime/Frame.h"

#include <algorithm>

namespace Platform {

World::World() : sceneRoot(MakeRoot("Scene")), persistentRoot(MakeRoot("Persistent")) {}

World::~World() {
    DestroyEverything();
}

std::unique_ptr<Node> World::MakeRoot(std::string_view name) {
    auto root = std::make_unique<Node>(Node::Passkey(), name);
    root->activeInHierarchy = true;
    return root;
}

// A class is listed when it gets an instance, and stays listed after losing its last one. The
// search for a duplicate is therefore needed only while the instance list is empty.
void World::Register(Node& owner, Component& component, ComponentClass& componentClass) {
    if (!componentClass.instances.First() && std::ranges::find(classes, &componentClass) == classes.end())
        classes.push_back(&componentClass);
    componentClass.instances.Append(component);
    component.componentClass = &componentClass;
    component.owner = &owner;
    component.Synchronize();
}

std::vector<Component*> World::Find(bool (*isOfClass)(Component&), Inactive inactive) const {
    std::vector<Component*> matches;
    for (const ComponentClass* componentClass : classes) {
        Component* component = componentClass->instances.First();
        // An instance list holds one class, so the answer for its first component holds for the
        // rest.
        if (!component || !isOfClass(*component))
            continue;
        for (; component; component = ComponentClass::Instances::Next(*component))
            if (inactive == Inactive::Included || component->owner->ActiveInHierarchy())
                matches.push_back(component);
    }
    // The matches come grouped by class; sorting by id puts them in one order across classes.
    std::ranges::sort(matches, {}, &Component::InstanceId);
    return matches;
}

void World::DestroyNow(Node& node) {
    if (!node.parent)
        return;
    Dismantle(node);
    // One of the hooks may have destroyed it already.
    if (Node* parent = node.parent) {
        remains.push_back(node.Detach());
        parent->Notify(&Component::OnChildrenChanged);
    }
}

void World::DestroyNow(Component& component) {
    component.RunDestructionHooks();
    // A hook may have destroyed this component already, in which case it has left its owner and
    // must not be retired or moved again.
    if (!component.Life().Alive())
        return;
    Retire(component);
    auto& siblings = component.owner->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    remains.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Dismantle(Node& node) {
    node.held = true;
    // Deactivation comes first, so the components are switched off before their destruction hooks
    // run. The loop below walks a collected copy, so hooks may change the tree.
    node.UpdateActivity();
    // Whatever a hook adds from here on is inactive, so it is never created and is owed no hook.
    for (Component* component : node.GetAllInChildren<Component>(Inactive::Included))
        component->RunDestructionHooks();
    Retire(node);
}

void World::Retire(Node& node) {
    node.EndLife();
    for (const auto& component : node.components)
        Retire(*component);
    for (const auto& child : node.children)
        Retire(*child);
}

void World::Retire(Component& component) {
    // A component can be reached twice, on its own and through its node; removing it from the
    // instance list a second time must not happen.
    if (!component.Life().Alive())
        return;
    component.destroyed = true;
    component.EndLife();
    component.componentClass->instances.Remove(component);
}

void World::DestroyMarked() {
    // Hooks and destructors may mark more.
    while (!markedComponents.empty() || !markedNodes.empty() || !remains.empty()) {
        // Each list is taken out before it is walked, because hooks may append to the member
        // meanwhile. If a hook marks another node, that one waits in the fresh list for the next
        // round of the loop.
        for (const Handle<Component>& component : std::exchange(markedComponents, {}))
            DestroyImmediately(component);
        for (const Handle<Node>& node : std::exchange(markedNodes, {}))
            DestroyImmediately(node);
        std::exchange(remains, {}).clear();
    }
}

void World::ReplaceSceneRoot() {
    Dismantle(*sceneRoot);
    names = {};
    // A root has no parent to be detached from, so it is swapped for a new, empty one and moved to
    // the remains whole.
    remains.push_back(std::exchange(sceneRoot, MakeRoot("Scene")));
    DestroyMarked();
}

void World::LoadRequestedScene() {
    if (!requestedIndex)
        return;
    // The request is cleared before any hook or scene code runs, so a Load() made by them is kept
    // for a later call.
    const int index = *std::exchange(requestedIndex, std::nullopt);
    // This is a copy, since code that runs below may replace the build list. The old scene's hooks
    // still see the old name and index, which change only after it is gone.
    const SceneDefinition scene = buildList.at(index);
    ReplaceSceneRoot();

    const std::string previousName = std::exchange(activeName, scene.name);
    activeIndex = index;
    // The root is inactive while the nodes are added, so their creation hooks wait until the whole
    // scene has been built.
    sceneRoot->SetActive(false);
    Guarded([&] { scene.build(*sceneRoot); });
    sceneRoot->SetActive(true);

    activeChanged.Raise(previousName, scene.name);
    loaded.Raise(scene.name);
    hooks.RunStarts();
    Phases().Checkpoint.Raise();
}

// Each DestroyNow() shortens the list it takes from, which ends the inner loops. The outer loop
// repeats because hooks and destructors may have added new nodes.
void World::DestroyEverything() {
    do {
        ReplaceSceneRoot();
        while (!persistentRoot->children.empty())
            DestroyNow(*persistentRoot->children.back());
        while (!persistentRoot->components.empty())
            DestroyNow(*persistentRoot->components.back());
        DestroyMarked();
    } while (!sceneRoot->children.empty() || !persistentRoot->children.empty());
}

void World::NotifyPause(bool paused) {
    NotifyAll(&Component::OnPause, paused);
}

void World::NotifyFocus(bool focused) {
    NotifyAll(&Component::OnFocus, focused);
}

void World::NotifyAll(void (Component::*hook)(bool), bool value) {
    // Find() returns a snapshot, so a hook may destroy a component that comes later in it. The
    // flags are tested just before each call for that reason.
    for (Component* component : Find([](Component&) { return true; }, Inactive::Excluded))
        if (component->created && !component->destroyed)
            Guarded([&] { (component->*hook)(value); });
}

} // namespace Platform
