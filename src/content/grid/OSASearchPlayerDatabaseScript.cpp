#include "content/grid/OSASearchPlayerDatabaseScript.h"

#include "data/Ability.h"
#include "platform/Terms.h"
#include "player_screens/CardNames.h"

namespace tarnix {

OSASearchPlayerDatabaseScript::OSASearchPlayerDatabaseScript(UXManager& navigation)
    : panel(navigation)
{
    connect(&panel, &SlideOutPanelScript::openChanged, this, &OSASearchPlayerDatabaseScript::HideAllSearchControls);
    connect(&navigation, &UXManager::screensDisabled, &panel, &SlideOutPanelScript::Hide);
}

std::vector<OSASearchPlayerDatabaseScript::Range> OSASearchPlayerDatabaseScript::FullRanges()
{
    constexpr int lowestRating = 40;
    constexpr int highestAbility = 99;
    constexpr int highestOverall = 110;
    const auto term = [](const char* key) { return [key] { return Term(key); }; };
    std::vector<Range> all {
        {term(QT_TRANSLATE_NOOP("Term", "Overall")), "Overall", lowestRating, highestOverall},
        {term(QT_TRANSLATE_NOOP("Term", "Potential")), "OverallPotential", lowestRating, highestOverall},
        {term(QT_TRANSLATE_NOOP("Term", "Age")), "Age", 15, 50},
        {term(QT_TRANSLATE_NOOP("Term", "Height")), "Height", 150, 210},
        {term(QT_TRANSLATE_NOOP("Term", "Weight")), "Weight", 50, 110},
    };
    for (const Ability ability : displayedAbilities) {
        all.push_back({[ability] { return AbilityName(ability); }, ColumnName(ability), lowestRating, highestAbility});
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
    emit changed();
}

void OSASearchPlayerDatabaseScript::SetToggleState(QList<bool>& toggles, int code)
{
    toggles[code] = !toggles[code];
    emit changed();
    emit searchWanted();
}

void OSASearchPlayerDatabaseScript::DefaultsButton()
{
    ranges = FullRanges();
    mainPositions.fill(false);
    emit changed();
}

OSASearchPlayerDatabaseScript::Condition OSASearchPlayerDatabaseScript::WhereStringBuilder() const
{
    QStringList pieces;
    SqlValues values;
    for (const Range& range : ranges) {
        if (range.minRange < range.minValue) {
            pieces.append(range.databaseColumnName + " >= ?");
            values.emplace_back(range.minValue);
        }
        if (range.maxValue < range.maxRange) {
            pieces.append(range.databaseColumnName + " <= ?");
            values.emplace_back(range.maxValue);
        }
    }
    QStringList registered;
    QStringList playable;
    for (const Position position : allPositions) {
        if (mainPositions[static_cast<int>(position)]) {
            registered.append("RegisteredPosition = ?");
            values.emplace_back(position);
        }
        if (otherPositions[static_cast<int>(position)]) {
            playable.append(ColumnName(position) + " > 0");
        }
    }
    if (!registered.isEmpty()) {
        pieces.append('(' + registered.join(" OR ") + ')');
    }
    return {(pieces + playable).join(" AND "), values};
}

QVariantList OSASearchPlayerDatabaseScript::Ranges() const
{
    QVariantList list;
    for (const Range& range : ranges) {
        list.append(QVariantMap {{"name", range.name()}, {"minRange", range.minRange}, {"maxRange", range.maxRange},
            {"minValue", range.minValue}, {"maxValue", range.maxValue},
            {"narrowed", range.minRange < range.minValue || range.maxValue < range.maxRange}});
    }
    return list;
}

QStringList OSASearchPlayerDatabaseScript::PositionNames()
{
    return CardNames::PositionNames();
}

} // namespace tarnix
