// A sequence that reads from top to bottom and waits with `co_await`: for time, a frame, a condition, a tween or
// another routine. It begins when a component starts it, and stops when that component's node becomes inactive.
//
// Two rules keep routines sound. Take parameters by value (a `Ref` for a node), since the routine outlives its call.
// And inside a `co_await` expression write no lambda or braced aggregate that owns something (a string, a Ref): GCC 12
// destroys those twice. Give it a name on the line before.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace pup {

struct RunningRoutine;

// The points of a frame at which waiting routines are resumed.
enum class Moment { AfterPhysics, AfterUpdate, AfterDrawing };

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle.promise().running = caller.promise().running;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Verdict { KeepWaiting, Resume, Abandon };
    using Test = std::function<Verdict()>;

    Wait(Moment moment, float seconds, Test test = {}) : moment(moment), seconds(seconds), test(std::move(test)) {}

    bool await_ready() const { return test && test() == Verdict::Resume; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    friend class Scheduler;

    Moment moment;
    float seconds;
    Test test;
};

// Game time. Even a wait of 0 lasts until the next frame.
Wait Seconds(float seconds);
Wait NextFrame();
Wait NextPhysicsStep();
// Until the current frame has been drawn.
Wait EndOfFrame();
// Goes on at once when the condition already holds.
Wait Until(std::function<bool()> condition);

}  // namespace pup
