/*
 * Runs queued routines through at most maxActive workers. Add starts another worker while there is
 * room, and each worker takes routines from the front until the queue is empty.
 */
#include "Foundation/Utility/Network/WebRequestLoader.h"

#include "Platform/Runtime/ScopeExit.h"

namespace Utility::Network {

using Platform::Routine;

WebRequestLoader::RequestQueue::RequestQueue(std::uint32_t maxActive) : maxActive(maxActive) {
    if (maxActive == 0)
        throw std::invalid_argument("Must be at least one (maxActive)");
}

void WebRequestLoader::RequestQueue::Add(Routine routine) {
    queue.push_back(std::move(routine));
    if (numActive < maxActive)
        Instance()->StartRoutine(Work(shared_from_this()));
}

// Holding self by value keeps the queue alive while a worker is suspended. Catching per routine
// lets the worker go on after a failure.
Routine WebRequestLoader::RequestQueue::Work(std::shared_ptr<RequestQueue> self) {
    ++self->numActive;
    const Platform::ScopeExit freeSlot([&owner = *self] { --owner.numActive; });
    while (!self->queue.empty()) {
        Routine next = std::move(self->queue.front());
        self->queue.pop_front();
        try {
            co_await std::move(next);
        } catch (const std::exception& exception) {
            Platform::Log::Exception(exception);
        }
    }
}

} // namespace Utility::Network
