#pragma once

#include "Platform/Runtime/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/InlineVector.h"

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Platform {

/// Whether a search also looks at inactive nodes.
enum class Inactive { Excluded, Included };

/// An object of the scene: a name, a place in the plane, and the children and components that it owns.
class Node final : public Tracked {
public:
    /// Nodes are made by AddChild().
    class Passkey {
        friend class Node;
        friend class World;
        Passkey() = default;
    };

    Node(Passkey, std::string_view name) : name(name) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string_view value);
    [[nodiscard]] int InstanceId() const { return instanceId; }

    /// 0 to 31; cameras choose by it. A new child starts on layer 0.
    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value);

    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are active.
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // The tree. Only the scene's two roots have no parent.

    Node& AddChild(std::string_view childName);
    [[nodiscard]] Node* Parent() const { return parent; }
    /// Makes it the last child of another node, with the same local transform.
    void SetParent(Node& newParent);
    [[nodiscard]] int ChildCount() const { return int(children.size()); }
    [[nodiscard]] Node& Child(int index) const { return *children.at(index); }
    /// A live view of Node&: do not add, remove or reorder children while iterating. Destroy() is safe.
    [[nodiscard]] auto Children() const { return std::views::transform(children, Dereference()); }
    /// The first child with that name, active or not.
    [[nodiscard]] Node* FindChild(std::string_view childName) const;
    /// Whether it is that node or lies below it.
    [[nodiscard]] bool IsWithin(const Node& ancestor) const;
    [[nodiscard]] int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

    // The transform. It is two-dimensional: a z is only carried along.

    [[nodiscard]] Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, localPosition.z)); }
    [[nodiscard]] Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 value);
    /// Degrees, counter-clockwise.
    [[nodiscard]] float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] Vec3 Position() const { return {LocalToWorld().origin, localPosition.z}; }
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3(world, localPosition.z)); }
    [[nodiscard]] const Affine& LocalToWorld() const;
    [[nodiscard]] Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

    // Components. A lookup's T may be a base class or an interface.

    /// Adds what T requires, then T, and runs its creation hook if the node is active.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        AddMissing(typename T::Requires());
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ComponentClass::Of<T>());
        return added;
    }

    template <std::derived_from<Component> T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// The first T, or null.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// The first T; throws if there is none.
    template <class T>
    [[nodiscard]] T& Require() const {
        T* match = Get<T>();
        if (!match)
            ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// The nearest T on this node or above it, active or not.
    template <class T>
    [[nodiscard]] T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// The first T on this node or below it, depth first. Excluding the inactive skips the children that are switched
    /// off themselves, so it works the same in a subtree that is still being built.
    template <class T>
    [[nodiscard]] T* GetInChildren(Inactive inactive = Inactive::Excluded) const {
        T* match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            if ((*child)->activeSelf || inactive == Inactive::Included)
                match = (*child)->template GetInChildren<T>(inactive);
        return match;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Excluded) const {
        std::vector<T*> matches;
        CollectBelow(matches, inactive);
        return matches;
    }

private:
    friend class World;
    friend class HookQueue;
    friend class Construction;

    struct Dereference {
        Node& operator()(const std::unique_ptr<Node>& node) const { return *node; }
    };

    template <class... Types>
    void AddMissing(Components<Types...>) {
        (GetOrAdd<Types>(), ...);
    }

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
    }

    template <class T>
    void CollectBelow(std::vector<T*>& matches, Inactive inactive) const {
        Collect(matches);
        for (const auto& child : children)
            if (child->activeSelf || inactive == Inactive::Included)
                child->CollectBelow(matches, inactive);
    }

    void Attach(std::unique_ptr<Component> component, ComponentClass& componentClass);
    std::unique_ptr<Node> Detach();
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    template <class T>
    void SetTransformPart(T& part, T value);
    void InvalidateTransform();
    void Notify(void (Component::*hook)());
    void NotifySubtree(void (Component::*hook)());
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    Node* parent = nullptr;
    // A region of a picture has one child, its label, and the label two components.
    InlineVector<std::unique_ptr<Node>, 1> children;
    InlineVector<std::unique_ptr<Component>, 2> components;
    Vec3 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;
    mutable Affine localToWorld;
    int instanceId = NextInstanceId();
    std::uint8_t layer = 0;
    mutable bool transformIsStale : 1 = true;
    bool activeSelf : 1 = true;
    bool activeInHierarchy : 1 = false;
    bool held : 1 = false; ///< Kept inactive while it is being built or destroyed.
};

} // namespace Platform
