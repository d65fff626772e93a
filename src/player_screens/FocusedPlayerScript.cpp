/*
 * Fills the player screen with one card and passes on what the user asks for from there. A request
 * goes through SearchPlayerId, which fetches the row, puts it into training and reads the
 * favourite, conditions, other versions and history around it before it emits the signals. The
 * request is kept in shown, and the later actions take the card's id from it. Other screens are
 * reached through signals, and several offers depend on whether such a signal has a receiver.
 * Comparisons are handed straight to PlayerComparisonMain.
 */
#include "player_screens/FocusedPlayerScript.h"

#include "data/SimpleFavoritesQuery.h"
#include "player_screens/Charts.h"
#include "player_screens/SearchByMaxStatScript.h"

#include <QMetaMethod>

namespace tarnix {
namespace {

HistoryKey KeyOf(const Player& row)
{
    return {row.GameYear, row.DatapackVersion, row.DatapackID};
}

} // namespace

FocusedPlayerScript::FocusedPlayerScript(const CardContext& context, SimpleFavoritesQuery& favourites,
    const SearchByMaxStatScript& maxStats, PlayerComparisonMain& comparison, GrowthPageReader& growth)
    : context(context)
    , favourites(favourites)
    , maxStats(maxStats)
    , comparison(comparison)
    , growth(growth)
    , card(context, PlayerPotentials::Kind::PlayerScreen)
{
    // The history labels and button texts are translated when they are read, so a new language
    // only needs the notification to have them read again.
    connect(&context.localization, &LocalizationController::changed, this, &FocusedPlayerScript::filled);
    // Offers the button again, so that the user can try once more.
    connect(&growth, &GrowthPageReader::failed, this, &FocusedPlayerScript::HidePlayerPotential);
}

void FocusedPlayerScript::Open(const PlayerRequest& request)
{
    if (SearchPlayerId(request)) {
        emit screenWanted();
    }
}

void FocusedPlayerScript::OpenFromLink(PlayerId id)
{
    if (SearchPlayerId({id})) {
        emit linkedScreenWanted();
    }
}

bool FocusedPlayerScript::SearchPlayerId(const PlayerRequest& request)
{
    // Nothing of the screen is touched until the card has been found, so a failed search leaves
    // the card before it in place.
    const std::optional<Player> player = CardContext::Fetch(
        request.id, [&] { return context.players.SearchPlayerId(request.id, request.source, request.history); });
    if (!player) {
        return false;
    }
    PlayerRequest start = request;
    // The switch can only add the level cap; a request that asks for it keeps it with the switch
    // off.
    start.atLevelCap |= maxStats.IsOn();
    // The ignore flag holds back only the stored best allocation. The level cap above still
    // applies.
    if (maxStats.IsOn() && !request.ignoreSearchByMaxStatsToggle) {
        start.allocation = player->maxAllocation;
    }
    HidePlayerPotential();
    card.FocusPlayer(*player, start);
    // The request is kept as it came, without the cap or allocation added to start. ComparePlayer
    // puts the current allocation into its own copy.
    shown = request;

    chances.clear();
    chanceTexts.clear();
    for (const float chance : GetConditionProbabilities(player->Form, player->Condition)) {
        chances.append(chance);
        chanceTexts.append(QString::number(chance) + '%');
    }

    // A database that lacks one of the side tables still shows its cards.
    favourite = false;
    // Emptied before the reads, so that one that fails leaves nothing of the card shown before.
    conditionHistory.clear();
    otherPlayerVersionsIDList.clear();
    Attempt("Reading the favourites", [&] { favourite = favourites.CheckIfPlayerAlreadyInDatabase(shown.id); });
    Attempt("Reading the conditions", [&] { conditionHistory = context.players.PlayerConditionHistoryList(shown.id); });
    Attempt("Finding other versions",
        [&] { otherPlayerVersionsIDList = context.players.SearchOtherPlayerVersions(player->Name, player->Age); });
    // Needs both the focused card, for its type, and shown, for its id, so it comes after they are
    // set. The signals follow once all the state is in place.
    SetPlayerHistory();
    emit seasonSearchChanged(player->Club, player->Name);
    emit favouriteChanged();
    emit filled();
    emit seasonStatsChanged();
    return true;
}

void FocusedPlayerScript::EnableSeasonStats()
{
    showSeasonStatsBool = true;
    emit seasonStatsChanged();
}

void FocusedPlayerScript::DisableSeasonStats()
{
    showSeasonStatsBool = false;
    emit seasonStatsChanged();
}

bool FocusedPlayerScript::ShowSeasonStatsButton(CardType playerType) const
{
    // Both the switch and the card's type must allow it.
    return showSeasonStatsBool && (playerType == CardType::Standard || playerType == CardType::Featured);
}

void FocusedPlayerScript::ShowPlayerPotentialButton()
{
    growth.GetPlayerPotential(shown.id);
    potentialShown = true;
    emit potentialShownChanged();
}

void FocusedPlayerScript::HidePlayerPotential()
{
    // The page of one card is never shown for another.
    growth.Clear();
    potentialShown = false;
    emit potentialShownChanged();
}

void FocusedPlayerScript::SetPlayerHistory()
{
    // Cleared for every card, so that one that is not standard has an empty history and no entries
    // of the card before it.
    cachedPlayerHistoryList.clear();
    if (CurrentPlayer().PlayerType == CardType::Standard) {
        Attempt(
            "Reading the history", [this] { cachedPlayerHistoryList = context.players.GetPlayerHistory(shown.id); });
    }
}

void FocusedPlayerScript::EnableDatapackPlayerComparison()
{
    // The cached rows may be older than the new pack. Only the history is read again; the card and
    // its training stay as they are.
    SetPlayerHistory();
    emit filled();
}

void FocusedPlayerScript::PreviousPackReady(const QString& newName, const QString& oldName)
{
    comparison.SetCompareTitleString(tr("DATAPACK %1").arg(newName), tr("DATAPACK %1").arg(oldName));
    // The name must be set before the next call emits filled, because PreviousPackText is read
    // again on that signal.
    SetComparepreviousDPButtonText(oldName);
    EnableDatapackPlayerComparison();
}

void FocusedPlayerScript::FavoritesPlayerToggle(bool on)
{
    if (on) {
        // The favourite is stored with the training level shown at this moment.
        favourites.AddToPlayerFavorites(shown.id, card.Training().Level());
    } else {
        favourites.RemovePlayerFromFavorites(shown.id);
    }
    favourite = on;
    emit favouriteChanged();
}

void FocusedPlayerScript::ComparePlayer()
{
    PlayerRequest request = shown;
    // The other side opens with the points as the user has set them here, not with those of the
    // first request.
    request.allocation = card.Training().points.GetAllPotentialButtonValues();
    comparison.SearchPlayerId(request);
}

void FocusedPlayerScript::CompareDatapackButton()
{
    comparison.CompareDataPackOne(shown.id);
}

void FocusedPlayerScript::PlayerHistoryDropdownSelected(int value)
{
    // Index 0 is the heading of the list, so the rows are shifted by one: value 2 means the row at
    // index 1.
    if (value > 0) {
        comparison.CompareDataPackHistory(shown.id, KeyOf(cachedPlayerHistoryList.at(value - 1)));
    }
}

void FocusedPlayerScript::ShowPlayer(int entry)
{
    // Entry 0 is the latest version and needs only the id. Entry 3 leads to the row at index 2,
    // found by its year, version and pack.
    emit playerWanted(entry == 0
            ? PlayerRequest {shown.id}
            : PlayerRequest {shown.id, PlayerSource::History, KeyOf(cachedPlayerHistoryList.at(entry - 1))});
}

QVariantList FocusedPlayerScript::History() const
{
    QVariantList entries;
    const auto add = [&](const QString& label, int overall, int datapackID) {
        // The latest version goes by a datapackID of 0. A card from the previous pack is no entry
        // of this list, so nothing is selected for it.
        const bool selected = shown.source != PlayerSource::PreviousPack && datapackID == shown.history.datapackID;
        entries.append(QVariantMap {{"label", label}, {"overall", overall}, {"selected", selected}});
    };
    // Without earlier versions the list stays empty, since the latest alone would leave nothing to
    // choose.
    if (!cachedPlayerHistoryList.empty()) {
        add(tr("Latest Version"), 0, 0);
    }
    for (const Player& row : cachedPlayerHistoryList) {
        add(QString("eF%1 DP %2").arg(row.GameYear).arg(row.DatapackVersion), row.Overall, row.DatapackID);
    }
    return entries;
}

QStringList FocusedPlayerScript::HistoryComparisons() const
{
    QStringList options {tr("Compare")};
    for (const Player& row : cachedPlayerHistoryList) {
        options.append(tr("eF%1 Data Pack %2").arg(row.GameYear).arg(row.DatapackVersion));
    }
    return options;
}

QString FocusedPlayerScript::PreviousPackText() const
{
    const Player& current = CurrentPlayer();
    // Either the mark on the row or an earlier version in the history is enough here. The text
    // also needs the name of the pack, which is unset until SetComparepreviousDPButtonText has
    // been called.
    const bool differs = current.DataPackOneChange == 1 || !cachedPlayerHistoryList.empty();
    return previousPackName && differs && SimplePlayerQuery::HasOlderPackVersions(current)
        ? tr("DataPack %1").arg(*previousPackName)
        : QString();
}

bool FocusedPlayerScript::OffersOtherVersions() const
{
    // A single id is not enough to offer a list. The connection is looked up at each read, but a
    // receiver connected later shows only after the next filled.
    return otherPlayerVersionsIDList.size() >= 2
        && isSignalConnected(QMetaMethod::fromSignal(&FocusedPlayerScript::otherVersionsWanted));
}

bool FocusedPlayerScript::OffersShortlist() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&FocusedPlayerScript::shortlistWanted));
}

