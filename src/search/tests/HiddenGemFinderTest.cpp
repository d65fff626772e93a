/*
 * Runs the gem search against an in-memory database and a simulated frame loop. A test sets
 * filters on the form, starts the finder and lets the loop turn until the finder is idle, while
 * the found signal fills a shared list. The cases cover filtering, sort order, training on demand,
 * progress, cancelling, odd input and failure. The form and the finder share one database, so rows
 * changed between two searches show in the second.
 */
#include "search/finder/HiddenGemFinder.h"

#include "ratings/OverallRatingCalculator.h"
#include "search/tests/SearchFixture.h"
#include "shell/popups/NotificationController.h"
#include "support/LogCapture.h"

namespace tarnix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HiddenGemFinderTest : public SearchFixture {
protected:
    HiddenGemFinderTest()
    {
        // Appends instead of assigning, so that players delivered in several signals all count.
        // Anything a cancelled search still delivered would show up here too.
        QObject::connect(&finder, &HiddenGemFinder::found, [this](const std::vector<Player>& players) {
            results.insert(results.end(), players.begin(), players.end());
        });
    }

    // Empties the list, starts a search and blocks until the finder is idle again. The ids come
    // back in the order of delivery, which is what the sorting tests compare.
    std::vector<PlayerId> Search()
    {
        results.clear();
        finder.Search();
        EXPECT_TRUE(loop.RunUntil([this] { return !finder.IsSearching(); }));
        std::vector<PlayerId> ids;
        std::ranges::transform(results, std::back_inserter(ids), &Player::PlayerID);
        return ids;
    }

    // Looks an option up by its label, so the tests don't depend on its position. A label that
    // doesn't exist gives -1.
    static int At(const LabelledInput& input, const char* label)
    {
        return static_cast<int>(input.Labels().indexOf(label));
    }

    NotificationController toast {loop};
    HiddenGemFinderUI form {terms, database};
    HiddenGemFinder finder {loop, terms, database, urls, toast, form};
    std::vector<Player> results;
};

