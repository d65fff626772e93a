/*
 * Owns the player screen, the comparison and the iconic-moment viewer, with the favourites, boosts
 * and card context they draw on. Other wirings reach these through the accessors; the search, for
 * one, shares the favourites, the context and the max stats switch.
 */
#pragma once

#include "app/wiring/GuideWiring.h"
#include "app/wiring/UpdateWiring.h"
#include "data/SimpleFavoritesQuery.h"
#include "player_screens/CardNames.h"
#include "player_screens/FocusedPlayerScript.h"
#include "player_screens/IconicMomentImageViewer.h"
#include "player_screens/SearchByMaxStatScript.h"

namespace tarnix {

/// The player screen, the comparison and the iconic-moment viewer.
class PlayerScreensWiring : public QObject {
    Q_OBJECT

public:
    PlayerScreensWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
        UpdateWiring& update, GuideWiring& guide);

    [[nodiscard]] SimpleFavoritesQuery& Favourites() { return favourites; }
    [[nodiscard]] const CardContext& Context() const { return context; }
    [[nodiscard]] SearchByMaxStatScript& MaxStats() { return maxStats; }
    [[nodiscard]] PlayerComparisonMain& Comparison() { return comparison; }
    [[nodiscard]] FocusedPlayerScript& Player() { return player; }
    [[nodiscard]] DetailScreen& PlayerScreen() { return playerScreen; }

private:
    void ConnectPlayerScreen(ShellWiring& shell);
    void ConnectComparison(ShellWiring& shell, SettingsWiring& settings);
    /// A tap on a technique of the player screen or of a comparison side opens its entry over that screen.
    void ConnectGuide(GuideWiring& guide);

    SimpleFavoritesQuery favourites;
    PlayerSpecialBoostManager boosts;
    // Gathers the player data, boosts and settings; it is declared below boosts, which it is
    // handed, and above the comparison and the player, which are built from it.
    const CardContext context;
    CardNames names;
    Guarded<SearchByMaxStatScript> maxStats;
    // Stands above player, whose constructor takes it, along with maxStats and growth.
    Guarded<PlayerComparisonMain> comparison;
    Guarded<GrowthPageReader> growth;
    Guarded<FocusedPlayerScript> player;
    IconicMomentImageViewer iconicMoment;
    DetailScreen playerScreen;
    // Null until ConnectComparison registers the screen; the pointer does not own it.
    Screen* comparisonScreen = nullptr;
};

} // namespace tarnix
