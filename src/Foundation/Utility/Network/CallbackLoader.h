#pragma once

#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Foundation/Utility/Network/CallbackDownloads.h"

namespace Utility::Network {

/// Base of the two simple loaders, which differ in T::WORDING. The game itself uses WebAssetLoader.
template <class T>
class CallbackLoader : public AbstractVeshSingleton<T> {
public:
    static const std::map<std::string, DownloadTask>& TaskList() { return Downloads().taskList; }

    static void Download(const std::string& url, const Platform::Callback<>& onStart, const DownloadCallback& onSuccess,
                         const DownloadCallback& onError) {
        T::Instance()->StartRoutine(StartDownload(url, onStart, onSuccess, onError));
    }

    static Platform::Routine StartDownload(const std::string& url, const Platform::Callback<>& onStart,
                                           const DownloadCallback& onSuccess, const DownloadCallback& onError) {
        return Downloads().Start(url, onStart, onSuccess, onError);
    }

    static Platform::Routine StartDownloadWithCaching(const std::string& url, const Platform::Callback<>& onStart,
                                                      const DownloadCallback& onSuccess,
                                                      const DownloadCallback& onError,
                                                      const std::string& cacheLocation) {
        return Downloads().StartWithCaching(url, onStart, onSuccess, onError, cacheLocation);
    }

private:
    /// Not a member, since a routine on any other component may still use it while the loader is being destroyed.
    struct OwnDownloads : CallbackDownloads {
        OwnDownloads() : CallbackDownloads(T::WORDING) {}
    };

    static CallbackDownloads& Downloads() { return Platform::Global<OwnDownloads>(); }
};

} // namespace Utility::Network
