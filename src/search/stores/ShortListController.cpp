/*
 * Shows the stored shortlist as rows and passes each edit on to the store. Stored identifiers
 * first go into a waiting queue, from which a coroutine takes one per step, fetches its card and
 * appends the row. Adding a card empties that queue at once, so that the limit and the duplicate
 * check see the whole list. The rows and the queue together stand for what the store holds.
 */
#include "search/stores/ShortListController.h"

#include "shell/popups/NotificationController.h"

namespace tarnix {

using namespace std::chrono_literals;

ShortListController::ShortListController(
    const CardContext& context, SimpleShortlistQuery& store, UXManager& navigation, NotificationController& toast)
    : context(context)
    , store(store)
    , toast(toast)
    , panel(navigation)
    , populating(context.loop)
{
    // Runs on opening and on closing, so delete mode never carries over from one showing of the
    // panel to the next.
    connect(&panel, &SlideOutPanelScript::openChanged, this, [this] { ShowDeleteButtonToggle(false); });
    connect(&navigation, &UXManager::screensDisabled, &panel, &SlideOutPanelScript::Hide);
    connect(&context.localization, &LocalizationController::changed, this, &ShortListController::rowsChanged);
}

void ShortListController::StartPopulatingPlayerShortListAtStart()
{
    const std::vector<PlayerId> stored = store.GetAllPlayersFromShortlistSql();
    waiting.assign(stored.begin(), stored.end());
    storeRead = true;
    cards.clear();
    emit rowsChanged();
    populating.Restart(Populate());
}

Task<> ShortListController::Populate()
{
    // Keeps no position of its own across the waits, only the shared queue. If another method
    // empties the queue meanwhile, the loop simply ends.
    co_await Wait(1500ms);
    while (!waiting.empty()) {
        ShowNextStored();
        co_await NextStep();
    }
}

void ShortListController::ShowNextStored()
{
    Append(waiting.front());
    waiting.pop_front();
}

void ShortListController::Append(PlayerId id)
{
    // A card that the database no longer has keeps a blank row, by which it can be deleted.
    Player card = CardContext::Fetch(id, [&] { return context.players.SearchPlayerId(id); }).value_or(Player());
    card.PlayerID = id;
    cards.push_back(std::move(card));
    emit rowsChanged();
}

void ShortListController::InstantiatePlayerShortListItem(PlayerId id)
{
    // The stored cards come first, and count towards the limit.
    if (!storeRead) {
        StartPopulatingPlayerShortListAtStart();
    }
    while (!waiting.empty()) {
        ShowNextStored();
    }
    // Checked before the search for a duplicate, so with 30 cards even one that is already listed
    // brings the limit notice.
    if (cards.size() >= sortListMaxNumber) {
        toast.ShowNotification(tr("Shorltlist limit reached"));
    } else if (std::ranges::find(cards, id, &Player::PlayerID) == cards.end()) {
        store.AddPlayerToShortlistSql(id);
        Append(id);
    }
}

void ShortListController::SearchPlayerId(int row)
{
    panel.Hide();
    emit playerWanted({cards.at(row).PlayerID});
}

void ShortListController::DeletePlayerFromList(int row)
{
    store.DeletePlayerFromShortlistSql(cards.at(row).PlayerID);
    cards.erase(cards.begin() + row);
    emit rowsChanged();
}

void ShortListController::ClearPlayerList()
{
    store.ClearPlayerShortlistSql();
    // Needed as well as clearing the rows, or the running coroutine would bring back cards that
    // the store has just lost.
    waiting.clear();
    cards.clear();
    emit rowsChanged();
    panel.Hide();
}

void ShortListController::ComparePlayersFromShortlist()
{
    emit comparisonWanted(Ids());
    panel.Hide();
}

void ShortListController::ShowDeleteButtonToggle(bool on)
{
    deleting = on;
    emit deletingChanged();
}

int ShortListController::OverallColor(int overall)
{
    // Counts the starts that are not above the overall: 59 gives 0, 60 and 74 give 1, 75 gives 2,
    // 85 gives 3, and 90 or more gives 4.
    static constexpr std::array bandStarts {60, 75, 85, 90};
    return static_cast<int>(std::ranges::upper_bound(bandStarts, overall) - bandStarts.begin());
}

std::vector<PlayerId> ShortListController::Ids() const
{
    std::vector<PlayerId> ids;
    std::ranges::transform(cards, std::back_inserter(ids), &Player::PlayerID);
    return ids;
}

QVariantList ShortListController::Rows() const
{
    QVariantList rows;
    for (const Player& card : cards) {
        rows.append(QVariantMap {
            {"face", QVariant::fromValue(context.FaceOf(card, true))}, {"band", OverallColor(card.Overall)}});
    }
    return rows;
}

} // namespace tarnix
