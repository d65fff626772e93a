#pragma once

#include "platform/Task.h"

#include <vector>

namespace tarnix {

/// One started task with the chain of tasks that it awaits; the shared state behind scopes, handles and wakers.
class TaskRun : public std::enable_shared_from_this<TaskRun> {
public:
    enum class State { Running, Completed, Failed, Stopped };

    TaskRun(FrameLoop& loop, Task<> task);

    void Begin();
    /// Notes where the task waits, and gives the ticket that resumes it there once.
    std::uint64_t Suspend(std::coroutine_handle<> innermost);
    [[nodiscard]] bool Accepts(std::uint64_t ticket) const;
    void Resume();
    void Stop();
    void WakeAtEnd(Waker waker);

    [[nodiscard]] State CurrentState() const { return state; }
    [[nodiscard]] FrameLoop& Loop() const { return loop; }

private:
    void Release();

    FrameLoop& loop;
    std::optional<Task<>> task;
    std::coroutine_handle<> suspended;
    std::uint64_t currentTicket = 0;
    State state = State::Running;
    bool executing = false;
    bool wokenWhileExecuting = false;
    std::vector<Waker> awaitingEnd;
};

} // namespace tarnix
