#pragma once

#include "Platform/Headless/HeadlessHost.h"
#include "Support/Platform/CapturedLog.h"
#include "Support/Platform/TemporaryFolder.h"

namespace Testing {

/// What outlasts a restart of the engine. It is a base class so that it is made before the host and goes after it.
struct TestSurroundings {
    TemporaryFolder folder;
    CapturedLog log;
};

/// Noon on 15 March 2024, UTC, where the options leave the clock open.
Platform::HeadlessOptions WithFixedClock(Platform::HeadlessOptions options);

/// A running engine on the headless host, with an empty scene and the debug flag on. Its data, pictures, resources,
/// streaming and site folders have those names in a temporary folder. The clock is fixed.
class TestEngine : public TestSurroundings, public Platform::HeadlessHost {
public:
    explicit TestEngine(Platform::HeadlessOptions options = {});

    /// Writes a file, with its folders, below the temporary folder, and returns its path.
    std::filesystem::path WriteFile(const std::filesystem::path& relative, std::string_view content) const;
};

} // namespace Testing
