/*
 * Runs manager searches end to end, from the form through the queries to the listed ids, against
 * in-memory databases. The fixture makes 45 managers whose id equals their adaptability, so the
 * expected order of a list can be read straight from the ids. A test reshapes the rows with Set(),
 * sets up the form, then calls Search() or SearchName() and compares the result. Further tests
 * drive the manager screen, the suggestions and the home box through the same context.
 */
#include "data/Nationality.h"
#include "data/Schema.h"
#include "managers/FocusedManagerScript.h"
#include "managers/ManagerResults.h"
#include "managers/ManagerSuggestions.h"
#include "managers/RecentManagerChangesManager.h"
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "search/stores/SimpleMyClubQuery.h"
#include "shell/popups/NotificationController.h"
#include "support/Printers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using Ids = std::vector<int>;

/// Managers 1 to 45, whose adaptability is their identifier and whose other columns are all 0.
class ManagerSearchTest : public testing::Test {
protected:
    static constexpr int managerCount = 45;

    ManagerSearchTest()
    {
        databases.player.Open(":memory:");
        CreatePlayerDatabase(databases.player);
        myTeam.Open(":memory:");
        for (int id = 1; id <= managerCount; ++id) {
            // Coach, team and formation share one id, so a change written in terms of any of the
            // three keys lands on the same manager.
            databases.player.Execute(
                "INSERT INTO coaches (Id, Adaptability, coachesName) VALUES (?1, ?1, 'Coach ' || ?1)", {id});
            databases.player.Execute("INSERT INTO teams (TeamId, Coach, Name) VALUES (?1, ?1, 'Club ' || ?1)", {id});
            databases.player.Execute("INSERT INTO formations (formationid) VALUES (?)", {id});
        }
    }

    // `change` follows UPDATE as it stands: table, SET and, unless the whole table is meant, a
    // WHERE.
    void Set(const QString& change) { databases.player.Execute("UPDATE " + change); }
    Choice& Selector(int index) { return *qobject_cast<Choice*>(form.Selectors().value<QList<QObject*>>().at(index)); }
    QVariantList Rows() const { return results.property("rows").toList(); }

    Ids Listed() const
    {
        Ids ids;
        std::ranges::transform(results.Managers(), std::back_inserter(ids), &Manager::Id);
        return ids;
    }
    Ids Search()
    {
        results.StringBuilder();
        return Listed();
    }
    Ids SearchName(const QString& name)
    {
        form.name = name;
        results.ManagerOrTeamNameSearch();
        return Listed();
    }

    // Members are built from top to bottom and later ones take references to earlier ones, so the
    // order of these declarations matters.
    QTemporaryDir folder;
    FrameLoop loop {FrameLoop::FrozenClock()};
    StoredSettings settings {folder.filePath("settings.ini")};
    Terms terms {settings};
    GameSettings game {settings};
    LocalizationController localization {settings, terms};
    Endpoints endpoints;
    UrlHelper urls {endpoints};
    NotificationController toast {loop};
    Databases databases;
    SimpleMyClubQuery myTeam {databases, toast};
    SimpleFavoritesQuery favourites {":memory:"};
    SimpleManagerQuery query {databases};
    ManagerContext context {query, favourites, urls, localization, game};
    SearchManagerDatabase form {terms, game, favourites};
    ManagerResults results {context, form, toast};
};

TEST_F(ManagerSearchTest, TacticsFilterTheChosenSetAndCodeZeroCanBeAskedFor)
{
    // Entry 1 stands for code 0, which is manager 3 in the attacking set (3 - 3) and manager 4 in
    // the defensive one (4 - 4).
    Set("formations SET TacticTypeF1 = formationid - 3, TacticTypeF2 = formationid - 4");
    Selector(0).Choose(1);
    EXPECT_EQ(Search(), Ids {3});
    form.defensive = true;
    EXPECT_EQ(Search(), Ids {4});

    // The reset also has to take the form back to the attacking set, as 7 to 9 are matched in the
    // F1 column.
    form.DefaultsButton();
    Set("formations SET DefensiveLineF1 = formationid, DefensiveLineF2 = formationid - 20");
    form.Ranges()->SetLow(1, "7");
    form.Ranges()->SetHigh(1, "9");
    EXPECT_EQ(Search(), (Ids {9, 8, 7}));
    form.defensive = true;
    // No Search() follows, so the reversal itself must search again with the form as it now is: 27
    // to 29 are the ids whose F2 value, id - 20, lies between 7 and 9.
    results.ReverseOrder();
    EXPECT_EQ(Listed(), (Ids {27, 28, 29}));

    // The range still limits the list to 27 to 29. Affinity codes start at 1, so entry 1 means
    // manager 28 (28 - 27) and not 27, whose code is 0.
    Set("coaches SET Affinity = Id - 27");
    Selector(1).Choose(1);
    EXPECT_EQ(Search(), Ids {28});
}

