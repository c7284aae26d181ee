#pragma once

#include "Platform/Toolkit/Controls/DropDown.h"

#include <filesystem>
#include <string>
#include <vector>

namespace NumberedEditor::UI {

/// The drop-down list of the documents in the content folder.
class IDFSelector : public Platform::Component {
public:
    using Path = std::filesystem::path;

    static constexpr std::string_view NO_SELCTED = "No Selected";

    Platform::Handle<Platform::DropDown> dropdown;
    Platform::Event<const Path&> OnSelected;

    /// "name (Kind)".
    static std::string GetUiName(const Path& path);

    /// Offers the files "*.?idf" of the folder, or says why there are none.
    void ListFolder(const Path& folder);
    void SetFiles(std::vector<Path> files);
    void DisableWithMessage(std::string message);

    /// Empty while no file is chosen.
    [[nodiscard]] Path Value() const;
    /// Shows that file, or none if it is not listed, and raises nothing.
    void SetValueSilently(const Path& file);

private:
    void OnStart() override;
    void OnIdfFileSelected(int index);

    std::vector<Path> bidfFiles;
};

} // namespace NumberedEditor::UI
