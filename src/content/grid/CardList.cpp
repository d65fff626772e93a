#include "content/grid/CardList.h"

#include "content/grid/MyGridItemModel.h"
#include "platform/Guarded.h"
#include "player_screens/PlayerComparisonMain.h"
#include "shell/navigation/Controller.h"
#include "shell/popups/ContextMenuController.h"

namespace tarnix {

CardList::CardList(const CardServices& services)
    : services(services)
{
    connect(&services.context.localization, &LocalizationController::changed, this, [this] {
        if (!ids.empty()) {
            emit dataChanged(index(0), index(Count() - 1));
        }
    });
}

void CardList::SetItems(std::vector<PlayerId> cards, const CardOptions& chosen)
{
    Reset(std::move(cards), {}, chosen);
}

void CardList::SetRecords(std::vector<Player> cards, const CardOptions& chosen)
{
    std::vector<PlayerId> theirs;
    std::ranges::transform(cards, std::back_inserter(theirs), &Player::PlayerID);
    Reset(std::move(theirs), std::move(cards), chosen);
}

void CardList::Reset(std::vector<PlayerId> newIds, std::vector<Player> newRecords, const CardOptions& chosen)
{
    options = chosen;
    if (ids.empty() && newIds.empty()) {
        return;
    }
    ReplaceRows(
        static_cast<int>(newIds.size()),
        [this] {
            ids.clear();
            records.clear();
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

QVariant CardList::data(const QModelIndex& index, int /*role*/) const
{
    return QVariant::fromValue(MyGridItemModel::Of(CardAt(index.row()), options, services.context));
}

Player CardList::CardAt(int row) const
{
    Player card;
    Attempt("Reading a card", [&] {
        card = records.empty()
            ? services.context.players.SearchPlayerId(ids.at(row), options.request.source).value_or(card)
            : records.at(row);
    });
    return card;
}

} // namespace tarnix
