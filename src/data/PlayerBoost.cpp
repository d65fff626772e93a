/*
 * Ties the columns of a boost to its fields, in a map built on first use.
 */
#include "data/PlayerBoost.h"

#include "data/ColumnFamily.h"

namespace tarnix {

const RecordMap<PlayerBoost>& PlayerBoost::Columns()
{
    static const RecordMap<PlayerBoost> all = [] {
        auto columns = RecordMap<PlayerBoost>().Add("BoostID", &PlayerBoost::BoostID).Add("Name", &PlayerBoost::Name);
        AddFamily(columns, &PlayerBoost::increments, displayedAbilities, ColumnName);
        // A family of one key, which writes into the same increments array as the displayed
        // abilities.
        AddFamily(columns, &PlayerBoost::increments, std::array {Ability::WeakFootAccuracy}, ColumnName);
        return columns;
    }();
    return all;
}

} // namespace tarnix
