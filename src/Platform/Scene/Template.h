#pragma once

#include "Platform/Scene/Node.h"

#include <functional>

namespace Platform {

/// A function that adds a subtree to a parent and returns its main component, or its root node.
template <class T = Node>
using Template = std::function<T&(Node& parent)>;

/// While it exists, the children added to `parent` stay inactive. They are activated when it ends, unless they were
/// switched off meanwhile.
class Construction {
public:
    explicit Construction(Node& parent);
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();

private:
    friend class Node;
    static void Adopt(Node& child);

    Node& parent;
    Construction* outer;
    std::vector<Node*> children;
};

/// Runs a template so that the creation hooks, which have run by the time it returns, see the fields that it set.
template <std::invocable<Node&> F>
decltype(auto) Instantiate(const F& build, Node& parent) {
    const Construction construction(parent);
    return build(parent);
}

} // namespace Platform
