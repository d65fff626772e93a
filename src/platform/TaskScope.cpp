/*
 * Starts tasks as shared runs and keeps them so that they can be stopped together. A handle shares
 * the run with its scope, so the outcome can still be asked for after the scope has let go of it.
 */
#include "platform/TaskScope.h"

#include "platform/TaskRun.h"

#include <algorithm>

namespace tarnix {
namespace {

bool HasEnded(const std::shared_ptr<TaskRun>& run)
{
    return !run || run->CurrentState() != TaskRun::State::Running;
}

Task<bool> AwaitEnd(std::shared_ptr<TaskRun> run)
{
    if (!HasEnded(run)) {
        co_await UntilWoken([&run](Waker waker) { run->WakeAtEnd(std::move(waker)); });
        if (run->CurrentState() == TaskRun::State::Stopped) {
            // The stop may come from a dying owner, who is about to stop the waiting task as well.
            co_await NextStep();
        }
    }
    co_return run && run->CurrentState() == TaskRun::State::Completed;
}

} // namespace

TaskHandle::TaskHandle(std::shared_ptr<TaskRun> run)
    : run(std::move(run))
{
}

void TaskHandle::Stop() const
{
    if (run) {
        run->Stop();
    }
}

bool TaskHandle::IsRunning() const
{
    return !HasEnded(run);
}

bool TaskHandle::HasFailed() const
{
    return run && run->CurrentState() == TaskRun::State::Failed;
}

Task<bool> TaskHandle::Finished() const
{
    // The waiting task gets its own reference to the run, so the handle may go away meanwhile.
    return AwaitEnd(run);
}

TaskScope::TaskScope(FrameLoop& loop)
    : loop(loop)
{
}

TaskScope::~TaskScope()
{
    StopAll();
}

TaskHandle TaskScope::Start(Task<> task)
{
    // Ended runs are dropped here, so the list does not grow with every task ever started.
    std::erase_if(runs, HasEnded);
    const auto run = std::make_shared<TaskRun>(loop, std::move(task));
    // Listed before it begins, as the first step runs inside `Begin` and may already stop the
    // scope's tasks.
    runs.push_back(run);
    run->Begin();
    return TaskHandle(run);
}

TaskHandle TaskScope::Restart(Task<> task)
{
    StopAll();
    return Start(std::move(task));
}

void TaskScope::StopAll()
{
    // The list is emptied first, because stopping a run can wake other tasks that change it.
    for (const auto& run : std::exchange(runs, {})) {
        run->Stop();
    }
}

bool TaskScope::IsBusy() const
{
    return !std::ranges::all_of(runs, HasEnded);
}

} // namespace tarnix
