#pragma once

#include "player_screens/CardContext.h"
#include "search/players/DBResultObject.h"
#include "search/players/PlayerDBTableView.h"
#include "search/players/SearchPlayerDatabaseScript.h"

#include <QAbstractListModel>

namespace tarnix {

class SimpleFavoritesQuery;

/// The current result list, as identifiers, and the rows of the page shown. Only that page is read in full. Each
/// field of a row is a role of its own.
class PlayerResults : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(int resultsCount READ ResultCount NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ Pagination NOTIFY pageChanged)
    Q_PROPERTY(int pageNumber MEMBER pageNumber NOTIFY pageChanged)
    Q_PROPERTY(QStringList header MEMBER header NOTIFY pageChanged)
    Q_PROPERTY(bool failed MEMBER failed NOTIFY pageChanged)
    Q_PROPERTY(bool comparing MEMBER comparing NOTIFY comparingChanged)

public:
    enum Role {
        NameRole = Qt::UserRole,
        OverallRole,
        PositionRole,
        PositionGroupRole,
        ConditionRole,
        ThemeRole,
        FaceRole,
        BackgroundRole,
        PlayingStyleRole,
        FavouriteRole,
        RatingRole,
        PotentialRole,
        LevelCapRole,
        ValuesRole,
        /// While the rows are compared, each value minus the best of its column: 0 at the best, below 0 elsewhere.
        /// Otherwise empty.
        LagsRole,
    };

    static constexpr int searchResultLimitPublic = 25;
    static constexpr int maxPageButtonLimit = 2000;

    PlayerResults(const CardContext& context, const SearchPlayerDatabaseScript& form, const PlayerDBTableView& table,
        const SearchByMaxStatScript& maxStats, SimpleFavoritesQuery& favourites);

    /// Replaces the list and shows its first page.
    void ShowPlayerResults(std::vector<PlayerId> ids, PlayerSource from);
    Q_INVOKABLE void NextPage(int pageNo);
    /// Reads the page again and leaves it where it is scrolled to.
    void ReloadPage();

    Q_INVOKABLE void ComparePlayers() { SetComparing(true); }
    Q_INVOKABLE void SetNormalColors() { SetComparing(false); }
    Q_INVOKABLE void SearchPlayerId(int row);
    /// While on, a tapped row is handed to the squad that asked for a player instead of opening him; the hand-over
    /// ends it.
    void SetSquadBuilderMode(bool on) { squadBuilderMode = on; }
    /// A category press: any category but the search's own ends the squad's pick.
    void CategoryPreparing(bool searchOwn);
    Q_INVOKABLE void ShowContextMenu(int row) { emit menuWanted(rows.at(row).Id, false); }

    [[nodiscard]] int ResultCount() const { return static_cast<int>(players.size()); }
    [[nodiscard]] PlayerSource Source() const { return source; }
    [[nodiscard]] int Pagination() const;
    [[nodiscard]] const std::vector<DBResultObject>& Rows() const { return rows; }
    /// The highest value of each column while the rows are being compared; otherwise empty.
    [[nodiscard]] QList<int> Best() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void pageChanged();
    /// Time to scroll to the top.
    void pageTurned();
    void comparingChanged();
    void playerWanted(const tarnix::PlayerRequest& request);
    void menuWanted(tarnix::PlayerId id, bool hasPreviousVersion);
    void squadPlayerWanted(tarnix::PlayerId id, tarnix::PlayerSource from);

private:
    [[nodiscard]] std::vector<DBResultObject> ReadPage(const QStringList& columns) const;
    void Replace(std::vector<DBResultObject> page);
    void SetComparing(bool on);

    const CardContext& context;
    const SearchPlayerDatabaseScript& form;
    const PlayerDBTableView& table;
    const SearchByMaxStatScript& maxStats;
    SimpleFavoritesQuery& favourites;

    std::vector<PlayerId> players;
    PlayerSource source = PlayerSource::Main;
    int pageNumber = 1;
    QStringList header;
    std::vector<DBResultObject> rows;
    bool failed = false;
    bool comparing = false;
    bool squadBuilderMode = false;
};

} // namespace tarnix
