#include "Coloring/Capture/ImageCaptureMaster.h"

#include "Coloring/Capture/PreviewGenerator.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/ApplicationSupport/NativeDevice.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Storage/Files.h"

namespace Utility::Sharing {

using namespace Platform;
using ApplicationSupport::ApplicationSettingsProvider;

namespace {

struct ExportEvents {
    Event<> shared;
    Event<> savedToGallery;
};

Color BlendNormal(Color below, Color above) {
    return (above * above.a + below * (1 - above.a)).WithAlpha(1);
}

std::filesystem::path TemporaryExport() {
    return URLManager::Local(ImageCaptureMaster::TEMP_FOLDER, ImageCaptureMaster::GetFileName());
}

/// A shared file has to outlive the call, since another program reads it; the next share clears it away.
void DeleteEarlierExports() {
    for (const auto& file : Files::List(URLManager::Local(ImageCaptureMaster::TEMP_FOLDER)))
        if (file.extension() == ".jpg")
            Guarded([&] { Files::Delete(file); });
}

} // namespace

Event<>& ImageCaptureMaster::OnImageShared() {
    return Global<ExportEvents>().shared;
}

Event<>& ImageCaptureMaster::OnImageSaveGallery() {
    return Global<ExportEvents>().savedToGallery;
}

std::string ImageCaptureMaster::GetFileName() {
    return Format("{0} {1:yyyy-MM-dd HHmmss}.jpg", Application::Current().productName, DateTime::Now());
}

std::filesystem::path ImageCaptureMaster::SaveImageToDeviceGallery(int size) {
    const std::filesystem::path file = CapturePreviewToFile(TemporaryExport(), size);
    if (file.empty())
        return {};

    std::filesystem::path inGallery;
    Guarded([&] {
        inGallery = ApplicationSupport::NativeDevice::CopyMediaToGallery(file, Application::Current().productName);
    });
    Guarded([&] { Files::Delete(file); });
    if (!inGallery.empty())
        OnImageSaveGallery().Raise();
    return inGallery;
}

void ImageCaptureMaster::ShareImage() {
    DeleteEarlierExports();
    const std::filesystem::path file = CapturePreviewToFile(TemporaryExport(), CAPTURE_SIZE);
    if (file.empty())
        return;

    std::string text = "Made with " + Application::Current().productName;
    const std::string link = ApplicationSettingsProvider::RateUsLink();
    if (!ApplicationSettingsProvider::IsRunningOnIOS() && !link.empty())
        text += " (" + link + ")";
    Launcher::Current().Share({.file = file, .subject = "Subject goes here", .text = std::move(text)});
    OnImageShared().Raise();
}

std::filesystem::path ImageCaptureMaster::CapturePreviewToFile(const std::filesystem::path& destination, int size) {
    if (destination.empty())
        return {};
    const bool written = Guarded([&] {
        const std::shared_ptr<GpuTexture> capture = PreviewGenerator::Active()->CapturePreview(size);
        if (const std::shared_ptr<GpuTexture> watermark = Resources::LoadTexture("watermark"))
            AddWatermark(capture->EditPixels(), watermark->Pixels());
        Files::CreateFolderFor(destination);
        Files::Write(destination, EncodeJpeg(capture->Pixels(), JPEG_QUALITY));
    });
    return written ? destination : std::filesystem::path();
}

void ImageCaptureMaster::AddWatermark(Bitmap& capture, const Bitmap& watermark) {
    const int left = capture.width - watermark.width;
    for (int y = 0; y < watermark.height; ++y)
        for (int x = 0; x < watermark.width; ++x)
            if (capture.Contains(left + x, y))
                capture.At(left + x, y) = BlendNormal(capture.At(left + x, y), watermark.At(x, y));
}

} // namespace Utility::Sharing
