#pragma once

#include "engine/base/object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace ct {

class Component;
struct RoutineTask;

/// What a routine can `co_await`, besides another routine. Made by the functions below.
struct Wait {
    enum class Kind { Frames, EndOfFrame, Seconds, RealSeconds };
    Kind kind = Kind::Frames;
    double amount = 1;

    bool await_ready() const { return kind == Kind::Frames && amount <= 0; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const { }
};

inline Wait NextFrame()
{
    return {};
}
inline Wait Frames(int count)
{
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}
/// Game time. These two wait at least one frame.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

/// Work spread over frames. It does nothing until it is given to Component::StartRoutine or awaited by another
/// routine. Its parameters are taken by value, and it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr escaped;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { escaped = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept
        : frame(std::exchange(other.frame, nullptr))
    {
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    // Awaiting a routine runs it as a nested step; one that never waits costs no frame.
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const { }

private:
    friend struct RoutineTask;
    explicit Routine(std::coroutine_handle<promise_type> frame)
        : frame(frame)
    {
    }

    std::coroutine_handle<promise_type> frame;
};

/// Asks now and then once a frame.
Routine Until(std::function<bool()> condition);

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task)
        : task(std::move(task))
    {
    }

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};

/// For the engine.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void ResumeDue();
void ResumeAtEndOfFrame();
void DropEnded();

} // namespace Routines

} // namespace ct
