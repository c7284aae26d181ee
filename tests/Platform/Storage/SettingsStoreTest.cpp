/*
 * Checks that settings come back from disk with their types, are saved at a limited pace, survive
 * a failed write and are dropped when the file is damaged. Changes go through the current store,
 * while OnDisk opens a second store that sees only what has reached the file. Hooks given to
 * Files::FailWrites count or break the steps of a write.
 */
#include "Platform/Storage/SettingsStore.h"

#include "Platform/Storage/Files.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace testing;

struct SettingsStoreTest : Test {
    static SettingsStore& Store() { return SettingsStore::Current(); }
    /// What a process that was killed now would find at its next start.
    static int OnDisk(std::string_view key) { return SettingsStore().GetInt(key, -1); }

    Testing::TestEngine engine;
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypeAcrossARestart) {
    // The length is given because a plain literal would end at the zero byte: five single bytes
    // and two for ж make 7.
    const std::string awkward("\"\\\n\0\x01ж", 7);
    Store().SetInt("number", -7);
    Store().SetString("digits", "12");
    Store().SetString("awkward", awkward);
    Store().SetInt("gone", 1);
    Store().DeleteKey("gone");
    engine.Restart();

    EXPECT_EQ(Store().GetInt("number"), -7);
    // A value of the other type counts as absent: "12" read as a number gives the fallback 5, not
    // 12.
    EXPECT_EQ(Store().GetString("number", "none"), "none");
    EXPECT_EQ(Store().GetString("digits"), "12");
    EXPECT_EQ(Store().GetInt("digits", 5), 5);
    EXPECT_EQ(Store().GetString("awkward"), awkward);
    EXPECT_FALSE(Store().HasKey("gone"));
}

TEST_F(SettingsStoreTest, ChangesInEveryFrameAreWrittenAboutOnceASecondAndAtAPause) {
    auto writes = std::make_shared<int>();
    // Returning false lets every write go on, so this hook only counts the renames.
    Files::FailWrites([writes](Files::WriteStep step, const auto&) {
        *writes += step == Files::WriteStep::Rename;
        return false;
    });
    for (int frame = 1; frame <= 150; ++frame) {
        Store().SetInt("regions", frame);
        engine.Step();
    }
    EXPECT_THAT(*writes, AllOf(Ge(2), Le(5)));
    // At most the last 60 of the 150 frames may still be unsaved.
    EXPECT_GE(OnDisk("regions"), 90);

    Store().SetInt("regions", 1000);
    engine.Pause();
    EXPECT_EQ(OnDisk("regions"), 1000);
}

TEST_F(SettingsStoreTest, FailedWriteIsLoggedAndTriedAgainAtTheNextCheckpoint) {
    Files::FailWrites([](auto, const auto&) { return true; });
    Store().SetInt("level", 3);
    engine.StepSeconds(2);
    // Exactly one exception in two seconds, so a failed write is not repeated in each frame.
    EXPECT_THAT(engine.log.TakeExceptions(), ElementsAre(HasSubstr(SettingsStore::FILE_NAME)));

    Files::FailWrites({});
    // Nothing was set since the failure, so the store must have kept the change as unsaved.
    engine.Pause();
    EXPECT_EQ(OnDisk("level"), 3);
}

TEST_F(SettingsStoreTest, DamagedFileReadsAsEmpty) {
    // The last text is well-formed JSON, but one value of an unsupported type costs the file its
    // good "a" as well.
    for (std::string_view text : {"", "null", "[1]", R"({"a":1,)", R"({"a":1,"b":[]})"}) {
        engine.WriteFile(std::filesystem::path("data") / SettingsStore::FILE_NAME, text);
        EXPECT_FALSE(SettingsStore().HasKey("a")) << text;
    }
    EXPECT_EQ(engine.log.Count("damaged"), 5);
}

} // namespace
} // namespace Platform
