/*
 * Builds the host's application description around the temporary folder and pins the clock. The
 * folder belongs to the first base class, so it exists by the time ApplicationIn uses it.
 */
#include "Support/Platform/TestEngine.h"

#include <fstream>

namespace Testing {

using namespace Platform;

namespace {

Application ApplicationIn(const TemporaryFolder& folder) {
    // Of the folders named below, only this one is created here.
    std::filesystem::create_directory(folder / "data");
    return {.productName = "Coloring Book",
            .companyName = "Example",
            .identifier = "org.example.coloringbook",
            .version = "1.0.0",
            .dataFolder = folder / "data",
            .picturesFolder = folder / "pictures",
            .resourceFolder = folder / "resources",
            .streamingFolder = folder / "streaming",
            .siteFolder = folder / "site",
            .isDebugBuild = true};
}

} // namespace

HeadlessOptions WithFixedClock(HeadlessOptions options) {
    // The time and the offset are filled in separately, so a test may set just one.
    options.now = options.now.value_or(DateTime(2024, 3, 15, 12));
    options.utcOffset = options.utcOffset.value_or(TimeSpan());
    return options;
}

TestEngine::TestEngine(HeadlessOptions options) : HeadlessHost(ApplicationIn(folder), WithFixedClock(options)) {}

std::filesystem::path TestEngine::WriteFile(const std::filesystem::path& relative, std::string_view content) const {
    // An absolute path would replace the folder instead of being joined to it.
    std::filesystem::path file = folder / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace Testing
