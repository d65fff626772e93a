#pragma once

#include "search/filters/CardFilters.h"
#include "search/finder/GemTraining.h"

namespace tarnix {

/// The hidden-gem finder's form: its targets, its filters, and the options for the results.
class HiddenGemFinderUI : public tarnix::CardFilters {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(int tpsValue MEMBER tpsValue NOTIFY tpsChanged)
    Q_PROPERTY(tarnix::RangeGroup* abilities READ AbilityInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* position READ PositionInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* autoAllocate READ AutoAllocateInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* sortOrder READ SortOrderInput CONSTANT)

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
    /// Entry 0 is "Any" and entry k stands for code k − 1.
    Guarded<Choice> position;
    Guarded<Choice> autoAllocate;
    Guarded<Choice> sortOrder;

signals:
    void tpsChanged();

private:
    RangeGroup* AbilityInput() { return &abilities; }
    Choice* PositionInput() { return &position; }
    Choice* AutoAllocateInput() { return &autoAllocate; }
    Choice* SortOrderInput() { return &sortOrder; }

    int tpsValue = neutralTps;
};

} // namespace tarnix
