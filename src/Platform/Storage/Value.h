#pragma once

#include "Platform/Storage/Bytes.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// A document, an image or a bundle is not what it should be.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON or BSON document, or a piece of one, in memory. Records (see Archive.h) rarely need to see it.
class Value {
public:
    using List = std::vector<Value>;
    /// In stored order.
    using Object = std::vector<std::pair<std::string, Value>>;
    /// Bytes, with the BSON subtype they were read with, so that they are written back with it.
    struct Binary {
        Bytes bytes;
        std::uint8_t subtype = 0;
        bool operator==(const Binary& other) const = default;
    };

    Value();
    Value(bool flag);
    Value(std::int64_t number);
    template <std::integral T>
    Value(T number) : Value(static_cast<std::int64_t>(number)) {}
    Value(float number);
    Value(double number);
    Value(std::string text);
    Value(const char* text);
    Value(Bytes bytes, std::uint8_t subtype = 0);
    Value(List list);
    Value(Object object);

    // Out of line, so that users do not compile the variant's machinery.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();
    bool operator==(const Value& other) const;

    [[nodiscard]] bool IsNull() const { return content.index() == 0; }

    /// Null unless the value is a T: one of bool, std::int64_t, float, double, std::string, Binary, List and Object.
    template <class T>
    [[nodiscard]] const T* As() const {
        return std::get_if<T>(&content);
    }
    template <class T>
    [[nodiscard]] T* As() {
        return std::get_if<T>(&content);
    }

    /// A number of any type, or text that spells one.
    [[nodiscard]] std::optional<double> Number() const;
    /// Likewise, if it is whole.
    [[nodiscard]] std::optional<std::int64_t> Integer() const;

    /// The last member with that key; null if there is none or this is no object.
    [[nodiscard]] const Value* Find(std::string_view key) const;
    /// Adds a member at the end of an object and returns it. A null value becomes an object first.
    Value& Add(std::string_view key, Value member = {});

private:
    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Binary, List, Object> content;
};

} // namespace Platform
