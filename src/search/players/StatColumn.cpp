/*
 * Supplies the columns of the result table and the keys for sorting. Both lists are built on first
 * use and then shared by reference, and the sort keys contain the table columns. The form stores a
 * sort key as its position, so the order here must match the labels made from the same list.
 */
#include "search/players/StatColumn.h"

#include "data/Ability.h"
#include "data/Position.h"
#include "search/ColumnLabel.h"

namespace tarnix {

QString StatColumn::Label() const
{
    // Uses the normal name in both modes, so the label stays the same with maximum stats on.
    return ColumnLabel(normalColumnName);
}

const std::vector<StatColumn>& TableColumns()
{
    static const auto columns = [] {
        const std::initializer_list<StatColumn> others {
            {"WeakFootUsage"}, {"WeakFootAccuracy"}, {"Form"}, {"InjuryResistance"}};
        std::vector<StatColumn> list;
        list.reserve(allAbilities.size() + others.size());
        for (const Ability ability : allAbilities) {
            // Abilities get a maximum twin. The columns added below have none, so Name returns
            // their normal column in both modes.
            list.push_back({ColumnName(ability), MaxColumnName(ability)});
        }
        list.insert(list.end(), others);
        return list;
    }();
    return columns;
}

const std::vector<StatColumn>& CreateSortOrderList()
{
    static const auto keys = [] {
        std::vector<StatColumn> list {{"Overall"}, {"OverallPotential"}, {"Condition"}};
        list.insert(list.end(), TableColumns().begin(), TableColumns().end());
        list.insert(list.end(), {{"StrongerFoot"}, {"Age"}, {"Height"}, {"Weight"}, {"MarketValue"}});
        for (const Position position : allPositions) {
            list.push_back({OverallColumnName(position), MaxColumnName(position)});
        }
        return list;
    }();
    return keys;
}

} // namespace tarnix