TEST_F(ManagerSearchTest, EverySelectorWorksOnBothSetsOfBothDatabases)
{
    // Entry 2 asks for code 1 in the columns kept per set and for code 2 in Affinity. The F2
    // columns stay 0, which is why the defensive search at the end finds nobody.
    Set("formations SET TacticTypeF1 = 1, AttackingStyleF1 = 1, BuildUpF1 = 1, AttackingAreaF1 = 1, PositioningF1 = 1, "
        "DefensiveStyleF1 = 1, ContainmentAreaF1 = 1, PressuringF1 = 1, CompactnessF1 = 5, SupportRangeF1 = 5");
    Set("coaches SET Affinity = 2");
    // He joins after the updates, so whatever my team keeps of him already has the new values.
    myTeam.AddManagerToMyclub(7);
    for (int i = 0; i < form.Selectors().value<QList<QObject*>>().size(); ++i) {
        Selector(i).Choose(2);
    }
    // One range has just a low end and the other just a high end; both must include the bound 5
    // itself.
    form.Ranges()->SetLow(0, "5");
    form.Ranges()->SetHigh(2, "5");
    EXPECT_EQ(Search().size(), managerCount);
    form.myTeamOnly = true;
    EXPECT_EQ(Search(), Ids {7});
    form.defensive = true;
    EXPECT_EQ(Search(), Ids {});
}

TEST_F(ManagerSearchTest, NoFavouritesFindNobodyAndLeaveTheFormShown)
{
    // An empty list of favourites must match nobody, not drop the filter and match all.
    form.favoritesOnly = true;
    EXPECT_EQ(Search(), Ids {});
    EXPECT_EQ(toast.Text(), "No Results");
    EXPECT_FALSE(results.property("shown").toBool());

    favourites.AddToManagerFavorites(5);
    favourites.AddToManagerFavorites(9);
    // Best first, not in the order of adding.
    EXPECT_EQ(Search(), (Ids {9, 5}));
    EXPECT_EQ(toast.Text(), "2 Results");
}

TEST_F(ManagerSearchTest, NamesAreFoundInEverySpelling)
{
    // The doubled quotes are SQL's escape for a single one, so the stored name is M. O'Neill.
    Set("coaches SET coachesName = 'M. O''Neill', JapName = 'オニール' WHERE Id = 2");
    // Managers 3 and 4 differ in the case of an accented letter, which SQLite's own LIKE does not
    // fold.
    Set("coaches SET AccentedName = iif(Id = 3, 'Müller', 'MÜLLER') WHERE Id IN (3, 4)");
    EXPECT_EQ(SearchName("o'neill"), Ids {2});
    EXPECT_EQ(SearchName("müller"), (Ids {4, 3}));
    EXPECT_EQ(SearchName("club 45"), Ids {45});
    // An empty name leaves the previous list standing.
    EXPECT_EQ(SearchName(""), Ids {45});

    const auto suggestions = query.AutoCompleteManagerNameSearch("");
    ASSERT_EQ(suggestions.size(), 12);
    EXPECT_EQ(suggestions[0].coachesName, "Coach 45");
    // A filter left on the form must not narrow a search that comes from the home screen.
    form.Strikers()->Choose(3);
    results.HomeScreenManagerNameSearch(query.AutoCompleteManagerNameSearch("o'n").at(0).JapName);
    EXPECT_EQ(Listed(), Ids {2});
}

