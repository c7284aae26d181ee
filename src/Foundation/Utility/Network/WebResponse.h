#pragma once

#include "Platform/Assets/AudioClip.h"
#include "Platform/Network/HttpResponse.h"

#include <memory>

namespace Platform {
class Bundle;
class GpuTexture;
} // namespace Platform

namespace Utility::Network {

enum class WebAssetContentType { Default, AssetBundle, AudioClip, Texture };

/// A finished request, with the asset that its body holds.
struct WebResponse : Platform::HttpResponse {
    /// Turns a success into a data-processing error if the body is not of that type, or is a picture larger than
    /// `maxImageSide` that cannot be scaled down to it (Platform::DecodeImage).
    void Decode(WebAssetContentType type, Platform::AudioType audioType, int maxImageSide);

    std::shared_ptr<Platform::GpuTexture> texture;
    std::shared_ptr<Platform::Bundle> bundle;
    std::shared_ptr<Platform::AudioClip> audioClip;
};

namespace TilvoWebRequestExtension {

inline bool HasNetworkError(const Platform::HttpResponse& response) {
    using enum Platform::HttpResult;
    return response.result == ConnectionError || response.result == ProtocolError;
}

inline bool HasError(const Platform::HttpResponse& response) {
    return HasNetworkError(response) || response.result == Platform::HttpResult::DataProcessingError;
}

} // namespace TilvoWebRequestExtension

} // namespace Utility::Network
