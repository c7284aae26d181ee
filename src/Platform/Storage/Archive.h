#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Storage/Value.h"

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Platform {

class Archive;
class Sprite;

/// A record lists its stored fields once, in order; JSON, BSON and bundles read and write it from that list:
///
///     void Fields(Platform::Archive& field) {
///         field("id", id);
///         field("pagesIDs", pages);
///     }
///
/// It may also have `void OnBeforeSerialize()` and `void OnAfterDeserialize()`, which run for nested records too.
template <class T>
concept StoredRecord = requires(T& record, Archive& archive) { record.Fields(archive); };

/// How a bundle stores the sprites that its assets refer to.
class SpriteLinks {
public:
    virtual ~SpriteLinks() = default;
    /// Stores the sprite or finds it, as the case may be, under the name.
    virtual void Link(std::string& name, std::shared_ptr<Sprite>& sprite) = 0;
};

/// Carries fields between a record and a Value, in one direction or the other.
///
/// A field is a bool, number, enumeration (stored as its number), string, Bytes, vector, color, Rect, Value or record;
/// or a std::vector, std::optional or std::shared_ptr of those; or a map of those by string. In reading, an absent or
/// null member leaves its field as it is, unknown members are ignored, null entries of a list of pointers are dropped,
/// and a member of the wrong type or range throws a DataError that says where it is.
class Archive {
public:
    /// `format` opens error messages. `bundle` is for bundles, where arrays of points and indices are packed too.
    static Archive Reading(const Value& source, std::string_view format, SpriteLinks* bundle = nullptr);
    static Archive Writing(Value& target, SpriteLinks* bundle = nullptr);

    [[nodiscard]] bool IsReading() const { return source != nullptr; }

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (std::optional<Archive> member = Member(key))
            member->Transfer(field);
    }

    /// A key that the field had in older data: it is read, and never written. List it before the present key.
    template <class T>
    void Formerly(std::string_view key, T& field) {
        if (IsReading())
            (*this)(key, field);
    }

    /// Refuses the data, saying where the reader is.
    [[noreturn]] void Fail(std::string_view problem) const;

    void Transfer(bool& field);
    void Transfer(float& field);
    void Transfer(double& field);
    void Transfer(std::string& field);
    void Transfer(Bytes& field);
    void Transfer(Value& field);
    void Transfer(Vec2& field);
    void Transfer(Vec3& field);
    void Transfer(Vec2i& field);
    void Transfer(Rect& field);
    void Transfer(Color& field);
    void Transfer(Color32& field);
    void Transfer(std::vector<bool>& field);
    void Transfer(std::vector<int>& field);
    void Transfer(std::vector<Vec2>& field);
    void Transfer(std::vector<Vec3>& field);
    /// Only bundles can hold sprites: elsewhere the field is stored as null.
    void Transfer(std::shared_ptr<Sprite>& field);

    template <std::integral T>
    void Transfer(T& field) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "Stored integers must fit std::int64_t");
        field = static_cast<T>(TransferInteger(field, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    template <class T>
        requires std::is_enum_v<T>
    void Transfer(T& field) {
        auto number = static_cast<std::underlying_type_t<T>>(field);
        Transfer(number);
        field = static_cast<T>(number);
    }

    template <StoredRecord T>
    void Transfer(T& record) {
        BeginObject();
        if constexpr (requires { record.OnBeforeSerialize(); })
            if (!IsReading())
                record.OnBeforeSerialize();
        record.Fields(*this);
        if constexpr (requires { record.OnAfterDeserialize(); })
            if (IsReading())
                record.OnAfterDeserialize();
    }

    template <class T>
    void Transfer(std::optional<T>& field) {
        if (IsReading())
            field = T();
        if (field)
            Transfer(*field);
    }

    template <class T>
    void Transfer(std::shared_ptr<T>& field) {
        if (IsReading())
            field = std::make_shared<T>();
        if (field)
            Transfer(*field);
    }

    template <class T>
    void Transfer(std::vector<T>& list) {
        TransferList(list);
        if constexpr (requires { typename T::weak_type; })
            if (IsReading())
                std::erase(list, nullptr);
    }

    /// A std::map, std::unordered_map or OrderedMap, as an object.
    template <class Map>
        requires(!StoredRecord<Map>) && requires(Map& map, std::string key) { map[key], map.begin()->second; }
    void Transfer(Map& map) {
        BeginObject();
        if (IsReading()) {
            map = {};
            for (const auto& member : *source->As<Value::Object>())
                (*this)(member.first, map[member.first]);
        } else {
            for (const auto& entry : map)
                (*this)(entry.first, map[entry.first]);
        }
    }

private:
    Archive() = default;

    template <class T>
    void TransferList(std::vector<T>& list) {
        const std::size_t count = BeginList(list.size());
        if (IsReading()) {
            list.clear();
            list.resize(count);
        }
        for (std::size_t i = 0; i < count; ++i)
            if (std::optional<Archive> entry = Entry(i))
                entry->Transfer(list[i]);
    }

    template <class T>
    void TransferPacked(std::vector<T>& list);
    template <class AnyColor>
    void TransferChannels(AnyColor& color);
    std::int64_t TransferInteger(std::int64_t field, std::int64_t min, std::int64_t max);
    void BeginObject();
    /// Returns the number of entries to transfer.
    std::size_t BeginList(std::size_t writtenCount);
    /// These give none where there is nothing to read.
    std::optional<Archive> Member(std::string_view key);
    std::optional<Archive> Entry(std::size_t position);
    std::optional<Archive> Child(const Value* childSource, Value* childTarget) const;
    [[nodiscard]] std::string Location() const;

    const Value* source = nullptr;
    Value* target = nullptr;
    SpriteLinks* bundle = nullptr;

    const Archive* parent = nullptr;
    std::string_view name; ///< The key in the parent object; at the root, the format.
    std::optional<std::size_t> index;
};

/// Writing changes nothing but what the record's own OnBeforeSerialize() does, so a const record may be written.
template <class T>
Value ToValue(const T& record) {
    Value value;
    Archive::Writing(value).Transfer(const_cast<T&>(record));
    return value;
}

/// Throws DataError, also for a null value.
template <class T>
T FromValue(const Value& value, std::string_view format = "JSON") {
    T record = T();
    Archive::Reading(value, format).Transfer(record);
    return record;
}

} // namespace Platform
