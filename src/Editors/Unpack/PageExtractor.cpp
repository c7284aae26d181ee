/*
 * Writes pictures and textures from a loaded bundle into a folder as documents and JPEG files.
 * Each save builds the target path, loads the asset unless that file exists, then converts and
 * writes it. Saving a numbered picture goes on to the textures of its palette. Failures gather in
 * the job's state, while the snapshot sprite and camera are shared by the texture saves and put
 * back after use.
 */
#include "Editors/Unpack/PageExtractor.h"

#include "Coloring/Capture/PreviewGenerator.h"
#include "Core/Content/Texture.h"
#include "Pictures/Serialization/IDFUtility.h"
#include "Platform/Assets/Bundle.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/ScopeExit.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/Files.h"

#include <fmt/ranges.h>

#include <set>

namespace NumberedEditor {

using namespace Platform;
using namespace ColoringBook::Serialization;

namespace {

/// Null if there is nothing to write.
template <class T>
std::shared_ptr<T> LoadUnlessSaved(PageExtractor::Job& job, const Content::Resource::ResourceLocation& resource,
                                   const std::filesystem::path& file, std::string_view what) {
    // Checked before the bundle is touched, so a file that is already there causes no failure even
    // if the bundle did not load.
    if (Files::Exists(file))
        return nullptr;
    auto asset = job.bundle ? job.bundle->Load<T>(resource.ResourceName) : nullptr;
    if (!asset) {
        // Callers get null in both cases; only this flag tells a missing asset from a file that
        // was already saved.
        job.state.IsFail = true;
        Log::Warning(Format("{0} is null at '{1}' in '{2}'{3}", what, resource.ResourceName,
                            job.resolver.AsCommonContent(resource.BundleName),
                            PageExtractor::GetBundleContainsDebugInfo(job.bundle.get())));
    }
    return asset;
}

} // namespace

PageExtractor::Path PageExtractor::GetFilename(const Path& folder, const ResourceLocation& location,
                                               std::string_view extension) {
    std::string name = PlainStem(location.ResourceName);
    // The prefix is removed once, and only at the front: a stem of "page_owl" with ".jpg" becomes
    // "owl.jpg".
    if (name.starts_with(PAGE_PREFIX))
        name.erase(0, PAGE_PREFIX.size());
    return folder / name.append(extension);
}

std::string PageExtractor::GetBundleContainsDebugInfo(const Bundle* bundle) {
    if (!bundle)
        return "\nBundle not loaded";
    return fmt::format("\nBundle '{}' contains:\n{}", bundle->Name(), fmt::join(bundle->AssetNames(), "\n"));
}

void PageExtractor::GetAndSaveIdf(Job& job, const ResourceLocation& resource) {
    const Path file = GetFilename(job.folder, resource, Editors::IDF_EXTENSION);
    if (const auto asset = LoadUnlessSaved<ImageData>(job, resource, file, "ImageData"))
        SaveIdf(file, IDFUtility::ImageData2IDF(*asset));
}

void PageExtractor::GetAndSaveIdfNumbersFromBundle(Job& job, const ResourceLocation& resource,
                                                   const TextureRecords& textures) const {
    const Path file = GetFilename(job.folder, resource, Editors::IDFNUMBERS_EXTENSION);
    const auto asset = LoadUnlessSaved<ImageDataNumbered>(job, resource, file, "ImageDataNumbered");
    // Textures are visited only after their document has been written in this call.
    if (!asset)
        return;
    const IDF::IDFImageWithNumbers document = IDFUtility::ImageDataNumbered2IDF(*asset);
    SaveIdf(file, document);

    // Starting with -1 makes entries with that texture ID count as done. For the IDs -1, 7, 7 and
    // 9, only 7 and 9 are looked up, once each.
    std::set<int> seen{-1};
    for (const IDF::SerializedMaterial& entry : document.palette) {
        if (!seen.insert(entry.textureID).second)
            continue;
        if (const auto record = textures.find(entry.textureID); record != textures.end()) {
            GetAndSaveTextureFromBundle(job, record->second->resource);
        } else {
            // An unknown texture fails the job, but the remaining entries are still handled.
            job.state.IsFail = true;
            Log::Warning(Format("'{0}' uses the unknown texture {1}", resource.ResourceName, entry.textureID));
        }
    }
}

void PageExtractor::GetAndSaveTextureFromBundle(Job& job, const ResourceLocation& resource) const {
    const Path file = GetFilename(job.folder, resource, IMAGE_EXTENSION);
    if (const auto texture = LoadUnlessSaved<GpuTexture>(job, resource, file, "Texture"))
        SavePreview(file, texture);
}

void PageExtractor::SaveIdf(const Path& file, const IDF::IDFImage& document) {
    Editors::SaveIDF(file, document);
    Log::Info("idf " + file.string() + " saved.");
}

void PageExtractor::SavePreview(const Path& file, const std::shared_ptr<GpuTexture>& preview) const {
    snapshootSprite->SetSprite(std::make_shared<Sprite>(preview));
    snapshootSprite->Owner().SetActive(true);
    // Hides the sprite even if encoding or writing throws, so that it does not stay in the scene.
    const ScopeExit hide([this] { snapshootSprite->Owner().SetActive(false); });
    Files::Write(file, EncodeJpeg(SnapshootTexture(preview)->Pixels()));
    Log::Info("preview " + file.string() + " saved.");
}

// Relies on SavePreview having put this texture on the sprite and activated it; otherwise the
// capture would show something else.
std::shared_ptr<GpuTexture> PageExtractor::SnapshootTexture(const std::shared_ptr<GpuTexture>& texture) const {
    if (texture->readable)
        return texture;
    // The open picture lies in the same place.
    auto& layerMask = textureGenerator->Owner().Require<Camera>().filter.layerMask;
    // The old mask is copied before the next line replaces it, and comes back on every way out.
    const ScopeExit restore([&layerMask, usual = layerMask] { layerMask = usual; });
    // A mask has one bit for each layer: layer 5 gives 32, so the camera sees that layer alone.
    layerMask = 1u << snapshootSprite->Owner().Layer();

    const float side = float(texture->Width()) / PIXELS_PER_UNIT;
    // Extents are half sizes. A texture 512 pixels wide spans 5.12 units, so they are 2.56, and
    // the capture is again 512 pixels wide.
    textureGenerator->SetCameraBounds({.extents = Vec3(side / 2)});
    return textureGenerator->CapturePreview(texture->Width());
}

} // namespace NumberedEditor
