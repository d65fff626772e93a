/*
 * Runs the player search from the form to the visible page. The form supplies conditions, the
 * search turns them into a query, and the results hold one page of rows with its count, comparison
 * and favourites. Most tests use a database in memory and search at once; the first uses a file
 * and compares the background search with the direct one. The fixture wires the real parts
 * together, so a change to the form, the level switch or the favourites works its way through to
 * the page that is read.
 */
#include "search/players/PlayerSearch.h"

#include "search/players/PlayerSuggestions.h"

#include "data/SimpleFavoritesQuery.h"
#include "platform/Awaitables.h"
#include "platform/TaskScope.h"
#include "search/tests/SearchFixture.h"
#include "shell/popups/NotificationController.h"

#include <numeric>

namespace tarnix {
namespace {

using testing::ElementsAre;
using Ids = std::vector<PlayerId>;

class PlayerSearchTest : public SearchFixture {
protected:
    Ids Page() const
    {
        Ids ids;
        std::ranges::transform(results.Rows(), std::back_inserter(ids), &DBResultObject::Id);
        return ids;
    }

    Ids Search()
    {
        search.StringBuilderForButtons();
        return Page();
    }

    // Chooses a sort key by its normal column name, so tests don't rely on its place in the list.
    // A name that isn't there would choose an index one past the end.
    void SortBy(const QString& column)
    {
        const auto& keys = CreateSortOrderList();
        form.sortOrder.Choose(
            static_cast<int>(std::ranges::find(keys, column, &StatColumn::normalColumnName) - keys.begin()));
    }

