/*
 * Works through a queue of requests with a limit on how many run at once. Execute() fills the free
 * slots and then waits until queue and slots are empty; each RunOne() gives its slot back and
 * calls StartNextRequests() to fill it. They share queue and numActive without a lock, so all
 * calls belong on one thread.
 */
#include "Foundation/Utility/Network/WebAssetRequestBatch.h"

#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Platform/Runtime/ScopeExit.h"

namespace Utility::Network {

using Platform::Routine;

WebAssetRequestBatch::WebAssetRequestBatch(std::uint32_t maxActive) : maxActive(maxActive) {
    // With no slots, a queued request could never start and Execute() would wait forever.
    if (maxActive == 0)
        throw std::invalid_argument("Must be at least one (maxActive)");
}

// Before the start a request only waits in the queue, which keeps it alive; on a started batch it
// takes a free slot at once.
WebAssetRequestBatch& WebAssetRequestBatch::Add(WebAssetRequest& request) {
    queue.push_back(request.shared_from_this());
    if (started)
        StartNextRequests();
    return *this;
}

WebAssetRequestBatch& WebAssetRequestBatch::OnComplete(Platform::Callback<> handler) {
    ActionOnComplete.Add(std::move(handler));
    return *this;
}

Platform::RoutineHandle WebAssetRequestBatch::Run() {
    const Platform::Handle<WebAssetLoader> loader = WebAssetLoader::Instance();
    return loader ? loader->StartRoutine(Start()) : Platform::RoutineHandle();
}

// The routine holds self by value, so the batch lives until it ends, even if the caller drops its
// own pointer.
Routine WebAssetRequestBatch::Execute(std::shared_ptr<WebAssetRequestBatch> self) {
    WebAssetRequestBatch& batch = *self;
    batch.started = true;
    const Platform::ScopeExit end([&batch] { batch.started = false; });
    batch.StartNextRequests();
    // Tested at the end of the frame, after this frame's requests have had their turn: a test among the routines
    // could come before theirs, and leave a finished batch to wait a frame more.
    while (batch.Busy())
        co_await Platform::EndOfFrame();
    batch.ActionOnComplete.Raise();
}

Routine WebAssetRequestBatch::RunOne(std::shared_ptr<WebAssetRequestBatch> self,
                                     std::shared_ptr<WebAssetRequest> request) {
    ++self->numActive;
    try {
        // The slot must be free before StartNextRequests() below counts it. With maxActive 2 and
        // three requests, numActive goes from 2 to 1 when the first ends, and back to 2 with the
        // third. A request that throws frees its slot too.
        const Platform::ScopeExit freeSlot([&batch = *self] { --batch.numActive; });
        co_await request->Start();
    } catch (const std::exception& exception) {
        Platform::Log::Exception(exception);
    }
    self->StartNextRequests();
}

void WebAssetRequestBatch::StartNextRequests() {
    const Platform::Handle<WebAssetLoader> loader = WebAssetLoader::Instance();
    // RunOne() raises numActive, so the limit relies on StartRoutine() running it to its first
    // wait before returning.
    while (loader && numActive < maxActive && !queue.empty()) {
        std::shared_ptr<WebAssetRequest> next = std::move(queue.front());
        // The entry is gone before its routine starts, since that routine calls this method again
        // when it ends.
        queue.pop_front();
        loader->StartRoutine(RunOne(shared_from_this(), std::move(next)));
    }
}

} // namespace Utility::Network
