/*
 * Finds active nodes by name through a map of handles, filled from both roots at the first search
 * and by Note() from then on.
 */
#include "Platform/Scene/NameIndex.h"

#include "Platform/Scene/Scene.h"

namespace Platform {

void NameIndex::Note(Node& node) {
    if (built)
        bearers[node.Name()].emplace_back(node);
}

void NameIndex::NoteSubtree(Node& node) {
    Note(node);
    for (Node& child : node.Children())
        NoteSubtree(child);
}

Node* NameIndex::FindActive(std::string_view name) {
    if (!std::exchange(built, true)) {
        NoteSubtree(Scene::Root());
        NoteSubtree(Scene::PersistentRoot());
    }
    const auto found = bearers.find(std::string(name));
    if (found == bearers.end())
        return nullptr;
    std::erase_if(found->second, [&](const Handle<Node>& node) { return !node || node->Name() != name; });

    // The smallest id wins, whatever the listing order: of active nodes 12 and 40 it is 12, or 40
    // once 12 is inactive. A node renamed away and back can be listed twice, which changes
    // nothing.
    Node* oldest = nullptr;
    for (const Handle<Node>& node : found->second)
        if (node->ActiveInHierarchy() && (!oldest || node->InstanceId() < oldest->InstanceId()))
            oldest = node.Get();
    return oldest;
}

} // namespace Platform
