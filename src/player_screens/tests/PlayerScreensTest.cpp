/*
 * Drives the player screen and the comparison over an in-memory player database, and checks the
 * charts and techniques without one. The fixture inserts three cards whose id equals their ability
 * value, so an expected 70, 80 or 85 tells which card is shown. Most tests put a card on the
 * screen with SearchPlayerId, work its controls, and then read the figures or the signals that
 * were recorded. Cards with a club, a special type or a long id are inserted by the test that
 * needs them.
 */
#include "data/Schema.h"
#include "data/SimpleFavoritesQuery.h"
#include "data/Technique.h"
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "platform/WebClient.h"
#include "platform/device/DesktopServices.h"
#include "player_screens/Charts.h"
#include "player_screens/FocusedPlayerScript.h"
#include "player_screens/SearchByMaxStatScript.h"
#include "support/CardFixture.h"
#include "support/LogCapture.h"
#include "support/TestCard.h"
#include "ui/PlayerDisplay.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

// The screen is built from references to the members above it, so it has to stay declared after
// them.
class PlayerScreensTest : public testing::Test, protected CardFixture {
protected:
    PlayerScreensTest()
    {
        databases.player.Open(":memory:");
        CreatePlayerDatabase(databases.player);
        for (const int ability : {70, 80, 85}) {
            Player card = TestCard(ability, ability);
            // Card 70 has no level cap and so cannot be trained above level 1. The other two can
            // reach level 30.
            card.LevelCap = ability == 70 ? 0 : 30;
            card.Overall = ability;
            card.maxAllocation[TrainingGroup::Shooting] = 4;
            // Max stats of 90 differ from every card's own value, so a test can tell stored max
            // stats from level-1 stats.
            card.maxAbilities.values.fill(90);
            Insert(databases.player, "player export", Player::TableColumns(), card);
        }
    }

    const CardFigures& Figures() { return screen.Card()->Figures(); }

    LogCapture log;
    UXManager navigation;
    SimpleFavoritesQuery favourites {folder.filePath("fav.bytes")};
    SearchByMaxStatScript maxStats;
    PlayerComparisonMain comparison {context, navigation};
    WebClient web;
    GrowthPageReader growth {loop, web, endpoints};
    FocusedPlayerScript screen {context, favourites, maxStats, comparison, growth};
};

// Card 80 is in both databases under different names, card 5 in my team alone and card 6 in
// neither. The title therefore has to come from the player database, then from my team, and is
// empty when both fail.
TEST_F(PlayerScreensTest, ACardsTitleComesFromMyTeamOnlyWhenThePlayerDatabaseHasLostIt)
{
    databases.myTeam.Open(":memory:");
    CreatePlayerDatabase(databases.myTeam);
    for (const auto& [id, name] : {std::pair(80, "Old Name"), {5, "Kept"}}) {
        Player card = TestCard(70, id);
        card.Name = name;
        card.JapName = QString(name) + "・ジャ";
        Insert(databases.myTeam, "player export", Player::TableColumns(), card);
    }
    const QString mainName = players.SearchPlayerId(80)->Name;
    // Were the two names equal, the next check could not tell which database had answered.
    ASSERT_NE(mainName, "Old Name");
    EXPECT_EQ(context.TitleOf(80), mainName);
    EXPECT_EQ(context.TitleOf(5), "Kept");
    EXPECT_EQ(context.TitleOf(6), "");
    localization.EnableJapNames();
    EXPECT_EQ(context.TitleOf(5), "Kept・ジャ");
}

