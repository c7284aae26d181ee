#pragma once

#include "Platform/Scene/Node.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

/// The index behind Scene::Find(). A large picture has 80,000 names, so it is built only by a scene's first search.
class NameIndex {
public:
    /// For a node that is new, or has a new name.
    void Note(Node& node);
    Node* FindActive(std::string_view name);

private:
    void NoteSubtree(Node& node);

    /// A node that is gone or renamed stays listed until its old name is next looked up.
    std::unordered_map<std::string, std::vector<Handle<Node>>> bearers;
    bool built = false;
};

} // namespace Platform
