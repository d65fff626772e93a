/*
 * Drives one started chain of coroutines from its first step to its end. Each suspension draws a
 * new ticket and each resumption uses it up, so only the newest waker can continue the chain.
 * However a run ends, its frames are destroyed first and those waiting for it are woken
 * afterwards.
 */
#include "platform/TaskRun.h"

#include "platform/Guarded.h"

namespace tarnix {

// The weak pointer lets a waker outlive its run without keeping the run alive.
Waker::Waker(TaskRun& run, std::coroutine_handle<> suspended)
    : run(run.weak_from_this())
    , ticket(run.Suspend(suspended))
{
}

void Waker::Wake() const
{
    if (const auto alive = run.lock(); alive && alive->Accepts(ticket)) {
        alive->Resume();
    }
}

bool Waker::IsWaiting() const
{
    const auto alive = run.lock();
    return alive && alive->Accepts(ticket);
}

TaskRun::TaskRun(FrameLoop& loop, Task<> task)
    : loop(loop)
    , task(std::move(task))
{
}

void TaskRun::Begin()
{
    task->frame.promise().run = this;
    suspended = task->frame;
    Resume();
}

std::uint64_t TaskRun::Suspend(std::coroutine_handle<> innermost)
{
    suspended = innermost;
    return ++currentTicket;
}

bool TaskRun::Accepts(std::uint64_t ticket) const
{
    return state == State::Running && ticket == currentTicket;
}

void TaskRun::Resume()
{
    ++currentTicket;
    if (executing) {
        // Woken by the very call that it subscribed with: its callers must finish suspending first.
        wokenWhileExecuting = true;
        return;
    }
    // The resumed code may drop the last other reference to this run.
    const auto keepAlive = shared_from_this();
    executing = true;
    do {
        suspended.resume();
    } while (std::exchange(wokenWhileExecuting, false) && state == State::Running);
    executing = false;

    if (state == State::Running && task->frame.done()) {
        // `await_resume` rethrows what the task threw, so that `Attempt` logs it and the run
        // counts as failed.
        state = Attempt("A task", [this] { task->await_resume(); }) ? State::Completed : State::Failed;
    }
    if (state != State::Running) {
        Release();
    }
}

void TaskRun::Stop()
{
    if (state != State::Running) {
        return;
    }
    state = State::Stopped;
    // A frame cannot be destroyed while it executes. A task that stops itself is only marked here,
    // and `Resume` releases it once it suspends.
    if (!executing) {
        const auto keepAlive = shared_from_this();
        Release();
    }
}

void TaskRun::WakeAtEnd(Waker waker)
{
    awaitingEnd.push_back(std::move(waker));
}

void TaskRun::Release()
{
    task.reset();
    for (const Waker& waker : std::exchange(awaitingEnd, {})) {
        waker.Wake();
    }
}

} // namespace tarnix