// The switch is on when card 90 is shown, so its type, Icon, is what withholds the control.
// ShowSeasonStatsButton takes the type directly and accepts Featured while the switch is on, yet
// refuses even Standard once it is off.
TEST_F(PlayerScreensTest, TheSeasonControlNeedsTheSwitchAndACardWithARealPlayer)
{
    std::vector<std::pair<int, QString>> searches;
    QObject::connect(&screen, &FocusedPlayerScript::seasonSearchChanged,
        [&](int club, const QString& name) { searches.emplace_back(club, name); });
    Player icon = TestCard(90, 90);
    icon.PlayerType = CardType::Icon;
    icon.Club = 7;
    Insert(databases.player, "player export", Player::TableColumns(), icon);
    screen.SearchPlayerId({80});
    EXPECT_FALSE(screen.OffersSeasonStats());
    screen.EnableSeasonStats();
    EXPECT_TRUE(screen.OffersSeasonStats());
    screen.SearchPlayerId({90});
    EXPECT_FALSE(screen.OffersSeasonStats());
    EXPECT_TRUE(screen.ShowSeasonStatsButton(CardType::Featured));
    screen.DisableSeasonStats();
    EXPECT_FALSE(screen.ShowSeasonStatsButton(CardType::Standard));
    // One search is announced per card shown, the icon's included, and none for turning the switch
    // on or off.
    EXPECT_EQ(searches, (std::vector<std::pair<int, QString>> {{0, "O'Neil"}, {7, "O'Neil"}}));
}

// The points read as those left out of the budget. The stored max allocation spends four on
// Shooting, and 58 - 4 leaves 54.
TEST_F(PlayerScreensTest, MaxStatsStartACardTrainedUnlessItsOpenerBringsAnAllocation)
{
    maxStats.SetOn(true);
    screen.SearchPlayerId({85});
    EXPECT_EQ(Figures().points, "54/58");
    EXPECT_EQ(Figures().contractCost, 3360);
    EXPECT_GT(Figures().radar[0], Figures().radar[1]) << "the radar shows the trained values";
    EXPECT_TRUE(Figures().experienceGathered.endsWith("77,220"));

    // The opener's own allocation takes the place of the stored one even though the switch is
    // still on.
    screen.SearchPlayerId(
        {.id = 85, .allocation = {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}}, .ignoreSearchByMaxStatsToggle = true});
    // One increment in one group and two in another cost three points: 58 - 3 = 55. The two
    // increments raise their team playstyle by ten each, which gives the 20.
    EXPECT_EQ(Figures().points, "55/58");
    EXPECT_EQ(Figures().playstyles, (QList {0, 20, 0, 0, 0}));
}

// Card 80 is given a custom cap and another position, and neither may carry over to card 70. The
// two searches that fail in between must not disturb the next one that succeeds.
TEST_F(PlayerScreensTest, NothingOfTheCardBeforeStays)
{
    screen.SearchPlayerId({80});
    screen.Card()->SetCustomLevelCap("999");
    // Text that is no number is ignored, so the cap stays at the 150 that 999 was clamped to.
    screen.Card()->SetCustomLevelCap("many");
    EXPECT_EQ(Figures().levelCap, 150);
    screen.Card()->ChangeRegisteredPosition(1);
    EXPECT_FALSE(screen.SearchPlayerId({404}));
    EXPECT_FALSE(screen.SearchPlayerId({80, PlayerSource::PreviousPack}));

    EXPECT_TRUE(screen.SearchPlayerId({70}));
    EXPECT_EQ(Figures().position, 12);
    EXPECT_EQ(Figures().experienceNeeded, "");
    // All 26 displayed abilities are back at the card's plain 70, with no training left in them.
    EXPECT_EQ(Figures().stats, QList<int>(26, 70));
}

// Id 404 belongs to no card, so neither way of opening may ask for a screen. After that the counts
// show that a link raises its own signal and leaves the ordinary one at 1.
TEST_F(PlayerScreensTest, OnlyAFoundCardAsksForItsScreenAndALinksCardForTheLinkedWay)
{
    QSignalSpy wanted(&screen, &FocusedPlayerScript::screenWanted);
    QSignalSpy linked(&screen, &FocusedPlayerScript::linkedScreenWanted);
    screen.Open({404});
    screen.OpenFromLink(404);
    EXPECT_EQ(wanted.count() + linked.count(), 0);
    screen.Open({80});
    EXPECT_EQ(wanted.count(), 1);
    screen.OpenFromLink(70);
    EXPECT_EQ(linked.count(), 1);
    EXPECT_EQ(wanted.count(), 1);
    EXPECT_EQ(Figures().stats, QList<int>(26, 70));
}