    SimpleFavoritesQuery favourites {folder.filePath("favourites")};
    // The form reads this list through a callback, so a test can change it at any time before a
    // search.
    Ids targets;
    SearchByMaxStatScript maxStats;
    SearchPlayerDatabaseScript form {
        terms, database, maxStats, {[this] { return favourites.FavoritePlayers(); }, [this] { return targets; }}};
    PlayerDBTableView table {terms, settings};
    PlayerResults results {context, form, table, maxStats, favourites};
    NotificationController toast {loop};
    PlayerSearch search {players, form, results, maxStats, toast};
};

// Stores the result only when the search finishes. A task stopped earlier leaves the optional
// empty, and that is how the tests tell the two apart. The optional must outlive the task.
Task<> Into(Task<Ids> search, std::optional<Ids>& found)
{
    found = co_await search;
}

TEST_F(PlayerSearchTest, TheGridFilterFindsOnAWorkerThreadWhatItFindsAtOnceAndAStoppedSearchLeavesNothing)
{
    // Moves from memory to a file, because another connection to ":memory:" would get an empty
    // database of its own.
    database.Open(folder.filePath("players.db"));
    CreatePlayerDatabase(database);
    for (PlayerId id = 1; id <= 30; ++id) {
        // Ages run from 16 to 24 and ratings from 60 to 70, so 30 cards contain many ties and both
        // searches must break them alike.
        Add(id, [id](Player& card) {
            card.Age = 16 + static_cast<int>(id % 9);
            card.Overall = 60 + static_cast<int>(id * 7 % 11);
        });
    }
    // The cases are no filter, a range, a limit of 4 that cuts the list short, and an age that no
    // card reaches.
    const struct {
        QString where;
        SqlValues values;
        int limit;
    } cases[] {{"", {}, 500}, {" WHERE Age >= ? AND Age <= ?", {18, 21}, 500}, {" WHERE Age >= ?", {20}, 4},
        {" WHERE Age >= ?", {40}, 500}};
    for (const auto& [where, values, limit] : cases) {
        std::optional<Ids> found;
        ASSERT_TRUE(loop.Run(Into(players.OSAFilteredPlayerSearchInBackground(where, values, limit), found)));
        EXPECT_EQ(found, players.OSAFilteredPlayerSearch(where, values, limit)) << where.toStdString();
    }

    TaskScope scope(loop);
    std::optional<Ids> stale;
    std::optional<Ids> latest;
    scope.Start(Into(players.OSAFilteredPlayerSearchInBackground(" WHERE Age >= ?", {24}, 500), stale));
    // Restart abandons the first search, which would have found cards 8, 17 and 26, the ones aged
    // 24.
    scope.Restart(Into(players.OSAFilteredPlayerSearchInBackground(" WHERE Age >= ?", {18}, 500), latest));
    ASSERT_TRUE(loop.RunUntil([&] { return latest.has_value(); }));
    // The abandoned query may still be running on its thread. Waiting for it and then delivering
    // posted events gives a late result every chance to arrive before the check that it didn't.
    BackgroundThreads().waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(stale.has_value());
    EXPECT_EQ(latest, players.OSAFilteredPlayerSearch(" WHERE Age >= ?", {18}, 500));
}

TEST_F(PlayerSearchTest, MaxStatsFilterSortAndShowAsNumbersEvenWhenStoredAsText)
{
    constexpr int speedRange = 15;
    for (const auto& [id, base, max] : {std::tuple(1, 90, 91), {2, 60, 100}, {3, 70, 72}}) {
        Add(id);
        // The maximum is bound as text on purpose. As text '100' sorts below '91', and the order
        // expected further down would be reversed.
        database.Execute(
            "UPDATE `player export` SET Speed = ?, MAXSpeed = ? WHERE PlayerID = ?", {base, QString::number(max), id});
    }
    form.abilities.SetLow(speedRange, "80");
    SortBy("Speed");
    table.SetChosen({28, speedRange});
    // Of the base speeds 90, 60 and 70 only the first reaches 80. At the maximum level 100 and 91
    // pass, while 72 still fails.
    EXPECT_THAT(Search(), ElementsAre(1));
    search.ChooseMaxStats(true);
    EXPECT_THAT(Page(), ElementsAre(2, 1));
    EXPECT_EQ(results.Rows()[1].values.first(), 91);
    results.ComparePlayers();
    EXPECT_EQ(results.Best().first(), 100);
    // A lag is the distance to the best value on the page: 91 - 100 = -9.
    EXPECT_EQ(results.data(results.index(1), PlayerResults::LagsRole).toList().first(), -9);
    // A comparison belongs to the page it was made on, so turning the page clears it.
    results.NextPage(1);
    EXPECT_TRUE(results.Best().isEmpty());
    EXPECT_TRUE(results.data(results.index(1), PlayerResults::LagsRole).toList().isEmpty());
    search.ShowPlayerSearchPanel();
    search.ChooseMaxStats(false);
    // Searching again at the normal level would leave one card, so a count of 2 shows that no new
    // search was run.
    EXPECT_EQ(results.ResultCount(), 2) << "a list behind the form waits for its next search";
}

TEST_F(PlayerSearchTest, EverySortKeyAndColumnExistsAtBothLevels)
{
    Add(1);
    table.SelectAllTableTogglesButton();
    ASSERT_EQ(CreateSortOrderList().size(), 51);
    EXPECT_EQ(CreateSortOrderList()[38].Name(true), "MAXOverallGK");
    // Counts through both levels of each key: key / 2 is the sort key and an odd number means the
    // maximum level.
    for (int key = 0; key < 2 * 51; ++key) {
        maxStats.SetOn(key % 2 == 1);
        form.sortOrder.Choose(key / 2);
        ASSERT_THAT(Search(), ElementsAre(1)) << key;
        EXPECT_EQ(results.Rows()[0].values.size(), 30);
    }
}

TEST_F(PlayerSearchTest, TiesChooseThePageByTheHigherOverallAndOrderItsRowsInTheChosenDirection)
{
    for (int id = 1; id <= 26; ++id) {
        Add(id, [&](Player& card) { card.Overall = 50 + id; });
    }
    // All 26 cards share one age, so only the tie rule decides. The page of 25 goes to the higher
    // ratings, which leaves card 1 for page two, and ascending order then starts the first page
    // with card 2.
    SortBy("Age");
    form.SetAscending(true);
    EXPECT_EQ(Search().front(), 2);
    EXPECT_EQ(toast.Text(), "26 Results");
    EXPECT_EQ(results.Pagination(), 2);
    results.NextPage(2);
    EXPECT_THAT(Page(), ElementsAre(1));
    // Going back four pages from the second must stop at the first.
    results.NextPage(-4);
    EXPECT_EQ(Page().size(), 25);
}

TEST_F(PlayerSearchTest, PersonalListsHaveAnyLengthAndFavouritesNeedNoNationalTeam)
{
    constexpr PlayerId special = 52'776'558'240'309;
    Add(7);
    Add(special);
    form.transferTargetSwitch = true;
    // An empty target list with the switch on must find nothing, rather than count as no filter.
    EXPECT_THAT(Search(), ElementsAre());
    EXPECT_EQ(toast.Text(), "No Results");
    EXPECT_FALSE(search.IsShowingResults());
    // More ids than the 32,766 parameters that SQLite accepts by default, so a list with one
    // placeholder for each id would fail.
    targets.resize(40'000);
    std::iota(targets.begin(), targets.end(), 1);
    EXPECT_THAT(Search(), ElementsAre(7));

    // The special card is outside the targets 1 to 40,000, so it can only be found through the
    // favourites.
    favourites.AddToPlayerFavorites(special, 1);
    search.StringBuilderForFavoritesButtons();
    EXPECT_THAT(Page(), ElementsAre(special));
    EXPECT_TRUE(results.Rows()[0].favourite);
    EXPECT_THAT(Search(), ElementsAre(special)) << "favourites win over transfer targets";
}

TEST_F(PlayerSearchTest, NamesMatchAsTypedAndAPlayerOfTwoMatchingTeamsIsListedOnce)
{
    Add(1, [](Player& card) { card.AccentedName = "Müller"; });
    Add(2, [](Player& card) { card.AccentedName = "MÜLLER"; });
    Add(3, [](Player& card) {
        card.Name = "O'Hara";
        card.JapName = "オハラ";
    });
    // SQLite's own LIKE ignores case only for ASCII letters, so finding both spellings of the
    // umlaut needs more than that.
    search.PlayerNameSearch("müller");
    EXPECT_EQ(results.ResultCount(), 2);
    search.PlayerNameSearch("o'hara");
    EXPECT_THAT(Page(), ElementsAre(3));
    search.HomeScreenPlayerNameSearch("オハラ");
    EXPECT_THAT(Page(), ElementsAre(3));

    database.Execute("INSERT INTO teams (TeamId, Name) VALUES (1, 'North Rovers'), (2, 'South Rovers')");
    // Card 2 plays in both teams that match, and a plain join would count him twice.
    database.Execute("INSERT INTO playerAssignments VALUES (2, 1, 0), (2, 2, 0)");
    search.PlayerTeamNameSearch("rovers");
    EXPECT_EQ(toast.Text(), "1 Results");
}

TEST_F(PlayerSearchTest, TheHomeSearchFindsEveryCardThatItSuggestsForTheTypedText)
{
    Add(1, [](Player& card) {
        card.Name = "Muller";
        card.AccentedName = "Müller";
        card.JapName = "ミュラー";
    });
    Add(2, [](Player& card) { card.Name = card.AccentedName = "Berg"; });
    const AutoCompleteManager::Source suggest = PlayerSuggestions(context, search);
    for (const bool japanese : {false, true}) {
        japanese ? localization.EnableJapNames() : localization.DisableJapNames();
        for (const QString typed : {"Müller", "müller", "Mull", "ミュラー"}) {
            const auto rows = suggest(typed);
            ASSERT_EQ(rows.size(), 1) << typed.toStdString();
            // Whatever was typed and whichever language is on, the suggestion carries the plain
            // name to search for.
            EXPECT_EQ(rows.front().searchString, "Muller");
            search.HomeScreenPlayerNameSearch(typed);
            EXPECT_THAT(Page(), ElementsAre(1)) << typed.toStdString();
            // Shows another card first, so that the page checked next can only come from choosing
            // the suggestion.
            search.HomeScreenPlayerNameSearch("Berg");
            rows.front().choose();
            EXPECT_THAT(Page(), ElementsAre(1)) << rows.front().name.toStdString();
        }
    }
}

TEST_F(PlayerSearchTest, TheNameSearchLooksForTheChosenSubject)
{
    Add(1, [](Player& card) { card.Name = "Berg"; });
    Add(2);
    Add(3, [](Player& card) { card.Country = 47; });
    // The same name now fits a player, a club and a national team. Card 2 belongs to the club by
    // assignment, card 3 to the national team by country 47, so each subject has exactly one
    // answer.
    database.Execute(
        "INSERT INTO teams (TeamId, Name, National, Country) VALUES (9, 'Berg', 0, 0), (8, 'Berg', 1, 47)");
    database.Execute("INSERT INTO playerAssignments VALUES (2, 9, 0)");
    for (const auto& [subject, found] : {std::pair(0, 1), {1, 2}, {2, 3}}) {
        form.nameSubject.Choose(subject);
        search.NameSearch("berg");
        EXPECT_THAT(Page(), ElementsAre(found)) << subject;
    }
}

TEST_F(PlayerSearchTest, SortingAgainKeepsTheListThatIsShown)
{
    Add(1);
    Add(2, [](Player& card) { card.PlayerType = CardType::Epic; });
    EXPECT_EQ(Search().size(), 2);
    search.ShowEpicPlayers();
    // Sorting must repeat the epic list. Falling back to the form would bring card 1 back.
    search.PlayerSearchDropdown();
    EXPECT_THAT(Page(), ElementsAre(2));
}

TEST_F(PlayerSearchTest, TheSquadsPickTakesOneRowAndEndsWithAnyOtherCategory)
{
    Add(1);
    ASSERT_THAT(Search(), ElementsAre(1));
    int handedOver = 0;
    int opened = 0;
    QObject::connect(&results, &PlayerResults::squadPlayerWanted, [&] { ++handedOver; });
    QObject::connect(&results, &PlayerResults::playerWanted, [&] { ++opened; });

    results.SetSquadBuilderMode(true);
    // Preparing the player category keeps the pick alive, while passing false below ends it.
    results.CategoryPreparing(true);
    results.SearchPlayerId(0);
    // The first row goes to the squad and ends the pick, so the same call now opens the player.
    results.SearchPlayerId(0);
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(opened, 1);

    results.SetSquadBuilderMode(true);
    results.CategoryPreparing(false);
    results.SearchPlayerId(0);
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(opened, 2);
}

TEST_F(PlayerSearchTest, HostileInputGivesACountAndNeverAnError)
{
    Add(1, [](Player& card) { card.Name = card.AccentedName = "Berg"; });
    // Covers quotes, SQL, placeholder signs, a negative number, one too long for any integer and a
    // very long text. Each goes through filters, name searches and suggestions, and all must end
    // in an empty list without an exception.
    for (const QString& text : {QString("'"), QString("\"; DROP TABLE teams; --"), QString("%1 ?2 %"), QString("-5"),
             QString(30, '9'), QString(60'000, 'x')}) {
        form.abilities.SetLow(0, text);
        form.attributes.SetHigh(0, text);
        for (NameField* field : {&form.team, &form.league, &form.nationality}) {
            field->Edit(text);
        }
        for (const auto run : {&PlayerSearch::PlayerNameSearch, &PlayerSearch::PlayerTeamNameSearch,
                 &PlayerSearch::PlayerNationalitySearch}) {
            (search.*run)(text);
        }
        EXPECT_THAT(Search(), ElementsAre());
        EXPECT_THAT(players.AutoCompletePlayerNameSearch(text), ElementsAre());
    }
}

} // namespace
} // namespace tarnix
