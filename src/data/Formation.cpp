/*
 * Builds the column map for a manager's two sets of slots on the first call and returns that same
 * map from then on.
 */
#include "data/Formation.h"

namespace tarnix {

const RecordMap<Formation>& Formation::Columns()
{
    static const RecordMap<Formation> all = [] {
        auto columns = RecordMap<Formation>().Add("Id", &Formation::Id).Add("formationid", &Formation::formationid);
        // The first slot becomes `Position1F1`, `LocationX1F1` and `LocationY1F1`.
        AddSlots(columns, &Formation::attacking, "F1");
        AddSlots(columns, &Formation::defensive, "F2");
        return columns;
    }();
    return all;
}

} // namespace tarnix
