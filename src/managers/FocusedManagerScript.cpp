/*
 * Keeps the manager whose screen is open and answers the screen's properties from him. Each way of
 * opening goes through SearchManagerId, which replaces the manager only if the lookup succeeds;
 * the openers then emit the signal that asks for their kind of screen. The context is held by
 * reference and must outlive this object.
 */
#include "managers/FocusedManagerScript.h"

#include "data/Nationality.h"
#include "managers/internal/AdaptabilityScript.h"

#include <QMetaMethod>

namespace tarnix {

FocusedManagerScript::FocusedManagerScript(const ManagerContext& context)
    : context(context)
{
}

bool FocusedManagerScript::SearchManagerId(int id, ManagerSource source, FormationSet set)
{
    const std::optional<Manager> found = context.query.Find(id, source);
    if (found) {
        FocusManager(*found, set);
    }
    return found.has_value();
}

void FocusedManagerScript::Open(int id, ManagerSource source, FormationSet set)
{
    if (SearchManagerId(id, source, set)) {
        emit screenWanted();
    }
}

void FocusedManagerScript::OpenRequested(int id, bool fromMyTeam)
{
    Open(id, fromMyTeam ? ManagerSource::MyTeam : ManagerSource::Main, FormationSet::Attacking);
}

void FocusedManagerScript::OpenFromLink(int id)
{
    if (SearchManagerId(id, ManagerSource::Main)) {
        emit linkedScreenWanted();
    }
}

void FocusedManagerScript::FocusManager(const Manager& shown, FormationSet set)
{
    // All state is set before the first signal, because listeners read the properties back while
    // it is being emitted.
    favourite = context.favourites.CheckIfManagerAlreadyInDatabase(shown.Id);
    manager = shown;
    defensive = set == FormationSet::Defensive;
    emit changed();
    // Sent even if the set is the same as before, since the formation property is also announced
    // by this signal.
    emit defensiveChanged();
    emit favouriteChanged();
    emit focused();
}

void FocusedManagerScript::FavoritesManagerToggle(bool on)
{
    if (on) {
        context.favourites.AddToManagerFavorites(manager.Id);
    } else {
        context.favourites.RemoveManagerFromFavorites(manager.Id);
    }
    favourite = on;
    emit favouriteChanged();
    // Sent only here and not on loading, so listeners can tell an edit by the user from a newly
    // shown manager.
    emit favouritesEdited();
}

void FocusedManagerScript::ShowTeamInfo()
{
    // An id of zero or less means no team to show, and the call does nothing.
    if (manager.TeamId > 0) {
        emit teamWanted(manager.TeamId);
    }
}

QString FocusedManagerScript::NationalityText() const
{
    return Nationality(manager.Country);
}

bool FocusedManagerScript::HasMobileMarker() const
{
    constexpr int markedCountry = 13;
    return manager.teamsCountry == markedCountry;
}

int FocusedManagerScript::Skill() const
{
    return ManagerSkill(manager.Adaptability);
}

QString FocusedManagerScript::GpCost() const
{
    return "GP " + QString::number(ManagerCost(manager.Adaptability).gp);
}

int FocusedManagerScript::CoinCost() const
{
    return ManagerCost(manager.Adaptability).gold;
}

QVariantList FocusedManagerScript::Playstyles() const
{
    QVariantList list;
    for (const Playstyle playstyle : EnumArray<Playstyle>::Keys()) {
        list.append(QVariantMap {{"name", PlaystyleName(playstyle)}, {"value", manager.playstyles[playstyle]}});
    }
    return list;
}

bool FocusedManagerScript::IsTeamOffered() const
{
    // The property is constant, so QML bindings do not ask again: listeners should be connected
    // before the screen reads it.
    return isSignalConnected(QMetaMethod::fromSignal(&FocusedManagerScript::teamWanted));
}

} // namespace tarnix
