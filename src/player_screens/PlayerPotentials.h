#pragma once

#include "platform/TaskScope.h"
#include "player_screens/CardFigures.h"
#include "player_screens/CardProfile.h"
#include "ratings/Multipliers.h"

namespace tarnix {

/// One card on a screen, with the controls that train it: the player screen has one, the comparison two.
class PlayerPotentials : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool filled READ IsFilled NOTIFY cardChanged)
    Q_PROPERTY(tarnix::CardProfile profile READ Profile NOTIFY cardChanged)
    Q_PROPERTY(int groupCount READ GroupCount CONSTANT)
    Q_PROPERTY(tarnix::CardFace face READ Face NOTIFY figuresChanged)
    Q_PROPERTY(tarnix::CardFigures figures READ Figures NOTIFY figuresChanged)
    /// The user has chosen a position to train and rate at.
    Q_PROPERTY(bool positionChosen MEMBER positionChosen NOTIFY figuresChanged)
    /// The stored values at the level cap are shown in place of the computed ones.
    Q_PROPERTY(bool showsMaxStats MEMBER showsMaxStats NOTIFY figuresChanged)
    /// The group whose slider is open, or -1.
    Q_PROPERTY(int openGroup MEMBER openGroup NOTIFY highlightChanged)
    /// Per ability: it is not raised by the group that was just touched.
    Q_PROPERTY(QList<bool> dimmed MEMBER dimmed NOTIFY highlightChanged)
    /// The team playstyle value's range, and the value that changes nothing.
    Q_PROPERTY(int lowestTps READ LowestTps CONSTANT)
    Q_PROPERTY(int neutralTps READ NeutralTps CONSTANT)
    Q_PROPERTY(int highestTps READ HighestTps CONSTANT)

public:
    enum class Kind { PlayerScreen, ComparisonSide };

    PlayerPotentials(const CardContext& context, Kind kind);

    /// Shows a card afresh, starting from the request's allocation, team playstyle value, position and level.
    void FocusPlayer(Player card, const PlayerRequest& start);
    void Clear();
    /// After a change of language or game mode.
    void Refresh();

    [[nodiscard]] int LowestTps() const { return lowestTps; }
    [[nodiscard]] int NeutralTps() const { return neutralTps; }
    [[nodiscard]] int HighestTps() const { return highestTps; }

    Q_INVOKABLE void SetLevel(int level);
    Q_INVOKABLE void ShowSlider(int group);
    Q_INVOKABLE void SetGroup(int group, int increments);
    /// Spends the remaining points or, with none left and `allowReset`, returns them all.
    Q_INVOKABLE void MaxLevelButton(bool allowReset);
    Q_INVOKABLE void ResetMaxLevelButton();
    Q_INVOKABLE void SetCustomLevelCap(const QString& levelCapStr);
    Q_INVOKABLE void ChangeRegisteredPosition(int position);
    /// 0 to 4 for A to E.
    Q_INVOKABLE void SetCondition(int index);
    Q_INVOKABLE void ToggleTPSBoost(bool on);
    Q_INVOKABLE void UpdateTPSStats(int tps);
    Q_INVOKABLE void ToggleSpecialBoost(bool on);
    Q_INVOKABLE void SetMaxStats() { ShowStoredStats(true); }
    Q_INVOKABLE void SetLevel1Stats() { ShowStoredStats(false); }
    void ResetPlayerFormDropdown();
    /// The technique at `position` of the dribbling or the shooting list wants its guide entry.
    Q_INVOKABLE void ShowTechnique(bool shooting, int position);
    /// Returns the card to condition C and the neutral team playstyle, and gives it with the abilities, team
    /// playstyles and groups that the screen then shows.
    [[nodiscard]] Player TrainedCard();

    [[nodiscard]] bool IsFilled() const { return filled; }
    [[nodiscard]] const CardTraining& Training() const { return training; }
    [[nodiscard]] const CardProfile& Profile() const { return profile; }
    [[nodiscard]] const CardFigures& Figures() const { return figures; }
    [[nodiscard]] const CardFace& Face() const { return face; }
    [[nodiscard]] int GroupCount() const;

signals:
    void cardChanged();
    void figuresChanged();
    void highlightChanged();
    void techniqueWanted(const tarnix::Technique& technique);

private:
    void OnSliderValueChange();
    void Recompute();
    void ShowStoredStats(bool atCap);
    void Undim();
    Task<> Highlight(TrainingGroup group);

    CardContext context;
    Kind kind;
    bool filled = false;
    CardTraining training;
    CardProfile profile;
    CardFace face;
    CardFigures figures;
    bool positionChosen = false;
    bool showsMaxStats = false;
    int openGroup = -1;
    QList<bool> dimmed;
    TaskScope colourTimer;
};

} // namespace tarnix
