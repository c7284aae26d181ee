/*
 * Walks BSON bytes once from front to back and throws a DataError at the first thing it refuses;
 * it builds nothing. Document reads a declared length and steps through the elements, while
 * Element checks one key and value and returns where the next element starts. For a nested
 * document or array, Element calls Document again, one level deeper. Positions count from the
 * start of the whole input, and each call gets the limit of the document around it, so an inner
 * length cannot reach past the outer one.
 */
#include "Platform/Storage/BsonCheck.h"

#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Value.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>

namespace Platform {
namespace {

enum ElementType : std::uint8_t {
    DOUBLE = 0x01,
    STRING = 0x02,
    DOCUMENT = 0x03,
    ARRAY = 0x04,
    BINARY = 0x05,
    BOOLEAN = 0x08,
    NULL_VALUE = 0x0A,
    INT32 = 0x10,
    INT64 = 0x12,
};

class BsonChecker {
public:
    BsonChecker(ByteView bytes, std::size_t maxDepth) : bytes(bytes), maxDepth(maxDepth) {}

    void Check() {
        // The comparison is made in 64 bits, so an input of 2 GiB or more cannot match by wrapping
        // round.
        if (const std::int32_t length = Int32(0, bytes.size()); length != static_cast<std::int64_t>(bytes.size()))
            Fail(0, fmt::format("the document declares {} bytes and the input has {}", length, bytes.size()));
        Document(0, bytes.size(), 1);
    }

private:
    [[noreturn]] static void Fail(std::size_t at, std::string_view what) {
        throw DataError(fmt::format("BSON: {} at byte {}", what, at));
    }

    void Need(std::size_t at, std::size_t count, std::size_t limit) const {
        // `at` is compared first because `limit - at` is unsigned and would wrap to a huge number
        // if `at` lay beyond the limit.
        if (at > limit || limit - at < count)
            Fail(at, "a value runs past the end of its document");
    }

    [[nodiscard]] std::int32_t Int32(std::size_t at, std::size_t limit) const {
        Need(at, 4, limit);
        std::uint32_t number = 0;
        // BSON numbers are little-endian, so the loop starts at the highest byte: 10 01 00 00
        // gives 0x110, which is 272.
        for (int i = 3; i >= 0; --i)
            number = number << 8 | bytes[at + i];
        return static_cast<std::int32_t>(number);
    }

    /// A document or an array that starts at `at` and must end by `limit`. Returns where it ends.
    std::size_t Document(std::size_t at, std::size_t limit, std::size_t depth) {
        // The outermost document counts as depth 1. Testing before anything is read bounds the
        // recursion between Document and Element.
        if (depth > maxDepth)
            throw DataError(fmt::format("BSON is nested more than {} deep", maxDepth));
        const std::int32_t length = Int32(at, limit);
        // The smallest document has five bytes: four of length and the final zero. A negative
        // length fails the first test, before the cast could make it huge.
        if (length < 5 || static_cast<std::size_t>(length) > limit - at)
            Fail(at, fmt::format("a document declares {} bytes where {} remain", length, limit - at));
        const std::size_t last = at + length - 1;
        std::size_t cursor = at + 4;
        // Elements get `last` as their limit, so none can claim the final zero as its own. In an
        // empty document the cursor equals `last` at once and the loop does not run.
        while (cursor < last && bytes[cursor] != 0)
            cursor = Element(cursor, last, depth);
        if (cursor != last)
            Fail(cursor, fmt::format("a document ends before its declared length of {} bytes", length));
        if (bytes[last] != 0)
            Fail(last, "a document does not end in a zero");
        return last + 1;
    }

    /// Returns where the element ends.
    std::size_t Element(std::size_t at, std::size_t limit, std::size_t depth) {
        const auto type = static_cast<ElementType>(bytes[at]);
        const std::size_t key = at + 1;
        // The search stops at the limit, so a key without its zero is caught here and not read on
        // into the bytes that follow.
        const void* keyEnd = std::memchr(&bytes[key], 0, limit - key);
        if (!keyEnd)
            Fail(key, "a key runs past the end of its document");
        const std::size_t value = static_cast<const std::uint8_t*>(keyEnd) - bytes.data() + 1;
        if (!IsUtf8(AsText(bytes.subspan(key, value - 1 - key))))
            Fail(key, "a key is not UTF-8");

        switch (type) {
        case NULL_VALUE: return value;
        case BOOLEAN:
            Need(value, 1, limit);
            if (bytes[value] > 1)
                Fail(value, fmt::format("a boolean is {}, not 0 or 1", bytes[value]));
            return value + 1;
        case INT32: Need(value, 4, limit); return value + 4;
        case DOUBLE:
        case INT64: Need(value, 8, limit); return value + 8;
        case STRING: {
            const std::int32_t length = Int32(value, limit);
            // The declared length counts the final zero: "hi" declares 3 and an empty string 1.
            // Int32 has shown that four bytes fit, so the subtraction cannot wrap.
            if (length < 1 || static_cast<std::size_t>(length) > limit - value - 4)
                Fail(value, fmt::format("a string declares {} bytes where {} remain", length, limit - value - 4));
            const std::size_t text = value + 4;
            const std::size_t end = text + length;
            if (bytes[end - 1] != 0)
                Fail(end - 1, "a string does not end in a zero");
            if (!IsUtf8(AsText(bytes.subspan(text, length - 1))))
                Fail(text, "a string is not UTF-8");
            return end;
        }
        case DOCUMENT:
        case ARRAY: return Document(value, limit, depth + 1);
        case BINARY: {
            const std::int32_t length = Int32(value, limit);
            // Int32 covered the four length bytes; this also covers the subtype byte after them,
            // which the declared length does not count.
            Need(value, 5, limit);
            const std::size_t data = value + 5;
            if (length < 0 || static_cast<std::size_t>(length) > limit - data)
                Fail(value, fmt::format("binary data declares {} bytes where {} remain", length, limit - data));
            // With an outer length of 10, the inner one must be 6. The test for at least 4 comes
            // first, so that the inner length is read only from bytes that belong to this value.
            if (bytes[value + 4] == BSON_OLD_BINARY_SUBTYPE && (length < 4 || Int32(data, limit) != length - 4))
                Fail(data, fmt::format("binary data of subtype 2 has {} bytes, and its inner length is not {}", length,
                                       length - 4));
            return data + length;
        }
        }
        // Reached only by a type without a case, since each case returns or throws.
        Fail(at, fmt::format("the element type 0x{:02X} is not supported", static_cast<int>(type)));
    }

    ByteView bytes;
    std::size_t maxDepth;
};

} // namespace

void CheckBson(ByteView bytes, std::size_t maxDepth) {
    BsonChecker(bytes, maxDepth).Check();
}

} // namespace Platform
