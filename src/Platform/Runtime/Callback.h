#pragma once

#include "Platform/Runtime/Lifetime.h"

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <utility>

namespace Platform {

/// A Callback without its signature, so that the list behind every Event is compiled once.
struct Delegate {
    [[nodiscard]] bool Alive() const { return thunk && (receiver == Lifetime() || receiver.Alive()); }

    /// Equal when they call the same method on the same receiver, or are copies of one another.
    bool operator==(const Delegate& other) const {
        return receiver == other.receiver && code == other.code && closure == other.closure;
    }

    void (*thunk)() = nullptr;
    Lifetime receiver;
    void* object = nullptr;
    std::array<std::byte, 16> code{}; ///< The bytes of a pointer to a method or function.
    std::shared_ptr<void> closure;
};

/// Marks a closure as safe to call at any later time: it owns all that it captures, or outlives the callback.
template <class F>
struct Unowned {
    explicit Unowned(F function) : function(std::move(function)) {}
    F function;
};

/// Code that a Callback<Args...> can run: it takes all of the arguments, or none.
template <class F, class... Args>
concept HandlerOf = std::invocable<F&, Args...> || std::invocable<F&>;

/// Something to call later that names its receiver, and does nothing once the receiver is gone:
///
///     {this, &Tile::OnLoaded}     {this, [this, id] { Show(id); }}     &FreeFunction     Unowned([text] { ... })
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class R, class M>
        requires std::is_member_function_pointer_v<M>
    Callback(R* receiver, M method) {
        Bind(method, [](const Delegate& self, [[maybe_unused]] Args... args) {
            if constexpr (std::invocable<M, R*, Args...>)
                (static_cast<R*>(self.object)->*CodeOf<M>(self))(std::forward<Args>(args)...);
            else
                (static_cast<R*>(self.object)->*CodeOf<M>(self))();
        });
        delegate.receiver = LifeOf(*receiver);
        delegate.object = const_cast<std::remove_const_t<R>*>(receiver);
    }

    template <class R, class F>
        requires(!std::is_member_function_pointer_v<F> && HandlerOf<F, Args...>)
    Callback(R* receiver, F closure) : Callback(Unowned<F>(std::move(closure))) {
        delegate.receiver = LifeOf(*receiver);
    }

    template <class F>
        requires HandlerOf<F, Args...>
    Callback(Unowned<F> closure) {
        Bind(nullptr, [](const Delegate& self, Args... args) {
            Call(*static_cast<F*>(self.closure.get()), std::forward<Args>(args)...);
        });
        delegate.closure = std::make_shared<F>(std::move(closure.function));
    }

    template <class F>
        requires(std::is_function_v<F> && HandlerOf<F, Args...>)
    Callback(F* function) {
        Bind(function,
             [](const Delegate& self, Args... args) { Call(*CodeOf<F*>(self), std::forward<Args>(args)...); });
    }

    /// A closure that captures nothing needs no receiver.
    template <class F>
        requires(std::is_empty_v<F> && HandlerOf<F, Args...>)
    Callback(F closure) : Callback(Unowned<F>(closure)) {}

    /// Whether a call would reach anyone.
    explicit operator bool() const { return delegate.Alive(); }
    bool operator==(const Callback&) const = default;

    /// The callback may be replaced or destroyed by the code that it calls. An exception passes to the caller.
    void operator()(Args... args) const {
        if (delegate.Alive())
            Invoke(Delegate(delegate), std::forward<Args>(args)...);
    }

private:
    template <class...>
    friend class Event;

    using Thunk = void (*)(const Delegate&, Args...);

    static void Invoke(const Delegate& target, Args... args) {
        reinterpret_cast<Thunk>(target.thunk)(target, std::forward<Args>(args)...);
    }

    template <class F>
    static void Call(F& function, [[maybe_unused]] Args... args) {
        if constexpr (std::invocable<F&, Args...>)
            function(std::forward<Args>(args)...);
        else
            function();
    }

    template <class Code>
    void Bind(Code code, Thunk thunk) {
        static_assert(sizeof code <= sizeof delegate.code);
        if constexpr (!std::is_null_pointer_v<Code>)
            std::memcpy(delegate.code.data(), &code, sizeof code);
        delegate.thunk = reinterpret_cast<void (*)()>(thunk);
    }

    template <class Code>
    static Code CodeOf(const Delegate& target) {
        Code code;
        std::memcpy(&code, target.code.data(), sizeof code);
        return code;
    }

    Delegate delegate;
};

} // namespace Platform
