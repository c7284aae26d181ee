#pragma once

#include <filesystem>
#include <string>

// Names from project files and from servers become paths and URLs only here. Each function throws a DataError for a
// name that would lead elsewhere.
namespace NumberedEditor {

namespace Models {
struct BuildSettingsForStandaloneEditor;
}

/// Finds an app's bundles on its server, for the unpack window; the game's are found by
/// Content::Resource::BundlePathResolver.
struct BundlePathResolver {
    [[nodiscard]] std::string AsCommonContent(const std::string& content) const;

    std::string serverContentUrl;
};

/// A file's name without its extension, to name one thing inside a folder.
std::string PlainStem(const std::string& fileName);

/// "~/UnpackBundles/package/platform/chunk" in the working folder; the tilde is a folder like any other.
std::filesystem::path ChunkOutputFolder(const Models::BuildSettingsForStandaloneEditor& app,
                                        const std::string& chunkFileName);

} // namespace NumberedEditor
