/*
 * Builds the club's menu from what the rest of the app can show: an entry is offered only while
 * its signals have a listener, and kits also need their switch. `SetTeamID` stores the ids
 * beforehand, and the entries emit them when chosen.
 */
#include "teams_real_life/TeamInfoContextMenu.h"

#include <QMetaMethod>

namespace tarnix {

TeamInfoContextMenu::TeamInfoContextMenu(UXManager& navigation, Haptics& haptics)
    : ContextMenu(navigation, haptics)
{
}

void TeamInfoContextMenu::SetTeamID(int id, int id2, int m_leagueID, const QString& name)
{
    selectedTeamID = id;
    apiID = id2;
    leagueID = m_leagueID;
    teamName = name;
}

void TeamInfoContextMenu::EnableKits()
{
    showKitBool = true;
}

void TeamInfoContextMenu::FollowKits(const std::optional<PictureLink>& kits)
{
    if (kits) {
        EnableKits();
    }
}

void TeamInfoContextMenu::ShowContextMenu(int teamId)
{
    selectedTeamID = teamId;
    Open(teamName, Offered());
}

bool TeamInfoContextMenu::IsRealLifeOffered() const
{
    // Both signals need a listener, because this one answer decides over the fixtures and the
    // standings together.
    return isSignalConnected(QMetaMethod::fromSignal(&TeamInfoContextMenu::fixturesWanted))
        && isSignalConnected(QMetaMethod::fromSignal(&TeamInfoContextMenu::standingsWanted));
}

bool TeamInfoContextMenu::AreKitsOffered() const
{
    return showKitBool && isSignalConnected(QMetaMethod::fromSignal(&TeamInfoContextMenu::kitsWanted));
}

std::vector<ContextMenu::Entry> TeamInfoContextMenu::Offered()
{
    // An entry that is not offered stays in the returned list with an empty function. The others
    // capture `this`, so they read the ids when they run and not when the menu is built.
    const auto when = [](bool offered, std::function<void()> run) { return offered ? run : nullptr; };
    return {
        {QT_TRANSLATE_NOOP("Term", "Fixtures"), "event", when(IsRealLifeOffered(), [this] { FixturesButton(); })},
        {QT_TRANSLATE_NOOP("Term", "League Standings"), "leaderboard",
            when(IsRealLifeOffered(), [this] { StandingsButton(); })},
        {QT_TRANSLATE_NOOP("Term", "Kits"), "checkroom",
            when(AreKitsOffered(), [this] { emit kitsWanted(selectedTeamID); })},
    };
}

} // namespace tarnix
