#pragma once

#include "platform/Guarded.h"
#include "player_screens/PlayerPotentials.h"
#include "ratings/Multipliers.h"
#include "shell/navigation/SlideOutPanelScript.h"

namespace tarnix {

/// Two cards side by side. A new card takes the first empty side; with both taken the user is asked which to replace.
class PlayerComparisonMain : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::PlayerPotentials* left READ Left CONSTANT)
    Q_PROPERTY(tarnix::PlayerPotentials* right READ Right CONSTANT)
    Q_PROPERTY(tarnix::SlideOutPanelScript* replacePopup READ ReplacePopup CONSTANT)
    /// Per ability, the left value minus the right one; empty unless both sides are filled.
    Q_PROPERTY(QList<int> differences READ CalculateAbilityDifference NOTIFY differencesChanged)
    /// Left and right; empty for an ordinary comparison.
    Q_PROPERTY(QStringList titles MEMBER titles NOTIFY titlesChanged)
    /// Why the right side stayed empty when a card was to be set against an earlier data pack; else empty.
    Q_PROPERTY(QString olderMissing READ OlderMissing NOTIFY titlesChanged)
    Q_PROPERTY(bool tpsBoosted MEMBER tpsBoosted NOTIFY tpsChanged)
    /// The team playstyle level that both sides are rated at.
    Q_PROPERTY(int tps READ Tps NOTIFY tpsChanged)
    /// The side whose training panel is folded out, or none. Opening the screen folds it in.
    Q_PROPERTY(tarnix::PlayerPotentials* training READ Training NOTIFY trainingChanged)

public:
    PlayerComparisonMain(const CardContext& context, UXManager& navigation);

    void SearchPlayerId(const PlayerRequest& request);
    /// 0 is the left side, 1 the right.
    Q_INVOKABLE void ReplacePlayerButton(int side);
    /// Empties a side and goes to a list from which to fill it.
    Q_INVOKABLE void PlayerButton(int side);
    Q_INVOKABLE void ToggleTPSBoostForCompareScreen(bool on);
    /// Folds out the training panel of a side, or folds it in if it is out already.
    Q_INVOKABLE void ToggleTraining(int side);

    // A card as it is now, on the left, against itself in an earlier data pack.
    void CompareDataPackOne(PlayerId id);
    /// Without `pack`, against its newest row of the history.
    void CompareDataPackHistory(PlayerId id, std::optional<HistoryKey> pack);
    void SetCompareTitleString(const QString& newDataPack, const QString& oldDataPack)
    {
        packTitles = {newDataPack, oldDataPack};
    }

    [[nodiscard]] QList<int> CalculateAbilityDifference() const;
    [[nodiscard]] const QString& OlderMissing() const { return olderMissing; }
    [[nodiscard]] int Tps() const { return tpsBoosted ? highestTps : neutralTps; }
    [[nodiscard]] PlayerPotentials* Training() const { return training; }
    [[nodiscard]] PlayerPotentials* Left() { return &left; }
    [[nodiscard]] PlayerPotentials* Right() { return &right; }
    [[nodiscard]] SlideOutPanelScript* ReplacePopup() { return &replacePopup; }

signals:
    /// The screen is to open, scrolled to its top.
    void opening();
    void playerListWanted();
    void differencesChanged();
    void titlesChanged();
    void tpsChanged();
    void trainingChanged();

private:
    void Open();
    void SetTraining(PlayerPotentials* side);
    void Fill(PlayerPotentials& side, const PlayerRequest& request);
    void Show(PlayerPotentials& side, std::optional<Player> card, const Allocation& allocation = {});
    void CompareWithOlder(PlayerId id, std::optional<Player> older, const QStringList& labels);
    void SetTitles(const QStringList& labels, const QString& missing = {});

    CardContext context;
    Guarded<PlayerPotentials> left;
    Guarded<PlayerPotentials> right;
    Guarded<SlideOutPanelScript> replacePopup;
    PlayerRequest storedPlayer;
    QStringList titles;
    QString olderMissing;
    QStringList packTitles;
    bool tpsBoosted = false;
    PlayerPotentials* training = nullptr;
};

} // namespace tarnix
