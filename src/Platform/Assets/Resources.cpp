/*
 * Finds resource files, reads and decodes them, and shares the loaded assets. LoadOnce() first
 * looks in the cache for the asset's type; on a miss, Find() picks the file and ReadResource()
 * reads it and hands the bytes to a decoder. Text skips the cache and is read at each call.
 * Failures are not remembered, so a later call tries again.
 */
#include "Platform/Assets/Resources.h"

#include "Platform/Assets/AudioClip.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Paths.h"

#include <fmt/format.h>

#include <map>

namespace Platform::Resources {
namespace {

template <class T>
struct LoadedResources {
    // There is one map for each type, so a sprite and its texture can be cached under the same
    // path.
    std::map<std::string, std::shared_ptr<T>, std::less<>> byPath;
};

template <class T, class Loader>
std::shared_ptr<T> LoadOnce(std::string_view path, Loader load) {
    auto& loaded = Global<LoadedResources<T>>().byPath;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    std::shared_ptr<T> asset = load();
    if (asset) {
        // "Palettes/default" gives "default". Without a slash rfind() gives npos, and npos + 1 is
        // 0, so the whole path becomes the name.
        asset->SetName(std::string(path.substr(path.rfind('/') + 1)));
        loaded.emplace(path, asset);
    }
    return asset;
}

/// `decode` turns the file's bytes into an optional or a pointer, which is empty if they are not `kind`.
template <class Decoder>
auto ReadResource(const std::optional<std::filesystem::path>& file, std::string_view kind, Decoder decode) {
    decltype(decode(ByteView())) result;
    try {
        // A missing file gives the empty result without a log entry. The bytes are not stored
        // here, so a decoder has to copy what it keeps.
        if (file && !(result = decode(Files::ReadBytes(*file))))
            Log::Error(fmt::format("The resource {} is not {}", file->string(), kind));
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
    return result;
}

} // namespace

std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    const Application& application = Application::Current();
    // An override is returned as it is, without regard to the extensions or a check that the file
    // exists.
    if (const auto found = application.resourceOverrides.find(path); found != application.resourceOverrides.end())
        return found->second;
    if (const auto stem = PathInside(application.resourceFolder, path))
        for (std::string_view extension : extensions)
            if (auto file = std::filesystem::path(*stem) += extension; Files::Exists(file))
                return file;
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    return ReadResource(Find(path, {".json", ".txt"}), "text",
                        [](ByteView bytes) { return std::optional<std::string>(WithoutByteOrderMark(AsText(bytes))); });
}

std::shared_ptr<GpuTexture> LoadTexture(std::string_view path) {
    return LoadOnce<GpuTexture>(path, [&] {
        return ReadResource(Find(path, {".png", ".jpg"}), "an image", [](ByteView bytes) {
            // Many are loaded with a screen that does not show them yet, or ever.
            if (const auto size = PngSize(bytes))
                return std::make_shared<GpuTexture>(Bytes(bytes.begin(), bytes.end()), *size);
            // A JPEG file is decoded at once, so damage shows here and ReadResource() logs it. A
            // PNG file damaged after its header is reported only when its pixels are first asked
            // for.
            auto bitmap = DecodeImage(bytes);
            return bitmap ? std::make_shared<GpuTexture>(std::move(*bitmap)) : nullptr;
        });
    });
}

std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
    return LoadOnce<Sprite>(path, [&] {
        auto texture = LoadTexture(path);
        // The constructor throws for a null texture, so a missing one has to end here as no
        // sprite.
        return texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
    });
}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) {
    return LoadOnce<AudioClip>(path, [&] {
        return ReadResource(Find(path, {".wav"}), "a sound",
                            [](ByteView bytes) { return AudioClip::Decode(AsText(bytes)); });
    });
}

} // namespace Platform::Resources
