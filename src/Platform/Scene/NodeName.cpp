/*
 * Keeps an index from each name in use to the nodes that bear it. Give() links a node to its name,
 * Withdraw() unlinks it and drops a name that nobody bears any more, and FindActive() walks the
 * bearers of one name.
 */
#include "Platform/Scene/NodeName.h"

#include "Platform/Runtime/Global.h"

#include <unordered_map>

namespace Platform {

namespace {

struct NameIndex {
    std::unordered_map<std::string, NodeName> names;
};

} // namespace

void NodeName::Give(Node& node, std::string_view text) {
    auto& [key, name] = *Global<NameIndex>().names.try_emplace(std::string(text)).first;
    if (node.name == &name)
        return;
    // The map's entries stay where they are when others are added or erased, so `key` and `name`
    // remain valid even if this erases the old name's entry.
    Withdraw(node);
    name.text = &key;
    name.bearers.Append(node);
    node.name = &name;
}

void NodeName::Withdraw(Node& node) {
    NodeName* name = std::exchange(node.name, nullptr);
    if (!name)
        return;
    name->bearers.Remove(node);
    if (!name->bearers.First()) {
        auto& names = Global<NameIndex>().names;
        names.erase(names.find(*name->text));
    }
}

Node* NodeName::FindActive(std::string_view text) {
    const auto& names = Global<NameIndex>().names;
    const auto found = names.find(std::string(text));
    Node* node = found == names.end() ? nullptr : found->second.bearers.First();
    while (node && !node->ActiveInHierarchy())
        node = Bearers::Next(*node);
    return node;
}

} // namespace Platform
