#pragma once

#include "data/Position.h"
#include "search/ConditionBuilder.h"
#include "shell/navigation/SlideOutPanelScript.h"

namespace tarnix {

/// The filter panel beside the card grid: a range for each attribute, edited with one shared slider, and two sets of
/// positions.
class OSASearchPlayerDatabaseScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::SlideOutPanelScript* panel READ Panel CONSTANT)
    /// Each a map of `name`, its `column`, `minRange`, `maxRange`, `minValue`, `maxValue` and `narrowed`.
    Q_PROPERTY(QVariantList ranges READ Ranges NOTIFY changed)
    /// The range that the slider edits; -1 while it is hidden.
    Q_PROPERTY(int edited MEMBER edited NOTIFY controlsChanged)
    Q_PROPERTY(bool pitchShown MEMBER pitchShown NOTIFY controlsChanged)
    // By position code.
    Q_PROPERTY(QStringList positionNames READ PositionNames NOTIFY changed)
    Q_PROPERTY(QList<bool> mainPositions MEMBER mainPositions NOTIFY changed)
    Q_PROPERTY(QList<bool> otherPositions MEMBER otherPositions NOTIFY changed)
    /// Whether any main or other position narrows the grid.
    Q_PROPERTY(bool positionsNarrowed READ PositionsNarrowed NOTIFY changed)

public:
    explicit OSASearchPlayerDatabaseScript(UXManager& navigation);

    Q_INVOKABLE void SetRangeSlider(int range) { ShowControls(range, false); }
    Q_INVOKABLE void ShowRegisteredPositionPitch() { ShowControls(-1, true); }
    Q_INVOKABLE void HideAllSearchControls() { ShowControls(-1, false); }

    /// Of the edited range. The search waits for `EndSlide`.
    Q_INVOKABLE void SetRangeValue(int minValue, int maxValue);
    Q_INVOKABLE void EndSlide() { emit searchWanted(); }
    Q_INVOKABLE void ToggleMainPosition(int code) { SetToggleState(mainPositions, code); }
    Q_INVOKABLE void ToggleOtherPosition(int code) { SetToggleState(otherPositions, code); }
    /// Leaves the other positions as they are, and runs no search.
    Q_INVOKABLE void DefaultsButton();
    /// Shows the ranges anew, named in the current language.
    void Publish();

    [[nodiscard]] ConditionBuilder WhereStringBuilder() const;

    [[nodiscard]] SlideOutPanelScript* Panel() { return &panel; }
    /// QML reads this again at each use of an element, so it is built once for each change.
    [[nodiscard]] QVariantList Ranges() const { return shownRanges; }
    [[nodiscard]] static QStringList PositionNames();
    [[nodiscard]] bool PositionsNarrowed() const
    {
        return mainPositions.contains(true) || otherPositions.contains(true);
    }

signals:
    void changed();
    void controlsChanged();
    void searchWanted();

private:
    struct Range {
        QString databaseColumnName;
        int minRange;
        int maxRange;
        int minValue = minRange;
        int maxValue = maxRange;
    };

    [[nodiscard]] static std::vector<Range> FullRanges();
    void ShowControls(int range, bool pitch);
    void SetToggleState(QList<bool>& toggles, int code);

    SlideOutPanelScript panel;
    std::vector<Range> ranges = FullRanges();
    QVariantList shownRanges;
    QList<bool> mainPositions = QList<bool>(allPositions.size());
    QList<bool> otherPositions = mainPositions;
    int edited = -1;
    bool pitchShown = false;
};

} // namespace tarnix
