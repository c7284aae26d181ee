/*
 * Turns the body of a successful response into the asset asked for, and marks the response as
 * failed if none comes out.
 */
#include "Foundation/Utility/Network/WebResponse.h"

#include "Platform/Assets/Bundle.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"

namespace Utility::Network {

void WebResponse::Decode(WebAssetContentType type, Platform::AudioType audioType, int maxImageSide) {
    // A failed response keeps its own result and error, which the check at the end would otherwise
    // overwrite.
    if (!Succeeded())
        return;
    switch (type) {
    // Returns, where the other cases break, because plain data has no asset and would fail that
    // check.
    case WebAssetContentType::Default: return;
    case WebAssetContentType::AssetBundle: bundle = Platform::Bundle::FromBytes(Platform::AsBytes(body)); break;
    case WebAssetContentType::AudioClip: audioClip = Platform::AudioClip::Decode(body, audioType); break;
    case WebAssetContentType::Texture:
        if (std::optional<Platform::Bitmap> pixels = Platform::DecodeImage(Platform::AsBytes(body), maxImageSide))
            texture = std::make_shared<Platform::GpuTexture>(std::move(*pixels));
        break;
    }
    if (!bundle && !audioClip && !texture) {
        result = Platform::HttpResult::DataProcessingError;
        error = "The data is damaged, too large, or not of the kind that was asked for";
    }
}

} // namespace Utility::Network
