#pragma once

#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

/// A map that keeps the order of insertion. Lookup is O(1) and removal O(n); any change may move the values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// Adds at the end, unless the key is there already. Returns whether it did.
    bool Add(const Key& key, Value value) {
        const bool isNew = positions.emplace(key, entries.size()).second;
        if (isNew)
            entries.emplace_back(key, std::move(value));
        return isNew;
    }

    bool Remove(const Key& key) {
        const auto removed = positions.extract(key);
        if (removed.empty())
            return false;
        entries.erase(entries.begin() + removed.mapped());
        for (std::size_t i = removed.mapped(); i < entries.size(); ++i)
            positions[entries[i].first] = i;
        return true;
    }

    void Clear() { *this = {}; }

    /// Adds a default value if the key is new.
    Value& operator[](const Key& key) {
        if (!Contains(key))
            Add(key, Value());
        return At(key);
    }

    /// Throws std::out_of_range if the key is missing.
    Value& At(const Key& key) { return entries[positions.at(key)].second; }
    const Value& At(const Key& key) const { return entries[positions.at(key)].second; }

    /// Null if the key is missing.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }

    [[nodiscard]] bool Contains(const Key& key) const { return positions.contains(key); }
    auto Keys() const { return std::views::keys(entries); }
    auto Values() const { return std::views::values(entries); }
    auto Values() { return std::views::values(entries); }

    [[nodiscard]] std::size_t size() const { return entries.size(); }
    [[nodiscard]] bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t> positions;
};

} // namespace Platform
