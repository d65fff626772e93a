/*
 * Ties the columns of a saved squad to the fields of Squad; the map is built once, on the first
 * call, and callers share it by reference.
 */
#include "data/PersonalRecords.h"

namespace tarnix {

const RecordMap<Squad>& Squad::Columns()
{
    static const auto columns = RecordMap<Squad>()
                                    .Add("SquadID", &Squad::SquadID)
                                    .Add("SquadName", &Squad::SquadName)
                                    .Add("Tactic", &Squad::Tactic)
                                    .Add("Tps", &Squad::Tps)
                                    .Add("Cost", &Squad::Cost)
                                    .Add("TeamStrength", &Squad::TeamStrength);
    return columns;
}

} // namespace tarnix
