/*
 * Offers downloads with callbacks and a queue that limits how many run together. The Add overloads
 * for URLs wrap the download in a routine, with or without a cache location, and pass it to the
 * plain Add. That one stores the routine and starts a worker on the shared loader instance if
 * fewer than maxActive are running.
 */
#pragma once

#include "Foundation/Utility/Network/CallbackLoader.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace Utility::Network {

/// Downloads with callbacks, singly or through a queue.
class WebRequestLoader : public CallbackLoader<WebRequestLoader> {
public:
    static constexpr CallbackDownloads::Wording WORDING{
        .created = "\t WebRequestLoaderTask created: {0}",
        .failed = "\t WebRequestLoader Task error: \"{0}\" on {1} ",
        .completed = "\t WebRequestLoader Task completed: {0} ",
        .cacheFailed = "\t WebRequestLoader cache error on reading {0} from {1}",
        .cacheSaved = "\t WebRequestLoader cache: saved {0} bytes to {1}",
    };

    /// Starts routines on the loader as they are added, only so many at a time.
    class RequestQueue : public std::enable_shared_from_this<RequestQueue> {
    public:
        /// Throws std::invalid_argument for 0.
        explicit RequestQueue(std::uint32_t maxActive);

        // A worker removes a routine from the queue before running it, so an empty queue alone
        // does not mean that the work is done.
        [[nodiscard]] bool Busy() const { return !queue.empty() || numActive > 0; }

        void Add(Platform::Routine routine);
        void Add(const std::string& url, const Platform::Callback<>& onStart, const DownloadCallback& onSuccess,
                 const DownloadCallback& onError) {
            Add(StartDownload(url, onStart, onSuccess, onError));
        }
        void Add(const std::string& url, const Platform::Callback<>& onStart, const DownloadCallback& onSuccess,
                 const DownloadCallback& onError, const std::string& cacheLocation) {
            Add(StartDownloadWithCaching(url, onStart, onSuccess, onError, cacheLocation));
        }

    private:
        static Platform::Routine Work(std::shared_ptr<RequestQueue> self);

        std::uint32_t maxActive;
        std::uint32_t numActive = 0;
        std::deque<Platform::Routine> queue;
    };

    // The queue must be owned by a shared_ptr, because Add calls shared_from_this, which throws
    // std::bad_weak_ptr otherwise.
    static std::shared_ptr<RequestQueue> CreateQueue(std::uint32_t maxActive) {
        return std::make_shared<RequestQueue>(maxActive);
    }
};

} // namespace Utility::Network
