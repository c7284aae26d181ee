/*
 * Checks the BSON reader and writer against bytes put together by hand, and the JSON reader on
 * what follows a value. The small helpers nest: Element wraps a type, a key and a value, and
 * Document wraps elements with a length, which a test can set wrong on purpose. One document with
 * many kinds of value must come back byte for byte, while each malformed one must be refused with
 * a message that gives the reason.
 */
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Json.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace testing;
using namespace std::string_literals;

// Keeps the low four bytes, least significant first, and drops the rest.
std::string Int32(std::int64_t number) {
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}

/// A BSON document or array of these elements, with its length declared right, or off by `error`.
std::string Document(const std::string& elements, int error = 0) {
    // The declared length counts itself and the closing zero, hence the 5. An empty document is 5
    // bytes long, and one with a single null under a one-letter key is 8.
    return Int32(std::int64_t(elements.size()) + 5 + error) + elements + '\0';
}

std::string Element(char type, const std::string& key, const std::string& value) {
    // The zero is added as a character, since as a string literal it would add nothing.
    return type + key + '\0' + value;
}

// The length counts the closing zero but not itself, so \"abc\" declares 4.
std::string Text(const std::string& text) {
    return Int32(std::int64_t(text.size()) + 1) + text + '\0';
}

// The outer length covers the inner one, so \"abc\" declares 7 outside and 3 inside. The error
// changes the inner length alone.
std::string OldBinary(const std::string& bytes, int innerError = 0) {
    return Int32(std::int64_t(bytes.size()) + 4) + '\2' + Int32(std::int64_t(bytes.size()) + innerError) + bytes;
}

TEST(Bson, EveryKindOfValueReadsAndIsWrittenBackByteForByte) {
    // The suffix on the literals keeps their zeros, at which a plain literal would end. The list
    // is laid out like a document whose keys are the indexes.
    const std::string bytes = Document(Element(1, "scale", "\0\0\0\0\0\0\xF8\x3F"s) + Element(2, "name", Text("Ülle")) +
                                       Element(3, "point", Document(Element(0x10, "x", Int32(-3)))) +
                                       Element(4, "list", Document(Element(8, "0", "\1"s) + Element(10, "1", ""))) +
                                       Element(5, "plain", Int32(2) + '\0' + "ab") +
                                       Element(5, "own", Int32(1) + '\x80' + "c") + Element(5, "old", OldBinary("de")));
    const Value value = ParseBson(AsBytes(bytes));
    EXPECT_EQ(*value.Find("scale")->Number(), 1.5);
    EXPECT_EQ(*value.Find("name")->As<std::string>(), "Ülle");
    EXPECT_EQ(*value.Find("point")->Find("x")->Integer(), -3);
    EXPECT_THAT(*value.Find("list")->As<Value::List>(), ElementsAre(Value(true), Value()));
    EXPECT_EQ(*value.Find("plain")->As<Value::Binary>(), (Value::Binary{{'a', 'b'}, 0}));
    EXPECT_EQ(*value.Find("own")->As<Value::Binary>(), (Value::Binary{{'c'}, 0x80}));
    // The old form's inner length says how long the data is; it is no part of it.
    EXPECT_EQ(*value.Find("old")->As<Value::Binary>(), (Value::Binary{{'d', 'e'}, 2}));
    // The writer must restore what the value does not hold, such as the inner length of the old
    // binary form.
    EXPECT_EQ(AsText(PrintBson(value)), bytes);
}

TEST(Bson, DocumentThatTheFormatForbidsIsRefusedSayingWhy) {
    const std::string point = Element(3, "p", Document(Element(0x10, "x", Int32(1))));
    // The numbers in the messages follow from the layout. The point takes 15 bytes, so its
    // document has 20 and declares 21 with an error of 1. Offsets count from the start of the
    // input: the text in the list begins at 18, after 4 bytes of length, 3 of type and key, 4 of
    // the list's length, 3 of type and key and 4 of the text's length.
    const std::pair<std::string, std::string> cases[] = {
        {Document(point, 1), "the document declares 21 bytes and the input has 20"},
        {Document(point) + '\0', "the document declares 20 bytes and the input has 21"},
        {Document(Element(3, "p", Document(Element(0x10, "x", Int32(1)), -1))), "a value runs past the end"},
        {Document(Element(3, "p", Document(Element(0x10, "x", Int32(1)), 1)) + Element(10, "n", "")),
         "a document ends before its declared length"},
        {Int32(8) +
             "\x0A"
             "a" +
             '\0' + 'x',
         "a document does not end in a zero"},
        {Document(Element(4, "l", Document(Element(10, "0", ""), 2))),
         "a document declares 10 bytes where 8 remain at byte 7"},
        {Document(Element(2, "s", Int32(0))), "a string declares 0 bytes"},
        {Document(Element(2, "s", Int32(9) + "abc"s + '\0')), "a string declares 9 bytes where 4 remain"},
        {Document(Element(2, "s", Int32(2) + "ab")), "a string does not end in a zero"},
        {Document(Element(2, "s", Text("\xC0\x80"))), "a string is not UTF-8"},
        {Document(Element(4, "l", Document(Element(2, "0", Text("\xED\xA0\x80"))))),
         "a string is not UTF-8 at byte 18"},
        {Document(Element(10, "\xFF", "")), "a key is not UTF-8"},
        {Int32(8) +
             "\x0A"
             "ab" +
             '\0',
         "a key runs past the end"},
        {Document(Element(8, "b", "\2"s)), "a boolean is 2, not 0 or 1"},
        {Document(Element(5, "b", Int32(6) + '\0' + "ab")), "binary data declares 6 bytes where 2 remain"},
        {Document(Element(5, "b", OldBinary("abc", 1))), "binary data of subtype 2 has 7 bytes, and its inner length"},
        {Document(Element(5, "b", Int32(3) + '\2' + "abc")), "binary data of subtype 2 has 3 bytes"},
        {Document(Element(7, "id", std::string(12, 'x'))), "the element type 0x07 is not supported"},
    };
    for (const auto& [bytes, message] : cases)
        EXPECT_THAT([&] { ParseBson(AsBytes(bytes)); },
                    ThrowsMessage<DataError>(AllOf(StartsWith("BSON: "), HasSubstr(message))))
            << testing::PrintToString(bytes);
}

TEST(Bson, TextThatIsNotUtf8IsWrittenSoThatItReadsBack) {
    Value value;
    value.Add("key\xFF", "text\xC0\x80");
    // The reader refuses bytes that are not UTF-8, so the writer has to replace them. The two
    // bytes at the end of the text become one replacement character.
    EXPECT_EQ(PrintJson(ParseBson(PrintBson(value))), "{\"key\uFFFD\":\"text\uFFFD\"}");
}

TEST(Json, NothingButBlanksMayFollowTheValue) {
    // A zero byte neither ends the text nor counts as a blank, whether it stands before the value
    // or after it.
    for (const std::string& text : {"[1]\0"s, "[1]\0[2]"s, "[1] \0 "s, "[1] x"s, "[1]]"s, "\0[1]"s})
        EXPECT_THAT([&] { ParseJson(text); }, ThrowsMessage<DataError>(StartsWith("JSON parse error")))
            << testing::PrintToString(text);
    EXPECT_EQ(ParseJson("\xEF\xBB\xBF [1] \t\r\n"), Value(Value::List{1}));
}

} // namespace
} // namespace Platform
