/*
 * Offers static access to the one global World, which holds the state used here. Lookups are
 * answered at once, whereas Load() and Destroy() only record a request for the World to carry out
 * later. DestroyImmediately() hands its object to the World without that delay.
 */
#include "Platform/Scene/Scene.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

namespace {

// Valid indices run from 0 to size - 1: with three scenes, 2 is the last, and -1 or 3 throws. The
// reference points into the build list, so it is good only until that list is replaced.
const SceneDefinition& DefinitionAt(int buildIndex) {
    const auto& scenes = Global<World>().buildList;
    if (buildIndex < 0 || buildIndex >= int(scenes.size()))
        throw std::out_of_range(Format("There is no scene with the build index {0}.", buildIndex));
    return scenes[buildIndex];
}

} // namespace

Node& Scene::Root() {
    return *Global<World>().sceneRoot;
}

Node& Scene::PersistentRoot() {
    return *Global<World>().persistentRoot;
}

void Scene::SetBuildList(std::vector<SceneDefinition> scenes) {
    Global<World>().buildList = std::move(scenes);
}

const std::string& Scene::NameAt(int buildIndex) {
    return DefinitionAt(buildIndex).name;
}

int Scene::ActiveIndex() {
    return Global<World>().activeIndex;
}

const std::string& Scene::ActiveName() {
    return Global<World>().activeName;
}

void Scene::Load(int buildIndex) {
    DefinitionAt(buildIndex); // Fails here, where the caller is known, rather than at the end of the frame.
    // There is a single slot, so after Load(1) and Load(2) only 2 is left.
    Global<World>().requestedIndex = buildIndex;
}

void Scene::Load(std::string_view name) {
    const auto& scenes = Global<World>().buildList;
    const auto found = std::ranges::find(scenes, name, &SceneDefinition::name);
    if (found == scenes.end())
        throw std::out_of_range(Format("There is no scene named \"{0}\".", name));
    // If two scenes share a name, the first in the build list is taken. Its position there is its
    // build index.
    Load(int(found - scenes.begin()));
}

Event<const std::string&, const std::string&>& Scene::ActiveChanged() {
    return Global<World>().activeChanged;
}

Event<const std::string&>& Scene::Loaded() {
    return Global<World>().loaded;
}

Node* Scene::Find(std::string_view name) {
    return Global<World>().names.FindActive(name);
}

std::vector<Component*> Scene::FindComponents(bool (*isOfClass)(Component&), Inactive inactive) {
    return Global<World>().Find(isOfClass, inactive);
}

// The queue holds handles, not pointers: a node marked twice, or destroyed before its turn, is an
// empty handle by then and is skipped.
void Destroy(Handle<Node> node) {
    if (node)
        Global<World>().markedNodes.push_back(node);
}

void Destroy(Handle<Component> component) {
    if (component)
        Global<World>().markedComponents.push_back(component);
}

void DestroyImmediately(Handle<Node> node) {
    if (node)
        Global<World>().DestroyNow(*node);
}

void DestroyImmediately(Handle<Component> component) {
    if (component)
        Global<World>().DestroyNow(*component);
}

} // namespace Platform
