/*
 * Keeps the filter's choices and turns them into a query condition on request. The slider writes
 * to whichever range is being edited, while the pitches flip entries in two lists indexed by
 * position code. `searchWanted` announces that the choices are ready to be searched, and
 * `WhereStringBuilder` then reads them as they stand.
 */
#include "content/grid/OSASearchPlayerDatabaseScript.h"

#include "data/Ability.h"
#include "player_screens/CardNames.h"

namespace tarnix {

OSASearchPlayerDatabaseScript::OSASearchPlayerDatabaseScript(UXManager& navigation, const Terms& terms)
    : panel(navigation)
    , ranges(terms, FullRanges())
{
    // Opening and closing both hide the slider and the pitch, so neither is carried over to the
    // next opening.
    connect(&panel, &SlideOutPanelScript::openChanged, this, &OSASearchPlayerDatabaseScript::HideAllSearchControls);
    connect(&navigation, &UXManager::screensDisabled, &panel, &SlideOutPanelScript::Hide);
}

std::vector<RangeGroup::Range> OSASearchPlayerDatabaseScript::FullRanges()
{
    constexpr int lowestRating = 40;
    constexpr int highestAbility = 99;
    constexpr int highestOverall = 110;
    std::vector<RangeGroup::Range> all {{"Overall", lowestRating, highestOverall},
        {"OverallPotential", lowestRating, highestOverall}, {"Age", 15, 50}, {"Height", 150, 210}, {"Weight", 50, 110}};
    // Abilities follow the five fixed ranges, so the first one has index 5. Their range names are
    // the column names.
    for (const Ability ability : displayedAbilities) {
        all.push_back({ColumnName(ability), lowestRating, highestAbility});
    }
    return all;
}

void OSASearchPlayerDatabaseScript::ShowControls(int range, bool pitch)
{
    edited = range;
    pitchShown = pitch;
    emit controlsChanged();
}

void OSASearchPlayerDatabaseScript::SetRangeValue(int minValue, int maxValue)
{
    // Needs a range chosen through `SetRangeSlider` beforehand; `edited` is -1 otherwise.
    ranges.SetBounds(edited, minValue, maxValue);
}

void OSASearchPlayerDatabaseScript::SetToggleState(QList<bool>& toggles, int code)
{
    // `code` must be a valid index of the list.
    toggles[code] = !toggles[code];
    emit changed();
    emit searchWanted();
}

void OSASearchPlayerDatabaseScript::DefaultsButton()
{
    ranges.Reset();
    // `fill` keeps the list's size, so position codes remain valid indexes.
    mainPositions.fill(false);
    emit changed();
}

// The two sets work differently: main positions share one list of alternatives, while each other
// position adds a condition of its own. Main codes 1 and 2 with other code 3 give one `OneOf` over
// {1, 2} and one `AtLeast`. With no main position chosen, the registered position is left
// unrestricted.
ConditionBuilder OSASearchPlayerDatabaseScript::WhereStringBuilder() const
{
    ConditionBuilder condition;
    ranges.AddTo(condition);
    std::vector<std::int64_t> registered;
    for (const Position position : allPositions) {
        const int code = static_cast<int>(position);
        if (mainPositions[code]) {
            registered.push_back(code);
        }
        if (otherPositions[code]) {
            condition.AtLeast(ColumnName(position), 1);
        }
    }
    if (!registered.empty()) {
        condition.OneOf("RegisteredPosition", registered);
    }
    return condition;
}

QStringList OSASearchPlayerDatabaseScript::PositionNames()
{
    return CardNames::PositionNames();
}

} // namespace tarnix
