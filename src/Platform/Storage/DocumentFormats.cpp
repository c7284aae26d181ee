/*
 * Converts Values to and from JSON text and BSON bytes, with nlohmann::json as the codec. In
 * reading, the library's parser sends events to ValueBuilder, which fills a Value directly without
 * a library tree in between. In writing, ToTree first copies the Value into a Tree, which the
 * library then prints. CheckBson must run before the BSON parser, because ValueBuilder relies on
 * what it has checked.
 */
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/BsonCheck.h"
#include "Platform/Storage/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Platform {
namespace {

using Tree = nlohmann::ordered_json;

/// The BSON parser and Value's destructor recurse, so a hostile document could otherwise exhaust the stack.
constexpr std::size_t MAX_DEPTH = 64;
/// CheckBson has seen that the length agrees.
constexpr std::size_t OLD_BINARY_PREFIX = 4;

/// Builds a Value from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<Tree> {
public:
    explicit ValueBuilder(std::string_view format) : format(format) {}

    // Moves the result out, so it is called once, after the parser has finished.
    Value Take() { return std::move(root); }

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_unsigned(std::uint64_t number) override {
        // 9223372036854775807 stays an integer; one more no longer fits std::int64_t and becomes a
        // double, which may lose low digits.
        return Put(std::in_range<std::int64_t>(number) ? Value(number) : Value(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t& bytes) override {
        const std::uint8_t subtype = bytes.has_subtype() ? static_cast<std::uint8_t>(bytes.subtype()) : 0;
        // The Value holds the payload alone: 04 00 00 00 followed by four bytes of data becomes
        // those four bytes. BinaryTree puts the length back in writing.
        if (subtype == BSON_OLD_BINARY_SUBTYPE)
            bytes.erase(bytes.begin(), bytes.begin() + OLD_BINARY_PREFIX);
        return Put(Value(Bytes(std::move(bytes)), subtype));
    }

    bool start_object(std::size_t) override { return Open(Value::Object()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& text) override {
        // Adds the member before its value is known. The next value event fills it through
        // NextSlot, which takes the last member of the open object.
        open.back()->Add(text);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Tree::exception& error) override {
        const std::string_view message = error.what(); // "[json.exception.parse_error.101] parse error at ..."
        // Drops the library's bracketed prefix, so that the message starts with the format's name,
        // and cuts the rest to 200 characters. Throwing here leaves sax_parse at once.
        throw DataError(fmt::format("{} {:.200}", format, message.substr(message.find("] ") + 2)));
    }

private:
    /// A value takes far more memory than its two bytes in a file. This is room for 350,000 small records.
    static constexpr std::size_t MAX_VALUES = 5'000'000;

    // Gives the place for the next value: the root if nothing is open, a new last entry of an open
    // list, or the value of the member that key() has just added. Containers count towards the
    // limit as well as plain values.
    Value& NextSlot() {
        if (++count > MAX_VALUES)
            throw DataError(fmt::format("{} has more than {} values", format, MAX_VALUES));
        if (open.empty())
            return root;
        if (auto* list = open.back()->As<Value::List>())
            return list->emplace_back();
        return open.back()->As<Value::Object>()->back().second;
    }

    bool Put(Value value) {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Value container) {
        if (open.size() == MAX_DEPTH)
            throw DataError(fmt::format("{} is nested more than {} deep", format, MAX_DEPTH));
        // The pointer stays good until Close() drops it: while a child is open, its parent
        // receives no new entries and so does not move its storage.
        open.push_back(&(NextSlot() = std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::string_view format;
    Value root;
    std::vector<Value*> open;
    std::size_t count = 0;
};

Value ParseDocument(std::string_view data, Tree::input_format_t format, std::string_view formatName) {
    ValueBuilder builder(formatName);
    if (!Tree::sax_parse(data.data(), data.data() + data.size(), &builder, format))
        throw DataError(fmt::format("{} cannot be read", formatName));
    return builder.Take();
}

/// The double that prints as the float's shortest text: 0.05, not 0.05000000074505806.
double WithShortestDigits(float number) {
    // Goes through text: 0.1f prints as "0.1", which is read back as the double nearest to 0.1.
    // Infinities and NaN are widened as they are.
    return std::isfinite(number) ? *Value(fmt::format("{}", number)).Number() : number;
}

/// The reader refuses what is not UTF-8, so the BSON writer replaces it as the JSON writer does.
std::string AsUtf8(const std::string& text) {
    return IsUtf8(text) ? text : EncodeUtf8(DecodeUtf8(text));
}

Tree BinaryTree(const Value::Binary& binary) {
    if (binary.subtype != BSON_OLD_BINARY_SUBTYPE)
        return Tree::binary(binary.bytes, binary.subtype);
    // The prefix is little-endian, as CheckBson expects it: 300 bytes of data give 2C 01 00 00.
    const auto length = static_cast<std::uint32_t>(binary.bytes.size());
    Bytes bytes{std::uint8_t(length), std::uint8_t(length >> 8), std::uint8_t(length >> 16),
                std::uint8_t(length >> 24)};
    bytes.insert(bytes.end(), binary.bytes.begin(), binary.bytes.end());
    return Tree::binary(std::move(bytes), binary.subtype);
}

// Tries the types a Value can hold one after another, and recurses into lists and objects.
// `format` matters for floats, text, keys and binary data.
Tree ToTree(const Value& value, Tree::input_format_t format) {
    const bool isText = format == Tree::input_format_t::json;
    if (const auto* flag = value.As<bool>())
        return *flag;
    if (const auto* number = value.As<std::int64_t>())
        return *number;
    // BSON gets the float's exact value as a double, while JSON gets the double with the short
    // digits.
    if (const auto* number = value.As<float>())
        return isText ? WithShortestDigits(*number) : *number;
    if (const auto* number = value.As<double>())
        return *number;
    // JSON text may pass unchecked, because PrintJson has the library replace invalid UTF-8 when
    // it dumps the tree.
    if (const auto* text = value.As<std::string>())
        return isText ? *text : AsUtf8(*text);
    // JSON has no binary type, so the bytes become an array of numbers and the subtype is not
    // written.
    if (const auto* binary = value.As<Value::Binary>())
        return isText ? Tree(binary->bytes) : BinaryTree(*binary);
    if (const auto* list = value.As<Value::List>()) {
        Tree tree = Tree::array();
        tree.get_ref<Tree::array_t&>().reserve(list->size());
        for (const Value& entry : *list)
            tree.push_back(ToTree(entry, format));
        return tree;
    }
    if (const auto* object = value.As<Value::Object>()) {
        Tree tree = Tree::object();
        tree.get_ref<Tree::object_t&>().reserve(object->size()); // Growing would copy whole members.
        for (const auto& [key, member] : *object)
            tree[isText ? key : AsUtf8(key)] = ToTree(member, format);
        return tree;
    }
    // What matched none of the types above is written as null.
    return nullptr;
}

} // namespace

Value ParseJson(std::string_view text) {
    // The library's reader takes a zero byte for the end of the input, and would ignore all that follows it.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        throw DataError(fmt::format("JSON parse error at byte {}: a zero byte", zero + 1));
    return ParseDocument(text, Tree::input_format_t::json, "JSON");
}

std::string PrintJson(const Value& value, JsonStyle style) {
    // An indent of -1 makes dump() print everything on one line.
    const int indent = style == JsonStyle::Indented ? 4 : -1;
    // `false` leaves non-ASCII characters unescaped. The replace handler writes U+FFFD for invalid
    // UTF-8, where the default handler would throw.
    return ToTree(value, Tree::input_format_t::json).dump(indent, ' ', false, Tree::error_handler_t::replace);
}

Value ParseBson(ByteView bytes) {
    // Must come first: the prefix of old binary data is later cut off without another look at its
    // length.
    CheckBson(bytes, MAX_DEPTH);
    return ParseDocument(AsText(bytes), Tree::input_format_t::bson, "BSON");
}

Bytes PrintBson(const Value& value) {
    // The library throws its own type_error, not a DataError, if the root is not an object.
    return Tree::to_bson(ToTree(value, Tree::input_format_t::bson));
}

} // namespace Platform
