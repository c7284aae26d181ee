#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class AudioClip;
class Sprite;
class GpuTexture;

/// The built-in files, by their path in the resource folder without the extension: "Palettes/default".
/// Each call gives none if there is no such resource, the path leaves the folder, or (logged) the file is unusable.
namespace Resources {

/// The first file that has one of the extensions, which include their dot.
std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions);

std::optional<std::string> LoadText(std::string_view path);

/// Each of these is loaded once and then shared. It is named after the last segment of its path.
std::shared_ptr<GpuTexture> LoadTexture(std::string_view path);
/// The whole of the texture with that path.
std::shared_ptr<Sprite> LoadSprite(std::string_view path);
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);

} // namespace Resources

} // namespace Platform
