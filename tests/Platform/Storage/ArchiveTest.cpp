/*
 * Sends one structure with many kinds of field through JSON and BSON, and checks what reading
 * accepts and refuses. A type lists its fields once, in Fields, and that list serves both writing
 * and reading, so its order is the order of the output. Doubled adds hooks that run before writing
 * and after reading. The last test builds BSON by hand to reach the limits on depth and on the
 * number of values.
 */
#include "Platform/Storage/Archive.h"

#include "Platform/Runtime/OrderedMap.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Json.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace testing;

/// Stores twice its number, so that a hook that did not run shows.
struct Doubled {
    int number = 0;
    int stored = 0;

    void Fields(Archive& field) { field("twice", stored); }
    void OnBeforeSerialize() { stored = number * 2; }
    void OnAfterDeserialize() { number = stored / 2; }
};

struct Specimen {
    enum class Kind { Plain, Pixel = 4 };

    std::string name;
    std::uint32_t id = 7;
    std::int64_t ticks = 0;
    float scale = 0.05f;
    bool done = false;
    Kind kind = Kind::Plain;
    std::vector<Vec2> points;
    std::vector<bool> flags;
    std::optional<Doubled> extra;
    std::vector<std::shared_ptr<Doubled>> children;

    void Fields(Archive& field) {
        field("name", name);
        // The old name is only read, never written: the expected text below has no such key, while
        // the lenient test sets the number through it.
        field.Formerly("ID", id);
        field("id", id);
        field("ticks", ticks);
        field("scale", scale);
        field("done", done);
        field("kind", kind);
        field("points", points);
        field("flags", flags);
        field("extra", extra);
        field("children", children);
    }
};

TEST(Archive, WritesDeclaredOrderAndExactNumbersAndReadsThemBackInEveryFormat) {
    // The values are ones that a careless path would spoil: the largest 32-bit number, a tick
    // count too large and odd for a double to hold, and a float that would print with a long tail
    // if widened. The child holds 21 and is written as 42, which only the hook can bring about.
    const Specimen specimen{"сова \"1\"",
                            4294967295,
                            638461008000000001,
                            0.05f,
                            true,
                            Specimen::Kind::Pixel,
                            {{1.5f, -2}},
                            {true, false},
                            std::nullopt,
                            {std::make_shared<Doubled>(Doubled{21})}};
    const std::string text = R"({"name":"сова \"1\"","id":4294967295,"ticks":638461008000000001,"scale":0.05,)"
                             R"("done":true,"kind":4,"points":[{"x":1.5,"y":-2.0}],"flags":[true,false],)"
                             R"("extra":null,"children":[{"twice":42}]})";
    EXPECT_EQ(ToJson(specimen), text);
    EXPECT_EQ(ToJson(FromJson<Specimen>(text)), text);
    EXPECT_EQ(ToJson(FromBson<Specimen>(ToBson(specimen))), text);

    const std::string indented = ToJson(specimen, JsonStyle::Indented);
    EXPECT_THAT(indented, StartsWith("{\n    \"name\": "));
    EXPECT_EQ(ToJson(FromJson<Specimen>(indented)), text);
}

TEST(Archive, ReadingIsLenientWhereNothingIsLost) {
    // A byte order mark, an unknown key, a whole number written as 3.0, a number in quotes and 1
    // for true are all accepted. The null entry in the list is dropped, and the absent scale keeps
    // its default.
    const auto specimen = FromJson<Specimen>("\xEF\xBB\xBF"
                                             R"({"unknown":{"a":[1]},"name":null,"ID":3.0,"ticks":"12","done":1,)"
                                             R"("extra":{"twice":8},"children":[null,{"twice":2}]})");
    EXPECT_EQ(specimen.id, 3u);
    EXPECT_EQ(specimen.ticks, 12);
    EXPECT_EQ(specimen.scale, 0.05f);
    EXPECT_TRUE(specimen.done);
    EXPECT_EQ(specimen.extra->number, 4);
    EXPECT_THAT(specimen.children, ElementsAre(Pointee(Field(&Doubled::number, 1))));
}

TEST(Archive, RefusalBeginsWithTheFormatAndSaysWhere) {
    // The large numbers lie just outside their field: 4294967296 is one more than 32 unsigned bits
    // hold, and 9223372036854775808 one more than 64 signed bits. In the case of the children, the
    // empty object passes, so the path names index 1.
    const std::pair<std::string, std::string> cases[] = {
        {"", "JSON parse error"},
        {R"({"id":1} x)", "JSON parse error"},
        {"null", "JSON: the document is null"},
        {"[]", "JSON: expected an object"},
        {R"({"id":-1})", "JSON at id: expected a whole number"},
        {R"({"id":4294967296})", "JSON at id: "},
        {R"({"id":1.5})", "JSON at id: "},
        {R"({"ticks":9223372036854775808})", "JSON at ticks: "},
        {R"({"scale":1e300})", "JSON at scale: "},
        {R"({"points":"x"})", "JSON at points: expected a list"},
        {R"({"children":[{},{"twice":[]}]})", "JSON at children[1].twice: "},
        {std::string(100'000, '['), "JSON is nested"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { FromJson<Specimen>(row.first); }, ThrowsMessage<DataError>(StartsWith(row.second)));
}

TEST(Archive, ListsAndMapsCanBeWholeDocuments) {
    EXPECT_THAT(FromJson<std::vector<Doubled>>(R"([{"twice":4}])"), ElementsAre(Field(&Doubled::number, 2)));
    const std::string text = R"({"z":1,"a":2})";
    // The keys are not in alphabetical order, so a map that sorts them would print a different
    // text.
    EXPECT_EQ(ToJson(FromJson<OrderedMap<std::string, int>>(text)), text);
}

// Least significant byte first, as BSON stores its integers: 300 gives the bytes 2C 01 00 00.
std::string Int32(std::int32_t number) {
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}

TEST(Bson, TruncatedDeepOrEndlessDocumentIsRefused) {
    const Bytes whole = ToBson(Specimen{.name = "owl", .points = {{1, 2}}});
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THAT([&] { ParseBson(ByteView(whole).first(size)); }, ThrowsMessage<DataError>(StartsWith("BSON")));

    // Both are well formed but for their depth and their size.
    constexpr int DEPTH = 100'000;
    std::string nested;
    // The innermost document takes 5 bytes, four of length and a closing zero. Each level around
    // it adds 8: type, one-letter key, zero, length and closing zero. A depth of 1 thus declares
    // 13.
    for (int depth = DEPTH; depth > 0; --depth)
        nested.append(Int32(8 * depth + 5)).append("\3a\0", 3);
    // One closing zero for each level and one for the innermost document.
    nested.append(Int32(5)).append(DEPTH + 1, '\0');
    EXPECT_THAT([&] { ParseBson(AsBytes(nested)); }, ThrowsMessage<DataError>(HasSubstr("nested")));

    constexpr int COUNT = 5'000'001;
    // Each null takes 2 bytes, so the list takes 2 * COUNT + 5. The document around it adds 4 for
    // its length, 3 for the type and key, and 1 for its closing zero.
    std::string nulls = Int32(7 + 2 * COUNT + 5 + 1) + std::string("\4a\0", 3) + Int32(2 * COUNT + 5);
    for (int count = 0; count < COUNT; ++count)
        nulls.append("\x0A", 2);
    nulls.append(2, '\0');
    EXPECT_THAT([&] { ParseBson(AsBytes(nulls)); }, ThrowsMessage<DataError>(HasSubstr("values")));
}

} // namespace
} // namespace Platform