// Card 75 has club 5 and is refused until the kits are enabled, while card 80 is refused with the
// kits enabled. Each condition is thus tested with the other one met.
TEST_F(PlayerScreensTest, KitsAreOfferedOnlyOnceSwitchedOnAndForACardWithAClub)
{
    Player withClub = TestCard(75, 75);
    withClub.Club = 5;
    Insert(databases.player, "player export", Player::TableColumns(), withClub);
    std::vector<int> wanted;
    QObject::connect(&screen, &FocusedPlayerScript::kitsWanted, [&](int team) { wanted.push_back(team); });

    screen.SearchPlayerId({75});
    EXPECT_FALSE(screen.ShowKitButtonFunc());
    screen.EnableKits();
    EXPECT_TRUE(screen.ShowKitButtonFunc());
    screen.ShowKit();
    EXPECT_EQ(wanted, std::vector {5});
    screen.SearchPlayerId({80});
    EXPECT_FALSE(screen.ShowKitButtonFunc()) << "no club, no folder of kits";
}

// A card is focused at level 1 or at its cap, here 30. Level 12 is neither, so if showing the card
// again wrote its level back, the store would no longer hold 12.
TEST_F(PlayerScreensTest, ShowingAFavouriteKeepsItsStoredLevel)
{
    screen.SearchPlayerId({80});
    screen.Card()->SetLevel(12);
    screen.FavoritesPlayerToggle(true);
    screen.SearchPlayerId({80});
    // A second connection reads the favourites file itself, so the check does not rest on what the
    // query object remembers.
    DatabaseManager store;
    store.Open(folder.filePath("fav.bytes"));
    EXPECT_EQ(store.QueryColumn<int>("SELECT FavoritePlayerLevel FROM Favorites"), std::vector {12});
    EXPECT_TRUE(screen.property("favourite").toBool());
}

// Condition and team playstyle are moved away from C and 70 first, so that the reset on sending
// can be seen. The training and the level are choices that must survive it.
TEST_F(PlayerScreensTest, TheSquadGetsTheCardAsTrainedAtConditionCAndTheNeutralTeamPlaystyle)
{
    std::vector<Player> sent;
    std::vector<int> levels;
    std::vector<int> clubs;
    QObject::connect(&screen, &FocusedPlayerScript::squadWanted, [&](const Player& card, int level, bool) {
        sent.push_back(card);
        levels.push_back(level);
    });
    QObject::connect(&screen, &FocusedPlayerScript::teamWanted, [&](int club) { clubs.push_back(club); });
    databases.player.Execute("UPDATE `player export` SET Club = 12 WHERE PlayerID = 80");
    screen.SearchPlayerId({80});
    EXPECT_TRUE(screen.property("offersSquad").toBool());
    screen.Card()->SetGroup(0, 2);
    screen.Card()->SetCondition(4);
    screen.Card()->UpdateTPSStats(100);
    screen.Card()->SetLevel(12);
    screen.AddPlayerToSquad();

    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(levels, std::vector {12}) << "the level shown";
    EXPECT_EQ(Figures().condition, static_cast<int>(ConditionChoice::C));
    EXPECT_EQ(Figures().tps, 70);
    QList<int> squadStats;
    for (const Ability ability : displayedAbilities) {
        squadStats.append(sent[0].abilities[ability]);
    }
    // What is sent has to match what the screen shows after the reset, not the figures from before
    // it.
    EXPECT_EQ(squadStats, Figures().stats);
    // Two Shooting increments raise Finishing from 80 to 82. Condition E or a playstyle value of
    // 100 must not show in the number.
    EXPECT_EQ(sent[0].abilities[Ability::Finishing], 82);
    EXPECT_EQ(sent[0].allocation[TrainingGroup::Shooting], 2);

    screen.ShowTeamInfo();
    screen.SearchPlayerId({85});
    screen.ShowTeamInfo();
    EXPECT_EQ(clubs, std::vector {12}) << "a card without a club has nothing to open";
}