void FocusedPlayerScript::AddPlayerToSquad()
{
    // The signal carries the card as trained, not the row as fetched; the last argument says
    // whether it came from the user's own team.
    const Player trained = card.TrainedCard();
    emit squadWanted(trained, card.Training().Level(), shown.source == PlayerSource::MyTeam);
}

bool FocusedPlayerScript::OffersSquad() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&FocusedPlayerScript::squadWanted));
}

bool FocusedPlayerScript::OffersClub() const
{
    return CurrentPlayer().Club > 0 && isSignalConnected(QMetaMethod::fromSignal(&FocusedPlayerScript::teamWanted));
}

void FocusedPlayerScript::ShowTeamInfo()
{
    if (CurrentPlayer().Club > 0) {
        emit teamWanted(CurrentPlayer().Club);
    }
}

void FocusedPlayerScript::EnableKits()
{
    showKitBool = true;
    // The kit offer has no signal of its own and is read again with the rest of the screen.
    emit filled();
}

void FocusedPlayerScript::DisabelKits()
{
    showKitBool = false;
    emit filled();
}

bool FocusedPlayerScript::ShowKitButtonFunc() const
{
    // Without a club there is no folder of kits to list.
    return showKitBool && CurrentPlayer().Club > 0;
}

} // namespace tarnix
