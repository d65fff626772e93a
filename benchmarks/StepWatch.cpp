#include "StepWatch.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <ctime>
#include <glib.h>

namespace tarnix {
namespace {

StepWatch* watch = nullptr;

/// Milliseconds that this thread has run.
double RunMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
GPollFunc originalPoll = nullptr;

} // namespace

// Qt's event loop on the interface thread is GLib's default context, and every wait of it is a call of its poll
// function with a timeout; a poll without one only looks whether more is ready, within the same step.
struct StepWatchPoll {
    static gint Poll(GPollFD* descriptors, guint count, gint timeout)
    {
        const bool waits = timeout != 0 && watch && QThread::currentThread() == QCoreApplication::instance()->thread();
        if (waits) {
            watch->Waits();
        }
        const gint result = originalPoll(descriptors, count, timeout);
        if (waits) {
            watch->Woke();
        }
        return result;
    }
};

StepWatch::StepWatch()
{
    Q_ASSERT(!watch);
    watch = this;
    originalPoll = g_main_context_get_poll_func(g_main_context_default());
    g_main_context_set_poll_func(g_main_context_default(), &StepWatchPoll::Poll);
}

StepWatch::~StepWatch()
{
    g_main_context_set_poll_func(g_main_context_default(), originalPoll);
    watch = nullptr;
}

void StepWatch::Restart()
{
    steps.clear();
    woke.reset();
}

double StepWatch::Longest(double Step::*figure) const
{
    return steps.empty() ? 0 : std::ranges::max(steps, {}, figure).*figure;
}

int StepWatch::CountOver(double milliseconds, double Step::*figure) const
{
    return static_cast<int>(
        std::ranges::count_if(steps, [&](const Step& step) { return step.*figure > milliseconds; }));
}

void StepWatch::Waits()
{
    if (woke) {
        const Clock::time_point now = Clock::now();
        steps.push_back({std::chrono::duration<double, std::milli>(now - woke->clock).count(),
            RunMilliseconds() - woke->run, woke->clock, now});
    }
}

void StepWatch::Woke()
{
    woke = Moment {Clock::now(), RunMilliseconds()};
}

} // namespace tarnix