TEST_F(HiddenGemFinderTest, EachFilterNarrowsTheListAndDefaultsUndoIt)
{
    database.Execute("INSERT INTO CountryBin VALUES (8, 'Norway', 1), (9, 'Peru', 2)");
    Add(1);
    // Card 2 differs from card 1 in every property that a filter below looks at, so each filter
    // can single it out.
    Add(2, [](Player& card) {
        card.Country = 9;
        card.Club = 40'000;
        card.TeamName = "St. Mary's";
        card.LeagueName = "Coast";
        card.Age = 19;
        card.StrongerFoot = 1;
        card.PlayingStyles = 2;
        card.PlayerType = CardType::Icon;
        card.RegisteredPosition = Position::CB;
        card.proficiencies[Position::SS] = fullProficiency;
        card.skills[Skill::Rabona] = 1;
        card.abilities[Ability::Dribbling] = 90;
    });
    Add(3, [](Player& card) { card.PlayerType = CardType::Hidden; });
    std::vector<int> clubs(40'000);
    std::iota(clubs.begin(), clubs.end(), 1);
    // The event without clubs must not be offered: entry 0 has to be the cup, whose clubs reach up
    // to 40,000, the club of card 2.
    finder.UpdateEvents({{{}, "Empty", ""}, {clubs, "Cup", ""}});

    // Each entry must leave card 2 alone. Where two options are toggled, as with SS and CF, one
    // match is enough. The last one asks for 95 while card 2 stores 90 and card 1 has 70, so only
    // training can reach it, and only for card 2.
    const std::function<void()> filters[] = {
        [&] { finder.Events()->Toggle(0); },
        [&] { form.nationality.Fill("Norway"), form.nationality.Edit("peru"); },
        [&] { form.team.Edit("St. Mary's"); },
        [&] { form.league.Edit("Coast"); },
        [&] { form.attributes.SetHigh(At(form.attributes, "Age"), "19"); },
        [&] { form.foot.Choose(At(form.foot, "Left")); },
        [&] { form.position.Choose(At(form.position, "CB")); },
        [&] { form.playingStyles.Toggle(1), form.playingStyles.Toggle(5); },
        [&] {
            form.otherPositions.Toggle(At(form.otherPositions, "SS")),
                form.otherPositions.Toggle(At(form.otherPositions, "CF"));
        },
        [&] { form.autoAllocate.Choose(At(form.autoAllocate, "SS")); },
        [&] { form.skills.Toggle(At(form.skills, "Rabona")); },
        [&] {
            form.categories.Toggle(At(form.categories, "Standard")),
                form.categories.Toggle(At(form.categories, "Icon"));
        },
        [&] { form.abilities.SetLow(At(form.abilities, "Dribbling"), "95"); },
    };
    for (const auto& filter : filters) {
        SCOPED_TRACE(&filter - filters);
        filter();
        EXPECT_THAT(Search(), ElementsAre(2));
        // Without the reset the filters would pile up, and card 2 would pass them all without
        // proving that any single one works.
        finder.DefaultsButton();
        EXPECT_THAT(Search(), ElementsAre(1, 2));
    }
    form.categories.Toggle(At(form.categories, "Hidden"));
    EXPECT_THAT(Search(), ElementsAre(1, 2, 3));
}

TEST_F(HiddenGemFinderTest, EveryKeySortsDescendingAndTiesKeepTheirOrder)
{
    // The insertion order 3, 1, 2 differs from the id order, so a tie broken by id would be
    // noticed.
    for (const PlayerId id : {3, 1, 2}) {
        Add(id);
    }
    ASSERT_EQ(form.sortOrder.Labels().size(), 36);
    for (int key = 0; key < 36; ++key) {
        form.sortOrder.Choose(key);
        const QString column = form.SortOrderDropdownOptions();
        // Gives card 2 a 10 and the others a 9. A comparison as text would put 9 above 10, so this
        // also checks that the column sorts as a number.
        database.Execute(QString("UPDATE `player export` SET %1 = (PlayerID = 2) + 9").arg(column));
        EXPECT_THAT(Search(), ElementsAre(2, 3, 1)) << column.toStdString();
        // Levels the column again, so that the next key is decided by its own column alone.
        database.Execute(QString("UPDATE `player export` SET %1 = 1").arg(column));
    }
}

TEST_F(HiddenGemFinderTest, CardsStayAsStoredUntilSomethingAsksForTraining)
{
    // A level cap of 0 means fewer than no points. The card is still listed in a plain search but
    // drops out once training is asked for.
    Add(1, [](Player& card) { card.LevelCap = 0; });
    Add(2, [](Player& card) {
        card.JapName = "オニール";
        card.StrongerFoot = 1;
    });
    EXPECT_THAT(Search(), ElementsAre(1, 2));
    EXPECT_EQ(results.back().Overall, 0);
    EXPECT_EQ(results.back().JapName, "オニール");
    EXPECT_EQ(results.back().StrongerFoot, 1);

    form.ChangeTPS();
    ASSERT_THAT(Search(), ElementsAre(2));
    EXPECT_EQ(results[0].Overall, CalculateOverall22(TestCard(70), {.tps = 100}));
}

TEST_F(HiddenGemFinderTest, ProgressRisesAndAnInterruptedSearchDeliversNothing)
{
    Add(1);
    // Twelve doublings turn one row into 2^12 = 4096, enough for a search to last over several
    // turns of the loop.
    for (int doubling = 0; doubling < 12; ++doubling) {
        database.Execute("INSERT INTO `player export` SELECT * FROM `player export`");
    }
    // Returns while the search is still under way, as soon as the first progress shows.
    const auto startAndRunAWhile = [this] {
        finder.Search();
        loop.RunUntil([this] { return finder.Percent() > 0; });
    };
    startAndRunAWhile();
    finder.CancelSearch();
    loop.Skip(std::chrono::seconds(1));
    EXPECT_FALSE(finder.IsSearching());
    EXPECT_THAT(results, IsEmpty());

    // This second run is not cancelled but overtaken by the Search below. Exactly 4096 players
    // show that the abandoned run adds none of its own.
    startAndRunAWhile();
    std::vector<int> percents;
    QObject::connect(&finder, &HiddenGemFinder::progressChanged, [&] { percents.push_back(finder.Percent()); });
    EXPECT_EQ(Search().size(), 4096);
    // The restart first falls back to 0. After that the value never drops, and it stays at 99
    // instead of announcing 100.
    EXPECT_THAT(percents, ElementsAre(0, 24, 49, 73, 98, 99, 99));
}

TEST_F(HiddenGemFinderTest, HostileTextFindsNothingAndAFailureReleasesTheScreen)
{
    Add(1);
    for (const QString& text : {QString("' OR 1 --"), QString("%"), QString("-7"), QString(60'000, '9')}) {
        for (NameField* field : {&form.team, &form.league, &form.nationality}) {
            finder.DefaultsButton();
            field->Edit(text);
            EXPECT_THAT(Search(), IsEmpty());
            EXPECT_EQ(toast.Text(), "No Results");
        }
        finder.DefaultsButton();
        // Unlike a name, a bound that is no usable number must not exclude anybody, so the card is
        // still found.
        form.attributes.SetLow(At(form.attributes, "Age"), text);
        EXPECT_THAT(Search(), ElementsAre(1));
    }

    const LogCapture log;
    database.Execute("DROP TABLE `player export`");
    // The helper waits for the finder to become idle, so this also proves that a failed query ends
    // the searching state.
    EXPECT_THAT(Search(), IsEmpty());
    EXPECT_EQ(toast.Text(), "The search failed");
}

TEST_F(HiddenGemFinderTest, ATeamIsSuggestedByAnyOfItsSpellings)
{
    database.Execute("INSERT INTO teams (TeamId, Name, AccentedName, NameJapanese) VALUES (1, 'Münster', 'Munster', "
                     "'ミュンスター'), (2, 'Oslo', 'Oslo', '')");
    // The three inputs match the name, the accented name and the Japanese name in turn, the Latin
    // ones in another letter case. The suggestion shows the Name column whichever spelling
    // matched.
    for (const char* typed : {"münst", "MUNS", "ンス"}) {
        form.team.Edit(typed);
        EXPECT_THAT(form.team.Suggestions(), ElementsAre("Münster")) << typed;
    }
}

} // namespace
} // namespace tarnix
