#pragma once

#include "Foundation/Utility/IHaveID.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Storage/Archive.h"

#include <map>
#include <memory>
#include <vector>

namespace Utility::Collections {

/// A map from ids to the shared records that carry them, stored as {"values": [record, ...]} in the order of the ids.
/// A document that has an id twice is refused.
template <class TKey, IHaveID<TKey> TValue>
class SerializableDictionarySortedByID : public std::map<TKey, std::shared_ptr<TValue>> {
public:
    void Fields(Platform::Archive& field) { field("values", values); }

    void OnBeforeSerialize() {
        values.clear();
        for (const auto& [id, item] : *this)
            values.push_back(item);
    }

    void OnAfterDeserialize() {
        this->clear();
        for (const std::shared_ptr<TValue>& item : values)
            if (!this->emplace(item->ID(), item).second)
                throw Platform::DataError(Platform::Format("JSON: two items have the id {0}", item->ID()));
    }

private:
    std::vector<std::shared_ptr<TValue>> values; ///< As the last reading or writing left it.
};

} // namespace Utility::Collections
