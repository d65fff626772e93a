/*
 * Runs the card search as a task that reads rows in steps, trains them against the targets where
 * needed, sorts those that pass and emits them through `found`. The form and the chosen events
 * give the SQL condition. The event toggles hold indexes into `events`, so the two must change
 * together. Search restarts the task, CancelSearch stops it, and both report through `searching`
 * and `percent`.
 */
#include "search/finder/HiddenGemFinder.h"

#include "data/UrlHelper.h"
#include "platform/DatabaseManager.h"
#include "shell/popups/NotificationController.h"

#include <algorithm>

namespace tarnix {
namespace {

/// About half a frame's work: the progress moves and Cancel answers, yet little time goes into waiting for frames.
constexpr int rowsPerStep = 1000;
constexpr int highestPercent = 99;

QString SelectList()
{
    const auto column = [](auto key) { return ColumnName(key); };
    const QStringList singles {"PlayerID", "PlayerType", "Name", "JapName", "RegisteredPosition", "PlayingStyles",
        "Overall", "OverallPotential", "LevelCap", "Condition", "Height", "Weight", "Age", "Cost", "Variation", "Club",
        "LeagueID", "StrongerFoot", "WeakFootUsage", "Form", "InjuryResistance"};
    return (singles + LabelsOf(Abilities::Keys(), column) + LabelsOf(allPositions, column)).join(", ");
}

/// Equal values keep their order. Only the keys are sorted, so that each large record moves once.
std::vector<Player> Descending(std::vector<Player> players, const QString& column)
{
    const auto& read = Player::Columns().Find(column)->read;
    std::vector<std::pair<int, Player*>> keys;
    keys.reserve(players.size());
    for (Player& player : players) {
        // The keys point into `players`, which therefore must not grow until the last record has
        // been moved out.
        keys.emplace_back(read(player).As<int>(), &player);
    }
    std::ranges::stable_sort(keys, std::greater(), &std::pair<int, Player*>::first);
    std::vector<Player> sorted;
    sorted.reserve(players.size());
    for (const auto& key : keys) {
        sorted.push_back(std::move(*key.second));
    }
    return sorted;
}

} // namespace

HiddenGemFinder::HiddenGemFinder(FrameLoop& loop, const Terms& terms, DatabaseManager& database, const UrlHelper& urls,
    NotificationController& toast, HiddenGemFinderUI& form)
    : database(database)
    , urls(urls)
    , toast(toast)
    , form(form)
    , eventToggles(terms, [this] { return LabelsOf(events, &JsonEvent::Name); })
    , searches(loop)
{
}

void HiddenGemFinder::Search()
{
    searches.Restart(FindHiddenPlayersTwo());
}

void HiddenGemFinder::CancelSearch()
{
    searches.StopAll();
    // A search stopped midway does not reach its own HideLoading.
    HideLoading();
}

void HiddenGemFinder::DefaultsButton()
{
    eventToggles.Reset();
    form.Reset();
}

void HiddenGemFinder::UpdateEvents(std::vector<JsonEvent> feed)
{
    // The chosen indexes refer to the old feed, so they are cleared before it is replaced. Events
    // without clubs are dropped before the relabelling, as the labels must match `events` index by
    // index.
    eventToggles.Reset();
    events = std::move(feed);
    std::erase_if(events, [](const JsonEvent& event) { return event.teamsIDs.empty(); });
    eventToggles.Relabel();
}

QUrl HiddenGemFinder::EventPicture(int index) const
{
    return urls.GetEventImageUrl(events.at(index).imageName);
}

Task<> HiddenGemFinder::FindHiddenPlayersTwo()
{
    ShowLoading(1, 0);
    co_await NextFrame();

    // Taken once, so that edits to the form while the task is suspended do not mix targets within
    // one search, and `found` reports the values the cards were trained with.
    const GemTargets targets = form.Targets();
    std::vector<Player> players;
    try {
        players = co_await ReadCandidates(targets);
    } catch (const DatabaseError&) {
        HideLoading();
        toast.ShowNotification(tr("The search failed"));
        throw;
    }
    // Sorted after the training, which rewrites abilities and overall; an order made by the
    // database would go by the stored values.
    players = Descending(std::move(players), form.SortOrderDropdownOptions());
    co_await NextFrame();

    HideLoading();
    if (players.empty()) {
        toast.ShowResultCount(0);
    } else {
        emit found(players, targets.tps, targets.allocationOption);
    }
}

Task<std::vector<Player>> HiddenGemFinder::ReadCandidates(GemTargets targets)
{
    const ConditionBuilder condition = WhereStringBuilder();
    // The count and the read share one condition, so that progress is measured against the same
    // selection.
    const QString source = " FROM `player export`" + condition.Where();
    const int count = database.QueryValue<int>("SELECT COUNT(*)" + source, condition.Values()).value_or(0);
    const bool train = targets.NeedsTraining();

    std::vector<Player> kept;
    kept.reserve(count);
    RecordCursor<Player> rows(database.Read("SELECT " + SelectList() + source, condition.Values()));
    for (int row = 1; std::optional<Player> player = rows.Next(); ++row) {
        if (!train || TrainToTargets(*player, targets)) {
            kept.push_back(std::move(*player));
        }
        // The last row reports too: of 2500 rows, numbers 1000, 2000 and 2500 do, which show 40,
        // 80 and 99 percent.
        if (row % rowsPerStep == 0 || row == count) {
            ShowLoading(count, row);
            co_await NextStep();
        }
    }
    co_return kept;
}

ConditionBuilder HiddenGemFinder::WhereStringBuilder() const
{
    ConditionBuilder condition;
    // With no event chosen there is no condition on the club, so cards of any club can match.
    if (const std::vector<std::int64_t> clubs = EventSearch(); !clubs.empty()) {
        condition.OneOf("Club", clubs);
    }
    form.AddFiltersTo(condition);
    return condition;
}

std::vector<std::int64_t> HiddenGemFinder::EventSearch() const
{
    std::vector<std::int64_t> clubs;
    for (const int index : eventToggles.Chosen()) {
        std::ranges::copy(events[index].teamsIDs, std::back_inserter(clubs));
    }
    return clubs;
}

void HiddenGemFinder::ShowLoading(int playerCount, int positionInList)
{
    searching = true;
    // A count of 0 is taken as 1 to avoid dividing by zero.
    percent = std::min(qRound(100.0 * positionInList / std::max(playerCount, 1)), highestPercent);
    emit progressChanged();
}

void HiddenGemFinder::HideLoading()
{
    searching = false;
    emit progressChanged();
}

} // namespace tarnix
