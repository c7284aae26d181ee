#pragma once

#include "Platform/Scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {

/// A scene is a function that builds nodes below an inactive root. No hook of theirs runs until it has returned.
struct SceneDefinition {
    std::string name;
    std::function<void(Node& root)> build;
};

/// The active scene, the nodes that outlive it, and searches over both.
class Scene {
public:
    /// The parent of the active scene's top-level nodes.
    static Node& Root();
    /// The parent of the nodes that survive scene loads. It is always active.
    static Node& PersistentRoot();
    static void KeepAcrossLoads(Node& node) { node.SetParent(PersistentRoot()); }

    /// The scenes by build index.
    static void SetBuildList(std::vector<SceneDefinition> scenes);
    static const std::string& NameAt(int buildIndex);
    /// -1 and empty before the first load.
    static int ActiveIndex();
    static const std::string& ActiveName();

    /// Replaces the active scene at the end of the frame; the last request of a frame wins. In order: the old scene's
    /// destruction hooks, the new one's creation hooks, ActiveChanged, Loaded, start hooks.
    static void Load(int buildIndex);
    static void Load(std::string_view name);
    static Event<const std::string& /*previous*/, const std::string& /*next*/>& ActiveChanged();
    static Event<const std::string& /*name*/>& Loaded();

    /// The oldest active node with that name, or null.
    static Node* Find(std::string_view name);

    /// Every T, oldest first; T may be a base class or an interface.
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Excluded) {
        std::vector<T*> matches;
        for (Component* component : FindComponents([](Component& c) { return !!dynamic_cast<T*>(&c); }, inactive))
            matches.push_back(dynamic_cast<T*>(component));
        return matches;
    }

    /// The oldest T, or null.
    template <class T>
    static T* FindFirst(Inactive inactive = Inactive::Excluded) {
        const std::vector<T*> matches = FindAll<T>(inactive);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    static std::vector<Component*> FindComponents(bool (*isOfClass)(Component&), Inactive inactive);
};

/// Destroys at the end of the frame; until then nothing changes. Destroying twice, or nothing, is harmless.
void Destroy(Handle<Node> node);
void Destroy(Handle<Component> component);

/// Runs the hooks, empties the handles and leaves the tree now. The memory stays until the end of the frame, so code
/// that is running on it may finish.
void DestroyImmediately(Handle<Node> node);
void DestroyImmediately(Handle<Component> component);

} // namespace Platform
