#pragma once

#include "Platform/Runtime/Event.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {
struct Bitmap;
}

namespace Utility::Sharing {

/// Turns the open picture into a watermarked JPEG for the device gallery or the share sheet. A failure is logged, gives
/// an empty path and raises no event.
class ImageCaptureMaster {
public:
    static constexpr int CAPTURE_SIZE = 2048;
    static constexpr int JPEG_QUALITY = 75;
    static constexpr std::string_view TEMP_FOLDER = "Temp";

    static Platform::Event<>& OnImageShared();
    static Platform::Event<>& OnImageSaveGallery();

    /// Returns the path of the picture in the gallery.
    static std::filesystem::path SaveImageToDeviceGallery(int size);
    static void ShareImage();

    /// The product name and the local time, to the second.
    static std::string GetFileName();
    /// Makes the folder if it is missing. Returns the destination.
    static std::filesystem::path CapturePreviewToFile(const std::filesystem::path& destination, int size);
    /// Blends the watermark into the lower right corner; what does not fit is left off.
    static void AddWatermark(Platform::Bitmap& capture, const Platform::Bitmap& watermark);
};

} // namespace Utility::Sharing
