#pragma once

#include "data/Position.h"
#include "platform/Guarded.h"
#include "search/ConditionBuilder.h"
#include "search/filters/RangeGroup.h"
#include "shell/navigation/SlideOutPanelScript.h"

namespace tarnix {

/// The filter panel beside the card grid: a range for each attribute, edited with one shared slider, and two sets of
/// positions.
class OSASearchPlayerDatabaseScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::SlideOutPanelScript* panel READ Panel CONSTANT)
    Q_PROPERTY(tarnix::RangeGroup* ranges READ Ranges CONSTANT)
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
    OSASearchPlayerDatabaseScript(UXManager& navigation, const Terms& terms);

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
    /// Names the positions anew in the current language.
    void Rename() { emit changed(); }

    [[nodiscard]] ConditionBuilder WhereStringBuilder() const;

    [[nodiscard]] SlideOutPanelScript* Panel() { return &panel; }
    [[nodiscard]] RangeGroup* Ranges() { return &ranges; }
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
    [[nodiscard]] static std::vector<RangeGroup::Range> FullRanges();
    void ShowControls(int range, bool pitch);
    void SetToggleState(QList<bool>& toggles, int code);

    SlideOutPanelScript panel;
    Guarded<RangeGroup> ranges;
    QList<bool> mainPositions = QList<bool>(allPositions.size());
    QList<bool> otherPositions = mainPositions;
    int edited = -1;
    bool pitchShown = false;
};

} // namespace tarnix
