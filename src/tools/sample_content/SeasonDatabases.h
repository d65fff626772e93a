#pragma once

#include "tools/sample_content/Season.h"

namespace tarnix {

struct SeasonFiles {
    QString current;
    QString previous;
    QString history;
};

/// Writes the season's player database and its two data packs as new files. The table builder derives their columns.
void WriteDatabases(Season& season, const SeasonFiles& files);

/// The boosts by identifier, from the empty boost 0 on.
[[nodiscard]] PlayerBoost SampleBoost(int id);

} // namespace tarnix
