#pragma once

#include <filesystem>

namespace App {

/// The user's folders by the XDG conventions.
std::filesystem::path UserDataFolder();
std::filesystem::path UserPicturesFolder();

} // namespace App
