#pragma once

#include "platform/Task.h"

#include <vector>

namespace tarnix {

/// Refers to a started task. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskRun> run);

    /// Ends the task where it waits. A task that stops itself runs on to its next pause.
    void Stop() const;
    [[nodiscard]] bool IsRunning() const;
    /// True once the task has ended by an exception.
    [[nodiscard]] bool HasFailed() const;
    /// Waits for the task's end, however it comes; true when it ran to its last line.
    Task<bool> Finished() const;

private:
    std::shared_ptr<TaskRun> run;
};

/// Owns the tasks of one component and stops them when it dies. Declare it after the members that its tasks use.
class TaskScope {
public:
    explicit TaskScope(FrameLoop& loop);
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope();

    /// Runs the task's first step inside this call. An exception ends the task alone and is logged.
    TaskHandle Start(Task<> task);
    /// Stops the scope's tasks, then starts this one: for work where the newer cancels the older.
    TaskHandle Restart(Task<> task);
    void StopAll();
    [[nodiscard]] bool IsBusy() const;

private:
    FrameLoop& loop;
    std::vector<std::shared_ptr<TaskRun>> runs;
};

} // namespace tarnix
