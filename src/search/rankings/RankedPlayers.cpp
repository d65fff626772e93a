/*
 * Serves ranked players to a QML list, and works out the face address, the colour bands and the
 * key stats whenever a view asks for them. Rows arrive in their final order, by Reset for a whole
 * list or by Append for one more; nothing here sorts players.
 */
#include "search/rankings/RankedPlayers.h"

#include "data/UrlHelper.h"
#include "platform/Terms.h"
#include "shell/navigation/Controller.h"
#include "ui/PlayerDisplay.h"

#include <algorithm>

namespace tarnix {
namespace {

enum Role { NameRole = Qt::UserRole, FaceRole, RatingRole, RatingBandRole, KeyStatsRole };

QVariantList KeyStats(const Abilities& abilities)
{
    QVariantList stats;
    for (const Ability ability : BestAbilities(abilities)) {
        const int value = abilities[ability];
        stats.append(
            QVariantMap {{"label", AbilityName(ability)}, {"value", value}, {"band", PlayerDisplay::StatColor(value)}});
    }
    return stats;
}

} // namespace

std::vector<Ability> BestAbilities(const Abilities& abilities)
{
    constexpr int keyStatCount = 5;
    std::vector<Ability> best(allAbilities.begin(), allAbilities.end());
    std::erase(best, Ability::DefensiveEngagement);
    // Stability keeps equal abilities in the order of allAbilities: if the first three have 80, 90
    // and 90, the second leads, then the third, then the first.
    std::ranges::stable_sort(best, std::greater(), [&](Ability ability) { return abilities[ability]; });
    // Relies on at least five abilities being left, as a shorter list would be padded with default
    // ones.
    best.resize(keyStatCount);
    return best;
}

RankedPlayers::RankedPlayers(const Terms& terms, const UrlHelper& urls, Controller& controller)
    : urls(urls)
    , controller(controller)
{
    // Ability names are looked up when read, so a reset with the same rows makes the views fetch
    // them again. It passes a copy, since Reset clears the member before it is filled.
    connect(&terms, &Terms::languageChanged, this, [this] { Reset(std::vector(rows)); });
}

void RankedPlayers::Reset(std::vector<Row> newRows)
{
    // The count is taken here, before the second lambda moves the rows out.
    ReplaceRows(
        static_cast<int>(newRows.size()), [this] { rows.clear(); }, [&] { rows = std::move(newRows); });
}

void RankedPlayers::Append(Row row)
{
    // First and last are both the old count: with three rows, row 3 is announced. Qt wants this
    // call before the list grows.
    beginInsertRows({}, rowCount({}), rowCount({}));
    rows.push_back(std::move(row));
    endInsertRows();
}

void RankedPlayers::SearchPlayerId(int index)
{
    // An index outside the list throws std::out_of_range.
    controller.OpenPlayer(rows.at(index).request);
}

int RankedPlayers::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, which is itself a row, has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant RankedPlayers::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const Row& row = rows[index.row()];
    switch (role) {
    case NameRole:
        return row.name;
    case FaceRole:
        return urls.GetPlayerImageUrl(row.request.id, true, CardType::Standard);
    case RatingRole:
        return row.rating;
    case RatingBandRole:
        return PlayerDisplay::StatColor(row.rating);
    case KeyStatsRole:
        return KeyStats(row.abilities);
    default:
        return {};
    }
}

QHash<int, QByteArray> RankedPlayers::roleNames() const
{
    return {{NameRole, "name"}, {FaceRole, "face"}, {RatingRole, "rating"}, {RatingBandRole, "ratingBand"},
        {KeyStatsRole, "keyStats"}};
}

} // namespace tarnix
