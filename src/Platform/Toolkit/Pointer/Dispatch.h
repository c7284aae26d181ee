#pragma once

#include "Platform/Scene/Node.h"

namespace Platform {

/// The node's enabled components that are a Handler.
template <class Handler>
std::vector<Handle<Component>> HandlersOn(const Node& node) {
    std::vector<Handle<Component>> handlers;
    for (Component* component : node.GetAll<Component>())
        if (component->ActiveAndEnabled() && dynamic_cast<Handler*>(component))
            handlers.emplace_back(component);
    return handlers;
}

/// The node, or the nearest above it, that has an enabled Handler; null if none has.
template <class Handler>
Node* NearestHandler(Node* node) {
    while (node && HandlersOn<Handler>(*node).empty())
        node = node->Parent();
    return node;
}

/// Calls each Handler of the node, if it is still there and enabled when its turn comes.
template <class Handler, class F>
void ForEachHandler(Handle<Node> node, F call) {
    if (!node)
        return;
    for (const Handle<Component>& handler : HandlersOn<Handler>(*node))
        if (handler && handler->ActiveAndEnabled())
            Guarded([&] { call(dynamic_cast<Handler&>(*handler)); });
}

} // namespace Platform
