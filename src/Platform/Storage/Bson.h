#pragma once

#include "Platform/Storage/Archive.h"

namespace Platform {

/// Throws a DataError whose message begins "BSON". Nesting is bounded.
Value ParseBson(ByteView bytes);
/// The value is an object. Integers that fit are written in 32 bits, and all other numbers as doubles.
Bytes PrintBson(const Value& value);

template <StoredRecord T>
T FromBson(ByteView bytes) {
    return FromValue<T>(ParseBson(bytes), "BSON");
}

template <StoredRecord T>
Bytes ToBson(const T& record) {
    return PrintBson(ToValue(record));
}

} // namespace Platform
