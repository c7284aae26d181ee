#pragma once

#include "Core/Content/Resource/ResourceLocation.h"
#include "Editors/Documents/DocumentFile.h"
#include "Editors/Unpack/UnpackPaths.h"
#include "Platform/Runtime/Handle.h"

#include <map>
#include <memory>

class PreviewGenerator;

namespace Content {
struct Texture;
}

namespace Platform {
class Bundle;
class SpriteRenderer;
class GpuTexture;
} // namespace Platform

namespace NumberedEditor {

/// How the extraction of one page is going.
struct ProccessingBundleState {
    void Reset() { *this = {}; }

    int Requests = 0;
    bool IsFail = false;
};

/// Turns the assets of bundles back into documents and JPEG files. A file that exists is left alone; an asset that is
/// missing is logged and fails the state.
class PageExtractor {
public:
    using Path = std::filesystem::path;
    using ResourceLocation = Content::Resource::ResourceLocation;
    using TextureRecords = std::map<std::uint32_t, std::shared_ptr<Content::Texture>>;

    static constexpr float PIXELS_PER_UNIT = 100;
    static constexpr std::string_view IMAGE_EXTENSION = ".jpg";
    static constexpr std::string_view PAGE_PREFIX = "page_";

    /// Where assets come from and go to.
    struct Job {
        Path folder;
        std::shared_ptr<Platform::Bundle> bundle; ///< Null if it did not load.
        NumberedEditor::BundlePathResolver resolver;
        ProccessingBundleState state;
    };

    /// These two photograph a texture whose pixels are not to be read. The sprite has a layer of its own.
    Platform::Handle<Platform::SpriteRenderer> snapshootSprite;
    Platform::Handle<PreviewGenerator> textureGenerator;

    /// Throws a DataError if the asset's name would lead out of the folder.
    static Path GetFilename(const Path& folder, const ResourceLocation& location, std::string_view extension);
    static std::string GetBundleContainsDebugInfo(const Platform::Bundle* bundle);

    static void GetAndSaveIdf(Job& job, const ResourceLocation& resource);
    /// Also saves the textures that the picture's palette uses.
    void GetAndSaveIdfNumbersFromBundle(Job& job, const ResourceLocation& resource,
                                        const TextureRecords& textures) const;
    void GetAndSaveTextureFromBundle(Job& job, const ResourceLocation& resource) const;

private:
    static void SaveIdf(const Path& file, const Editors::IDF::IDFImage& document);
    void SavePreview(const Path& file, const std::shared_ptr<Platform::GpuTexture>& preview) const;
    [[nodiscard]] std::shared_ptr<Platform::GpuTexture>
    SnapshootTexture(const std::shared_ptr<Platform::GpuTexture>& texture) const;
};

} // namespace NumberedEditor
