/*
 * Runs the automatic builder against a small card database and checks which cards land in the
 * squad, at what level and cost, and which notices appear. The fixture's constructor stocks the
 * cards and sets the manager before a test starts. A build goes on in the event loop after the
 * call that starts it returns, so tests go through `Build`, which waits for its end.
 */
#include "squad/tests/SquadFixture.h"

namespace tarnix {
namespace {

using enum Position;

class AutoSquadBuilderTest : public SquadFixture {
protected:
    AutoSquadBuilderTest()
    {
        PlayerId id = 1;
        for (const Position position : allPositions) {
            // Six cards per position with distinct ids, so that slots sharing a position can be
            // filled without using a card twice.
            for (const int ability : {70, 74, 78, 82, 86, 90}) {
                AddCard(id++, position, ability);
            }
        }
        squad.AddManagerToSquad(TestManager(), false);
    }

    void Build(const std::function<void()>& start)
    {
        start();
        // The start call returns before the slots are filled; the loop has to turn until the
        // builder reports that it is done.
        ASSERT_TRUE(loop.RunUntil([this] { return !builder.Building(); }));
    }

    SquadPlayerSearch search {databases};
    SearchByMaxStatScript maxStats;
    int draws = 0;
    // The draws alternate between 0 and 1 in place of chance, so a run can be repeated.
    AutoSquadBuilder builder {squad, search, maxStats, toast, loop, [this](int) { return draws++ % 2; }};
};

TEST_F(AutoSquadBuilderTest, WithTheBenchItFillsAllEighteenWithoutACardTwice)
{
    builder.setProperty("bench", true);
    builder.GoldBallFormSquad();
    Build([this] { builder.BuildSquadButtonSquad(); });
    std::set<PlayerId> ids;
    for (int i = 0; i < squadSlotCount; ++i) {
        ASSERT_TRUE(Slot(i).IsFilled()) << i;
        ids.insert(IdAt(i));
    }
    // A set drops duplicates, so eighteen ids mean eighteen different cards.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(squadSlotCount));
    EXPECT_EQ(Slot(11).occupant->player.RegisteredPosition, GK);
    EXPECT_EQ(Slot(17).occupant->player.RegisteredPosition, CF);
    EXPECT_EQ(squad.SelectedSlot(), -1);
}

TEST_F(AutoSquadBuilderTest, ALevelCapSlotCarriesTheAbilitiesAndTrainingOfTheCap)
{
    maxStats.SetOn(true);
    builder.setProperty("bench", false);
    builder.GetTargetOverallRatingForTeamStrength(5000);
    EXPECT_EQ(builder.property("targetOverallLevel").toInt(), 99);
    Build([this] { builder.TestAutoSquad(); });
    const SlotPlayer& keeper = *Slot(0).occupant;
    EXPECT_EQ(keeper.currentLvl, 30);
    EXPECT_EQ(keeper.groups[TrainingGroup::Shooting], 3);
    EXPECT_EQ(keeper.player.allocation[TrainingGroup::PossessionGame], 1);
    EXPECT_EQ(keeper.player.abilities[Ability::Speed], 92);
    // With the cap on, the slot shows the card's potential instead of its level 1 overall.
    EXPECT_EQ(keeper.overall, keeper.player.OverallPotential);
    EXPECT_FALSE(Slot(11).IsFilled()) << "the bench is left alone";
}

TEST_F(AutoSquadBuilderTest, AChosenCardCostsWhatItCostsOnceTheSquadIsReloaded)
{
    // The rows' costs are the console edition's; the mobile edition has a table of its own, from which a reload
    // takes the cost.
    builder.setProperty("bench", false);
    builder.GoldBallFormSquad();
    for (const GameMode mode : {GameMode::Console, GameMode::Mobile}) {
        for (const bool levelCap : {false, true}) {
            // Each of the four pairs of edition and level builds again over the squad left by the
            // one before.
            mode == GameMode::Mobile ? game.SwitchToPesMobileVersion() : game.SwitchToConsoleVersion();
            maxStats.SetOn(levelCap);
            Build([this] { builder.TestAutoSquad(); });
            const SlotPlayer& keeper = *Slot(0).occupant;
            if (mode == GameMode::Console) {
                EXPECT_EQ(keeper.contractCost, levelCap ? 300 : 100) << "the row's own";
            } else {
                // The expected cost is what a reload would compute for the same card; the check
                // after it makes sure that this differs from the row's cost, or the test would
                // prove nothing.
                EXPECT_EQ(keeper.contractCost, StoredHandOver(keeper.player, keeper.player, mode).contractCost)
                    << levelCap;
                EXPECT_NE(keeper.contractCost, levelCap ? 300 : 100);
            }
        }
    }
}

TEST_F(AutoSquadBuilderTest, ABudgetThatIsNoWholeNumberClearsNothing)
{
    squad.SelectSlot(3);
    squad.AddPlayerToSquad(Placed(AddCard(100, RB, 80)));
    // Empty, fractional, exponent and too large texts are refused before the squad is touched, so
    // card 100 keeps slot 3.
    for (const char* budget : {"", "1.5", "1e3", "99999999999999999999"}) {
        builder.setProperty("budget", budget);
        builder.BuildSquadButtonSquad();
        EXPECT_FALSE(builder.Building());
        EXPECT_EQ(toast.Text(), "Budget must be a whole number");
        EXPECT_EQ(IdAt(3), 100);
    }
    // A negative number is still a whole number: the build starts and replaces the card.
    builder.setProperty("budget", "-5");
    Build([this] { builder.BuildSquadButtonSquad(); });
    EXPECT_NE(IdAt(3), 100);
}

TEST_F(AutoSquadBuilderTest, TargetsFollowTheStrengthTableAndWithoutAManagerNoWindowOpens)
{
    for (const auto& [strength, target] :
        std::vector<std::pair<int, int>> {{1100, 40}, {1101, 67}, {1200, 67}, {2250, 84}, {5000, 99}, {5001, 40}}) {
        EXPECT_EQ(AutoSquadBuilder::OveralRatingForTeamStrength(strength), target) << strength;
    }
    builder.OpenCloseSquadBuilderSettings();
    EXPECT_TRUE(builder.property("windowOpen").toBool());
    // A second builder that was given no manager, since the fixture's already has one.
    SquadBuilder empty {context, menu};
    AutoSquadBuilder other {empty, search, maxStats, toast, loop, [](int) { return 0; }};
    other.OpenCloseSquadBuilderSettings();
    EXPECT_FALSE(other.property("windowOpen").toBool());
    EXPECT_EQ(toast.Text(), "Select Manager...");
}

TEST_F(AutoSquadBuilderTest, AFailedSearchNamesThePositionAndTheBuildGoesOn)
{
    builder.setProperty("bench", false);
    // The search reads this column, so renaming it makes the queries fail while the database stays
    // open.
    databases.player.Execute("ALTER TABLE `player export` RENAME COLUMN Condition TO Lost");
    Build([this] { builder.BuildSquadButtonSquad(); });
    // The notice left standing is the one for slot 10, the last on the pitch, so the build did not
    // stop at the first failure.
    EXPECT_EQ(toast.Text(), QString::number(static_cast<int>(Slot(10).positionInt)) + " Not Available");
    EXPECT_FALSE(Slot(0).IsFilled());
}

} // namespace
} // namespace tarnix
