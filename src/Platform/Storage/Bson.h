#pragma once

#include "Platform/Storage/Archive.h"

namespace Platform {

/// Throws a DataError whose message begins "BSON" for a document that the format forbids. Nesting is bounded. Binary
/// data keeps its subtype; that of the old subtype 2 is read without its inner length.
Value ParseBson(ByteView bytes);
/// The value is an object. Integers that fit are written in 32 bits, and all other numbers as doubles. Binary data is
/// written with its subtype, and that of subtype 2 in its old form.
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
