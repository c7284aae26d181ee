#include "App/Startup/BuiltinContent.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"

namespace ApplicationSupport {

using namespace Platform;
using Utility::Logs::DebugLog;

namespace {

Routine DownloadFile(const std::string& src, const std::string& dest) {
    const auto write = [src, dest](ByteView bytes) {
        URLManager::BytesToFile(bytes, dest);
        DebugLog::LogFormat("Downloaded {0} bytes from \"{1}\"", bytes.size(), src);
    };
    return Utility::Network::WebAssetLoader::Get(src).AllowLocalFile().OnBytesReceived(Unowned(write)).Start();
}

void CopyLocalFile(const std::string& src, const std::string& dest) {
    const Bytes bytes = Files::ReadBytes(src);
    URLManager::BytesToFile(bytes, dest);
    DebugLog::LogFormat("Copied {0} bytes from \"{1}\" to \"{2}\"", bytes.size(), src, dest);
}

} // namespace

Routine CopyBuiltinContent() {
    std::array copies = {
        CopyFile(URLManager::StreamingBookRepository(), URLManager::LocalBookRepository(), false),
        CopyFile(URLManager::StreamingPageRepository(), URLManager::LocalPageRepository(), false),
        CopyFile(URLManager::StreamingTextureRepository(), URLManager::LocalTextureRepository(), false),
    };
    for (Routine& copy : copies)
        co_await std::move(copy);
}

Routine CopyFile(std::string src, std::string dest, bool forceReload) {
    // The frame that it waits is only the others' turn, and need not last a frame's time.
    if (!forceReload && Files::Exists(dest)) {
        DebugLog::LogFormat("Copied file exists: \"{0}\"", dest);
        HurryNextFrame();
        co_await NextFrame();
    } else if (Contains(src, "://")) {
        co_await DownloadFile(src, dest);
    } else if (Files::Exists(src)) {
        Guarded([&] { CopyLocalFile(src, dest); });
    } else {
        HurryNextFrame();
        co_await NextFrame();
    }
}

} // namespace ApplicationSupport
