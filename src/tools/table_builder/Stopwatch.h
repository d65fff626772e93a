#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace tarnix {

/// As in "00:03:27.1234567", after "1." once a day has passed; a whole second has no fraction.
[[nodiscard]] QString ElapsedText(std::chrono::nanoseconds elapsed);

class Stopwatch {
public:
    void Restart();
    void Stop();
    /// Empty before the first start.
    [[nodiscard]] QString Text() const;

private:
    std::optional<std::chrono::steady_clock::time_point> started;
    std::optional<std::chrono::steady_clock::time_point> stopped;
};

} // namespace tarnix
