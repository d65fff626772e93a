/*
 * Leads the user through the set-up as a small state machine in which MoveTo makes every change of
 * step. A first run waits at the language step, while later starts go straight to the consent
 * check. Done is final, and reaching it emits finished.
 */
#include "shell/settings/FirstTimeStart.h"

#include "platform/StoredSettings.h"
#include "shell/internal/ShellLog.h"
#include "shell/services/AdConsent.h"
#include "shell/settings/GameSettings.h"

namespace tarnix {
namespace {

/// True only the first time that it is asked about a key.
bool IsFirstTime(StoredSettings& settings, const char* key)
{
    // The key's presence is the mark, not its value, so storing false is enough to make the next
    // call return false.
    const bool first = !settings.HasKey(key);
    settings.SetFlag(key, false);
    return first;
}

} // namespace

FirstTimeStart::FirstTimeStart(UXManager& navigation, StoredSettings& settings, GameSettings& game, AdConsent& consent)
    : settings(settings)
    , game(game)
    , consent(consent)
{
    navigation.AddBackHandler(BackRank::SetUp, [this] {
        // Back from the platform choice leads to the control choice. On other steps the key is
        // swallowed, until set-up is done.
        if (step == Step::PlatformType) {
            MoveTo(Step::ControlType);
        }
        return step != Step::Done;
    });
    connect(&consent, &AdConsent::answered, this, [this] { MoveTo(Step::Done); });
}

void FirstTimeStart::Start()
{
    if (IsFirstTime(settings, "FirstTimeStart")) {
        emit firstRunBegan();
    } else {
        AskConsentOrFinish();
    }
    if (IsFirstTime(settings, "PlayerDBtableFirstTimeStart")) {
        emit defaultTableColumnsWanted();
    }
}

void FirstTimeStart::SelectedMobilePlayformType()
{
    game.SwitchToPesMobileVersion();
    MoveTo(Step::ControlType);
    qCInfo(shellLog, "Mobile Platform Type");
}

void FirstTimeStart::SelectedConsolePlatformType()
{
    game.SwitchToConsoleVersion();
    MoveTo(Step::ControlType);
    qCInfo(shellLog, "Console Platform Type");
}

void FirstTimeStart::FirstTimeStartupControlTypeOKButton()
{
    settings.SetInt("ControlTypeSet", 1);
    AskConsentOrFinish();
}

void FirstTimeStart::AskConsentOrFinish()
{
    MoveTo(consent.MustAsk() ? Step::Consent : Step::Done);
}

void FirstTimeStart::MoveTo(Step next)
{
    // Ignores a late consent answer or button press, so finished is emitted once at most.
    if (step == Step::Done) {
        return;
    }
    step = next;
    emit stepChanged();
    if (step == Step::Done) {
        emit finished();
    }
}

} // namespace tarnix
