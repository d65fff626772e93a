/*
 * Measures a run with the steady clock, which changes to the system time do not affect, and
 * formats the result. While the watch runs, each reading is taken afresh; once stopped, the text
 * stays fixed.
 */
#include "tools/table_builder/Stopwatch.h"

#include <QTime>

namespace tarnix {

using namespace std::chrono;

QString ElapsedText(nanoseconds elapsed)
{
    constexpr int fractionDigits = 7;
    // `QTime` covers a single day, so whole days are split off first: 90061.5 s becomes
    // "1.01:01:01.5000000".
    const auto wholeDays = floor<days>(elapsed);
    // Counts steps of 100 ns. One millisecond is 10000 of them and is padded to "0010000"; a
    // remainder below 100 ns shows no fraction.
    const auto ticks = (elapsed % 1s) / 100ns;
    return (wholeDays.count() > 0 ? QString("%1.").arg(wholeDays.count()) : QString())
        + QTime(0, 0).addSecs(static_cast<int>((elapsed - wholeDays) / 1s)).toString("HH:mm:ss")
        + (ticks > 0 ? '.' + QString::number(ticks).rightJustified(fractionDigits, '0') : QString());
}

void Stopwatch::Restart()
{
    started = steady_clock::now();
    // Otherwise `Text` would measure the new run against the old stop.
    stopped.reset();
}

void Stopwatch::Stop()
{
    stopped = steady_clock::now();
}

QString Stopwatch::Text() const
{
    return started ? ElapsedText(stopped.value_or(steady_clock::now()) - *started) : QString();
}

} // namespace tarnix
