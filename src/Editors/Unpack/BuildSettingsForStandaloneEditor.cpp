/*
 * Collects app descriptions from the JSON files of a folder into one flat list, with Fields tying
 * each member to its key.
 */
#include "Editors/Unpack/BuildSettingsForStandaloneEditor.h"

#include "Core/Content/Repository/AbstractRepository.h"
#include "Foundation/Utility/Serialization/JSON.h"
#include "Platform/Storage/Archive.h"
#include "Platform/Storage/Files.h"

namespace NumberedEditor::Models {

std::vector<BuildSettingsForStandaloneEditor>
BuildSettingsForStandaloneEditor::ReadProjects(const std::filesystem::path& folder) {
    using Project = Content::Repository::RepositoryStorage<BuildSettingsForStandaloneEditor>;
    std::vector<BuildSettingsForStandaloneEditor> apps;
    for (const std::filesystem::path& file : Platform::Files::List(folder))
        if (file.extension() == ".json")
            for (const auto& [id, app] : Utility::Serialization::JSON::FromFile<Project>(file))
                apps.push_back(*app);
    // The list holds copies, because each file's storage lives only as long as its loop.
    return apps;
}

// The strings are the keys in the project files; renaming one stops it from matching existing
// files.
void BuildSettingsForStandaloneEditor::Fields(Platform::Archive& field) {
    field("id", id);
    field("ApplicationName", ApplicationName);
    field("CompanyName", CompanyName);
    field("PackageName", PackageName);
    field("ColoringByNumbers", ColoringByNumbers);
    field("ColoringByPixels", ColoringByPixels);
    field("RuntimeSettings", RuntimeSettings);
}

} // namespace NumberedEditor::Models
