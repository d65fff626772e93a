/*
 * Wakes paused tasks frame by frame and sleeps on a timer in between. Schedule sorts each waker
 * into steps, sleepers or frameEnds, RunFrame wakes what is due, and ArmTimer plans the next
 * frame. Now adds the skipped time to the clock, so Skip, RunUntil and Run pass over waits by
 * raising that sum. The step budget and the frame rate are measured in real time, which skipping
 * leaves alone.
 */
#include "platform/FrameLoop.h"

#include "platform/TaskRun.h"
#include "platform/TaskScope.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <algorithm>
#include <thread>

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using RealTime = std::chrono::steady_clock;

/// The share of a frame that step-wise work may take.
constexpr auto stepBudget = 4ms;

bool IsStale(const Waker& waker)
{
    return !waker.IsWaiting();
}

} // namespace

void Pause::Schedule(TaskRun& run, std::coroutine_handle<> task) const
{
    run.Loop().Schedule(*this, Waker(run, task));
}

FrameLoop::Clock FrameLoop::SteadyClock()
{
    return [start = RealTime::now()] { return std::chrono::duration_cast<Duration>(RealTime::now() - start); };
}

FrameLoop::Clock FrameLoop::FrozenClock()
{
    return [] { return Duration::zero(); };
}

FrameLoop::FrameLoop(Clock clock)
    : clock(std::move(clock))
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { RunFrame(); });
}

Duration FrameLoop::Now() const
{
    return clock() + skipped;
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = std::max(framesPerSecond, 1);
}

void FrameLoop::Schedule(const Pause& pause, Waker waker)
{
    switch (pause.until) {
    case Pause::Until::NextStep:
        steps.push_back(std::move(waker));
        break;
    case Pause::Until::NextFrame:
    case Pause::Until::Elapsed:
        sleepers.push_back({Now() + pause.duration, std::move(waker)});
        break;
    case Pause::Until::EndOfFrame:
        frameEnds.push_back(std::move(waker));
        break;
    }
    // During a frame the timer can wait, because RunFrame arms it at its end.
    if (!inFrame) {
        ArmTimer();
    }
}

void FrameLoop::RunFrame()
{
    // A woken task may get back here, for instance through the event loop; frames do not nest.
    if (inFrame) {
        return;
    }
    const Duration now = Now();
    if (const std::optional<Duration> due = NextDue(); due && *due <= now) {
        const QScopedValueRollback running(inFrame, true);
        lastFrame = RealTime::now();

        // Moves the due sleepers to the back and keeps their order: at time 10, dues of 5, 20 and
        // 10 leave 20 asleep and wake 5, then 10.
        const auto awake = std::ranges::stable_partition(sleepers, [now](const Sleeper& s) { return s.due > now; });
        // Taken out before the first wake, since a woken task may schedule again and change the
        // list. Its new wait belongs to a later frame, even at zero length.
        const std::vector<Sleeper> woken(awake.begin(), awake.end());
        sleepers.erase(awake.begin(), awake.end());
        for (const Sleeper& sleeper : woken) {
            sleeper.waker.Wake();
        }
        // Steps get at least one round, even when the sleepers have used up the budget. Time is
        // checked between rounds, so one long turn can overrun it.
        do {
            RunStep();
        } while (!steps.empty() && RealTime::now() - lastFrame < stepBudget);
        // Emptied first, so that a task pausing for the end of a frame again waits for the next
        // one.
        for (const Waker& waker : std::exchange(frameEnds, {})) {
            waker.Wake();
        }
    }
    ArmTimer();
}

void FrameLoop::RunStep()
{
    // The count is fixed at the start, so a task that pauses again waits for the next round. The
    // queue can also shrink meanwhile: outside a frame, Schedule reaches NextDue, which drops
    // stale wakers.
    for (std::size_t turns = steps.size(); turns > 0 && !steps.empty(); --turns) {
        const Waker waker = std::move(steps.front());
        steps.pop_front();
        waker.Wake();
    }
}

void FrameLoop::Skip(Duration duration)
{
    // A task that pauses frame after frame must not hold the clock back.
    const Duration frame = Duration(1s) / targetFrameRate;
    const Duration end = Now() + duration;
    RunFrame();
    while (Now() < end) {
        const Duration due = NextDue().value_or(end);
        // Jumps to the next due time but not past the end. Work that is due already moves the
        // clock by one frame, about 17 ms at 60 frames per second, so the loop always advances.
        SkipTo(std::min(end, due > Now() ? due : Now() + frame));
        RunFrame();
    }
}

bool FrameLoop::RunUntil(const std::function<bool()>& done, Duration patience)
{
    const auto start = RealTime::now();
    while (!done()) {
        if (std::chrono::duration_cast<Duration>(RealTime::now() - start) > patience) {
            return false;
        }
        if (const std::optional<Duration> due = NextDue()) {
            SkipTo(*due);
            RunFrame();
        } else {
            // With nothing scheduled, only something outside the loop, such as a worker thread,
            // can make progress, and that takes real time.
            std::this_thread::sleep_for(1ms);
        }
        if (!done()) {
            QCoreApplication::processEvents();
        }
    }
    return true;
}

bool FrameLoop::Run(Task<> task)
{
    TaskScope scope(*this);
    const TaskHandle handle = scope.Start(std::move(task));
    RunUntil([&handle] { return !handle.IsRunning(); }, Duration::max());
    return !handle.HasFailed();
}

std::optional<Duration> FrameLoop::NextDue()
{
    std::erase_if(steps, IsStale);
    std::erase_if(frameEnds, IsStale);
    std::erase_if(sleepers, [](const Sleeper& sleeper) { return IsStale(sleeper.waker); });
    // Zero counts as overdue, so these run in the very next frame.
    if (!steps.empty() || !frameEnds.empty()) {
        return Duration::zero();
    }
    if (sleepers.empty()) {
        return std::nullopt;
    }
    return std::ranges::min_element(sleepers, {}, &Sleeper::due)->due;
}

void FrameLoop::SkipTo(Duration time)
{
    skipped += std::max(time - Now(), Duration::zero());
}

void FrameLoop::ArmTimer()
{
    const std::optional<Duration> due = NextDue();
    if (!due) {
        timer.stop();
        return;
    }
    const auto untilNextFrame = lastFrame + Duration(1s) / targetFrameRate - RealTime::now();
    // The later of due time and frame interval wins: at 60 frames per second, work due now and a
    // frame 5 ms ago give 11.7 ms, rounded up to 12. Rounding down could fire before anything is
    // due.
    const auto delay = std::max<RealTime::duration>({*due - Now(), untilNextFrame, 0s});
    timer.start(std::chrono::ceil<std::chrono::milliseconds>(delay));
}

} // namespace tarnix
