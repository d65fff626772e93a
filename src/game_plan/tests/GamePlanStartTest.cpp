/*
 * Takes GameplanManager from the press of its menu button to a running plan. The press shows the
 * view and puts off a start step by one second; that step reads the stored squad and tactics into
 * the simulation, or asks for a squad if there is none. The tests skip the frozen clock to reach
 * the step, and look at the globals, tree variables and labels that it leaves.
 */
#include "game_plan/GameplanManager.h"
#include "platform/FrameLoop.h"
#include "shell/navigation/MainMenu.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

class GamePlanStartTest : public testing::Test {
protected:
    // Tells the plan which button is its own; a press of another one hides the view.
    GamePlanStartTest() { plan.SetCategoryButton(button); }

    SquadStarters Squad() const
    {
        SquadStarters squad {.managerId = 4};
        for (int i = 0; i < 11; ++i) {
            // Outfield depths run from 13 at slot 1 to 40 at slot 10, the two ends that the line
            // checks expect.
            squad.starters[i]
                = {i == 0 ? 0 : 5, 0, QString("Slot %1").arg(i), QPointF(i == 0 ? 2 : 10 + 3 * i, 8 * i + 10)};
        }
        return squad;
    }
    int Global(const char* name) { return plan.Simulation()->field.Globals().Get<int>(name); }
    int Tree(Side side, int index, const char* name)
    {
        return plan.Simulation()->field.Team(side)[index].tree->Variables().Get<int>(name);
    }
    QString Label(int index)
    {
        return plan.Figures()->data(plan.Figures()->index(index), GamePlanFigures::Label).toString();
    }
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            // The clock has to move before the frame runs, so that each frame sees 16 ms gone by.
            loop.Skip(16ms);
            loop.RunFrame();
        }
    }

    FrameLoop loop {FrameLoop::FrozenClock()};
    UXManager navigation;
    MainMenu menu {navigation};
    // The screen is registered before the buttons that refer to it are added.
    Screen& screen = navigation.Register("gamePlan", {});
    CatergoryButtonScript& button = menu.Add(screen, {.name = "gamePlan"});
    CatergoryButtonScript& other = menu.Add(screen, {.name = "other"});
    GameplanManager plan {loop};
};

TEST_F(GamePlanStartTest, AStartStepASecondLaterReadsTheSquadOrAsksForOne)
{
    // A shape chosen before the press does not last: the start step puts both sides back to 0, the
    // neutral shape.
    plan.Defend();
    plan.GamePlanStartup(button);
    EXPECT_TRUE(plan.IsShown());
    loop.Skip(1s);
    EXPECT_TRUE(plan.BuildSquadMessage());
    EXPECT_EQ(Tree(Side::Own, 3, "modeInt"), 0);
    EXPECT_EQ(Tree(Side::Opponent, 3, "modeInt"), 0);
    EXPECT_TRUE(Label(1).isEmpty());

    // Stored tactics reach the trees only with a start step that has a manager.
    plan.SetManagerTactics(7, 3, 9);
    plan.SetOpponentManagerTactics(2, 4, 6);
    plan.SetSquad(Squad());
    // Still the value from before: setting tactics and squad only stores them until the next start
    // step.
    EXPECT_EQ(Global("supportRange"), 5);
    plan.StartGamePlan(1);
    loop.Skip(1s);
    EXPECT_FALSE(plan.BuildSquadMessage());
    const std::pair<const char*, int> tactics[] = {{"supportRange", 7}, {"defensiveLine", 3}, {"compactness", 9},
        {"opponentSupportRange", 2}, {"opponentDefensiveLine", 4}, {"opponentCompactness", 6}};
    for (const auto& [name, value] : tactics) {
        EXPECT_EQ(Global(name), value) << name;
    }
    EXPECT_EQ(Tree(Side::Own, 1, "positionInt"), 5);
    EXPECT_EQ(Label(1), GameplanManager::PlayerLabel("Slot 1", 5));
    // Slot 1 at 10 + 3 = 13 is the deepest outfielder and slot 10 at 40 the foremost; the keeper
    // at 2 is not counted.
    EXPECT_EQ(Global("defenseLineXPos"), 13);
    EXPECT_EQ(Global("attackLineXPos"), 40);
}

TEST_F(GamePlanStartTest, AShapeChosenWhileTheStartStepWaitsHoldsAfterItsNeutral)
{
    plan.SetSquad(Squad());
    const std::pair<void (GameplanManager::*)(), GamePlanMode> choices[]
        = {{&GameplanManager::Defend, GamePlanMode::Defend}, {&GameplanManager::Attack, GamePlanMode::Attack},
            {&GameplanManager::Neutral, GamePlanMode::Neutral}};
    for (const auto& [choose, mode] : choices) {
        plan.GamePlanStartup(button);
        // Half of the wait, so the choice falls between the press and the start step.
        loop.Skip(500ms);
        (plan.*choose)();
        loop.Skip(500ms);
        const int code = static_cast<int>(mode);
        EXPECT_EQ(plan.Mode(), code);
        EXPECT_EQ(Tree(Side::Own, 3, "modeInt"), code);
        // The opponent mirrors our shape: 3 − 1 = 2 when we defend and 3 − 2 = 1 when we attack,
        // while neutral is 0 for both.
        EXPECT_EQ(Tree(Side::Opponent, 3, "modeInt"), code == 0 ? 0 : 3 - code);
        // Defend comes first in the list and sets this flag. It is false in the later rounds
        // because each new start clears it.
        EXPECT_EQ(plan.Simulation()->tacticsAttackDefence.defaultDefLinesSet, mode == GamePlanMode::Defend)
            << "the line is measured again after the fresh start";
    }

    // A new press starts afresh, forgetting a shape chosen before it.
    plan.GamePlanStartup(button);
    plan.Attack();
    plan.GamePlanStartup(button);
    loop.Skip(1s);
    EXPECT_EQ(plan.Mode(), 0);
}

TEST_F(GamePlanStartTest, EveryOtherCategoryHidesTheViewAndTheSimulationSleepsOnceAllStands)
{
    plan.SetSquad(Squad());
    plan.GamePlanStartup(other);
    EXPECT_FALSE(plan.IsShown());
    plan.GamePlanStartup(button);
    loop.Skip(1s);
    // Up to 1200 frames of 16 ms, about 19 seconds, for the figures to reach their neutral places.
    Frames(60 * 20);
    EXPECT_FALSE(plan.IsStepping());
    plan.Attack();
    EXPECT_TRUE(plan.IsStepping());
    // The figures are still on their way to the attack markers, so it is the hiding that stops the
    // stepping, not their arrival.
    plan.HideGameplanScreen();
    EXPECT_FALSE(plan.IsShown());
    EXPECT_FALSE(plan.IsStepping());
    // Hidden, the shapes still change, but nothing steps.
    plan.Defend();
    EXPECT_FALSE(plan.IsStepping());
    EXPECT_EQ(Tree(Side::Own, 3, "modeInt"), 1);
}

} // namespace
} // namespace tarnix
