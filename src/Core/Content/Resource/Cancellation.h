#pragma once

#include "Platform/Runtime/Callback.h"

#include <functional>
#include <memory>

namespace Content::Resource {

/// Tells a load that nobody wants its result any more. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    [[nodiscard]] bool IsCancellationRequested() const { return isCancelled && isCancelled(); }

    /// A token that is also cancelled once the receiver of the callback is gone.
    template <class... Args>
    [[nodiscard]] CancellationToken LinkedTo(Platform::Callback<Args...> callback) const {
        return CancellationToken([token = *this, callback] { return !callback || token.IsCancellationRequested(); });
    }

private:
    friend class CancellationTokenSource;

    explicit CancellationToken(std::function<bool()> isCancelled) : isCancelled(std::move(isCancelled)) {}

    std::function<bool()> isCancelled;
};

/// Hands out tokens and cancels them. Assign a new source for the next load.
class CancellationTokenSource {
public:
    void Cancel() { *cancelled = true; }
    [[nodiscard]] bool IsCancellationRequested() const { return *cancelled; }

    [[nodiscard]] CancellationToken Token() const {
        return CancellationToken([flag = cancelled] { return *flag; });
    }

private:
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

} // namespace Content::Resource
