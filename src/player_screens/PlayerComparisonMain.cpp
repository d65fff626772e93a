/*
 * Holds two cards in training and works out the differences between their abilities. Ordinary
 * requests go through SearchPlayerId to an empty side, or wait in storedPlayer until the user
 * picks a side in the popup. Comparisons with an earlier data pack go through CompareWithOlder,
 * which sets both sides at once. Both ways end in Show, which fills or clears a side, and both
 * open the screen with the training panels folded in.
 */
#include "player_screens/PlayerComparisonMain.h"

namespace tarnix {

PlayerComparisonMain::PlayerComparisonMain(const CardContext& context, UXManager& navigation)
    : context(context)
    , left(context, PlayerPotentials::Kind::ComparisonSide)
    , right(context, PlayerPotentials::Kind::ComparisonSide)
    , replacePopup(navigation, BackRank::ComparePlayerScreen)
{
    for (const PlayerPotentials* side : {&left, &right}) {
        connect(side, &PlayerPotentials::figuresChanged, this, &PlayerComparisonMain::differencesChanged);
    }
    connect(&navigation, &UXManager::screensDisabled, &replacePopup, &SlideOutPanelScript::Hide);
}

void PlayerComparisonMain::SearchPlayerId(const PlayerRequest& request)
{
    // The pack titles of an earlier comparison would be wrong over an ordinary one.
    SetTitles({});
    Open();
    if (left.IsFilled() && right.IsFilled()) {
        storedPlayer = request;
        replacePopup.Show();
    } else {
        Fill(left.IsFilled() ? right : left, request);
    }
}

void PlayerComparisonMain::ReplacePlayerButton(int side)
{
    // The stored request counts only while the popup is open; a call after it was closed changes
    // neither side.
    if (replacePopup.IsOpen()) {
        Fill(side == 0 ? left : right, storedPlayer);
    }
    replacePopup.Hide();
}

void PlayerComparisonMain::PlayerButton(int side)
{
    (side == 0 ? left : right).Clear();
    SetTitles({});
    emit playerListWanted();
}

void PlayerComparisonMain::ToggleTPSBoostForCompareScreen(bool on)
{
    // Kept as well as passed to the sides, because Show rates cards that arrive later by it.
    tpsBoosted = on;
    emit tpsChanged();
    left.ToggleTPSBoost(on);
    right.ToggleTPSBoost(on);
}

void PlayerComparisonMain::ToggleTraining(int side)
{
    PlayerPotentials* wanted = side == 0 ? &left : &right;
    // The side that is already out gives null, which folds it in; the other side takes its place.
    SetTraining(training == wanted ? nullptr : wanted);
}

void PlayerComparisonMain::Open()
{
    SetTraining(nullptr);
    emit opening();
}

void PlayerComparisonMain::SetTraining(PlayerPotentials* side)
{
    if (std::exchange(training, side) != side) {
        emit trainingChanged();
    }
}

void PlayerComparisonMain::CompareDataPackOne(PlayerId id)
{
    // The titles are those last given to SetCompareTitleString.
    CompareWithOlder(
        id, CardContext::Fetch(id, [&] { return context.players.SearchPlayerIdCompareDataPackOne(id); }), packTitles);
}

void PlayerComparisonMain::CompareDataPackHistory(PlayerId id, std::optional<HistoryKey> pack)
{
    const std::optional<Player> older
        = CardContext::Fetch(id, [&] { return context.players.SearchPlayerIdCompareDataPackHistory(id, pack); });
    const QString label = older ? tr("eF%1 DataPack %2").arg(older->GameYear).arg(older->DatapackVersion) : QString();
    CompareWithOlder(id, older, {tr("Latest"), label});
}

void PlayerComparisonMain::CompareWithOlder(PlayerId id, std::optional<Player> older, const QStringList& labels)
{
    Open();
    Fill(left, {.id = id});
    const QString missing = older ? QString() : tr("This card has no version in that data pack to compare with.");
    if (older) {
        // The older version is shown without a boost, whatever its row holds.
        older->BoostID = 0;
    }
    Show(right, std::move(older));
    SetTitles(labels, missing);
}

void PlayerComparisonMain::Fill(PlayerPotentials& side, const PlayerRequest& request)
{
    // Besides what finds the row, only the allocation is taken from the request. A card that is
    // not found empties the side.
    Show(side,
        CardContext::Fetch(
            request.id, [&] { return context.players.SearchPlayerId(request.id, request.source, request.history); }),
        request.allocation);
}

void PlayerComparisonMain::Show(PlayerPotentials& side, std::optional<Player> card, const Allocation& allocation)
{
    if (card) {
        side.FocusPlayer(std::move(*card), {.allocation = allocation, .tps = tpsBoosted ? highestTps : neutralTps});
    } else {
        side.Clear();
    }
}

QList<int> PlayerComparisonMain::CalculateAbilityDifference() const
{
    QList<int> differences;
    if (left.IsFilled() && right.IsFilled()) {
        // Pairs the values by position: 80 on the left and 75 on the right give 5.
        std::ranges::transform(
            left.Figures().stats, right.Figures().stats, std::back_inserter(differences), std::minus());
    }
    return differences;
}

void PlayerComparisonMain::SetTitles(const QStringList& labels, const QString& missing)
{
    titles = labels;
    olderMissing = missing;
    emit titlesChanged();
}

} // namespace tarnix
