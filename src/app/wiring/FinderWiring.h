/*
 * Holds the models behind the rankings and finder screens, and gives other features access to the
 * finder and its form.
 */
#pragma once

#include "app/wiring/UpdateWiring.h"
#include "search/finder/HiddenGemFinder.h"
#include "search/rankings/PlayerCharts.h"

namespace tarnix {

/// The rankings and the hidden-gem finder.
class FinderWiring : public QObject {
    Q_OBJECT

public:
    FinderWiring(
        Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings, UpdateWiring& update);

    [[nodiscard]] HiddenGemFinderUI& Form() { return form; }
    [[nodiscard]] HiddenGemFinder& Finder() { return finder; }

private:
    void AddRankings(ShellWiring& shell);
    void AddFinder(ShellWiring& shell);

    // The order matters: the charts are constructed with the ranking, and the finder with the
    // form, so each must follow the one it uses.
    Guarded<RankedPlayers> ranking;
    Guarded<PlayerCharts> charts;
    Guarded<HiddenGemFinderUI> form;
    Guarded<HiddenGemFinder> finder;
};

} // namespace tarnix
