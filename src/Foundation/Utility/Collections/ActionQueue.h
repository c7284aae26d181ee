#pragma once

#include "Platform/Runtime/Event.h"

#include <queue>
#include <utility>

namespace Utility::Collections {

/// A queue that hands out one item at a time. Whoever finishes with an item asks for the next, and passes a result on.
template <class TItem, class TResult>
class ActionQueue : public std::queue<TItem> {
public:
    virtual ~ActionQueue() = default;

    /// Adds a handler for every item that is taken out.
    ActionQueue& OnNext(Platform::Callback<const TItem&, const TResult&> handler) {
        next.Add(std::move(handler));
        return *this;
    }

    void AddCompletionListener(Platform::Callback<> handler) { completed.Add(std::move(handler)); }
    void RemoveCompletionListener(const Platform::Callback<>& handler) { completed.Remove(handler); }

    /// Hands out the oldest item, or reports completion each time there is none.
    void MoveNext(const TResult& result) {
        if (this->empty())
            OnCompleted();
        else
            OnNextImplementation(result);
    }

protected:
    virtual void OnCompleted() { completed.Raise(); }
    /// A class that overrides this keeps the other OnNext() visible with `using ActionQueue::OnNext`.
    virtual void OnNext(const TItem& item, const TResult& result) { next.Raise(item, result); }

    virtual void OnNextImplementation(const TResult& result) {
        const TItem item = std::move(this->front());
        this->pop();
        OnNext(item, result);
    }

private:
    Platform::Event<const TItem&, const TResult&> next;
    Platform::Event<> completed;
};

} // namespace Utility::Collections
