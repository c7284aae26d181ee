#include "Platform/Device/DeviceGallery.h"

#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Paths.h"

#include <fmt/format.h>

namespace Platform {

std::filesystem::path CopyToGallery(const std::filesystem::path& source, std::string_view album) {
    std::filesystem::path folder = Application::Current().picturesFolder;
    if (IsPlainSegment(album))
        folder /= album;

    std::filesystem::path copy = folder / source.filename();
    for (int number = 2; Files::Exists(copy); ++number)
        copy = folder / fmt::format("{} ({}){}", source.stem().string(), number, source.extension().string());

    try {
        const Bytes picture = Files::ReadBytes(source);
        Files::CreateFolder(folder);
        Files::Write(copy, picture);
        return copy;
    } catch (const FileError& error) {
        Log::Error(error.what());
        return {};
    }
}

} // namespace Platform
