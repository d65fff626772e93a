#include "content/grid/OSASearchPlayerDatabaseScript.h"

#include "data/Ability.h"
#include "player_screens/CardNames.h"
#include "search/ColumnLabel.h"

namespace tarnix {

OSASearchPlayerDatabaseScript::OSASearchPlayerDatabaseScript(UXManager& navigation)
    : panel(navigation)
{
    connect(&panel, &SlideOutPanelScript::openChanged, this, &OSASearchPlayerDatabaseScript::HideAllSearchControls);
    connect(&navigation, &UXManager::screensDisabled, &panel, &SlideOutPanelScript::Hide);
    Publish();
}

std::vector<OSASearchPlayerDatabaseScript::Range> OSASearchPlayerDatabaseScript::FullRanges()
{
    constexpr int lowestRating = 40;
    constexpr int highestAbility = 99;
    constexpr int highestOverall = 110;
    std::vector<Range> all {{"Overall", lowestRating, highestOverall},
        {"OverallPotential", lowestRating, highestOverall}, {"Age", 15, 50}, {"Height", 150, 210}, {"Weight", 50, 110}};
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
    Range& range = ranges.at(edited);
    range.minValue = minValue;
    range.maxValue = maxValue;
    Publish();
}

void OSASearchPlayerDatabaseScript::SetToggleState(QList<bool>& toggles, int code)
{
    toggles[code] = !toggles[code];
    Publish();
    emit searchWanted();
}

void OSASearchPlayerDatabaseScript::DefaultsButton()
{
    ranges = FullRanges();
    mainPositions.fill(false);
    Publish();
}

ConditionBuilder OSASearchPlayerDatabaseScript::WhereStringBuilder() const
{
    ConditionBuilder condition;
    for (const Range& range : ranges) {
        if (range.minRange < range.minValue) {
            condition.AtLeast(range.databaseColumnName, range.minValue);
        }
        if (range.maxValue < range.maxRange) {
            condition.AtMost(range.databaseColumnName, range.maxValue);
        }
    }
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

void OSASearchPlayerDatabaseScript::Publish()
{
    shownRanges.clear();
    for (const Range& range : ranges) {
        shownRanges.append(QVariantMap {{"name", ColumnLabel(range.databaseColumnName)},
            {"column", range.databaseColumnName}, {"minRange", range.minRange}, {"maxRange", range.maxRange},
            {"minValue", range.minValue}, {"maxValue", range.maxValue},
            {"narrowed", range.minRange < range.minValue || range.maxValue < range.maxRange}});
    }
    emit changed();
}

QStringList OSASearchPlayerDatabaseScript::PositionNames()
{
    return CardNames::PositionNames();
}

} // namespace tarnix
