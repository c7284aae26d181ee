#pragma once

#include "Platform/Scene/HookQueue.h"
#include "Platform/Scene/NameIndex.h"
#include "Platform/Scene/Scene.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {

/// The state behind Scene, Node and Engine: it owns the two trees and ends what is in them. Private to this folder.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    void Register(Node& owner, Component& component, ComponentClass& componentClass);
    [[nodiscard]] std::vector<Component*> Find(bool (*isOfClass)(Component&), Inactive inactive) const;

    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    /// Destroys what Destroy() has marked, then frees all that has been destroyed. No game code may be on the stack.
    void DestroyMarked();
    void LoadRequestedScene();
    /// Destroys the scene, then the persistent nodes, latest first.
    void DestroyEverything();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    std::unique_ptr<Node> sceneRoot;
    std::unique_ptr<Node> persistentRoot;
    HookQueue hooks;
    NameIndex names;

    std::vector<Handle<Node>> markedNodes;
    std::vector<Handle<Component>> markedComponents;

    std::vector<SceneDefinition> buildList;
    std::optional<int> requestedIndex;
    int activeIndex = -1;
    std::string activeName;
    Event<const std::string&, const std::string&> activeChanged;
    Event<const std::string&> loaded;

private:
    static std::unique_ptr<Node> MakeRoot(std::string_view name);
    static void Dismantle(Node& node);
    static void Retire(Node& node);
    static void Retire(Component& component);
    void ReplaceSceneRoot();
    void NotifyAll(void (Component::*hook)(bool), bool value);

    std::vector<ComponentClass*> classes;
    std::vector<std::unique_ptr<Tracked>> remains;
};

} // namespace Platform
