#pragma once

#include "platform/Task.h"

namespace tarnix {

class AdManager;
class CrashClient;

// The crash-reporting client's dependency check runs twice at start, each time for another follow-up.

/// Starts the ad client once the check has passed.
Task<> GooglePlayerDependencyCheck(CrashClient& crashes, AdManager& ads);
/// Makes uncaught exceptions count as fatal once the check has passed.
Task<> StartCrashReporting(CrashClient& crashes);

} // namespace tarnix
