#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace tarnix {

using Duration = std::chrono::microseconds;

class FrameLoop;
class TaskRun;

/// Resumes one suspended task. Waking a task that was stopped, or waking twice, does nothing.
class Waker {
public:
    Waker() = default;
    Waker(TaskRun& run, std::coroutine_handle<> suspended);

    void Wake() const;
    [[nodiscard]] bool IsWaiting() const;

private:
    std::weak_ptr<TaskRun> run;
    std::uint64_t ticket = 0;
};

namespace detail {

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        template<class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept
        {
            return finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    TaskRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template<class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }

    std::optional<T> result;
};

template<>
struct PromiseResult<void> : PromiseBase {
    void return_void() { }
    void TakeResult() { }
};

} // namespace detail

/// A step-wise piece of work. It does nothing until a `TaskScope` starts it or another task awaits it; an awaited task
/// hands its result, or its exception, to the task that awaits it and is stopped together with that one.
template<class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept
        : frame(std::exchange(other.frame, {}))
    {
    }
    Task& operator=(Task&&) = delete;
    ~Task()
    {
        if (frame) {
            frame.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }

    /// Runs the first step as a plain call, so that a long row of tasks that never wait does not grow the stack.
    template<class Promise>
    bool await_suspend(std::coroutine_handle<Promise> caller)
    {
        frame.promise().run = caller.promise().run;
        frame.resume();
        frame.promise().caller = caller;
        return !frame.done();
    }

    T await_resume()
    {
        if (frame.promise().failure) {
            std::rethrow_exception(frame.promise().failure);
        }
        return frame.promise().TakeResult();
    }

private:
    friend class TaskRun;

    explicit Task(std::coroutine_handle<promise_type> frame)
        : frame(frame)
    {
    }

    std::coroutine_handle<promise_type> frame;
};

/// A pause of the running task; made by the four functions below.
struct [[nodiscard]] Pause : std::suspend_always {
    enum class Until { NextStep, NextFrame, EndOfFrame, Elapsed };

    explicit Pause(Until until, Duration duration = {})
        : until(until)
        , duration(duration)
    {
    }

    template<class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const
    {
        Schedule(*task.promise().run, task);
    }
    void Schedule(TaskRun& run, std::coroutine_handle<> task) const;

    Until until;
    Duration duration;
};

/// Lets the other tasks take a turn; resumes within the same frame while its time budget lasts.
inline Pause NextStep()
{
    return Pause(Pause::Until::NextStep);
}

inline Pause NextFrame()
{
    return Pause(Pause::Until::NextFrame);
}

inline Pause EndOfFrame()
{
    return Pause(Pause::Until::EndOfFrame);
}

inline Pause Wait(Duration duration)
{
    return Pause(Pause::Until::Elapsed, duration);
}

/// Suspends the running task and hands its `Waker` to `subscribe`: the bridge from callbacks and signals to tasks.
template<class Subscribe>
class [[nodiscard]] UntilWoken : public std::suspend_always {
public:
    explicit UntilWoken(Subscribe subscribe)
        : subscribe(std::move(subscribe))
    {
    }

    template<class Promise>
    void await_suspend(std::coroutine_handle<Promise> task)
    {
        subscribe(Waker(*task.promise().run, task));
    }

private:
    Subscribe subscribe;
};

} // namespace tarnix
