#pragma once

#include "player_screens/SearchByMaxStatScript.h"
#include "search/filters/CardFilters.h"

namespace tarnix {

/// The player search's form: its filters, and the order of the results.
class SearchPlayerDatabaseScript : public tarnix::CardFilters {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::RangeGroup* abilities READ AbilityInput CONSTANT)
    Q_PROPERTY(tarnix::RangeGroup* teamPlaystyles READ TeamPlaystyleInput CONSTANT)
    Q_PROPERTY(tarnix::ToggleGroup* mainPositions READ MainPositionInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* lowestCondition READ ConditionInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* sortOrder READ SortOrderInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* nameSubject READ NameSubjectInput CONSTANT)
    Q_PROPERTY(bool ascending READ IsAscending NOTIFY switched)
    Q_PROPERTY(bool searchMyPlayersSwitch MEMBER searchMyPlayersSwitch NOTIFY switched)
    Q_PROPERTY(bool favoritesSwitch READ FavoritesSwitch WRITE SetFavoritesSwitch NOTIFY switched)
    Q_PROPERTY(bool transferTargetSwitch MEMBER transferTargetSwitch NOTIFY switched)

public:
    struct PersonalLists {
        std::function<std::vector<PlayerId>()> favourites;
        std::function<std::vector<PlayerId>()> transferTargets;
    };

    SearchPlayerDatabaseScript(
        const Terms& terms, DatabaseManager& database, SearchByMaxStatScript& maxStats, PersonalLists lists);

    /// Leaves the personal lists' switches and the order as they are.
    Q_INVOKABLE void DefaultsButton(bool resetMaxStatToggle);

    [[nodiscard]] ConditionBuilder WhereStringBuilder() const;
    [[nodiscard]] ConditionBuilder FavoritesButtonWhereStringBuilder() const;

    [[nodiscard]] QString AscendDesecndOrder() const { return ascending ? " ASC" : " DESC"; }
    [[nodiscard]] bool IsAscending() const { return ascending; }
    void SetAscending(bool on);
    [[nodiscard]] bool FavoritesSwitch() const { return favoritesSwitch; }
    void SetFavoritesSwitch(bool on);
    /// The ORDER BY clause of the chosen key alone.
    [[nodiscard]] QString SortKeyClause() const;
    /// The same with its fixed tie-breaks.
    [[nodiscard]] QString SortOrderStringBuilder() const
    {
        return SortKeyClause() + ", Overall DESC, OverallPotential DESC";
    }

    Guarded<RangeGroup> abilities;
    Guarded<RangeGroup> teamPlaystyles;
    Guarded<ToggleGroup> mainPositions;
    /// Entry k means condition code k or better.
    Guarded<Choice> lowestCondition;
    Guarded<Choice> sortOrder;
    /// What a name search looks for: a player, a team or a nation. The defaults leave it as it is.
    Guarded<Choice> nameSubject;
    bool searchMyPlayersSwitch = false;
    bool transferTargetSwitch = false;

signals:
    void switched();

private:
    RangeGroup* AbilityInput() { return &abilities; }
    RangeGroup* TeamPlaystyleInput() { return &teamPlaystyles; }
    ToggleGroup* MainPositionInput() { return &mainPositions; }
    Choice* ConditionInput() { return &lowestCondition; }
    Choice* SortOrderInput() { return &sortOrder; }
    Choice* NameSubjectInput() { return &nameSubject; }

    SearchByMaxStatScript& maxStats;
    const PersonalLists lists;
    bool ascending = false;
    bool favoritesSwitch = false;
};

} // namespace tarnix