TEST_F(ManagerSearchTest, AManagerLostByThePlayerDatabaseIsNamedFromMyTeam)
{
    Set("coaches SET JapName = 'コーチ' WHERE Id = 2");
    myTeam.AddManagerToMyclub(2);
    myTeam.AddManagerToMyclub(3);
    databases.player.Execute("DELETE FROM coaches WHERE Id = 2");
    Set("coaches SET coachesName = 'Renamed' WHERE Id = 3");
    // Manager 2 is left in my team alone, 3 is in both and takes the player database's newer name,
    // 4 was never added to my team, and 99 exists nowhere and gets an empty name.
    for (const auto& [id, name] : {std::pair(2, "Coach 2"), {3, "Renamed"}, {4, "Coach 4"}, {99, ""}}) {
        EXPECT_EQ(context.PlainNameOf(id), name) << id;
        EXPECT_EQ(context.TitleOf(id), name) << id;
        EXPECT_EQ(query.FindKept(id).value_or(Manager()).coachesName, name) << id;
    }
    // The setting changes the title but not the plain name.
    localization.EnableJapNames();
    EXPECT_EQ(context.TitleOf(2), "コーチ");
    EXPECT_EQ(context.PlainNameOf(2), "Coach 2");
}

TEST_F(ManagerSearchTest, AManagerTappedInMyTeamIsLookedUpThereAndOnlyAFoundOneAsksForHisScreen)
{
    myTeam.AddManagerToMyclub(2);
    databases.player.Execute("DELETE FROM coaches WHERE Id = 2");
    FocusedManagerScript screen(context);
    QSignalSpy wanted(&screen, &FocusedManagerScript::screenWanted);
    QSignalSpy linked(&screen, &FocusedManagerScript::linkedScreenWanted);
    // The player database no longer has him, so neither call may emit its signal. With true as the
    // second argument he is looked up in my team instead.
    screen.OpenRequested(2, false);
    screen.OpenFromLink(2);
    EXPECT_EQ(wanted.count() + linked.count(), 0);
    screen.OpenRequested(2, true);
    EXPECT_EQ(wanted.count(), 1);
    EXPECT_EQ(screen.Name(), "Coach 2");
    screen.OpenFromLink(3);
    EXPECT_EQ(linked.count(), 1);
    EXPECT_EQ(wanted.count(), 1);
    EXPECT_EQ(screen.Name(), "Coach 3");
}

TEST_F(ManagerSearchTest, AManagerSuggestedInJapaneseIsListedByHisName)
{
    Set("coaches SET JapName = 'ゴー' WHERE Id = 5");
    localization.EnableJapNames();
    // The ManagerSuggestions object is a temporary that ends with this statement, so choose()
    // below has to work without it.
    const auto rows = ManagerSuggestions(context, results)("ゴー");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().name, "ゴー");
    rows.front().choose();
    EXPECT_EQ(Listed(), Ids {5});
}

TEST_F(ManagerSearchTest, AListKeepsItsSourceIsFilteredOnceAndStartsOnPageOne)
{
    QSignalSpy shown(&results, &ManagerResults::myClubManagersShown);
    results.ShowMyClubManagers();
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(toast.Text(), "Add managers to your team first");
    for (int id = 1; id <= managerCount; ++id) {
        myTeam.AddManagerToMyclub(id);
    }
    form.Strikers()->Choose(3);
    results.ShowMyClubManagers();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(results.Pagination(), 3);
    // 45 managers at 20 a page leave 5 for page three.
    results.NextPage(3);
    EXPECT_EQ(Rows().size(), 5);

    std::pair<int, ManagerSource> opened;
    QObject::connect(&results, &ManagerResults::managerWanted, [&](int id, ManagerSource from) {
        opened = {id, from};
    });
    // The index counts within the page: 40 + 4 is the last of the 45, manager 45 in this ascending
    // list.
    results.SearchManagerId(4);
    EXPECT_EQ(opened, std::pair(45, ManagerSource::MyTeam));

    form.DefaultsButton();
    // A new list starts on page one again, so a full page is shown although page three was open.
    SearchName("coach");
    EXPECT_EQ(Rows().size(), ManagerResults::searchResultLimitPublic);
    results.NextPage(4);
    EXPECT_TRUE(Rows().isEmpty());

    // Without the table the query fails, and the previous list must survive the exception.
    databases.player.Execute("DROP TABLE teams");
    EXPECT_THROW(results.StringBuilder(), DatabaseError);
    EXPECT_EQ(results.ResultCount(), managerCount);
}

