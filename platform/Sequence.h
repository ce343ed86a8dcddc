#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/WakePlan.h"

namespace engine {

struct SequenceState;

// Waits a sequence can make. Seconds are game time unless marked real.
struct WaitSeconds {
    double seconds;
};
struct WaitRealSeconds {
    double seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A timed sequence: a coroutine owned by a component and resumed by the
// engine between frames. It stops for good when its owner's object is
// deactivated or destroyed; cleanup that must run then belongs in RAII guards
// of the coroutine's frame. Write sequences as member functions taking values,
// never references, and never as lambdas with captures: the frame outlives
// the caller's stack.
class Sequence {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoroutineHandle finishing) noexcept;
        void await_resume() const noexcept {}
    };

    struct WaitAwaiter {
        std::function<bool()> ready;
        WaitMoment moment;
        bool await_ready() const noexcept { return false; }
        void await_suspend(CoroutineHandle waiting) noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter {
        CoroutineHandle nested;
        bool await_ready() const noexcept { return !nested || nested.done(); }
        std::coroutine_handle<> await_suspend(CoroutineHandle parent) noexcept;
        void await_resume() const;
    };

    struct promise_type {
        SequenceState* state = nullptr;
        CoroutineHandle continuation;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(WaitSeconds wait);
        WaitAwaiter await_transform(WaitRealSeconds wait);
        WaitAwaiter await_transform(NextFrame wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        NestedAwaiter await_transform(Sequence&& nested) { return {nested.handle_}; }
        NestedAwaiter await_transform(Sequence& nested) { return {nested.handle_}; }
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Sequence() { Destroy(); }

    bool Done() const { return !handle_ || handle_.done(); }
    // Hands the coroutine over to the engine's runner.
    CoroutineHandle Release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(CoroutineHandle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    CoroutineHandle handle_;
};

}  // namespace engine
