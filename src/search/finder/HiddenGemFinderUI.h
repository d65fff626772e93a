#pragma once

#include "platform/Guarded.h"
#include "search/filters/Choice.h"
#include "search/filters/NameField.h"
#include "search/filters/RangeGroup.h"
#include "search/filters/ToggleGroup.h"
#include "search/finder/GemTraining.h"

namespace tarnix {

/// The hidden-gem finder's form: its targets, its filters, and the options for the results.
class HiddenGemFinderUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(int tpsValue MEMBER tpsValue NOTIFY tpsChanged)
    Q_PROPERTY(tarnix::RangeGroup* abilities READ AbilityInput CONSTANT)
    Q_PROPERTY(tarnix::RangeGroup* attributes READ AttributeInput CONSTANT)
    Q_PROPERTY(tarnix::ToggleGroup* skills READ SkillInput CONSTANT)
    Q_PROPERTY(tarnix::ToggleGroup* playingStyles READ PlayingStyleInput CONSTANT)
    Q_PROPERTY(tarnix::ToggleGroup* otherPositions READ OtherPositionInput CONSTANT)
    Q_PROPERTY(tarnix::ToggleGroup* categories READ CategoryInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* position READ PositionInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* foot READ FootInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* autoAllocate READ AutoAllocateInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* sortOrder READ SortOrderInput CONSTANT)
    Q_PROPERTY(tarnix::NameField* nationality READ NationalityInput CONSTANT)
    Q_PROPERTY(tarnix::NameField* team READ TeamInput CONSTANT)
    Q_PROPERTY(tarnix::NameField* league READ LeagueInput CONSTANT)

public:
    HiddenGemFinderUI(const Terms& terms, DatabaseManager& database);

    /// Switches the team-playstyle proficiency between 70 and 100.
    Q_INVOKABLE void ChangeTPS();
    void Reset();

    [[nodiscard]] GemTargets Targets() const;
    /// The column by which the results descend.
    [[nodiscard]] QString SortOrderDropdownOptions() const;
    [[nodiscard]] int AutoAllocateDropdownOption() const { return autoAllocate.Current() + noAllocation; }
    void AddFiltersTo(ConditionBuilder& condition) const;

    /// The targets are the lower bounds, in the order of `displayedAbilities`.
    Guarded<RangeGroup> abilities;
    Guarded<RangeGroup> attributes;
    Guarded<ToggleGroup> skills;
    Guarded<ToggleGroup> playingStyles;
    Guarded<ToggleGroup> otherPositions;
    Guarded<ToggleGroup> categories;
    /// In these two, entry 0 is "Any" and entry k stands for code k − 1.
    Guarded<Choice> position;
    Guarded<Choice> foot;
    Guarded<Choice> autoAllocate;
    Guarded<Choice> sortOrder;
    Guarded<NameField> nationality;
    Guarded<NameField> team;
    Guarded<NameField> league;

signals:
    void tpsChanged();

private:
    RangeGroup* AbilityInput() { return &abilities; }
    RangeGroup* AttributeInput() { return &attributes; }
    ToggleGroup* SkillInput() { return &skills; }
    ToggleGroup* PlayingStyleInput() { return &playingStyles; }
    ToggleGroup* OtherPositionInput() { return &otherPositions; }
    ToggleGroup* CategoryInput() { return &categories; }
    Choice* PositionInput() { return &position; }
    Choice* FootInput() { return &foot; }
    Choice* AutoAllocateInput() { return &autoAllocate; }
    Choice* SortOrderInput() { return &sortOrder; }
    NameField* NationalityInput() { return &nationality; }
    NameField* TeamInput() { return &team; }
    NameField* LeagueInput() { return &league; }

    void AddNamesTo(ConditionBuilder& condition) const;
    void AddTogglesTo(ConditionBuilder& condition) const;

    DatabaseManager& database;
    int tpsValue = neutralTps;
};

} // namespace tarnix
