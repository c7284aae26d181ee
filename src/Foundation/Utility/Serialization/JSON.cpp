/*
 * Fetches the text of a built-in resource for FromTextAsset(), which parses it; a missing name and
 * a missing resource end in different exceptions.
 */
#include "Foundation/Utility/Serialization/JSON.h"

#include "Platform/Assets/Resources.h"
#include "Platform/Storage/Paths.h"

#include <stdexcept>

namespace Utility::Serialization {

std::string JSON::LoadTextAsset(std::string_view name, std::string_view folder) {
    // Without this check an empty name would make the folder itself the path.
    if (name.empty())
        throw std::invalid_argument("The argument \"name\" is missing");
    const std::string path = Platform::JoinPath(folder, name);
    std::optional<std::string> text = Platform::Resources::LoadText(path);
    if (!text)
        throw Platform::FileError("load the resource", path,
                                  std::make_error_code(std::errc::no_such_file_or_directory));
    return std::move(*text);
}

} // namespace Utility::Serialization
