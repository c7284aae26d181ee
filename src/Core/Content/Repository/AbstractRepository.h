#pragma once

#include "Foundation/Utility/Collections/SerializableDictionarySortedByID.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Serialization/JSON.h"
#include "Platform/Runtime/Strings.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Content::Repository {

template <class T>
using RepositoryStorage = Utility::Collections::SerializableDictionarySortedByID<std::uint32_t, T>;

/// The records of one kind, in the order of their ids. Lookups give the shared instances, or null.
template <class T>
class AbstractRepository {
public:
    using Item = std::shared_ptr<T>;
    using Match = std::function<bool(const T&)>;
    /// Gives the item to store.
    using RepositoryItemMergeDelegate = Item (*)(const Item& stored, const Item& incoming);

    virtual ~AbstractRepository() = default;

    /// A map from id to item.
    [[nodiscard]] const RepositoryStorage<T>& Storage() const { return storage; }

    /// A known id is refused with a warning, so what the player has done to a record is never overwritten.
    virtual void Add(const Item& item) {
        if (!storage.emplace(item->ID(), item).second)
            DebugLog::LogWarningFormat("{0} with ID {1} already exists!", Platform::TypeName(typeid(T)), item->ID());
    }

    /// Returns whether there was such an item.
    bool Remove(std::uint32_t id) { return storage.erase(id) > 0; }

    /// Merges the item into the first that matches, or adds it.
    void Merge(const Item& item, const Match& match, RepositoryItemMergeDelegate mergeHandler) {
        if (const Item found = Find(match))
            storage[found->ID()] = mergeHandler(found, item);
        else
            Add(item);
    }

    [[nodiscard]] Item Get(std::uint32_t id) const {
        const auto found = storage.find(id);
        return found == storage.end() ? nullptr : found->second;
    }

    /// In the order given, without the unknown ones.
    [[nodiscard]] std::vector<Item> Get(std::span<const std::uint32_t> ids) const {
        std::vector<Item> items;
        for (const std::uint32_t id : ids)
            if (Item item = Get(id))
                items.push_back(std::move(item));
        return items;
    }

    [[nodiscard]] Item Find(const Match& match) const {
        for (const auto& [id, item] : storage)
            if (match(*item))
                return item;
        return nullptr;
    }

    [[nodiscard]] std::vector<Item> FindAll(const Match& match) const {
        std::vector<Item> items;
        for (const auto& [id, item] : storage)
            if (match(*item))
                items.push_back(item);
        return items;
    }

    [[nodiscard]] std::vector<Item> All() const {
        return FindAll([](const T&) { return true; });
    }

    [[nodiscard]] bool Any(const Match& match) const { return Find(match) != nullptr; }

    [[nodiscard]] std::string ToJSON(bool beautify = false) const {
        return Platform::ToJson(storage, beautify ? Platform::JsonStyle::Indented : Platform::JsonStyle::Compact);
    }

    /// Room for some hundred thousand records; a larger file is taken as damaged.
    static constexpr std::size_t MAX_FILE_SIZE = std::size_t(128) << 20;

    /// Replaces all items. A file that is missing or unreadable changes nothing, is logged only if required, and gives
    /// false.
    bool FromFile(const std::string& path, bool fileRequired = false) {
        try {
            storage = Utility::Serialization::JSON::FromFile<RepositoryStorage<T>>(path, MAX_FILE_SIZE);
            return true;
        } catch (const std::exception& error) {
            if (fileRequired)
                DebugLog::LogException(error);
            return false;
        }
    }

private:
    using DebugLog = Utility::Logs::DebugLog;

    RepositoryStorage<T> storage;
};

} // namespace Content::Repository
