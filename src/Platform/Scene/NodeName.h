#pragma once

#include "Platform/Scene/Node.h"

#include <string>
#include <string_view>

namespace Platform {

/// A name, stored once, with all the nodes that bear it: the index behind Scene::Find().
struct NodeName {
    using Bearers = IntrusiveList<Node, &Node::nameLink>;

    static void Give(Node& node, std::string_view text);
    static void Withdraw(Node& node);
    static Node* FindActive(std::string_view text);

    const std::string* text = nullptr;
    Bearers bearers;
};

} // namespace Platform
