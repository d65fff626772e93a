#pragma once

#include "platform/Task.h"

#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

namespace tarnix {

class TaskHandle;

/// Resumes paused tasks on the interface thread, and sleeps while none is due.
class FrameLoop {
public:
    using Clock = std::function<Duration()>;

    [[nodiscard]] static Clock SteadyClock();
    /// Time passes only through `Skip`, `RunUntil` and `Run`.
    [[nodiscard]] static Clock FrozenClock();

    explicit FrameLoop(Clock clock = SteadyClock());

    [[nodiscard]] Duration Now() const;
    void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate; }

    /// One frame: due waits in the order of scheduling, then steps while the budget lasts, then end-of-frame pauses.
    /// The window calls it after each picture; a timer stands in while nothing is drawn.
    void RunFrame();
    /// Gives one turn to every task that paused with `NextStep`.
    void RunStep();
    /// Moves the clock forward, running everything that falls due on the way.
    void Skip(Duration duration);
    /// Runs frames and Qt's events without sleeping through waits. False when `done` did not come true within
    /// `patience` of real time.
    bool RunUntil(const std::function<bool()>& done, Duration patience = std::chrono::seconds(60));
    /// Runs a task to its end, skipping waits; false when an exception ended it.
    bool Run(Task<> task);

private:
    friend struct Pause;

    struct Sleeper {
        Duration due;
        Waker waker;
    };

    void Schedule(const Pause& pause, Waker waker);
    [[nodiscard]] std::optional<Duration> NextDue();
    void SkipTo(Duration time);
    void ArmTimer();

    Clock clock;
    Duration skipped {};
    int targetFrameRate = 60;
    std::chrono::steady_clock::time_point lastFrame;
    bool inFrame = false;
    std::vector<Sleeper> sleepers;
    std::deque<Waker> steps;
    std::vector<Waker> frameEnds;
    QTimer timer;
};

} // namespace tarnix
