#pragma once

#include "Core/ApplicationSupport/ApplicationSettings.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace NumberedEditor::Models {

/// One app that is built from this code.
struct BuildSettingsForStandaloneEditor {
    /// The apps of all project files in the folder, by file and then by id. Throws if one file is unusable.
    static std::vector<BuildSettingsForStandaloneEditor> ReadProjects(const std::filesystem::path& folder);

    [[nodiscard]] std::uint32_t ID() const { return id; }
    void Fields(Platform::Archive& field);

    std::uint32_t id = 0;
    std::string ApplicationName;
    std::string CompanyName;
    std::string PackageName;
    bool ColoringByNumbers = false;
    bool ColoringByPixels = false;
    ApplicationSupport::ApplicationSettings RuntimeSettings;
};

} // namespace NumberedEditor::Models
