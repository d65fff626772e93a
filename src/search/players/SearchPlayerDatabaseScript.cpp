/*
 * Translates the state of the search form into SQL conditions and an ORDER BY clause. The builders
 * change nothing and read the inputs on each call, so a query that calls them again follows the
 * form as it then stands. The maximum stats switch belongs to another object and decides which
 * ability and sort columns are used.
 */
#include "search/players/SearchPlayerDatabaseScript.h"

#include "data/Ability.h"
#include "data/NameMatch.h"
#include "data/TrainingGroup.h"
#include "platform/DatabaseManager.h"
#include "search/players/StatColumn.h"

namespace tarnix {
namespace {

constexpr int lowestStat = 40;
constexpr int highestStat = 99;

std::vector<RangeGroup::Range> AbilityRanges()
{
    std::vector<RangeGroup::Range> ranges;
    ranges.reserve(displayedAbilities.size());
    for (const Ability ability : displayedAbilities) {
        // The column name travels with its range, because WhereStringBuilder later tests that
        // column.
        ranges.push_back({ColumnName(ability), lowestStat, highestStat});
    }
    return ranges;
}

std::vector<RangeGroup::Range> TeamPlaystyleRanges()
{
    std::vector<RangeGroup::Range> ranges;
    for (const Playstyle playstyle : EnumArray<Playstyle>::Keys()) {
        ranges.push_back({ColumnName(playstyle), lowestStat, highestStat});
    }
    return ranges;
}

} // namespace

SearchPlayerDatabaseScript::SearchPlayerDatabaseScript(
    const Terms& terms, DatabaseManager& database, SearchByMaxStatScript& maxStats, PersonalLists lists)
    : CardFilters(terms, database, {.teamSuggestions = NameField::Kind::SearchScreenTeam})
    , abilities(terms, AbilityRanges())
    , teamPlaystyles(terms, TeamPlaystyleRanges())
    , mainPositions(terms, PositionNames)
    , lowestCondition(terms,
          [] {
              // The positions matter, as the index is compared with the Condition column: entry 2
              // is "C or better". A is the last entry, so it stands alone.
              return QStringList {tr("Any"), tr("%1 or better").arg('D'), tr("%1 or better").arg('C'),
                  tr("%1 or better").arg('B'), "A"};
          })
    , sortOrder(terms, [] { return LabelsOf(CreateSortOrderList(), &StatColumn::Label); })
    , nameSubject(terms,
          [] {
              return QStringList {tr("Player"), tr("Team"), tr("Nation")};
          })
    , maxStats(maxStats)
    , lists(std::move(lists))
{
}

void SearchPlayerDatabaseScript::SetAscending(bool on)
{
    ascending = on;
    emit switched();
}

void SearchPlayerDatabaseScript::SetFavoritesSwitch(bool on)
{
    favoritesSwitch = on;
    emit switched();
}

void SearchPlayerDatabaseScript::DefaultsButton(bool resetMaxStatToggle)
{
    if (resetMaxStatToggle) {
        maxStats.SetOn(false);
    }
    ResetCardFilters();
    abilities.Reset();
    teamPlaystyles.Reset();
    mainPositions.Reset();
    lowestCondition.Reset();
}

ConditionBuilder SearchPlayerDatabaseScript::WhereStringBuilder() const
{
    ConditionBuilder condition;
    AddCardFiltersTo(condition);
    // Entry 0 is "Any" and adds no condition, so cards are not filtered by condition at all.
    if (lowestCondition.Current() > 0) {
        condition.AtLeast("Condition", lowestCondition.Current());
    }
    mainPositions.AddAnyTo(condition, "RegisteredPosition");
    // With maximum stats on, the ability columns are tested under names with MAX in front. The
    // playstyle ranges are tested the same way in both modes.
    abilities.AddTo(condition, maxStats.IsOn() ? "MAX%1" : "%1");
    teamPlaystyles.AddTo(condition);
    if (favoritesSwitch || transferTargetSwitch) {
        // If both switches are on, the favourites win and the transfer targets are ignored. The
        // list is fetched at this moment, so a rerun sees its latest content.
        condition.OneOf("PlayerID", favoritesSwitch ? lists.favourites() : lists.transferTargets());
    }
    return condition;
}

ConditionBuilder SearchPlayerDatabaseScript::FavoritesButtonWhereStringBuilder() const
{
    ConditionBuilder condition;
    // Of the form's filters, only the nationality text narrows the favourites. It is first
    // resolved to the Country values of matching national teams; without a text, all favourites
    // qualify.
    if (!nationality.Text().isEmpty()) {
        const NameMatch match({"Name"}, nationality.Text());
        condition.OneOf("Country",
            database.QueryColumn<std::int64_t>(
                "SELECT Country FROM teams WHERE National = '1' AND " + match.test, match.values));
    }
    condition.OneOf("PlayerID", lists.favourites());
    return condition;
}

QString SearchPlayerDatabaseScript::SortKeyClause() const
{
    const StatColumn& key = CreateSortOrderList().at(sortOrder.Current());
    // The cast makes the order numeric even for values held as text, where "100" would come before
    // "99". Callers append further keys after a comma, so the direction must end the clause.
    return QString(" ORDER BY CAST(%1 AS INTEGER)").arg(key.Name(maxStats.IsOn())) + AscendDesecndOrder();
}

} // namespace tarnix
