/*
 * Holds a piece of a document as one variant. As() wants the exact type, while Number() and
 * Integer() also convert between the numeric types and from text. An object is a vector of pairs,
 * so Find() scans it and Add() appends without looking for an equal key.
 */
#include "Platform/Storage/Value.h"

#include "Platform/Runtime/Strings.h"

#include <cmath>

namespace Platform {

Value::Value() = default;
Value::Value(bool flag) : content(flag) {}
Value::Value(std::int64_t number) : content(number) {}
Value::Value(float number) : content(number) {}
Value::Value(double number) : content(number) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(const char* text) : content(std::string(text)) {}
Value::Value(Bytes bytes, std::uint8_t subtype) : content(Binary{std::move(bytes), subtype}) {}
Value::Value(List list) : content(std::move(list)) {}
Value::Value(Object object) : content(std::move(object)) {}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;
bool Value::operator==(const Value& other) const = default;

// A bool gives none, as do null, bytes, lists and objects.
std::optional<double> Value::Number() const {
    if (const auto* number = As<double>())
        return *number;
    if (const auto* number = As<float>())
        return *number;
    if (const auto* number = As<std::int64_t>())
        return static_cast<double>(*number);
    if (const auto* text = As<std::string>())
        return ParseNumber<double>(*text);
    return std::nullopt;
}

std::optional<std::int64_t> Value::Integer() const {
    // Must come before the way through Number(): a double cannot hold every 64-bit integer, and
    // 9007199254740993 would come back as 9007199254740992.
    if (const auto* number = As<std::int64_t>())
        return *number;
    if (const auto* text = As<std::string>())
        return ParseNumber<std::int64_t>(*text);
    // 2.0 gives 2 and 2.5 gives none. The bound keeps the cast defined, as 2^63 does not fit; it
    // also stops infinity, while NaN fails the comparison with itself.
    if (const auto number = Number(); number && *number == std::trunc(*number) && std::abs(*number) < 0x1p63)
        return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

const Value* Value::Find(std::string_view key) const {
    if (const auto* object = As<Object>())
        for (std::size_t i = object->size(); i-- > 0;)
            if ((*object)[i].first == key)
                return &(*object)[i].second;
    return nullptr;
}

Value& Value::Add(std::string_view key, Value member) {
    if (IsNull())
        content = Object();
    // Throws std::bad_variant_access if the value is neither null nor an object. The reference
    // points into the vector, so a later Add() to the same object may invalidate it.
    return std::get<Object>(content).emplace_back(key, std::move(member)).second;
}

} // namespace Platform
