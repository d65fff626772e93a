/*
 * Measures a full search, a turn of the results page and the name suggestions for one keystroke,
 * each on an application built before the timed rounds. `SearchAllCardsFloor` runs one sorted
 * query without the screen, as the bare cost to hold `SearchAllCards` against.
 */
#include "Application.h"

#include <QTest>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

/// The search screen on its results, so that the figures below include the bindings of its table.
struct AtTheResults : Application {
    AtTheResults()
    {
        constexpr int settleMs = 1500;
        scene->search.Search().StringBuilderForButtons();
        // Runs the event loop, so that work queued by this first search stays out of the timed
        // rounds.
        QTest::qWait(settleMs);
    }
};

/// Goal: 1.5 times the floor, plus 16 ms.
void SearchAllCards(benchmark::State& state)
{
    AtTheResults application;
    for ([[maybe_unused]] auto round : state) {
        application.scene->search.Search().StringBuilderForButtons();
    }
}
BENCHMARK(SearchAllCards)->Iterations(30)->Unit(benchmark::kMillisecond);

void SearchAllCardsFloor(benchmark::State& state)
{
    Application application;
    for ([[maybe_unused]] auto round : state) {
        SqlCursor cursor = application.scene->data.Databases().player.Read(
            "SELECT PlayerID FROM `player export` WHERE PlayerType != 0 ORDER BY Overall DESC, OverallPotential DESC");
        // SQLite yields rows as they are stepped, so the query is paid for in full only at the
        // end.
        while (cursor.Next()) { }
    }
}
BENCHMARK(SearchAllCardsFloor)->Iterations(30)->Unit(benchmark::kMillisecond);

/// Goal: 16 ms.
void TurnAResultPage(benchmark::State& state)
{
    AtTheResults application;
    int page = 1;
    for ([[maybe_unused]] auto round : state) {
        // The 100 rounds ask for pages 2 to 101, none of them twice.
        application.scene->search.Results().NextPage(++page);
    }
}
BENCHMARK(TurnAResultPage)->Iterations(100)->Unit(benchmark::kMillisecond);

/// Goal: 30 ms.
void SuggestNamesForAKeystroke(benchmark::State& state)
{
    Application application;
    const QString name = "halvorsen";
    int typed = 0;
    for ([[maybe_unused]] auto round : state) {
        // The prefix grows from one letter to all nine and starts over, so 45 rounds type the name
        // five times.
        application.scene->search.AutoComplete().AutoCompleteSort(name.left(typed++ % name.size() + 1));
    }
}
BENCHMARK(SuggestNamesForAKeystroke)->Iterations(45)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
