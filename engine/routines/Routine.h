#pragma once
// Timed routines as C++20 coroutines. A routine function returns `Routine` and waits with
// `co_await WaitForSeconds{s}` and friends. The scheduler owns every frame and resumes routines only
// from its own loop. Keep routine functions' parameters by value, and each co_await a plain statement.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
class RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, Until, While, EndOfFrame, Nested };

// Everything the scheduler knows of one routine. Shared between the Routine value, its handle and the
// scheduler; the coroutine frame is destroyed with it, or earlier when the routine ends.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() {
        if (frame) frame.destroy();
    }

    RoutineHandle frame;
    Behaviour* owner = nullptr;     // set while the routine is registered with the scheduler
    RoutineState* parent = nullptr; // the routine that awaits this one, for a nested routine
    std::shared_ptr<RoutineState> child;
    bool started = false;
    bool running = false;
    bool finished = false;
    bool failed = false;
    bool stopRequested = false;

    uint64_t sequence = 0;    // registration order: routines due in one frame resume in this order
    uint32_t waitSerial = 0;  // tells a queued wait from a later one of the same routine
    WaitKind wait = WaitKind::None;
    bool waitBeganAtEndOfFrame = false;
    int64_t waitFrame = 0;
    double waitStart = 0.0;
    double waitSeconds = 0.0;
    std::function<bool()> predicate;
    std::exception_ptr error;
};

class Routine;

class RoutinePromise {
public:
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { state->error = std::current_exception(); }

    RoutineState* state = nullptr;
};

struct NestedRoutineAwaiter {
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineHandle parent);
    void await_resume() const noexcept {}
};

// A built routine. Copies refer to the same routine; it runs once.
class Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;

    bool IsValid() const { return state_ != nullptr; }
    bool HasStarted() const { return state_ && state_->started; }
    bool IsDone() const { return state_ && state_->finished; }
    // Nothing to release: a routine that never started simply never runs.
    void Dispose() {}

    // Awaiting a routine inside another runs it as part of the awaiting one.
    NestedRoutineAwaiter operator co_await() const { return NestedRoutineAwaiter{state_}; }

    const std::shared_ptr<RoutineState>& State() const { return state_; }

private:
    friend class RoutinePromise;
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<RoutineState> state_;
};

inline Routine RoutinePromise::get_return_object() {
    auto s = std::make_shared<RoutineState>();
    s->frame = RoutineHandle::from_promise(*this);
    state = s.get();
    return Routine(std::move(s));
}

// The handle that starting a routine returns; used to stop it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(const std::shared_ptr<RoutineState>& state) : state_(state) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->finished;
    }
    explicit operator bool() const { return !state_.expired(); }
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// Waits. Each holds only its parameters, so one wait object can be awaited by many routines.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

// Resumes once the predicate holds, tested once a frame from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
