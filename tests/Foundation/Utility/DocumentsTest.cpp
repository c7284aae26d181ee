/*
 * Tests the ways in which objects are kept as JSON: resources read by folder and name, plain
 * files, a dictionary sorted by id, and a configuration bound to one file. Crayon is the object
 * stored throughout; its Fields method names what is written, and its default id of 7 shows when a
 * fresh object was made. Failures arrive as exceptions, with one type for a file that cannot be
 * used and another for text that cannot be understood.
 */
#include "Foundation/Utility/Collections/SerializableDictionarySortedByID.h"
#include "Foundation/Utility/SerializableConfig.h"
#include "Foundation/Utility/Serialization/JSON.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Utility {
namespace {

namespace Files = Platform::Files;
using Serialization::JSON;

struct Crayon {
    [[nodiscard]] unsigned ID() const { return id; }
    void Fields(Platform::Archive& field) { field("id", id); }

    unsigned id = 7;
};

using Crayons = Collections::SerializableDictionarySortedByID<unsigned, Crayon>;

TEST(JsonDocuments, ResourcesAreFoundByFolderAndName) {
    Testing::TestEngine engine;
    engine.WriteFile("resources/red.json", R"({"id":1})");
    engine.WriteFile("resources/Box/red.json", R"({"id":2})");

    EXPECT_EQ(JSON::FromTextAsset<Crayon>("red", "").id, 1u);
    EXPECT_EQ(JSON::FromTextAsset<Crayon>("red", "Box").id, 2u);
    EXPECT_THROW(JSON::FromTextAsset<Crayon>("", "Box"), std::invalid_argument);
    EXPECT_THROW(JSON::FromTextAsset<Crayon>("blue", "Box"), Platform::FileError);
}

TEST(JsonDocuments, FailuresReachTheCallerAndSpareTheOldFile) {
    Testing::TestEngine engine;
    EXPECT_THROW(JSON::FromFile<Crayon>(engine.folder / "none.json"), Platform::FileError);
    EXPECT_THROW(JSON::FromFile<Crayon>(engine.WriteFile("cut.json", R"({"id":)")), Platform::DataError);
    EXPECT_THROW(JSON::ToFile(engine.folder / "no/folder.json", Crayon()), Platform::FileError);

    const auto file = engine.folder / "crayon.json";
    JSON::ToFile(file, Crayon{1});
    // Fails at the step that writes the text. The old content can only survive if the new text
    // does not go straight into the old file.
    Files::FailWrites([](Files::WriteStep step, const Files::Path&) { return step == Files::WriteStep::Write; });
    EXPECT_THROW(JSON::ToFile(file, Crayon{2}), Platform::FileError);
    EXPECT_EQ(Files::ReadText(file), R"({"id":1})");
}

TEST(SortedDictionary, IsStoredInIdOrderAndRefusesAnIdTwice) {
    auto crayons = Platform::FromJson<Crayons>(R"({"values":[{"id":5},{"id":4},{"id":1}]})");
    crayons.erase(4);
    // Only the values are stored, so the key used here must equal the crayon's own id, or the two
    // would differ after loading.
    crayons[3] = std::make_shared<Crayon>(3);
    EXPECT_EQ(Platform::ToJson(crayons), R"({"values":[{"id":1},{"id":3},{"id":5}]})");

    EXPECT_TRUE(Platform::FromJson<Crayons>(R"({"values":[]})").empty());
    EXPECT_THROW(Platform::FromJson<Crayons>(R"({"values":[{"id":7},{"id":7}]})"), Platform::DataError);
}

TEST(SerializableConfig, WritesOnlyWhenAskedAndAlwaysSomethingReadable) {
    Testing::TestEngine engine;
    const auto file = engine.folder / "config.json";
    SerializableConfig<Crayon> config(file);
    EXPECT_FALSE(config.Config());
    // Creates the configuration in memory; the file is first written by CreateNewConfig.
    config.LoadOrCreate();
    EXPECT_TRUE(config.Config());
    EXPECT_FALSE(Files::Exists(file));

    config.CreateNewConfig();
    EXPECT_THAT(Files::ReadText(file), testing::HasSubstr("\n"));
    config.Config()->id = 9;
    config.Save();
    // A second object reads the file anew, which shows that the 9 is on disk and not just in
    // memory.
    EXPECT_EQ(SerializableConfig<Crayon>(file).Config()->id, 9u);

    config.Reset();
    config.Save();
    EXPECT_EQ(SerializableConfig<Crayon>(file).Config()->id, 7u);
    EXPECT_THROW(SerializableConfig<Crayon>{engine.WriteFile("bad.json", "[")}, Platform::DataError);
}

} // namespace
} // namespace Utility
