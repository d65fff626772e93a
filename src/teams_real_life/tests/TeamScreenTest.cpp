/*
 * Checks the screen of one club against a real player database: what it loads, what it keeps after
 * a failed search, and which signals its lists and menu send. The tests write rows through the
 * fixture, call the screen, and read its lists back by property and role name as a view would.
 * Service ids are followed from the database through the screen to the menu. The last test covers
 * the search suggestions, which work without the screen.
 */
#include "teams_real_life/TeamSuggestions.h"
#include "teams_real_life/tests/TeamsFixture.h"

#include <QPointF>
#include <QSignalSpy>

namespace tarnix {
namespace {

class TeamScreenTest : public TeamsFixture { };

TEST_F(TeamScreenTest, AClubWithoutItsRowManagerOrFormationLeavesTheScreenAsItWas)
{
    Squad(3);
    // Each club lacks one part: 8 has no row, 10 names a manager who does not exist, and 11 has a
    // manager but no formation.
    Execute("teams (TeamId, Name, Coach) VALUES (10, 'No Manager', 77), (11, 'No Formation', 4)");
    Execute("formations (formationid) VALUES (10)");
    QSignalSpy wanted(&screen, &TeamFocusedScreen::screenWanted);
    ASSERT_TRUE(screen.ShowTeamInfo(club));
    // These two spies start after the first successful showing, so anything they record comes from
    // the failed searches. The spy for the screen request starts before it and must stay at 1.
    QSignalSpy shown(&screen, &TeamFocusedScreen::teamShown);
    QSignalSpy changed(&screen, &TeamFocusedScreen::changed);
    for (const int id : {8, 10, 11}) {
        // Overwrites the message of the previous round, which would otherwise satisfy the check
        // below.
        toast.ShowNotification("");
        EXPECT_FALSE(screen.ShowTeamInfo(id)) << id;
        EXPECT_EQ(toast.Text(), "Team not found") << id;
    }
    EXPECT_EQ(screen.Name(), "Rovers");
    EXPECT_EQ(screen.TeamId(), club);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(wanted.count(), 1) << "only the club found asks for its screen";
}

TEST_F(TeamScreenTest, ShowsTheElevenInTheFormationAndTheRestAsReserves)
{
    // Assignment places are 13 - id: player 13 has place 0, player 3 has place 10 and closes the
    // eleven, and players 2 and 1 are left over.
    Squad(13);
    ASSERT_TRUE(screen.ShowTeamInfo(club));
    EXPECT_EQ(screen.ManagerName(), "Berg");
    EXPECT_EQ(screen.ManagerFace(), urls.GetManagerImageUrl(4));

    // Assigned in the reverse order: player 13 keeps goal.
    const CardFace keeper = FaceOf(Slot(0));
    EXPECT_EQ(keeper.name, "Player 13");
    EXPECT_EQ(keeper.overall, 73);
    EXPECT_EQ(Slot(0)["label"], "GK");
    // The axes are swapped: the stored LocationY 52 gives the x of 0.52, and the stored LocationX
    // 3 gives the y of 0.06.
    EXPECT_EQ(Slot(0)["place"].toPointF(), QPointF(0.52, 0.06));
    EXPECT_EQ(Slot(6)["label"], "CMF\nAMF");
    EXPECT_EQ(Slot(10)["label"], "CF");
    EXPECT_EQ(FaceOf(Slot(10)).name, "Player 3");
    EXPECT_EQ(Names("reserves"), (QList<QString> {"Player 2", "Player 1"}));
    // Reserve 1 is Player 1, whose condition is 1 % 5 = 1.
    EXPECT_EQ(RowOf("reserves", 1)["arrow"], 1);
}

TEST_F(TeamScreenTest, AShortSquadLeavesFreeSlotsThatKeepTheirPositions)
{
    for (const int count : {0, 3, 11}) {
        // Squad numbers its players from 1 each time, so the rows of the round before have to go
        // first.
        databases.player.Execute("DELETE FROM playerAssignments");
        databases.player.Execute("DELETE FROM `player export`");
        Squad(count);
        ASSERT_TRUE(screen.ShowTeamInfo(club));
        ASSERT_EQ(CountOf("eleven"), 11);
        for (int slot = 0; slot < 11; ++slot) {
            // Assigned places run from 0 to count - 1 without gaps, so the filled slots are the
            // first ones: with 3 players, slots 0 to 2.
            EXPECT_EQ(Slot(slot)["filled"].toBool(), slot < count) << count << " " << slot;
            EXPECT_FALSE(Slot(slot)["label"].toString().isEmpty());
        }
        EXPECT_EQ(CountOf("reserves"), 0);
    }
}

TEST_F(TeamScreenTest, JapaneseNamesApplyFromTheNextClubAndNeverToTheClubsName)
{
    Squad(1);
    ASSERT_TRUE(screen.ShowTeamInfo(club));
    localization.EnableJapNames();
    // The language is read while a club is loaded. Switching it leaves the texts already shown
    // alone until the next ShowTeamInfo.
    EXPECT_EQ(screen.ManagerName(), "Berg");
    EXPECT_EQ(FaceOf(Slot(0)).name, "Player 1");

    ASSERT_TRUE(screen.ShowTeamInfo(club));
    EXPECT_EQ(screen.Name(), "Rovers");
    EXPECT_EQ(screen.ManagerName(), "ベルグ");
    EXPECT_EQ(FaceOf(Slot(0)).name, "選手1");
}

TEST_F(TeamScreenTest, IconsAndFeaturedCardsAreTheClubsTypesFourAndTwo)
{
    Squad(1);
    struct Card {
        PlayerId id;
        CardType type;
        Position position;
        int overall;
    };
    // These cards belong to the club but have no assignment, so they reach neither the eleven nor
    // the reserves. The epic card has the highest overall and must still appear in neither list.
    for (const Card card : {Card {20, CardType::Icon, Position::CB, 90}, {21, CardType::Featured, Position::CF, 80},
             {22, CardType::Icon, Position::CF, 85}, {23, CardType::Epic, Position::CF, 99},
             {24, CardType::Icon, Position::CF, 88}}) {
        Add(card.id, [&](Player& player) {
            player.Club = club;
            player.PlayerType = card.type;
            player.RegisteredPosition = card.position;
            player.Overall = card.overall;
            player.Name = QString::number(card.id);
        });
    }
    ASSERT_TRUE(screen.ShowTeamInfo(club));
    // Position comes before overall: the forwards 24 (88) and 22 (85) precede the centre back 20,
    // although he has 90.
    EXPECT_EQ(Names("icons"), (QList<QString> {"24", "22", "20"}));
    EXPECT_EQ(Names("featured"), (QList<QString> {"21"}));

    QSignalSpy wanted(&screen, &TeamFocusedScreen::playerWanted);
    QSignalSpy menuWanted(&screen, &TeamFocusedScreen::menuWanted);
    screen.SearchPlayerId(TeamFocusedScreen::Icons, 1);
    screen.SearchPlayerId(TeamFocusedScreen::Featured, 0);
    // Player 1 is the only one assigned, so starter 0 opens him, while starter 1 is a free slot
    // and reserve 0 does not exist; those two calls emit nothing.
    screen.SearchPlayerId(TeamFocusedScreen::Starters, 0);
    screen.SearchPlayerId(TeamFocusedScreen::Starters, 1);
    screen.SearchPlayerId(TeamFocusedScreen::Reserves, 0);
    screen.ShowContextMenu(TeamFocusedScreen::Icons, 2);
    std::vector<PlayerId> opened;
    for (const QList<QVariant>& signal : wanted) {
        opened.push_back(signal.at(0).value<PlayerRequest>().id);
    }
    EXPECT_EQ(opened, (std::vector<PlayerId> {22, 21, 1}));
    ASSERT_EQ(menuWanted.size(), 1);
    EXPECT_EQ(menuWanted.at(0).at(0).value<PlayerId>(), 20);
}

TEST_F(TeamScreenTest, AConditionOutsideTheCodesGetsTheYellowArrow)
{
    // Codes 0 to 4 map to themselves; a value on either side of that range falls back to 2.
    const std::pair<int, int> arrows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {-1, 2}, {5, 2}, {99, 2}};
    for (const auto& [condition, arrow] : arrows) {
        EXPECT_EQ(TeamFocusedScreen::ConditionArrowTexture(condition), arrow) << condition;
    }
}

TEST_F(TeamScreenTest, EveryShowingTellsTheServiceIdsToTheMenuAndTheFixtures)
{
    Squad(1);
    // Club 12 can be shown, as it has a manager and a formation, but has no service ids.
    Execute("teams (TeamId, Name, Coach) VALUES (12, 'Unlisted', 4)");
    Execute("formations (formationid) VALUES (12)");
    // The values are the app's club id, the service's team id and the service's league id.
    Execute("IDTeam VALUES (9, 33, 44)");
    QSignalSpy shown(&screen, &TeamFocusedScreen::teamShown);
    QSignalSpy fixtures(&menu, &TeamInfoContextMenu::fixturesWanted);
    QSignalSpy standings(&menu, &TeamInfoContextMenu::standingsWanted);

    ASSERT_TRUE(screen.ShowTeamInfo(club));
    menu.FixturesButton();
    menu.StandingsButton();
    // The second showing must replace the ids in the menu. If it left them alone, the buttons
    // would ask for club 9's fixtures and table while club 12 is on screen.
    ASSERT_TRUE(screen.ShowTeamInfo(12));
    menu.FixturesButton();
    menu.StandingsButton();
    EXPECT_EQ(shown, (QList<QList<QVariant>> {{33}, {-1}}));
    EXPECT_EQ(fixtures, (QList<QList<QVariant>> {{33}, {-1}}));
    // Standings carry the league first and then the team.
    EXPECT_EQ(standings, (QList<QList<QVariant>> {{44, 33}, {-1, -1}}));
}

TEST_F(TeamScreenTest, TheFootballServicesIdFindsItsClubAndAnUnmappedOneIsNotFound)
{
    Squad(1);
    Execute("IDTeam VALUES (9, 33, 44)");
    QSignalSpy wanted(&screen, &TeamFocusedScreen::screenWanted);
    ASSERT_TRUE(screen.ShowTeamFromAPI(33));
    EXPECT_EQ(screen.TeamId(), club);
    // 44 is the league id of the same row and 9 the app's own id, so neither may match as a team
    // id; -1 is what the screen reports for a club without a mapping.
    for (const int apiID : {44, 9, -1}) {
        toast.ShowNotification("");
        EXPECT_FALSE(screen.ShowTeamFromAPI(apiID)) << apiID;
        EXPECT_EQ(toast.Text(), "Team not found") << apiID;
    }
    EXPECT_EQ(screen.TeamId(), club);
    EXPECT_EQ(wanted.count(), 1);
}

TEST_F(TeamScreenTest, TheMenuOffersOnlyWhatSomethingListensTo)
{
    Squad(1);
    ASSERT_TRUE(screen.ShowTeamInfo(club));
    // Opens the menu afresh for each reading, since its entries depend on the connections and the
    // kit link at that moment, and hides it again afterwards.
    const auto keys = [this] {
        menu.ShowContextMenuForButtons();
        QStringList shown;
        for (const QVariant& entry : menu.Entries()) {
            shown.append(entry.toMap()["key"].toString());
        }
        menu.Hide();
        return shown;
    };
    EXPECT_FALSE(screen.IsMenuOffered());
    EXPECT_TRUE(keys().isEmpty());

    QObject listener;
    QList<int> kits;
    QObject::connect(&menu, &TeamInfoContextMenu::kitsWanted, &listener, [&](int id) { kits.append(id); });
    EXPECT_TRUE(keys().isEmpty()) << "kits wait for the control file";
    menu.FollowKits(std::nullopt);
    EXPECT_TRUE(keys().isEmpty()) << "a control file without the section";
    // A link counts as soon as it is present, even one with default contents. Kits thus need both
    // a listener and a link.
    menu.FollowKits(PictureLink {});
    QObject::connect(&menu, &TeamInfoContextMenu::fixturesWanted, &listener, [](int) {});
    EXPECT_EQ(keys(), QStringList {"Kits"}) << "fixtures go with standings";
    QObject::connect(&menu, &TeamInfoContextMenu::standingsWanted, &listener, [](int, int) {});
    // Entries keep a fixed order: Kits stays last although it was connected first.
    EXPECT_EQ(keys(), (QStringList {"Fixtures", "League Standings", "Kits"}));
    EXPECT_TRUE(screen.IsMenuOffered());

    // The helper left the menu hidden, so it is opened again before an entry is chosen.
    menu.ShowContextMenuForButtons();
    EXPECT_EQ(menu.property("title"), "Rovers");
    menu.Choose("Kits");
    EXPECT_EQ(kits, QList {club}) << "kits take the app's own id, which a club without service ids has too";
}

TEST_F(TeamScreenTest, TeamSuggestionsShowTheJapaneseNameWhileListsDoAndOpenTheClub)
{
    Execute("teams (TeamId, Name, NameJapanese) VALUES (30, 'Rover <b>Town</b>', '')");
    QList<int> opened;
    // The source is made once, before the language changes, so the second list shows that it reads
    // the setting at each search.
    const AutoCompleteManager::Source suggest
        = TeamSuggestions(query, localization, [&](int id) { opened.append(id); });
    const auto names = [&] {
        QStringList shown;
        for (const AutoCompleteManager::Suggestion& suggestion : suggest("rover")) {
            shown.append(suggestion.name);
        }
        return shown;
    };
    EXPECT_EQ(names(), (QStringList {"Rovers", "Rover <b>Town</b>"}));
    localization.EnableJapNames();
    // The Latin search text still finds the club whose Japanese name is shown, and markup in a
    // name is passed on unescaped.
    EXPECT_EQ(names(), (QStringList {"ローヴァーズ", "Rover <b>Town</b>"}));
    suggest("town").at(0).choose();
    EXPECT_EQ(opened, QList {30});
}

} // namespace
} // namespace tarnix
