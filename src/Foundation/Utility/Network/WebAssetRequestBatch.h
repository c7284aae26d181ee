#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Routine.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace Utility::Network {

class WebAssetRequest;

/// Runs requests in the order of adding, only so many at a time. WebAssetLoader::Batch() makes it.
class WebAssetRequestBatch : public std::enable_shared_from_this<WebAssetRequestBatch> {
public:
    /// Throws std::invalid_argument for 0.
    explicit WebAssetRequestBatch(std::uint32_t maxActive);

    [[nodiscard]] bool Started() const { return started; }
    [[nodiscard]] bool Busy() const { return !queue.empty() || numActive > 0; }

    WebAssetRequestBatch& Add(WebAssetRequest& request);
    WebAssetRequestBatch& OnComplete(Platform::Callback<> handler);

    /// Ends when every request has finished, successfully or not.
    Platform::Routine Start() { return Execute(shared_from_this()); }
    Platform::RoutineHandle Run();

private:
    static Platform::Routine Execute(std::shared_ptr<WebAssetRequestBatch> self);
    static Platform::Routine RunOne(std::shared_ptr<WebAssetRequestBatch> self,
                                    std::shared_ptr<WebAssetRequest> request);
    void StartNextRequests();

    std::uint32_t maxActive;
    std::uint32_t numActive = 0;
    bool started = false;
    std::deque<std::shared_ptr<WebAssetRequest>> queue;
    Platform::Event<> ActionOnComplete;
};

} // namespace Utility::Network
