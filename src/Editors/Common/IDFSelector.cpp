/*
 * Fills a drop-down with a folder's documents and turns a choice into OnSelected with the file's
 * path. Option 0 means "none", so option n stands for bidfFiles[n - 1], and the reading, setting
 * and event code all depend on that shift. With nothing to offer, the file list is emptied and a
 * message becomes the only option of a disabled control.
 */
#include "Editors/Common/IDFSelector.h"

#include "Editors/Documents/DocumentFile.h"
#include "Platform/Storage/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace NumberedEditor::UI {

using namespace Platform;

namespace {

std::string_view KindName(std::string_view extension) {
    using namespace Editors;
    return extension == IDF_EXTENSION          ? "Common"
           : extension == IDFNUMBERS_EXTENSION ? "Numbers"
           : extension == IDFPIXELS_EXTENSION  ? "Pixels"
           : extension == IDFMATCH_EXTENSION   ? "Match"
                                               : "Unknown";
}

bool IsDocument(const std::filesystem::path& file) {
    const std::string extension = file.extension();
    // ".nidf" has the five characters of IDF_EXTENSION and passes; ".idf" has four and does not.
    // The test is case-sensitive, and a fifth letter that KindName does not know still passes and
    // is listed as "Unknown".
    return extension.size() == Editors::IDF_EXTENSION.size() && extension.ends_with("idf");
}

} // namespace

std::string IDFSelector::GetUiName(const Path& path) {
    if (path == NO_SELCTED)
        return path;
    // "cat.nidf" becomes "cat (Numbers)".
    return fmt::format("{} ({})", path.stem().string(), KindName(path.extension().native()));
}

void IDFSelector::OnStart() {
    dropdown->ValueChanged.Add(this, &IDFSelector::OnIdfFileSelected);
}

void IDFSelector::ListFolder(const Path& folder) {
    if (!Files::FolderExists(folder))
        return DisableWithMessage("Directroy 'Content' not found.");
    std::vector<Path> files = Files::List(folder);
    std::erase_if(files, std::not_fn(IsDocument));
    if (files.empty())
        return DisableWithMessage("Directroy 'Content' not contains idf files.");
    SetFiles(std::move(files));
}

void IDFSelector::SetFiles(std::vector<Path> files) {
    bidfFiles = std::move(files);
    std::vector<std::string> options{std::string(NO_SELCTED)};
    std::ranges::transform(bidfFiles, std::back_inserter(options), GetUiName);
    dropdown->SetOptions(std::move(options));
    dropdown->SetInteractable(true);
}

void IDFSelector::DisableWithMessage(std::string message) {
    bidfFiles.clear();
    dropdown->SetOptions({std::move(message)});
    dropdown->SetInteractable(false);
}

IDFSelector::Path IDFSelector::Value() const {
    return dropdown->Value() > 0 ? bidfFiles.at(dropdown->Value() - 1) : Path();
}

void IDFSelector::SetValueSilently(const Path& file) {
    const auto found = std::ranges::find(bidfFiles, file);
    // A file at index 2 selects option 3; one that is not listed selects option 0.
    dropdown->SetValueSilently(found == bidfFiles.end() ? 0 : int(found - bidfFiles.begin()) + 1);
}

void IDFSelector::OnIdfFileSelected(int index) {
    // Going back to "none" raises nothing, so listeners keep the document that they have.
    if (index > 0)
        OnSelected.Raise(bidfFiles.at(index - 1));
}

} // namespace NumberedEditor::UI
