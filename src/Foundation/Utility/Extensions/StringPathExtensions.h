#pragma once

#include "Foundation/Utility/URLManager.h"

namespace Utility::Extensions::StringPathExtensions {

inline std::vector<std::string> PathSplit(std::string_view path, URLManager::SplitOptions options) {
    return URLManager::SplitPath(path, options);
}

inline std::string PathLevelUp(std::string_view path) {
    return URLManager::LevelUp(path);
}

inline std::string PathAppend(std::string_view path, std::string_view folder) {
    return URLManager::CombinePath(path, folder);
}

inline std::string PathPrepend(std::string_view path, std::string_view folder) {
    return URLManager::CombinePath(folder, path);
}

} // namespace Utility::Extensions::StringPathExtensions
