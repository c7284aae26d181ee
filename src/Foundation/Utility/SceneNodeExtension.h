#pragma once

#include "Platform/Scene/Node.h"

namespace Utility {

struct SceneNodeExtension {
    template <class T>
    static T& GetOrCreateComponent(Platform::Node& node) {
        return node.GetOrAdd<T>();
    }
};

struct VeshBehaviourExtension {
    /// The T beside a component, added if its node has none.
    template <class T>
    static T& GetOrCreateComponent(const Platform::Component& sibling) {
        return SceneNodeExtension::GetOrCreateComponent<T>(sibling.Owner());
    }
};

} // namespace Utility
