/*
 * Turns the form's dropdowns, sliders and playstyle switch into what a search needs: ability
 * targets, SQL conditions and a sort column. The dropdowns deliver indexes, so a list of entries
 * and the code that reads its index must agree on the order.
 */
#include "search/finder/HiddenGemFinderUI.h"

#include "search/ColumnLabel.h"

namespace tarnix {
namespace {

// The order here is that of the dropdown, whose labels are made from this same list and whose
// index picks the column from it.
QStringList SortKeys()
{
    return QStringList {"Overall", "Cost", "Condition"} + LabelsOf(allAbilities, [](Ability ability) {
        return ColumnName(ability);
    }) + QStringList {"WeakFootUsage", "WeakFootAccuracy", "Form", "InjuryResistance", "Age", "Height", "Weight"};
}

std::vector<RangeGroup::Range> TargetRanges()
{
    std::vector<RangeGroup::Range> ranges;
    ranges.reserve(displayedAbilities.size());
    for (const Ability ability : displayedAbilities) {
        ranges.push_back({ColumnName(ability), lowestTarget, highestTarget});
    }
    return ranges;
}

} // namespace

HiddenGemFinderUI::HiddenGemFinderUI(const Terms& terms, DatabaseManager& database)
    : CardFilters(terms, database, {.lowestProficiency = fullProficiency, .legendAndIconSwapped = true})
    , abilities(terms, TargetRanges())
    , position(terms, [] { return QStringList {tr("Any")} + PositionNames(); })
    , autoAllocate(terms,
          [] {
              // Entry 0 gives −2, entry 1 gives −1 and entry 2 gives position code 0, so the two
              // entries before the positions must stay in step with `noAllocation` and
              // `allocateForRegistered`.
              return QStringList {tr("Keep unspent"), tr("Main position")} + PositionNames();
          })
    , sortOrder(terms, [] { return LabelsOf(SortKeys(), ColumnLabel); })
{
}

void HiddenGemFinderUI::ChangeTPS()
{
    tpsValue = tpsValue == neutralTps ? highestTps : neutralTps;
    emit tpsChanged();
}

void HiddenGemFinderUI::Reset()
{
    abilities.Reset();
    ResetCardFilters();
    for (Choice* choice : {&position, &autoAllocate, &sortOrder}) {
        choice->Reset();
    }
    tpsValue = neutralTps;
    emit tpsChanged();
}

GemTargets HiddenGemFinderUI::Targets() const
{
    GemTargets targets {.tps = tpsValue, .allocationOption = AutoAllocateDropdownOption()};
    for (int i = 0; i < std::ssize(displayedAbilities); ++i) {
        targets.abilities[displayedAbilities[i]] = abilities.Low(i);
    }
    return targets;
}

QString HiddenGemFinderUI::SortOrderDropdownOptions() const
{
    return SortKeys().at(sortOrder.Current());
}

void HiddenGemFinderUI::AddFiltersTo(ConditionBuilder& condition) const
{
    // Cards to be trained at a chosen position must already have full proficiency there. "Keep
    // unspent" and "Main position" choose none, so they add no such condition.
    if (const std::optional<Position> trainedAt = Targets().ChosenPosition()) {
        condition.Equal(ColumnName(*trainedAt), fullProficiency);
    }
    if (position.Current() > 0) {
        condition.Equal("RegisteredPosition", position.Current() - 1);
    }
    AddCardFiltersTo(condition);
}

} // namespace tarnix