TEST_F(ManagerSearchTest, AnIconCountsForTheZoneItLiesOnAndOnlyFilledZonesAreCompared)
{
    // Managers 1 and 2 differ in Position3F1 alone, which lets one icon's zone tell them apart.
    Set("formations SET Position2F1 = 12, Position3F1 = iif(formationid = 1, 12, 4), Position4F1 = 8 WHERE formationid "
        "<= 2");
    form.Strikers()->Choose(3);
    form.FormationDropdown()->Choose(1);
    // No icon is placed yet and empty zones are not compared, so all are found in spite of the
    // strikers filter.
    EXPECT_EQ(Search().size(), managerCount);

    ManagerPitchFormationSearch& pitch = *form.Pitch();
    pitch.MoveIcon(0, {0.5, 0.3});
    // Moving is enough to count; the icon has not been dropped yet.
    EXPECT_EQ(Search(), (Ids {2, 1}));
    pitch.MoveIcon(0, {0.5, 0.22});
    pitch.DropIcon(0);
    // A drop at y 1.2 does not place icon 1, so icon 0 stays the only one on the pitch.
    pitch.MoveIcon(1, {0.5, 1.2});
    pitch.DropIcon(1);
    EXPECT_EQ(pitch.Spare(), 9);
    EXPECT_EQ(Search(), Ids {2});

    // The icon has not moved; the switch alone makes its place count as SS.
    game.SwitchToPesMobileVersion();
    EXPECT_EQ(pitch.CalculatePlayerPostions()[Position::SS], 1);
    form.DefaultsButton();
    EXPECT_TRUE(form.IsCustomFormation());
    EXPECT_EQ(Search().size(), managerCount);
}

TEST_F(ManagerSearchTest, TheScreenKeepsTheManagersCountryApartFromHisTeams)
{
    // The two countries are swapped between manager and team, so reading one column for the other
    // gives a wrong text or marker.
    Set("coaches SET Country = iif(Id = 1, 210, 13)");
    Set("teams SET Country = iif(Coach = 1, 13, 210)");
    databases.player.Execute("DELETE FROM formations WHERE formationid = 3");
    FocusedManagerScript screen(context);
    ASSERT_TRUE(screen.SearchManagerId(1, ManagerSource::Main));
    // Manager 3 has lost his formation and cannot be opened. The screen stays on manager 1, whose
    // country is read next.
    EXPECT_FALSE(screen.SearchManagerId(3, ManagerSource::Main));
    EXPECT_EQ(screen.NationalityText(), Nationality(210));
    EXPECT_TRUE(screen.HasMobileMarker());
    ASSERT_TRUE(screen.SearchManagerId(2, ManagerSource::Main));
    EXPECT_FALSE(screen.HasMobileMarker());
}

TEST_F(ManagerSearchTest, TheHomeBoxAppearsOnceWithTheSevenBestNewManagers)
{
    RecentManagerChangesManager box(context);
    int appearances = 0;
    QObject::connect(&box, &RecentManagerChangesManager::appeared, [&] { ++appearances; });
    box.ShowRecentManagerChangesOnHomescreen();
    EXPECT_EQ(appearances, 0);

    // Nine are new, so the best seven run from 9 down to 3. The earlier call without new managers
    // must not use up the one appearance.
    Set("coaches SET New = Id <= 9");
    box.ShowRecentManagerChangesOnHomescreen();
    box.ShowRecentManagerChangesOnHomescreen();
    EXPECT_EQ(appearances, 1);
    ASSERT_EQ(box.Managers().size(), 7);
    EXPECT_EQ(box.Managers().last().toMap()["name"].toString(), "Coach 3");
}

} // namespace
} // namespace tarnix
