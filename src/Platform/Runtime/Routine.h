#pragma once

#include "Platform/Runtime/Handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

struct RunningRoutine;

/// What a routine waits for; made by the functions below it.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, UnscaledSeconds, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {};
}

/// After layout and drawing. Asked for during that phase, it is the end of the next frame.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// At least one frame, however short the time.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::UnscaledSeconds, seconds};
}

/// Waits for a condition, which is tested at once and then once a frame. The closure may capture only references and
/// plain values: g++ 12 destroys a richer temporary of a co_await expression twice.
template <class F>
    requires std::is_trivially_destructible_v<F>
struct Until {
    explicit Until(F condition) : condition(condition) {}
    F condition;
};

/// Waits for a request, or anything else that has IsDone().
template <class T>
auto UntilDone(const T& request) {
    return Until([&request] { return request.IsDone(); });
}

/// Names a started routine. It is empty once the routine has ended, and `co_await handle` waits for that.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    [[nodiscard]] bool IsDone() const;
    explicit operator bool() const { return !IsDone(); }

    /// Runs the destructors of the routine's locals. A routine that stops itself runs on until its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// Work that spreads over frames. It does nothing until a component starts it or another routine awaits it; an awaited
/// routine runs to its end within its parent, and its exception passes to the parent.
///
/// Take parameters by value, and never make one from a capturing lambda. With g++ 12, do not build a temporary that has
/// a destructor inside a co_await expression: name it first.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Whether there is anything to run.
    explicit operator bool() const { return bool(frame); }

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Every suspension returns to the scheduler, which the promise has told what to do next.
class Routine::promise_type {
public:
    struct Suspension : std::suspend_always {
        void await_resume() const { promise.RethrowFailure(); }
        promise_type& promise;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception();

    Suspension await_transform(Wait wait);
    Suspension await_transform(Routine&& child);
    Suspension await_transform(const RoutineHandle& other);

    template <class F>
    Suspension await_transform(Until<F> until) {
        return AwaitCondition(until.condition);
    }

private:
    friend struct RunningRoutine;

    Suspension AwaitCondition(std::function<bool()> condition);
    void RethrowFailure();

    RunningRoutine* running = nullptr;
};

} // namespace Platform
