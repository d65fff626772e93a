/*
 * Keeps the chosen edition and one control type per edition, in memory and in the store. Choosing
 * controls runs through SwitchTo, so it changes the edition as well, and both signals fire even if
 * nothing differs.
 */
#include "shell/settings/GameSettings.h"

#include "platform/StoredSettings.h"
#include "shell/internal/ShellLog.h"

namespace tarnix {
namespace {

constexpr auto modeKey = "MobileMode";
constexpr auto consoleKey = "ConsoleControlType";
constexpr auto mobileKey = "MobileControlType";

} // namespace

GameSettings::GameSettings(StoredSettings& settings)
    : settings(settings)
    , mode(settings.GetInt(modeKey) == 1 ? GameMode::Mobile : GameMode::Console)
    , consoleControlType(settings.GetInt(consoleKey).value_or(-1))
    , mobileControlType(settings.GetInt(mobileKey).value_or(-1))
{
    // Runs after the members were read, so a missing control type stays -1 for this run but reads
    // as 0 from the next start on.
    for (const char* key : {modeKey, consoleKey, mobileKey}) {
        if (!settings.HasKey(key)) {
            settings.SetInt(key, 0);
        }
    }
}

void GameSettings::SwitchTo(GameMode chosen)
{
    mode = chosen;
    settings.SetInt(modeKey, IsMobileVersion() ? 1 : 0);
    emit gameModeChanged();
}

void GameSettings::ChooseControls(GameMode edition, bool alternative)
{
    const bool mobile = edition == GameMode::Mobile;
    const int type = alternative ? 1 : 0;
    (mobile ? mobileControlType : consoleControlType) = type;
    settings.SetInt(mobile ? mobileKey : consoleKey, type);
    SwitchTo(edition);
    emit controlTypeChanged();
    qCInfo(shellLog, "%s %s Type", mobile ? "Mobile" : "Console", alternative ? "Alternate" : "Classic");
}

} // namespace tarnix
