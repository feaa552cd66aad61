/*
 * Runs coroutines as tasks that belong to a component. Start lists a task and steps it at once;
 * later ResumeDue and ResumeAtEndOfFrame step the ones whose wait is over, and DropEnded frees
 * those that ended or lost their owner. During a step the static running pointer names the task,
 * which is how the awaiters find where to record a wait or push a nested routine.
 */
#include "engine/scene/routine.h"

#include "engine/base/fault.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

#include <vector>

namespace ct {

/// A started routine with the nested ones that it is waiting for, innermost last.
struct RoutineTask {
    Ref<Component> owner;
    uint32_t ownerEpoch = 0;
    std::vector<Routine> stack;
    bool isStopped = false;

    bool isWaiting = false;
    Wait::Kind waitKind = Wait::Kind::Frames;
    int64_t dueFrame = 0;
    double dueTime = 0;

    static inline RoutineTask* running = nullptr;

    ~RoutineTask()
    {
        // Innermost first, since a nested routine may refer to locals of the one awaiting it; a
        // vector by itself promises no such order.
        while (!stack.empty())
            stack.pop_back();
    }

    bool IsLive() const { return !isStopped && owner && owner->routineEpoch == ownerEpoch; }

    bool IsDue() const
    {
        // End-of-frame waits are left to ResumeAtEndOfFrame. Seconds(0.5) awaited in frame 7 at
        // time 10 is due from frame 8 on, once the clock reads 10.5.
        if (!isWaiting || waitKind == Wait::Kind::EndOfFrame || Time::Frame() < dueFrame)
            return false;
        if (waitKind == Wait::Kind::Frames)
            return true;
        return (waitKind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) >= dueTime;
    }

    void Step()
    {
        // Kept and put back because a routine may start another, whose first step runs inside this
        // one.
        RoutineTask* const outer = std::exchange(running, this);
        isWaiting = false;
        const bool survived = Guarded(owner, [this] {
            while (!isWaiting && !stack.empty() && IsLive())
                ResumeInnermost();
        });
        isStopped |= !survived || stack.empty();
        running = outer;
    }

    void ResumeInnermost()
    {
        // Copied, since resuming may push a nested routine and reallocate the stack. In that case
        // this frame is not done, and the pop below is not reached.
        const auto frame = stack.back().frame;
        frame.resume();
        if (!frame.done())
            return;
        // Taken out before the pop destroys the promise that holds it.
        const std::exception_ptr escaped = frame.promise().escaped;
        stack.pop_back();
        if (escaped)
            std::rethrow_exception(escaped);
    }
};

static std::vector<std::shared_ptr<RoutineTask>> tasks;

void Wait::await_suspend(std::coroutine_handle<>) const
{
    RoutineTask& task = *RoutineTask::running;
    task.isWaiting = true;
    task.waitKind = kind;
    task.dueFrame = Time::Frame() + (kind == Kind::Frames ? static_cast<int64_t>(amount) : 1);
    task.dueTime = (kind == Kind::Seconds ? Time::Now() : Time::UnscaledNow()) + amount;
}

void Routine::await_suspend(std::coroutine_handle<>)
{
    // The awaited routine moves from the caller's frame to the task. isWaiting stays false, so the
    // loop in Step goes straight on with it in the same frame.
    RoutineTask::running->stack.push_back(std::move(*this));
}

Routine Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

bool RoutineHandle::IsRunning() const
{
    const auto locked = task.lock();
    return locked && locked->IsLive();
}

void RoutineHandle::Stop()
{
    if (const auto locked = task.lock())
        locked->isStopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine)
{
    const auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->ownerEpoch = owner.routineEpoch;
    task->stack.push_back(std::move(routine));
    tasks.push_back(task);
    task->Step();
    return RoutineHandle(task);
}

// Both walk by index, because a step may start further routines.
void Routines::ResumeDue()
{
    // The count is fixed first, so tasks added by a step, which have already had their first one,
    // are left for a later pass.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (RoutineTask& task = *tasks[i]; task.IsDue() && task.IsLive())
            task.Step();
    }
}

void Routines::ResumeAtEndOfFrame()
{
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (RoutineTask& task = *tasks[i]; task.waitKind == Wait::Kind::EndOfFrame && task.IsLive())
            task.Step();
    }
}

void Routines::DropEnded()
{
    // Locals of the dropped routines are destroyed only once the list is whole again.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    for (auto& task : tasks) {
        if (!task->IsLive())
            ended.push_back(std::move(task));
    }
    if (!ended.empty())
        std::erase(tasks, nullptr);
}

} // namespace ct
