#pragma once

#include "data/CardIdentity.h"
#include "data/Databases.h"
#include "data/GridSearch.h"
#include "data/Player.h"
#include "data/PlayerRequest.h"
#include "platform/Task.h"

#include <span>

namespace tarnix {

/// Which ranking to read.
struct ChartRequest {
    Position registeredPosition = Position::GK;
    int lowOverallSearch = 0;
    /// The first overall above the band.
    int maxOverallSearch = 0;
    /// Written into the statement, so it must come from a fixed list.
    QString sortColumn;
    int limitPerPosition = 0;
};

/// The queries on player cards. It keeps no results: each belongs to its caller. Every subject has a file of its own.
class SimplePlayerQuery {
public:
    explicit SimplePlayerQuery(Databases& databases)
        : databases(databases)
    {
    }

    // Single cards.
    [[nodiscard]] std::optional<Player> SearchPlayerId(
        PlayerId id, PlayerSource source = PlayerSource::Main, HistoryKey history = {}) const;
    /// The empty text for an unknown card.
    [[nodiscard]] QString GetPlayerName(PlayerId id) const;

    // The player search.
    /// `clauses` follow the table's name, and are built from fixed texts alone.
    [[nodiscard]] std::vector<PlayerId> Identifiers(
        PlayerSource source, const QString& clauses, const SqlValues& values = {}) const;
    /// What a result row shows of these few cards.
    [[nodiscard]] std::vector<Player> PageRows(PlayerSource source, std::span<const PlayerId> ids,
        const QStringList& furtherColumns, const QString& order) const;
    /// The names that a suggestion matches the typed text in: plain, accented and Japanese.
    inline static const QStringList suggestedNameColumns {"Name", "AccentedName", "JapName"};
    /// Distinct names, the greatest potential first.
    [[nodiscard]] std::vector<Player> AutoCompletePlayerNameSearch(const QString& searchString) const;

    // The home screen's lists.
    [[nodiscard]] std::vector<PlayerId> SearchForNewPlayersForHomescreen() const;
    [[nodiscard]] std::vector<PlayerId> SearchForInformPlayersForHomescreen() const;
    /// For each position, its eleven in-form cards of highest potential, ties in table order. Second strikers count
    /// as wingers too. One pass over the table serves every position.
    [[nodiscard]] std::vector<std::vector<PlayerId>> SearchForInformPlayersForHomescreenByPosition(
        std::span<const Position> positions) const;

    // The card grid's lists. They give identifiers, so that only the cards near the screen are ever read.
    [[nodiscard]] std::vector<PlayerId> OSAFeaturedPlayerSearch(const GridSearch& search, bool searchMaxStats) const;
    [[nodiscard]] std::vector<PlayerId> OSAPayerOfTheSeasonSearch() const;
    [[nodiscard]] std::vector<PlayerId> OSAFilteredPlayerSearch(
        const QString& whereClause, SqlValues values, int resultLimit) const;
    /// The same search on a worker thread, over a connection of its own, so that the interface thread never waits
    /// for it. A database that is no file is searched at once.
    [[nodiscard]] Task<std::vector<PlayerId>> OSAFilteredPlayerSearchInBackground(
        QString whereClause, SqlValues values, int resultLimit) const;

    /// The cards of the same name and age, this one included.
    [[nodiscard]] std::vector<PlayerId> SearchOtherPlayerVersions(const QString& name, int age) const;

    // A card's past.
    /// Condition codes, week by week; all C for a card without a row.
    [[nodiscard]] QList<int> PlayerConditionHistoryList(PlayerId id) const;
    /// Its rows in the data-pack history, newest first; none while that database is absent.
    [[nodiscard]] std::vector<Player> GetPlayerHistory(PlayerId id) const;
    /// Only a visible standard card is set against an earlier data pack; a special one never has a row there.
    [[nodiscard]] static bool HasOlderPackVersions(const Player& card)
    {
        return card.PlayerID < standardIdLimit && card.HiddenPlayer == 0;
    }
    [[nodiscard]] std::optional<Player> SearchPlayerIdCompareDataPackOne(PlayerId id) const;
    /// A standard card's row of one pack, or else its newest.
    [[nodiscard]] std::optional<Player> SearchPlayerIdCompareDataPackHistory(
        PlayerId id, std::optional<HistoryKey> pack) const;

    // Rankings.
    /// Visible standard cards, with their names and their figures at the level cap.
    [[nodiscard]] std::vector<Player> SearchPlayerCharts(const ChartRequest& request) const;

private:
    [[nodiscard]] DatabaseManager& DatabaseOf(PlayerSource source) const;

    Databases& databases;
};

} // namespace tarnix
