#pragma once

#include "Support/App/TestGame.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Testing {

/// Small built-in pictures.
constexpr int PLAIN_PAGE = 110, NUMBERED_PAGE = 105, MATCHED_PAGE = 118;

/// For the long runs, which CI has no time for.
int NumberFromEnvironment(const char* name, int fallback);

/// Steps through the start, and agrees to whatever a first run asks.
void ReachGallery(TestGame& game);
/// Opens it even if it is locked, and waits for it.
void OpenPicture(TestGame& game, int page);
/// Gives the first uncolored region of the open picture a color that it takes.
void ColorOneRegion(TestGame& game);

/// The content of every file below a folder, by relative path.
using FolderContent = std::map<std::string, std::string>;
FolderContent ReadFolder(const std::filesystem::path& folder);
void ReplaceFolder(const std::filesystem::path& folder, const FolderContent& content);
/// The paths that only one of them has, or whose contents differ.
std::vector<std::string> Differences(const FolderContent& a, const FolderContent& b);

} // namespace Testing
