/*
 * Changes the language through Terms, which is asked for it each time, and keeps the choice of
 * Japanese names in the store.
 */
#include "shell/settings/LocalizationController.h"

#include "platform/StoredSettings.h"
#include "platform/Terms.h"

namespace tarnix {
namespace {

constexpr auto japNamesKey = "japNames";

} // namespace

LocalizationController::LocalizationController(StoredSettings& settings, Terms& terms)
    : settings(settings)
    , terms(terms)
{
    // A stored choice wins, even false under Japanese. Without one, a Japanese interface turns the
    // names on and stores that.
    if (const std::optional<bool> stored = settings.GetFlag(japNamesKey); stored || IsJapanese()) {
        SetJapNames(stored.value_or(true));
    }
}

void LocalizationController::SetLanguage(bool japanese)
{
    // Comes first because the signal from SetJapNames announces the language too.
    terms.SetLanguage(japanese ? Terms::Language::Japanese : Terms::Language::English);
    SetJapNames(japanese);
}

bool LocalizationController::IsJapanese() const
{
    return terms.CurrentLanguage() == Terms::Language::Japanese;
}

void LocalizationController::SetJapNames(bool on)
{
    japNames = on;
    settings.SetFlag(japNamesKey, on);
    emit changed();
}

} // namespace tarnix
