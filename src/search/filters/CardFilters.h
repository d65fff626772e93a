#pragma once

#include "data/CardIdentity.h"
#include "platform/Guarded.h"
#include "search/filters/Choice.h"
#include "search/filters/NameField.h"
#include "search/filters/RangeGroup.h"
#include "search/filters/ToggleGroup.h"

namespace tarnix {

/// The filters that the player search and the hidden-gem finder both have.
class CardFilters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::RangeGroup* attributes READ AttributeInput CONSTANT)
    Q_PROPERTY(tarnix::ToggleGroup* skills READ SkillInput CONSTANT)
    Q_PROPERTY(tarnix::ToggleGroup* playingStyles READ PlayingStyleInput CONSTANT)
    Q_PROPERTY(tarnix::ToggleGroup* otherPositions READ OtherPositionInput CONSTANT)
    Q_PROPERTY(tarnix::ToggleGroup* categories READ CategoryInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* foot READ FootInput CONSTANT)
    Q_PROPERTY(tarnix::NameField* nationality READ NationalityInput CONSTANT)
    Q_PROPERTY(tarnix::NameField* team READ TeamInput CONSTANT)
    Q_PROPERTY(tarnix::NameField* league READ LeagueInput CONSTANT)

public:
    /// Where the two forms differ.
    struct Rules {
        /// What counts as playing a position.
        int lowestProficiency = 1;
        /// The legend toggle stands for the icons' code, and the reverse.
        bool legendAndIconSwapped = false;
        NameField::Kind teamSuggestions = NameField::Kind::Team;
    };

    CardFilters(const Terms& terms, DatabaseManager& database, Rules rules);

    Guarded<RangeGroup> attributes;
    Guarded<ToggleGroup> skills;
    Guarded<ToggleGroup> playingStyles;
    Guarded<ToggleGroup> otherPositions;
    /// In the order of `CardType`.
    Guarded<ToggleGroup> categories;
    /// Entry 0 is "Any" and entry k stands for code k − 1.
    Guarded<Choice> foot;
    Guarded<NameField> nationality;
    Guarded<NameField> team;
    Guarded<NameField> league;

protected:
    [[nodiscard]] static QStringList PositionNames();
    void ResetCardFilters();
    void AddCardFiltersTo(ConditionBuilder& condition) const;

    DatabaseManager& database;

private:
    RangeGroup* AttributeInput() { return &attributes; }
    ToggleGroup* SkillInput() { return &skills; }
    ToggleGroup* PlayingStyleInput() { return &playingStyles; }
    ToggleGroup* OtherPositionInput() { return &otherPositions; }
    ToggleGroup* CategoryInput() { return &categories; }
    Choice* FootInput() { return &foot; }
    NameField* NationalityInput() { return &nationality; }
    NameField* TeamInput() { return &team; }
    NameField* LeagueInput() { return &league; }

    [[nodiscard]] CardType CodeOf(CardType toggle) const;

    const Rules rules;
};

} // namespace tarnix
