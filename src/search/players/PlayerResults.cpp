/*
 * Keeps a result list as identifiers and serves one page of it to a QML view as a list model. A
 * new list or a page turn sets the page number, ends any comparison and then reads the page; a
 * change of maximum stats or language reads the same page again in place. A read fetches the shown
 * columns for the identifiers of that page and swaps the new rows into the model with the matching
 * model signals. The comparison is worked out from the loaded rows on request and is not stored.
 */
#include "search/players/PlayerResults.h"

#include "data/PlayingStyle.h"
#include "data/SimpleFavoritesQuery.h"

namespace tarnix {

PlayerResults::PlayerResults(const CardContext& context, const SearchPlayerDatabaseScript& form,
    const PlayerDBTableView& table, const SearchByMaxStatScript& maxStats, SimpleFavoritesQuery& favourites)
    : context(context)
    , form(form)
    , table(table)
    , maxStats(maxStats)
    , favourites(favourites)
{
    // Goes through NextPage rather than ReloadPage, so new columns also end a comparison and emit
    // pageTurned. The two connections below keep both the comparison and the scroll position.
    connect(&table, &PlayerDBTableView::refreshWanted, this, [this] { NextPage(pageNumber); });
    connect(&maxStats, &SearchByMaxStatScript::changed, this, &PlayerResults::ReloadPage);
    connect(&context.localization, &LocalizationController::changed, this, &PlayerResults::ReloadPage);
}

void PlayerResults::ShowPlayerResults(std::vector<PlayerId> ids, PlayerSource from)
{
    players = std::move(ids);
    source = from;
    NextPage(1);
}

void PlayerResults::NextPage(int pageNo)
{
    // An empty list has 0 pages. The inner max keeps the upper bound at 1, because std::clamp
    // needs a lower bound that is not above the upper one.
    pageNumber = std::clamp(pageNo, 1, std::max(1, Pagination()));
    SetNormalColors();
    ReloadPage();
    emit pageTurned();
}

void PlayerResults::ReloadPage()
{
    // Taken once, so that the header and the values of the rows describe the same columns in the
    // same order.
    const std::vector<StatColumn> shown = table.ShownColumns();
    header = LabelsOf(shown, &StatColumn::Label);
    const QStringList columns
        = LabelsOf(shown, [this](const StatColumn& column) { return column.Name(maxStats.IsOn()); });
    std::vector<DBResultObject> page;
    // The vector is assigned only when ReadPage returns. After a failed read it is still empty, so
    // Replace clears the old rows and the view has just the failed flag to show.
    failed = !Attempt("Reading a result page", [&] { page = ReadPage(columns); });
    Replace(std::move(page));
    emit pageChanged();
}

int PlayerResults::Pagination() const
{
    // Rounds up: 51 results give (51 + 24) / 25 = 3 pages, and 0 results give 0. Results past page
    // 2000 still count in ResultCount but have no page.
    return std::min((ResultCount() + searchResultLimitPublic - 1) / searchResultLimitPublic, maxPageButtonLimit);
}

std::vector<DBResultObject> PlayerResults::ReadPage(const QStringList& columns) const
{
    // Relies on the clamped page number, or the span would start past the end. For page 3 of 51
    // results it starts at 50 and takes min(25, 1) = 1 identifier; an empty list gives an empty
    // span.
    const int first = (pageNumber - 1) * searchResultLimitPublic;
    const auto ids = std::span(players).subspan(first, std::min(searchResultLimitPublic, ResultCount() - first));
    std::vector<DBResultObject> page;
    // The identifiers fix which cards are on the page, and this clause orders them within it.
    // Cards with an equal sort key go by Overall in the chosen direction.
    for (const Player& player : context.players.PageRows(
             source, ids, columns, form.SortKeyClause() + ", Overall" + form.AscendDesecndOrder())) {
        DBResultObject& row = page.emplace_back(DBResultObject {.Id = player.PlayerID,
            .card = context.FaceOf(player, true),
            .playingStyle = PlayingStyle(player.PlayingStyles),
            .favourite = favourites.CheckIfPlayerAlreadyInDatabase(player.PlayerID),
            .rating = maxStats.IsOn() ? player.OverallPotential : player.Overall,
            .potential = player.OverallPotential,
            .levelCap = player.LevelCap});
        // Appends one value per column in header order. The result of Find is dereferenced at
        // once, so a name in TableColumns must also be one of the Player columns.
        for (const QString& column : columns) {
            row.values.append(Player::Columns().Find(column)->read(player).As<int>());
        }
    }
    return page;
}

/// The rows that both pages have are changed in place, which spares the view from building them again.
void PlayerResults::Replace(std::vector<DBResultObject> page)
{
    const int before = rowCount({});
    const int after = static_cast<int>(page.size());
    if (after < before) {
        // The last index is inclusive. Going from 25 rows to 10 removes 10 to 24, and the signal
        // at the end then reports 0 to 9 as changed. The rows must be swapped between the begin
        // and end calls, so that rowCount agrees with what the view was told.
        beginRemoveRows({}, after, before - 1);
        rows = std::move(page);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        rows = std::move(page);
        endInsertRows();
    } else {
        rows = std::move(page);
    }
    if (const int kept = std::min(before, after); kept > 0) {
        emit dataChanged(index(0), index(kept - 1));
    }
}

void PlayerResults::SetComparing(bool on)
{
    if (std::exchange(comparing, on) != on) {
        emit comparingChanged();
        if (!rows.empty()) {
            // The rows themselves are unchanged, but LagsRole depends on the flag, so the view has
            // to read them again.
            emit dataChanged(index(0), index(rowCount({}) - 1));
        }
    }
}

QList<int> PlayerResults::Best() const
{
    if (!comparing || rows.empty()) {
        return {};
    }
    // Starts from the first row and keeps the larger value column by column: {80, 70} and {75, 90}
    // give {80, 90}.
    QList<int> best = rows.front().values;
    for (const DBResultObject& row : rows) {
        std::ranges::transform(best, row.values, best.begin(), std::ranges::max);
    }
    return best;
}

QHash<int, QByteArray> PlayerResults::roleNames() const
{
    return {{NameRole, "name"}, {OverallRole, "overall"}, {PositionRole, "position"},
        {PositionGroupRole, "positionGroup"}, {ConditionRole, "condition"}, {ThemeRole, "theme"}, {FaceRole, "face"},
        {BackgroundRole, "background"}, {PlayingStyleRole, "playingStyle"}, {FavouriteRole, "favourite"},
        {RatingRole, "rating"}, {PotentialRole, "potential"}, {LevelCapRole, "levelCap"}, {ValuesRole, "values"},
        {LagsRole, "lags"}};
}

QVariant PlayerResults::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount({})) {
        return {};
    }
    const DBResultObject& row = rows[index.row()];
    const CardFace& card = row.card;
    switch (role) {
    case NameRole:
        return card.name;
    case OverallRole:
        return card.overall;
    case PositionRole:
        return card.position;
    case PositionGroupRole:
        return card.positionGroup;
    case ConditionRole:
        return card.condition;
    case ThemeRole:
        return card.theme;
    case FaceRole:
        return card.face.toString();
    case BackgroundRole:
        return card.background.toString();
    case PlayingStyleRole:
        return row.playingStyle;
    case FavouriteRole:
        return row.favourite;
    case RatingRole:
        return row.rating;
    case PotentialRole:
        return row.potential;
    case LevelCapRole:
        return row.levelCap;
    case ValuesRole:
        return QVariantList(row.values.begin(), row.values.end());
    case LagsRole: {
        QVariantList lags;
        const QList<int> best = Best();
        // Stops at the shorter of the two lists, so an empty Best gives empty lags. With a best of
        // {80, 90}, a row of {75, 90} gives {-5, 0}.
        std::ranges::transform(row.values, best, std::back_inserter(lags), std::minus());
        return lags;
    }
    default:
        return {};
    }
}

void PlayerResults::CategoryPreparing(bool searchOwn)
{
    if (!searchOwn) {
        squadBuilderMode = false;
    }
}

void PlayerResults::SearchPlayerId(int row)
{
    // The row counts within the loaded page, not within the whole list.
    const PlayerId id = rows.at(row).Id;
    if (squadBuilderMode) {
        // Cleared before the signal, so that a directly connected slot that turns the mode on
        // again is not overruled.
        squadBuilderMode = false;
        emit squadPlayerWanted(id, source);
    } else {
        emit playerWanted({id, source});
    }
}

} // namespace tarnix