// The second move comes 1500 ms after the first. At the second check 3000 ms have passed since the
// first move, so the two abilities are still lit only because the wait was restarted. The last 500
// ms complete the two seconds and light all 26 again.
TEST_F(PlayerScreensTest, AGroupsAbilitiesStandOutUntilTwoSecondsAfterItsLastMove)
{
    const auto lit = [this] { return screen.Card()->property("dimmed").value<QList<bool>>().count(false); };
    screen.SearchPlayerId({80});
    for (const int increments : {1, 2}) {
        screen.Card()->SetGroup(7, increments);
        loop.Skip(1500ms);
        EXPECT_EQ(lit(), 2);
    }
    loop.Skip(500ms);
    EXPECT_EQ(lit(), 26);
}

// Cards 80 and 70 take the left and right sides, and 85 is held as the next one. Replacing side 1
// puts 85 on the right, although the player screen has moved to 70 meanwhile: 80 - 85 gives -5 for
// each ability. With the left side at its stored max the difference is 90 - 85 = 5.
TEST_F(PlayerScreensTest, TheComparisonUsesTheStoredCardAndLeavesAFailedSideEmpty)
{
    for (const PlayerId id : {80, 70, 85}) {
        comparison.SearchPlayerId({id});
    }
    screen.SearchPlayerId({70});
    comparison.ReplacePlayerButton(1);
    EXPECT_EQ(comparison.CalculateAbilityDifference(), QList<int>(26, -5));
    comparison.Left()->SetMaxStats();
    EXPECT_EQ(comparison.CalculateAbilityDifference(), QList<int>(26, 5));

    // The left side takes the current card 80, and the previous pack has none to put on the right.
    // With one side empty there is no difference to show.
    comparison.CompareDataPackOne(80);
    EXPECT_TRUE(comparison.Left()->IsFilled() && !comparison.Right()->IsFilled());
    EXPECT_TRUE(comparison.CalculateAbilityDifference().isEmpty());
    EXPECT_FALSE(comparison.OlderMissing().isEmpty()) << "the empty side says why";
    comparison.PlayerButton(1);
    EXPECT_TRUE(comparison.OlderMissing().isEmpty());
}

// Each case has the same pack change and league, so the differences in layout and in the offer
// follow from the id, the type and the hidden flag. The two long ids do not fit in 32 bits, so the
// id must keep its full width through the insert and the search.
TEST_F(PlayerScreensTest, ASpecialCardHidesItsDetailsOnTheCardAloneAndIsNotSetAgainstThePreviousPack)
{
    screen.SetComparepreviousDPButtonText("2");
    struct Case {
        PlayerId id;
        CardType type;
        int hidden;
        bool standardLayout;
        bool offered;
    };
    for (const Case& each : {Case {7, CardType::Standard, 0, true, true}, Case {8, CardType::Hidden, 1, true, false},
             Case {52'799'912'125'109, CardType::Featured, 0, false, false},
             Case {88'000'000'107'189, CardType::Icon, 0, false, false}}) {
        SCOPED_TRACE(each.id);
        Player card = TestCard(75);
        card.PlayerID = each.id;
        card.PlayerType = each.type;
        card.HiddenPlayer = each.hidden;
        card.DataPackOneChange = 1;
        card.LeagueID = 3;
        Insert(databases.player, "player export", Player::TableColumns(), card);
        ASSERT_TRUE(screen.SearchPlayerId({each.id}));
        const CardProfile& profile = screen.Card()->Profile();
        EXPECT_EQ(profile.cardDetails, each.standardLayout);
        EXPECT_FALSE(profile.leagueLogo.isEmpty() || profile.flag.isEmpty()) << "the profile keeps them";
        EXPECT_EQ(!screen.PreviousPackText().isEmpty(), each.offered);
    }
}

