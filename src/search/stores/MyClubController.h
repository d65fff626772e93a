/*
 * Holds one filter of position, sort order and lowest condition, and shows its parts to QML as
 * separate properties. QML changes them through the setters, and one shared signal covers all
 * three, after which Filter gives the new state. The sort order is an index into the names that
 * SimpleMyClubQuery supplies, so this class needs no knowledge of the columns.
 */
#pragma once

#include "search/stores/SimpleMyClubQuery.h"
#include "shell/navigation/SlideOutPanelScript.h"

namespace tarnix {

/// The controls that belong to the card grid while it shows My Team: the position buttons and the sort options.
class MyClubController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::SlideOutPanelScript* panel READ Panel CONSTANT)
    Q_PROPERTY(bool sortOptionsEnabled READ SortOptionsEnabled NOTIFY sortOptionsEnabledChanged)
    Q_PROPERTY(QStringList positionNames READ PositionNames NOTIFY namesChanged)
    Q_PROPERTY(QStringList sortKeyNames READ SortKeyNames NOTIFY namesChanged)
    /// A position code, or -1 for all.
    Q_PROPERTY(int position READ PositionCode NOTIFY filterChanged)
    Q_PROPERTY(int sortOrder READ SortOrder NOTIFY filterChanged)
    Q_PROPERTY(int lowestCondition READ LowestCondition NOTIFY filterChanged)

public:
    explicit MyClubController(UXManager& navigation);

    Q_INVOKABLE void ShowMyTeamPanel() { panel.Show(); }
    Q_INVOKABLE void HideMyTeamPanel() { panel.Hide(); }
    void EnableSortOptions();
    void DisableSortOptions();

    Q_INVOKABLE void SetPosition(int code);
    Q_INVOKABLE void SetSortOrder(int index);
    Q_INVOKABLE void SetLowestCondition(int condition);

    // Refers to the live filter, so later setter calls show through it; copy it to keep a state.
    [[nodiscard]] const MyTeamFilter& Filter() const { return filter; }
    [[nodiscard]] SlideOutPanelScript* Panel() { return &panel; }
    [[nodiscard]] bool SortOptionsEnabled() const { return sortOptionsEnabled; }
    [[nodiscard]] static QStringList PositionNames();
    [[nodiscard]] static QStringList SortKeyNames() { return SimpleMyClubQuery::SortKeyNames(); }
    [[nodiscard]] int PositionCode() const { return filter.position ? static_cast<int>(*filter.position) : -1; }
    [[nodiscard]] int SortOrder() const { return filter.sortOrder; }
    [[nodiscard]] int LowestCondition() const { return filter.lowestCondition; }

signals:
    void sortOptionsEnabledChanged();
    // The name lists are computed on each read and not stored, so bound views see names in another
    // language only once this is emitted.
    void namesChanged();
    /// Also when the same choice is made again.
    void filterChanged();

private:
    // Owned by value: the pointer that Panel returns is valid only as long as this controller.
    SlideOutPanelScript panel;
    MyTeamFilter filter;
    bool sortOptionsEnabled = false;
};

} // namespace tarnix
