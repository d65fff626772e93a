#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace tarnix {

/// Times every step of the interface thread: the stretch of work between two moments at which its event loop, having
/// nothing left to do, waits. Each step has its time on the clock and the time that the thread itself ran: the
/// difference is what it waited for, such as the render thread, or lost to other programs. Only one watch may exist
/// at a time.
class StepWatch {
public:
    StepWatch();
    ~StepWatch();
    StepWatch(const StepWatch&) = delete;
    StepWatch& operator=(const StepWatch&) = delete;

    /// Forgets the steps so far.
    void Restart();
    using Clock = std::chrono::steady_clock;
    struct Step {
        double milliseconds;
        double runMilliseconds;
        Clock::time_point start;
        Clock::time_point end;
    };

    /// In order.
    [[nodiscard]] const std::vector<Step>& Steps() const { return steps; }
    [[nodiscard]] double Longest(double Step::*figure = &Step::milliseconds) const;
    [[nodiscard]] int CountOver(double milliseconds, double Step::*figure = &Step::milliseconds) const;

private:
    friend struct StepWatchPoll;

    void Waits();
    void Woke();

    struct Moment {
        Clock::time_point clock;
        double run;
    };

    std::vector<Step> steps;
    std::optional<Moment> woke;
};

} // namespace tarnix