// Choosing the other side moves the training there, and choosing the same side again ends it.
TEST_F(PlayerScreensTest, OneSideAtATimeIsTrainedUntilTheComparisonOpensAgain)
{
    comparison.ToggleTraining(0);
    EXPECT_EQ(comparison.Training(), comparison.Left());
    comparison.ToggleTraining(1);
    EXPECT_EQ(comparison.Training(), comparison.Right());
    comparison.ToggleTraining(1);
    EXPECT_EQ(comparison.Training(), nullptr);
    // Training is turned on once more so that the null after the search can be put down to the
    // search.
    comparison.ToggleTraining(0);
    comparison.SearchPlayerId({80});
    EXPECT_EQ(comparison.Training(), nullptr);
}

// The table has a row for 107189 alone, so an answer for the long id shows that it was looked up
// by its base card. The list is as long as the table has condition columns, here two. Card 1 has
// no row and gets three neutral entries.
TEST_F(PlayerScreensTest, ASpecialCardReadsItsBaseCardsConditions)
{
    databases.player.Execute("DROP TABLE PlayerConditionHistory");
    databases.player.Execute("CREATE TABLE PlayerConditionHistory AS SELECT 107189 PlayerID, 4 A, 0 B, 4 Total");
    EXPECT_EQ(players.PlayerConditionHistoryList(52'799'912'125'109), (QList {4, 0}));
    EXPECT_EQ(players.PlayerConditionHistoryList(1), (QList {2, 2, 2}));
}

// Abilities of 30 fall to the bottom of the radar scale and 120 reaches its top, so those axes are
// exactly 0 and 1. Each row of condition chances adds up to 100.
TEST(ChartsTest, FollowTheirTables)
{
    Abilities stats = TestCard(30).abilities;
    stats[Ability::Finishing] = 90;
    stats[Ability::KickingPower] = 80;
    stats[Ability::Speed] = stats[Ability::Acceleration] = 120;
    const QList<qreal> radar = SetRadarChartValues(stats);
    EXPECT_NEAR(radar[0], 0.797, 0.001);
    EXPECT_EQ(radar.mid(1, 2), (QList {0.0, 1.0}));
    EXPECT_EQ(GetConditionProbabilities(8, 4), (std::array {0.0F, 0.0F, 23.6F, 61.6F, 14.8F}));
    EXPECT_EQ(GetConditionProbabilities(0, 2), (std::array {17.6F, 28.4F, 6.8F, 14.8F, 32.4F}));
}

// The codes lie below and above the valid 0 to 4. Letter and chances must fall back to the same
// condition, or the screen would show C beside the chances of another.
TEST(ChartsTest, AnUnknownConditionShowsTheChancesOfItsLetter)
{
    for (const int code : {-1, 5, 9}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(PlayerDisplay::PlayerCondition(code), "C");
        EXPECT_EQ(GetConditionProbabilities(2, code), GetConditionProbabilities(2, neutralCondition));
    }
}

// One skill of two is not enough, and 80 lies on the bound, so the first player fails both ways.
// At 81 the ability alone opens the technique, but only when the second argument allows that way.
// With both skills that argument no longer matters.
TEST(TechniqueTest, NeedsAllSkillsOrAnAbilityStrictlyInRange)
{
    const Technique technique {"", {Skill::Rabona, Skill::Sombrero}, {{Ability::Dribbling, 80, 90}}};
    Player player = TestCard(80);
    player.skills[Skill::Rabona] = 1;
    EXPECT_FALSE(technique.IsOpenTo(player, true));
    EXPECT_TRUE(technique.IsOpenTo(TestCard(81), true));
    EXPECT_FALSE(technique.IsOpenTo(TestCard(81), false));
    player.skills[Skill::Sombrero] = 1;
    EXPECT_TRUE(technique.IsOpenTo(player, false));
}

} // namespace
} // namespace tarnix
