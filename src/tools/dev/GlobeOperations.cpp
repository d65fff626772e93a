/*
 * Pairs two developer aids of the globe with their commands; each run builds its own GlobeManager
 * on the map and finishes at once, so it gives no task to step through.
 */
#include "tools/dev/GlobeOperations.h"

#include "teams_real_life/globe/GlobeManager.h"

namespace tarnix {

// The commands keep a reference to the map, which must outlive them.
std::vector<Operation> GlobeOperations(const WorldMap& map)
{
    return {
        {"DebugCountryNames", {}, "Log each country of the globe that has more than one region",
            [&map](const QStringList&) -> Operation::Work {
                return [&map] {
                    GlobeManager {map}.DebugCountryNames();
                    return std::nullopt;
                };
            }},
        {"CreateListOfCountriesText", {}, "Write country_index.txt here: each country's index and name",
            [&map](const QStringList&) -> Operation::Work {
                return [&map]() -> std::optional<Task<>> {
                    // A failed write is thrown, as the empty result would look like success.
                    if (!GlobeManager {map}.CreateListOfCountriesText()) {
                        throw std::runtime_error("country_index.txt could not be written");
                    }
                    return std::nullopt;
                };
            }},
    };
}

} // namespace tarnix
