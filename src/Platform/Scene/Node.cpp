/*
 * Keeps the node tree, its derived activity and its world transforms, and tells components of
 * changes. Links, flags and stale marks are settled before the hooks that report them, since a
 * hook may change the tree again. Activity is pushed down at once by SpreadActivity(), while
 * transforms are only marked stale and worked out when LocalToWorld() is asked. A node owns its
 * children and components.
 */
#include "Platform/Scene/Node.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Scene/Template.h"
#include "Platform/Scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

void Node::SetName(std::string_view value) {
    name = value;
    // After the assignment, because the index files the node under its current name.
    Global<World>().names.Note(*this);
}

void Node::SetLayer(int value) {
    if (value < 0 || value > 31)
        throw std::out_of_range(Format("There is no layer {0}.", value));
    if (std::exchange(layer, value) != value)
        Notify(&Component::OnLayerChanged);
}

void Node::SetActive(bool value) {
    activeSelf = value;
    UpdateActivity();
}

void Node::UpdateActivity() {
    // The whole subtree changes before any hook runs, so that a hook finds it consistent.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // All routines of the subtree end before the first OnDisable() of this change runs.
    if (!activeInHierarchy)
        for (Component* component : affected)
            component->StopAllRoutines();
    for (Component* component : affected)
        component->Synchronize();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !held && (!parent || parent->activeInHierarchy);
    // An unchanged node ends the descent, as its children depend only on its flag and their own
    // state. A child that is switched off itself thus stays untouched while its parent is toggled.
    if (active == activeInHierarchy)
        return;
    activeInHierarchy = active;
    // Listed before the children's, so hooks run from parent to child.
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

Node& Node::AddChild(std::string_view childName) {
    if (!Life().Alive())
        ThrowEmptyHandle();
    Node& child = *children.emplace_back(std::make_unique<Node>(Passkey(), childName));
    child.parent = this;
    Global<World>().names.Note(child);
    Construction::Adopt(child);
    child.UpdateActivity();
    Notify(&Component::OnChildrenChanged);
    return child;
}

void Node::SetParent(Node& newParent) {
    if (!Life().Alive() || !newParent.Life().Alive())
        ThrowEmptyHandle();
    // A root cannot move, and a node below itself or a descendant would form a cycle; IsWithin()
    // counts the node itself.
    if (!parent || newParent.IsWithin(*this))
        throw std::logic_error(Format("\"{0}\" cannot become a child of \"{1}\".", Name(), newParent.Name()));
    if (parent == &newParent)
        return;

    Node& oldParent = *parent;
    newParent.children.push_back(Detach());
    parent = &newParent;
    // Local values are kept, so the node may move in the world: local x 2 is 12 under an unturned,
    // unscaled parent at 10, and 102 under one at 100.
    InvalidateTransform();
    UpdateActivity();
    oldParent.Notify(&Component::OnChildrenChanged);
    newParent.Notify(&Component::OnChildrenChanged);
    NotifySubtree(&Component::OnParentChanged);
    NotifySubtree(&Component::OnTransformChanged);
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Moved out first, so that the erase below removes an empty pointer and not the node.
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

Node* Node::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Node::Name);
    return found == children.end() ? nullptr : found->get();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!parent)
        return 0;
    return int(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent)
        return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + Clamp(index, 0, parent->ChildCount() - 1);
    if (from == to)
        return;
    // With A B C D, moving A to 2 rotates the first three into B C A D; moving D to 1 rotates the
    // last three into A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetLocalPosition(Vec3 value) {
    SetTransformPart(localPosition, value);
}

void Node::SetLocalScale(Vec2 value) {
    SetTransformPart(localScale, value);
}

void Node::SetLocalRotation(float degrees) {
    SetTransformPart(localRotation, degrees);
}

void Node::SetPosition(Vec3 world) {
    // Only x and y go through the parent's transform; z is stored as given.
    SetLocalPosition(parent ? Vec3(parent->WorldToLocal().Point(world), world.z) : world);
}

template <class T>
void Node::SetTransformPart(T& part, T value) {
    if (std::exchange(part, value) == value)
        return;
    InvalidateTransform();
    NotifySubtree(&Component::OnTransformChanged);
}

const Affine& Node::LocalToWorld() const {
    if (transformIsStale) {
        const Affine local = Affine::From(localPosition, localRotation, localScale);
        // Refreshes stale ancestors first, which keeps the rule that lets InvalidateTransform()
        // stop early.
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        transformIsStale = false;
    }
    return localToWorld;
}

void Node::InvalidateTransform() {
    // A node is refreshed only after its parent, so all below a stale one are stale already.
    if (transformIsStale)
        return;
    transformIsStale = true;
    for (const auto& child : children)
        child->InvalidateTransform();
}

void Node::Attach(std::unique_ptr<Component> component, ComponentClass& componentClass) {
    if (!Life().Alive())
        ThrowEmptyHandle();
    Global<World>().Register(*this, *components.emplace_back(std::move(component)), componentClass);
}

// These two go by index, because a hook may add components and children.
void Node::Notify(void (Component::*hook)()) {
    // Activity is tested at each step, so a hook that deactivates the node ends the round.
    // Components not yet created, or already destroyed, are passed over.
    for (std::size_t i = 0; activeInHierarchy && i < components.size(); ++i)
        if (Component& component = *components[i]; component.created && !component.destroyed)
            Guarded([&] { (component.*hook)(); });
}

void Node::NotifySubtree(void (Component::*hook)()) {
    Notify(hook);
    for (std::size_t i = 0; activeInHierarchy && i < children.size(); ++i)
        children[i]->NotifySubtree(hook);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Format("\"{0}\" has no {1}.", Name(), TypeName(type)));
}

} // namespace Platform
