#pragma once

#include "platform/FrameLoop.h"

namespace tarnix {

template<class T>
Task<> StoreResult(Task<T> task, std::optional<T>& result)
{
    result = co_await task;
}

/// Runs a task to its end and gives its result.
template<class T>
T RunTask(FrameLoop& loop, Task<T> task)
{
    std::optional<T> result;
    loop.Run(StoreResult(std::move(task), result));
    return std::move(result).value();
}

} // namespace tarnix
