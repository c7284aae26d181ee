#pragma once

#include "Foundation/Utility/ISimpleObjectPoolItem.h"
#include "Foundation/Utility/Logs/PerformanceLogger.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Scene/Template.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Utility {

/// Keeps released nodes of one template, inactive, and hands them out again. T is the component that each one carries.
template <std::derived_from<ISimpleObjectPoolItem> T>
class SimpleObjectPool {
public:
    using InstantiateMethod = std::function<Platform::Node&(const Platform::Template<>&, Platform::Node& container)>;

    SimpleObjectPool(Platform::Template<> itemTemplate, InstantiateMethod instantiate)
        : itemTemplate(std::move(itemTemplate)), instantiate(std::move(instantiate)) {}

    /// The container matters only for a new node: one that is used again stays where it was made.
    T& CreateItem(Platform::Node& container) {
        const auto sample = Logs::PerformanceLogger::Sample(
            Platform::Format("SimpleObjectPool.CreateItem<{0}>", Platform::ShortTypeName(typeid(T))));
        Platform::Node& node = TakeNode(container);
        node.SetActive(true);
        return *usedObjects.emplace_back(node.Require<T>());
    }

    /// Does nothing for an item that is not handed out, so that no node can get two users.
    void Release(T& item) {
        if (std::erase(usedObjects, &item) == 0)
            return;
        item.Release();
        item.Owner().SetActive(false);
        freeObjects.emplace_back(item.Owner());
    }

    /// The latest first.
    void ReleaseAll() {
        while (!usedObjects.empty()) {
            if (usedObjects.back())
                Release(*usedObjects.back());
            else
                usedObjects.pop_back();
        }
    }

private:
    Platform::Node& TakeNode(Platform::Node& container) {
        while (!freeObjects.empty()) {
            Platform::Node* node = freeObjects.back().Get();
            freeObjects.pop_back();
            if (node)
                return *node;
        }
        return instantiate(itemTemplate, container);
    }

    Platform::Template<> itemTemplate;
    std::vector<Platform::Handle<Platform::Node>> freeObjects;
    std::vector<Platform::Handle<T>> usedObjects;
    InstantiateMethod instantiate;
};

} // namespace Utility
