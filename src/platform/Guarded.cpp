/*
 * Logs a failure by rethrowing its exception to learn the type: standard exceptions add their
 * text, others leave only the name of what failed.
 */
#include "platform/Guarded.h"

#include <QLoggingCategory>

namespace tarnix {
namespace {

Q_LOGGING_CATEGORY(failureLog, "tarnix.failure")

} // namespace

void LogFailure(const char* what, const std::exception_ptr& failure) noexcept
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        qCCritical(failureLog, "%s failed: %s", what, error.what());
    } catch (...) {
        qCCritical(failureLog, "%s failed", what);
    }
}

} // namespace tarnix
