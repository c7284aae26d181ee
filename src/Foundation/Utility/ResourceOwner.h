#pragma once

#include "Platform/Runtime/Event.h"

#include <memory>
#include <span>
#include <unordered_set>

namespace Utility {

/// A shared resource, loaded or on its way, with the ids of those who use it. The cache that keeps it does the loading,
/// and drops it when it IsEmpty(). Callbacks end with their receivers, not with the owner that brought them.
template <class T>
class ResourceOwner {
public:
    using ReplaceAction = Platform::Callback<const std::shared_ptr<T>&>;

    ResourceOwner(std::shared_ptr<T> resource, int owner) : ResourceOwner(std::move(resource), std::span(&owner, 1)) {}

    ResourceOwner(std::shared_ptr<T> resource, std::span<const int> owners)
        : owners(owners.begin(), owners.end()), resource(std::move(resource)), isLoaded(true) {}

    /// For a resource that is still being loaded.
    ResourceOwner(int owner, ReplaceAction replaceAction, Platform::Callback<> loadFailed) {
        AddOwner(owner, std::move(replaceAction), std::move(loadFailed));
    }

    [[nodiscard]] const std::shared_ptr<T>& Resource() const { return resource; }
    [[nodiscard]] bool IsLoaded() const { return isLoaded; }
    [[nodiscard]] const std::unordered_set<int>& Owners() const { return owners; }
    [[nodiscard]] bool IsEmpty() const { return owners.empty(); }
    [[nodiscard]] int Count() const { return int(owners.size()); }
    [[nodiscard]] bool IsOwner(int owner) const { return owners.contains(owner); }

    void AddOwner(int owner) { owners.insert(owner); }

    /// The callbacks are taken only from a new owner.
    void AddOwner(int owner, ReplaceAction replaceAction, Platform::Callback<> loadFailed) {
        if (!owners.insert(owner).second)
            return;
        replaceEvent.Add(std::move(replaceAction));
        loadFailedEvent.Add(std::move(loadFailed));
    }

    bool RemoveOwner(int owner) { return owners.erase(owner) > 0; }

    /// A callback of this or of OnLoadFailed() may destroy the holder.
    void ReplaceResource(std::shared_ptr<T> newResource) {
        isLoaded = true;
        resource = newResource;
        replaceEvent.Raise(newResource);
    }

    void OnLoadFailed() { loadFailedEvent.Raise(); }

private:
    std::unordered_set<int> owners;
    std::shared_ptr<T> resource;
    bool isLoaded = false;
    Platform::Event<const std::shared_ptr<T>&> replaceEvent;
    Platform::Event<> loadFailedEvent;
};

} // namespace Utility
