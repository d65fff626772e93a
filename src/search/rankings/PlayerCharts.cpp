/*
 * Turns three choices (position, overall band and sort column) into one query and fills the row
 * list with its answer. A change of choice runs Rank, which stops the fill in progress, empties
 * the list, queries again and starts a coroutine that appends the players one by one. The choices
 * hold indexes, so each must offer its labels in the order of the list that Rank looks the index
 * up in.
 */
#include "search/rankings/PlayerCharts.h"

#include "data/SimplePlayerQuery.h"
#include "search/ColumnLabel.h"
#include "shell/settings/LocalizationController.h"

namespace tarnix {
namespace {

constexpr int limitPerPosition = 50;

struct Band {
    int low;
    int limit; ///< The first overall above the band.
};

// Half-open ranges without gaps, best first: {80, 85} takes 80 to 84 and is labelled so. BandLabel
// knows the open-ended band by the low of the front entry, which gives "85+", so that band must
// stay first.
constexpr std::array<Band, 5> bands {{{85, 109}, {80, 85}, {75, 80}, {70, 75}, {40, 70}}};

QString BandLabel(const Band& band)
{
    return band.low == bands.front().low ? QString("%1+").arg(band.low)
                                         : QString("%1–%2").arg(band.low).arg(band.limit - 1);
}

QStringList CreateSortOrderList()
{
    QStringList keys = QStringList {"OverallPotential"}
        + LabelsOf(allAbilities, [](Ability ability) { return MaxColumnName(ability); })
        + QStringList {"WeakFootUsage", "WeakFootAccuracy", "Form", "InjuryResistance", "StrongerFoot", "Age", "Height",
            "Weight", "MarketValue"};
    // Labels and lookup both come from this function, so the removal shifts them alike and an
    // index still names its own column.
    keys.removeOne(MaxColumnName(Ability::DefensiveEngagement));
    return keys;
}

} // namespace

PlayerCharts::PlayerCharts(FrameLoop& loop, const Terms& terms, const SimplePlayerQuery& players,
    const LocalizationController& localization, RankedPlayers& rows)
    : position(terms, [] { return LabelsOf(allPositions, PlayerPosition); })
    , ball(terms, [] { return LabelsOf(bands, BandLabel); })
    , sortOrder(terms, [] { return LabelsOf(CreateSortOrderList(), ColumnLabel); })
    , players(players)
    , localization(localization)
    , rows(rows)
    , building(loop)
{
    // Chosen before the connections exist, so the default position starts no ranking.
    position.Choose(static_cast<int>(Position::CF));
    for (const Choice* choice : {&position, &ball, &sortOrder}) {
        connect(choice, &Choice::changed, this, &PlayerCharts::Rank);
    }
}

void PlayerCharts::Rank()
{
    // Must come before the reset: a fill still running would append players of the old choice to
    // the emptied list.
    building.StopAll();
    rows.Reset();
    const Band band = bands.at(ball.Current());
    const ChartRequest request {.registeredPosition = allPositions.at(position.Current()),
        .lowOverallSearch = band.low,
        .maxOverallSearch = band.limit,
        .sortColumn = CreateSortOrderList().at(sortOrder.Current()),
        .limitPerPosition = limitPerPosition};
    asked = true;
    failed = !Attempt("Ranking", [&] { building.Start(InstantiateSearchObject(players.SearchPlayerCharts(request))); });
    emit changed();
}

// Takes the list by value, because the coroutine frame must own the players after Rank has
// returned.
Task<> PlayerCharts::InstantiateSearchObject(std::vector<Player> playerList)
{
    for (const Player& player : playerList) {
        rows.Append({.request = {.id = player.PlayerID, .atLevelCap = true},
            .name = localization.Shown(player.Name, player.JapName),
            .rating = player.OverallPotential,
            .abilities = player.maxAbilities});
        co_await NextStep();
    }
}

} // namespace tarnix
