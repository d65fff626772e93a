/*
 * Runs the searches that fill a grid of cards and keeps the state that the grid shows meanwhile. A
 * search starts with Begin, which stops the one before and clears the cards, then finds
 * identifiers or records and hands them to FillLater, which fills the list after a short wait. The
 * filtered search alone also looks up its identifiers in a background task. Both kinds of task run
 * in the same `fetch`, so a new search ends whichever is under way.
 */
#include "content/grid/FeaturedPlayerGridAdapter.h"

#include "platform/Terms.h"
#include "player_screens/SearchByMaxStatScript.h"
#include "search/stores/SimpleTransferTargetQuery.h"
#include "shell/popups/NotificationController.h"

namespace tarnix {
namespace {

constexpr std::chrono::milliseconds fillDelay(500);
constexpr int conditionB = 3;
constexpr int filterResultLimit = 500;
constexpr auto noPlayersFound = QT_TRANSLATE_NOOP("Term", "No players found");

} // namespace

FeaturedPlayerGridAdapter::FeaturedPlayerGridAdapter(
    const CardServices& services, const GridSources& sources, NotificationController& toast)
    : players(services.context.players)
    , sources(sources)
    , toast(toast)
    , cards(services)
    , fetch(services.context.loop)
{
    connect(&sources.filter, &OSASearchPlayerDatabaseScript::searchWanted, this,
        &FeaturedPlayerGridAdapter::SearchFilteredPlayers);
    connect(&sources.myClubController, &MyClubController::filterChanged, this,
        &FeaturedPlayerGridAdapter::SearchMyClubPlayers);
    // The empty text is translated each time it is read, so a new language only needs the view to
    // read it again.
    connect(&services.context.localization, &LocalizationController::changed, this,
        &FeaturedPlayerGridAdapter::stateChanged);
}

void FeaturedPlayerGridAdapter::SearchPlayerType(CardType type, bool featuredPlayer)
{
    Search({.playerType = type, .featuredPlayerSearch = featuredPlayer});
}

void FeaturedPlayerGridAdapter::SearchPlayerCondition()
{
    Search({.playerType = CardType::Standard, .condition = conditionB});
}

void FeaturedPlayerGridAdapter::SearchDataPackChanges()
{
    Search({.datapackChanges = true}, {.showDatapackChange = true});
}

void FeaturedPlayerGridAdapter::SearchNewPlayers()
{
    Search({.newPlayers = true});
}

void FeaturedPlayerGridAdapter::SearchPlayerName(const QString& playerName)
{
    Begin();
    RetrieveDataAndUpdate(players.OSAFeaturedPlayerSearch({.playerName = playerName}, sources.maxStats.IsOn()));
}

void FeaturedPlayerGridAdapter::SearchMyClubPlayers()
{
    Begin();
    // The source goes with the options because the list later looks up each card by identifier in
    // that source.
    RetrieveDataAndUpdate(
        sources.myTeam.OSAFeaturedPlayerSearch(sources.myClubController.Filter(), sources.maxStats.IsOn()),
        {.request = {.source = PlayerSource::MyTeam}},
        QT_TRANSLATE_NOOP("Term", "Add players to your team to view them here"));
}

void FeaturedPlayerGridAdapter::SearchFilteredPlayers()
{
    emit filterApplied();
    Begin();
    searching = true;
    emit stateChanged();
    // A later search stops this one, whose result is then dropped unseen.
    fetch.Start(FilterPlayers(sources.filter.WhereStringBuilder()));
}

// The condition is taken by value: it lives in the coroutine's frame and outlasts the caller's
// temporary while the search is awaited.
Task<> FeaturedPlayerGridAdapter::FilterPlayers(ConditionBuilder condition)
{
    std::vector<PlayerId> ids;
    // Made before it is awaited: the compiler may destroy a temporary of an awaiting expression twice.
    Task<std::vector<PlayerId>> search
        = players.OSAFilteredPlayerSearchInBackground(condition.Where(), condition.Values(), filterResultLimit);
    try {
        ids = co_await search;
    } catch (const DatabaseError&) {
        // The spinner state ends here, and the reason set by Begin, that the list cannot be read,
        // stays as the empty text. The error still goes on to whoever runs the task.
        searching = false;
        emit stateChanged();
        throw;
    }
    toast.ShowListSize(std::ssize(ids));
    // Goes on without Begin, which would stop the very task that is running here.
    RetrieveDataAndUpdate(std::move(ids), {}, noPlayersFound);
}

void FeaturedPlayerGridAdapter::SearchInforPlayersOfTheSeason()
{
    Begin();
    auto ids = players.OSAPayerOfTheSeasonSearch();
    toast.ShowListSize(std::ssize(ids));
    RetrieveDataAndUpdate(std::move(ids));
}

void FeaturedPlayerGridAdapter::SearchTransferTargets()
{
    Begin();
    // With targets present, Search runs Begin a second time, which does no harm to an already
    // empty list. Without any, no fill is started, so the reason is set and announced here.
    if (auto ids = sources.transferTargets.GetListOfTransferTargetIDs(); !ids.empty()) {
        Search({.ids = std::move(ids)});
        return;
    }
    emptyReason = QT_TRANSLATE_NOOP("Term", "No Transfer Targets");
    emit stateChanged();
    toast.ShowNotification(EmptyText());
}

void FeaturedPlayerGridAdapter::SearchHiddenGemFinder(
    const std::vector<Player>& playerList, int tps, int autoAllocatePosition)
{
    Begin();
    CardOptions options {.request = {.ignoreSearchByMaxStatsToggle = true, .tps = tps}, .withAllocation = true};
    // A number that is not a known position leaves the request without one.
    if (const auto position = static_cast<Position>(autoAllocatePosition); PerPosition::Has(position)) {
        options.request.autoAllocatePosition = position;
    }
    // The records are copied into the function, since it runs after this method has returned.
    FillLater([this, playerList, options] { cards.SetRecords(playerList, options); }, noPlayersFound);
    toast.ShowListSize(std::ssize(playerList));
}

void FeaturedPlayerGridAdapter::ChooseCellLayout()
{
    compact = !compact;
    emit layoutChanged();
}

QString FeaturedPlayerGridAdapter::EmptyText() const
{
    return Term(emptyReason);
}

void FeaturedPlayerGridAdapter::Begin()
{
    fetch.StopAll();
    cards.Clear();
    searching = false;
    // Assumes failure first: a search that throws before FillLater leaves this text, and one that
    // succeeds replaces it.
    emptyReason = QT_TRANSLATE_NOOP("Term", "This list cannot be read");
    emit stateChanged();
}

void FeaturedPlayerGridAdapter::Search(const GridSearch& search, const CardOptions& options)
{
    Begin();
    auto ids = players.OSAFeaturedPlayerSearch(search, sources.maxStats.IsOn());
    toast.ShowListSize(std::ssize(ids));
    RetrieveDataAndUpdate(std::move(ids), options);
}

void FeaturedPlayerGridAdapter::RetrieveDataAndUpdate(
    std::vector<PlayerId> ids, CardOptions options, const char* emptyTerm)
{
    // Without a term of its own a search shows no notification here, and its empty list reads as
    // no players found.
    if (ids.empty() && emptyTerm) {
        toast.ShowNotification(Term(emptyTerm));
    }
    // Replaces whatever the caller set, so the cards show the same kind of stats that the toggle
    // asks for.
    options.maxStats = sources.maxStats.IsOn();
    FillLater([this, ids = std::move(ids), options] { cards.SetItems(ids, options); },
        emptyTerm ? emptyTerm : noPlayersFound);
}

void FeaturedPlayerGridAdapter::FillLater(std::function<void()> fill, const char* emptyTerm)
{
    emptyReason = emptyTerm;
    searching = true;
    emit stateChanged();
    fetch.Start(FetchMoreItemsFromDataSourceAndUpdate(std::move(fill)));
}

Task<> FeaturedPlayerGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(std::function<void()> fill)
{
    co_await Wait(fillDelay);
    // Filled before the searching state ends, so a view does not see an empty list that claims to
    // be finished. A search begun within the 500 ms stops this one before it fills.
    fill();
    searching = false;
    emit stateChanged();
}

} // namespace tarnix
