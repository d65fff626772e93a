#pragma once

#include "teams_real_life/globe/WorldMap.h"

namespace tarnix {

/// The developers' aids for the globe's country list, from which the league buttons take their country indexes.
struct GlobeManager {
    /// Logs each country of more than one region, with its number of regions.
    void DebugCountryNames() const;
    /// Writes "country_index.txt" in the working folder: the index from 0, a comma and the name, one per line.
    /// False, with a log line, when it cannot be written.
    [[nodiscard]] bool CreateListOfCountriesText() const;

    const WorldMap& map;
};

} // namespace tarnix
