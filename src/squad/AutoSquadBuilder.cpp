/*
 * Fills a squad slot by slot in a coroutine, choosing one card for each slot it can.
 * AutoBuildSquad refuses a second build while one runs, reads the budget text and starts Build,
 * which empties the slots and walks the pitch, then the bench if it is wanted. For each slot
 * AutoSquadBuilderSearchPlayers runs the search and loosens its limits until a card fits.
 * squadPlayersSelectedList lasts for the whole build, so no PlayerID is chosen twice in it. The
 * cost figures are read again before each slot, so earlier choices change what later slots may
 * spend.
 */
#include "squad/AutoSquadBuilder.h"

#include "platform/Guarded.h"
#include "player_screens/SearchByMaxStatScript.h"
#include "shell/popups/NotificationController.h"
#include "squad/SlotHandOver.h"
#include "squad/internal/SquadLog.h"
#include "squad/internal/SquadTotals.h"

#include <cmath>

namespace tarnix {
namespace {

constexpr int widenings = 19;

// Team strength, in hundreds from 1200 to 5000, to the overall that builds it.
constexpr std::array<int, 39> teamStrengthDictionary {67, 70, 72, 74, 75, 77, 78, 80, 81, 83, 84, 84, 86, 86, 87, 87,
    88, 88, 89, 89, 89, 90, 90, 91, 91, 91, 93, 94, 94, 94, 94, 95, 95, 95, 96, 97, 98, 98, 99};

} // namespace

AutoSquadBuilder::AutoSquadBuilder(SquadBuilder& squadBuilder, const SquadPlayerSearch& search,
    const SearchByMaxStatScript& maxStats, NotificationController& toast, FrameLoop& loop, std::function<int(int)> pick)
    : squadBuilder(squadBuilder)
    , search(search)
    , maxStats(maxStats)
    , toast(toast)
    , pick(std::move(pick))
    , builds(loop)
{
    // Derives targetOverallLevel from the default strength, so that the two agree before the
    // slider moves: 2300 gives 84.
    GetTargetOverallRatingForTeamStrength(strength);
}

int AutoSquadBuilder::OveralRatingForTeamStrength(int targetTeamStrength)
{
    // Rounds up to the next full hundred: 1701 becomes 1800, index 6, overall 78, while 1700 stays
    // at index 5, overall 77.
    const int key = static_cast<int>(std::ceil(static_cast<float>(targetTeamStrength) / 100.0F)) * 100;
    const int index = key / 100 - 12;
    // Strengths up to 1100 fall below the table, and those above 5000 past its end; both give 40.
    if (index < 0 || index >= static_cast<int>(teamStrengthDictionary.size())) {
        return 40;
    }
    return teamStrengthDictionary[index];
}

std::array<Position, 7> AutoSquadBuilder::BenchPositions() const
{
    using enum Position;
    constexpr std::array<Position, 2> defenders {CB, LB};
    constexpr std::array<Position, 3> midfielders {CMF, LMF, RMF};
    constexpr std::array<Position, 3> forwards {LWF, RWF, SS};
    // A braced list is evaluated from left to right, so the draws come in a fixed order: defender,
    // midfielder, forward.
    return {GK, CB, defenders[pick(2)], DMF, midfielders[pick(3)], forwards[pick(3)], CF};
}

void AutoSquadBuilder::OpenCloseSquadBuilderSettings()
{
    // Without a manager the window keeps its state, open or closed.
    if (!squadBuilder.HasManager()) {
        toast.ShowNotification(tr("Select Manager..."));
        return;
    }
    SetWindow(!windowOpen);
}

bool AutoSquadBuilder::CloseAutoSquadBuilderPanel()
{
    const bool open = windowOpen;
    SetWindow(false);
    return open;
}

void AutoSquadBuilder::BuildSquadButtonSquad()
{
    AutoBuildSquad(minOverall, maxOverall);
}

void AutoSquadBuilder::TestAutoSquad()
{
    // Below 89 the build aims at exactly one overall, such as 84 to 84; from 89 up the range is
    // open to 109.
    AutoBuildSquad(targetOverallLevel, targetOverallLevel < 89 ? targetOverallLevel : 109);
}

void AutoSquadBuilder::SetRange(int low, int high)
{
    minOverall = std::clamp(low, LowestOverall(), HighestOverall());
    // The upper end is clamped against the new lower end, so a reversed range such as 90 to 80
    // becomes 90 to 90.
    maxOverall = std::clamp(high, minOverall, HighestOverall());
    emit rangeChanged();
}

void AutoSquadBuilder::GetTargetOverallRatingForTeamStrength(int teamStrength)
{
    strength = teamStrength;
    targetOverallLevel = OveralRatingForTeamStrength(teamStrength);
    emit strengthChanged();
}

int AutoSquadBuilder::StrengthStars() const
{
    return TeamStrengthStars(strength);
}

void AutoSquadBuilder::AutoBuildSquad(int from, int to)
{
    if (builds.IsBusy()) {
        return;
    }
    bool whole = false;
    const int budgetPerGame = budget.toInt(&whole);
    if (!whole) {
        toast.ShowNotification(tr("Budget must be a whole number"));
        return;
    }
    SetWindow(false);
    builds.Start(Build(from, to, budgetPerGame));
    emit buildingChanged();
}

Task<> AutoSquadBuilder::Build(int from, int to, int budgetPerGame)
{
    squadBuilder.BeginHandOver();
    // With the bench switched off only slots 0 to 10 are emptied, and the substitutes stay.
    squadBuilder.ClearSlots(bench ? squadSlotCount : pitchSlotCount);
    squadPlayersSelectedList.clear();
    const auto& squadSlots = squadBuilder.AllSlots();
    AutoSearch base {.minOverall = from,
        .maxOverall = to,
        .condition = condition,
        .myTeamSearch = myPlayers,
        .levelCap = maxStats.IsOn()};
    for (int i = 0; i < pitchSlotCount; ++i) {
        qCDebug(squadLog) << "autobuild 1";
        AutoSearch slot = base;
        slot.position = RatedAs(squadSlots[i].positionInt);
        // Shares what is left of the budget among the pitch slots still to fill, and the search
        // limit is ten times the cost per game. With 1100 and nothing spent, slot 0 gets 1100 / 11
        // * 10 = 1000; with 440 spent, slot 5 gets 660 / 6 * 10 = 1100.
        slot.maxContractCost
            = ((budgetPerGame - squadBuilder.Figures().contractCostPerGame) / (pitchSlotCount - i)) * 10;
        co_await AutoSquadBuilderSearchPlayers(i, slot);
        co_await NextFrame();
    }
    if (bench) {
        const std::array<Position, 7> positions = BenchPositions();
        for (int i = pitchSlotCount; i < squadSlotCount; ++i) {
            AutoSearch slot = base;
            slot.position = positions[i - pitchSlotCount];
            // The bench has no share of the budget: its limit follows the squad's current cost
            // divided by eleven, so 1100 per game allows 1000.
            slot.maxContractCost = (squadBuilder.Figures().contractCostPerGame / pitchSlotCount) * 10;
            co_await AutoSquadBuilderSearchPlayers(i, slot);
            co_await NextFrame();
        }
    }
    squadBuilder.SelectSlot(-1);
    // The scope counts this task as busy until it returns.
    QMetaObject::invokeMethod(this, &AutoSquadBuilder::buildingChanged, Qt::QueuedConnection);
}

Task<> AutoSquadBuilder::AutoSquadBuilderSearchPlayers(int slot, AutoSearch wanted)
{
    const int floor = wanted.condition;
    // Position strictness gives way before condition does. A condition of 2 tries strict 2, loose
    // 2, strict 1, loose 1; from 3 up, a further step down is added.
    std::vector<std::pair<bool, int>> tries {{true, floor}, {false, floor}, {true, floor - 1}, {false, floor - 1}};
    if (floor >= 3) {
        tries.insert(tries.end(), {{true, floor - 2}, {false, floor - 2}});
    }
    for (int timesCalled = 0; timesCalled <= widenings; ++timesCalled) {
        std::optional<Player> chosen;
        for (const auto& [mainPosition, lowest] : tries) {
            AutoSearch attempt = wanted;
            attempt.condition = lowest;
            const bool searched = Attempt("Searching for the squad", [&] {
                std::vector<PlayerId> ids = search.Search(attempt, mainPosition);
                // Dropping the cards already chosen leaves the best remaining one at the front, in
                // the order the search returned.
                std::erase_if(ids, [this](PlayerId id) {
                    return std::ranges::find(squadPlayersSelectedList, id) != squadPlayersSelectedList.end();
                });
                if (!ids.empty()) {
                    chosen = search.Row(ids.front(), attempt.myTeamSearch);
                }
            });
            // A failed search gives up this slot alone; Build goes on to the next one.
            if (!searched) {
                const QString text = QString::number(static_cast<int>(wanted.position)) + ' ' + tr("Not Available");
                toast.ShowNotification(text);
                co_return;
            }
            if (chosen) {
                break;
            }
            co_await NextStep();
        }
        if (chosen) {
            // The id must be read before the card is moved into the squad below.
            squadPlayersSelectedList.push_back(chosen->PlayerID);
            // The slot of this build, whatever was tapped meanwhile.
            squadBuilder.SelectSlot(slot);
            squadBuilder.AddChosenCardToSquad(std::move(*chosen), wanted.levelCap);
            co_return;
        }
        // Each limit stops by itself: 42 drops to 40 but 41 stays, 99 rises to 101 but 100 stays.
        // When the last pass finds nobody either, the slot stays empty without a notice.
        wanted.minOverall -= wanted.minOverall >= 42 ? 2 : 0;
        wanted.maxOverall += wanted.maxOverall <= 99 ? 2 : 0;
        wanted.maxContractCost += wanted.maxContractCost <= 5000 ? 100 : 0;
    }
}

void AutoSquadBuilder::SetWindow(bool open)
{
    if (windowOpen != open) {
        windowOpen = open;
        emit windowChanged();
    }
}

} // namespace tarnix
