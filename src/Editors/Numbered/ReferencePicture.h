#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Platform {
class SpriteRenderer;
class GpuTexture;
} // namespace Platform

/// The colored picture that an artist delivers with a numbered document, and from which its palette is built.
namespace NumberedEditor::ReferencePicture {

/// "owl-mesh.nidf" goes with "owl_texture".
std::string NameFor(const std::filesystem::path& document);

/// The first JPEG file of that name in the folders; null if there is none. Throws if it cannot be read or decoded.
std::shared_ptr<Platform::GpuTexture> Load(const std::string& name, std::span<const std::filesystem::path> folders);

/// Shows the texture, that many units wide. It logs an error if that takes scaling.
void Show(Platform::SpriteRenderer& renderer, const std::shared_ptr<Platform::GpuTexture>& texture, float width);

} // namespace NumberedEditor::ReferencePicture
