#pragma once

#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Runtime/Callback.h"

#include <memory>
#include <string>

namespace Platform {
class GpuTexture;
}

namespace Utility {

/// Pictures from the web: one texture for each URL, kept until the last of its owners unloads it.
class VeshTextureLoader : public AbstractVeshSingleton<VeshTextureLoader> {
public:
    using OnLoaded = Platform::Callback<const std::shared_ptr<Platform::GpuTexture>&>;

    /// Calls back at once if the texture is there. While others wait for the URL, a callback is still called after its
    /// owner has unloaded it, so a receiver that moves on to another picture must check which one has come.
    /// After a failure the URL is tried again only once every owner has unloaded it. The first owner of a URL says how
    /// large its picture may be (WebAssetRequest::MaxImageSide).
    static void Load(const std::string& url, int ownerId, OnLoaded onCompleted, Platform::Callback<> onError,
                     bool cacheFirst, int maxImageSide = Platform::MAX_IMAGE_SIDE);
    static void Load(const std::string& url, int ownerId, OnLoaded onCompleted, bool cacheFirst,
                     int maxImageSide = Platform::MAX_IMAGE_SIDE);
    /// For owner 0.
    static void Load(const std::string& url, OnLoaded onCompleted, bool cacheFirst,
                     int maxImageSide = Platform::MAX_IMAGE_SIDE);

    static void UnloadTexture(const std::string& url, int ownerId);
    static void UnloadAllTexture();
};

} // namespace Utility
