/*
 * Runs two startup steps, each behind its own dependency check. Any status but available is logged
 * and ends the coroutine before its step.
 */
#include "shell/services/CrashReporting.h"

#include "platform/device/DeviceServices.h"
#include "shell/internal/ShellLog.h"
#include "shell/services/AdManager.h"

namespace tarnix {

// Both references are used after the wait, so the objects must outlive the check.
Task<> GooglePlayerDependencyCheck(CrashClient& crashes, AdManager& ads)
{
    const QString status = co_await crashes.CheckDependencies();
    if (status != CrashClient::available) {
        qCCritical(shellLog).noquote() << "(playwire) Could not resolve all Firebase dependencies:" << status;
        co_return;
    }
    qCInfo(shellLog, "Firebase (playwire) is ready to use");
    // Returns without starting anything when ads are disabled.
    ads.InitPlaywireSDK();
}

Task<> StartCrashReporting(CrashClient& crashes)
{
    const QString status = co_await crashes.CheckDependencies();
    if (status != CrashClient::available) {
        qCCritical(shellLog).noquote() << "Could not resolve all Firebase dependencies:" << status;
        co_return;
    }
    crashes.ReportUncaughtExceptionsAsFatal();
}

} // namespace tarnix
