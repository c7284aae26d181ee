#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {
class Archive;
}

namespace ApplicationSupport {

/// The content index: where the server's bundles are, which chunks make up its library, and what it has withdrawn.
struct ApplicationContentUpdates {
    /// The chunks of all four lists in order, each once.
    [[nodiscard]] std::vector<std::string> ChunkUrls() const;

    void Fields(Platform::Archive& field);

    std::string ServerContentUrl;
    std::vector<std::string> ContentUpdates;
    std::vector<std::string> ContentV2;
    std::vector<std::string> StoriesUpdates;
    std::vector<std::string> DailyUpdates;
    std::vector<std::uint32_t> ErasePages;
};

} // namespace ApplicationSupport
