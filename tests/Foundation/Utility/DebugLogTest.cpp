/*
 * Checks which calls of the logger reach the engine's log, and in what form. Each test starts a
 * fresh engine, writes through the static logger and reads the lines back; exceptions are
 * collected apart. Whether a message is written depends on the build flag, on an explicit switch
 * and on a mark carried by the calling class.
 */
#include "Foundation/Utility/Logs/DebugLog.h"

#include "Foundation/Utility/Logs/PerformanceLogger.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Utility::Logs {
namespace {

using Platform::LogLevel;
using testing::ElementsAre;

TEST(DebugLog, WritesEachLevelButNeverAssertionsOrSamples) {
    Testing::TestEngine engine;
    DebugLog::Log("braces {stay}");
    DebugLog::LogWarningFormat("{0} of {1}: {2}", 1, 2.5f, true);
    // The object given as context adds its name in brackets.
    DebugLog::LogErrorFormat(Platform::Scene::Root().AddChild("Owl"), "lost {0}", "ink");
    DebugLog::LogException(std::runtime_error("broken"));
    DebugLog::LogAssertion("never");
    DebugLog::LogAssertionFormat("{0}", "never");
    // Held in a variable so that the sample is still alive when the report is made.
    const auto sample = PerformanceLogger::Sample("never");
    PerformanceLogger::Report();

    EXPECT_THAT(engine.log.Lines(LogLevel::Info), ElementsAre("braces {stay}"));
    EXPECT_THAT(engine.log.Lines(LogLevel::Warning), ElementsAre("1 of 2.5: True"));
    EXPECT_THAT(engine.log.Lines(LogLevel::Error), ElementsAre("lost ink [Owl]"));
    EXPECT_THAT(engine.log.TakeExceptions(), ElementsAre("broken"));
}

TEST(DebugLog, IsSilentInAReleaseBuildUntilSwitchedOn) {
    Testing::TestEngine engine;
    Platform::Application::Current().isDebugBuild = false;
    DebugLog::LogError("hidden");
    // The decision made under the release flag is kept: changing the flag does not bring the
    // messages back, and SetEnable is needed.
    Platform::Application::Current().isDebugBuild = true;
    DebugLog::LogError("still hidden");
    DebugLog::SetEnable(true);
    DebugLog::LogError("shown");
    EXPECT_THAT(engine.log.Lines(), ElementsAre("shown"));
}

TEST(DebugLog, ASilencedClassWritesNothingEvenFromAClosure) {
    struct Quiet : LogsEnabledAttribute<false> {
        static void Work() {
            DebugLog::LogException(std::runtime_error("quiet"));
            // The closure is a type of its own inside Work, and must still count as part of Quiet.
            [] { DebugLog::LogFormat("{0}", "quiet"); }();
        }
    };
    Testing::TestEngine engine;
    Quiet::Work();
    DebugLog::Log("others");
    EXPECT_THAT(engine.log.Lines(), ElementsAre("others"));
}

} // namespace
} // namespace Utility::Logs
