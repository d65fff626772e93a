/*
 * Serves a list of player cards to views and carries out the presses on them. A list is set either
 * as identifiers, whose records are looked up when a view asks, or as complete records; both go
 * through Reset, which swaps the rows. For each role, data takes the row's prepared item from
 * ItemAt, which builds it from the record that CardAt returns. Only the last item is kept, so
 * whatever changes the cards or the language must drop it.
 */
#include "content/grid/CardList.h"

#include "content/grid/internal/MyGridItemModel.h"
#include "platform/Guarded.h"
#include "player_screens/CardNames.h"
#include "player_screens/PlayerComparisonMain.h"
#include "shell/navigation/Controller.h"
#include "shell/popups/ContextMenuController.h"

namespace tarnix {

CardList::CardList(const CardServices& services)
    : services(services)
{
    // The kept item holds texts in the old language, so it is dropped before the signals make
    // views read again. An empty list has no first or last row to name; three cards give rows 0 to
    // 2.
    connect(&services.context.localization, &LocalizationController::changed, this, [this] {
        lastItem.reset();
        emit namesChanged();
        if (!ids.empty()) {
            emit dataChanged(index(0), index(Count() - 1));
        }
    });
}

// Defined here, where MyGridItemModel is complete, because the header only declares it and the
// unique_ptr must be able to delete it.
CardList::~CardList() = default;

void CardList::SetItems(std::vector<PlayerId> cards, const CardOptions& chosen)
{
    Reset(std::move(cards), {}, chosen);
}

void CardList::SetRecords(std::vector<Player> cards, const CardOptions& chosen)
{
    // The identifiers are copied out before the records are moved, so both vectors have the same
    // length and order.
    std::vector<PlayerId> theirs;
    std::ranges::transform(cards, std::back_inserter(theirs), &Player::PlayerID);
    Reset(std::move(theirs), std::move(cards), chosen);
}

void CardList::Reset(std::vector<PlayerId> newIds, std::vector<Player> newRecords, const CardOptions& chosen)
{
    // The options are taken even when an empty list replaces an empty one; only the row change and
    // its signals are skipped.
    options = chosen;
    if (ids.empty() && newIds.empty()) {
        return;
    }
    // The new count is passed ahead, while newIds is still whole. The first step also drops the
    // kept item, since the same row number will stand for another card.
    ReplaceRows(
        static_cast<int>(newIds.size()),
        [this] {
            ids.clear();
            records.clear();
            lastItem.reset();
        },
        [&] {
            ids = std::move(newIds);
            records = std::move(newRecords);
        });
    emit countChanged();
}

void CardList::ShortPress(int row)
{
    if (options.showDatapackChange) {
        services.comparison.CompareDataPackHistory(ids.at(row), std::nullopt);
        return;
    }
    // A copy, so that one card's identifier and allocation do not stay in the options shared by
    // the list.
    PlayerRequest request = options.request;
    request.id = ids.at(row);
    if (options.withAllocation) {
        request.allocation = CardAt(row).maxAllocation;
    }
    services.controller.OpenPlayer(request);
}

void CardList::ShowContextMenu(int row)
{
    services.menu.ShowContextMenu(ids.at(row));
}

void CardList::AddPlayerToShortList(int row)
{
    services.menu.addToShortList(ids.at(row));
}

QHash<int, QByteArray> CardList::roleNames() const
{
    QHash<int, QByteArray> names {{NameRole, "name"}, {OverallRole, "overall"}, {PositionRole, "position"},
        {PositionGroupRole, "positionGroup"}, {ConditionRole, "condition"}, {StarsRole, "stars"}, {ThemeRole, "theme"},
        {FaceRole, "face"}, {BackgroundRole, "background"}, {ForegroundRole, "foreground"},
        {PlayingStyleRole, "playingStyle"}, {LevelCapRole, "levelCap"}, {PotentialRole, "potential"},
        {FootRole, "foot"}, {DetailsRole, "details"}, {PriceRole, "price"}, {ProficienciesRole, "proficiencies"},
        {EmblemsRole, "emblems"}, {ProgressionRole, "progression"}, {RadarRole, "radar"}, {EntryRole, "entry"}};
    // Rank 2 becomes keyStat2 and keyStatName2. The header sets the two role ranges six apart, so
    // a larger keyStatCount would make them overlap.
    for (int rank = 0; rank < MyGridItemModel::keyStatCount; ++rank) {
        names.insert(KeyStatRole + rank, "keyStat" + QByteArray::number(rank));
        names.insert(KeyStatNameRole + rank, "keyStatName" + QByteArray::number(rank));
    }
    return names;
}

QStringList CardList::PositionNames()
{
    return CardNames::PositionNames();
}

QVariant CardList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count()) {
        return {};
    }
    // Answered before ItemAt, so asking for the place alone reads no card.
    if (role == EntryRole) {
        return index.row();
    }
    const MyGridItemModel& item = ItemAt(index.row());
    const CardFace& face = item.face;
    if (role >= KeyStatRole && role < KeyStatRole + MyGridItemModel::keyStatCount) {
        return item.keyStatValues.at(role - KeyStatRole);
    }
    if (role >= KeyStatNameRole && role < KeyStatNameRole + MyGridItemModel::keyStatCount) {
        return item.keyStatNames.at(role - KeyStatNameRole);
    }
    switch (role) {
    case NameRole:
        return face.name;
    case OverallRole:
        return face.overall;
    case PositionRole:
        return face.position;
    case PositionGroupRole:
        return face.positionGroup;
    case ConditionRole:
        return face.condition;
    case StarsRole:
        return face.stars;
    case ThemeRole:
        return face.theme;
    case FaceRole:
        return face.face.toString();
    case BackgroundRole:
        return face.background.toString();
    case ForegroundRole:
        return face.foreground.toString();
    case PlayingStyleRole:
        return item.playingStyle;
    case LevelCapRole:
        return item.levelCap;
    case PotentialRole:
        return item.potential;
    case FootRole:
        return item.foot;
    case DetailsRole:
        return item.details;
    case PriceRole:
        return item.price;
    case ProficienciesRole:
        return QVariant::fromValue(item.proficiencies);
    case EmblemsRole:
        return item.emblems;
    case ProgressionRole:
        return item.progression;
    case RadarRole:
        return QVariant::fromValue(item.radar);
    default:
        return {};
    }
}

const MyGridItemModel& CardList::ItemAt(int row) const
{
    // Roles asked for row by row build each item once, while rows 4, 5, 4 build three. The
    // returned reference holds only until another row is asked for or the item is dropped.
    if (!lastItem || lastItem->first != row) {
        lastItem.emplace(
            row, std::make_unique<MyGridItemModel>(MyGridItemModel::Of(CardAt(row), options, services.context)));
    }
    return *lastItem->second;
}

Player CardList::CardAt(int row) const
{
    // Stays blank when the identifier is not found or the reading fails, so a view still gets a
    // row to draw.
    Player card;
    Attempt("Reading a card", [&] {
        card = records.empty()
            ? services.context.players.SearchPlayerId(ids.at(row), options.request.source).value_or(card)
            : records.at(row);
    });
    return card;
}

} // namespace tarnix
