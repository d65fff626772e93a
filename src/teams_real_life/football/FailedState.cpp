#include "teams_real_life/football/FailedState.h"

namespace tarnix {

void FailedState::Fail(std::function<void()> retry)
{
    this->retry = std::move(retry);
    if (!failed) {
        failed = true;
        emit failedChanged();
    }
}

void FailedState::Clear()
{
    if (failed) {
        failed = false;
        emit failedChanged();
    }
}

void FailedState::Retry()
{
    // The state stays until an answer comes; the request may fail at once and set a new one.
    if (failed && retry) {
        const std::function<void()> again = retry;
        again();
    }
}

} // namespace tarnix
