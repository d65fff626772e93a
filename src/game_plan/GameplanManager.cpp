/*
 * Runs the game-plan screen around one simulation. A category press shows the view and schedules a
 * start step, which loads the squad into the trees and puts both sides in the neutral shape.
 * Whatever sets something moving here calls Wake, which starts a frame task that steps the
 * simulation, the camera and the figures until they come to rest. If the trees fail to load, the
 * simulation stays null, the failure message is set, and choices of shape or tactics have no
 * effect.
 */
#include "game_plan/GameplanManager.h"

#include "data/Position.h"
#include "game_plan/FigureLabel.h"
#include "game_plan/OppositionQuery.h"
#include "game_plan/internal/GamePlanLog.h"
#include "platform/FrameLoop.h"
#include "shell/navigation/CatergoryButtonScript.h"

namespace tarnix {
namespace {

/// A frame longer than this, after a stall, is taken as this, so that no figure jumps.
constexpr float longestStep = 0.05F;

} // namespace

GameplanManager::GameplanManager(FrameLoop& loop)
    : loop(loop)
    , camera(loop)
    , starts(loop)
    , stepping(loop)
{
    // The trees must be in place first, because the simulation is built on them. An exception from
    // either step leaves the simulation null, which later calls test for.
    try {
        trees.emplace(GamePlanSimulation::LoadShippedTrees());
        simulation = std::make_unique<GamePlanSimulation>(loop, *trees);
        figures.Update(simulation->field);
    } catch (const std::exception& error) {
        qCCritical(gamePlanLog) << "The game plan's trees cannot run:" << error.what();
        failure = tr("The game plan cannot be shown: its tactics data is damaged.");
    }
}

GameplanManager::~GameplanManager() = default;

void GameplanManager::SetManagerTactics(int sRange, int dLine, int compact)
{
    if (simulation) {
        simulation->gamePlanCoachController.SetManagerTactics(sRange, dLine, compact);
    }
}

void GameplanManager::SetOpponentManagerTactics(int sRange, int dLine, int compact)
{
    if (simulation) {
        simulation->gamePlanCoachController.SetOpponentManagerTactics(sRange, dLine, compact);
    }
}

void GameplanManager::HideGameplanScreen()
{
    camera.DefaultCamMode();
    // The exchange returns the old value, so the signal goes out only when the view was really
    // showing.
    if (std::exchange(shown, false)) {
        emit shownChanged();
    }
    // Only the frame task is stopped. A start step still waiting in its own scope runs on, and its
    // calls to Wake do nothing while the view is hidden.
    stepping.StopAll();
}

// Does nothing until SetCategoryButton has been called.
void GameplanManager::ShowGameplanScreen()
{
    if (gamePlanCategoryButtonScript) {
        gamePlanCategoryButtonScript->CategoryButtonClicked();
    }
}

// Buttons are told apart by address, so a press of another category leaves here without any
// effect.
void GameplanManager::GamePlanStartup(const CatergoryButtonScript& button)
{
    if (&button != gamePlanCategoryButtonScript) {
        return;
    }
    emit gamePlanPressed();
    StartGamePlan(1.0F);
    ShowView();
}

void GameplanManager::ShowView()
{
    stadium.GamePlanMode();
    // The flag must be true before Wake below, which refuses to start the frame task for a hidden
    // view.
    if (!std::exchange(shown, true)) {
        emit shownChanged();
    }
    camera.GamePlanCamMode();
    Wake();
}

void GameplanManager::StartGamePlan(float seconds)
{
    // Forgets a shape tapped before this press, so that only one tapped during the new wait is
    // restored after it.
    chosenWhileStarting.reset();
    starts.Start(WaitToStartGamePlan(seconds));
}

Task<> GameplanManager::WaitToStartGamePlan(float seconds)
{
    co_await Wait(std::chrono::duration_cast<Duration>(std::chrono::duration<float>(seconds)));
    if (!simulation) {
        co_return;
    }
    // With no manager there is no squad to read: the trees keep their values, but the shape is
    // still reset and the message updated.
    if (starters.managerId != 0) {
        simulation->pitchCoordinatesScript.SetAllNeutralPositions(starters);
        SetPlayerPositionInts();
        SetPlayerNames();
        simulation->gamePlanCoachController.SetGlobalManagerTactics(simulation->field.Globals());
    }
    simulation->tacticsAttackDefence.ResetDefaultDefenseLines();
    simulation->tacticsAttackDefence.ResetOpponentDefaultDefenseLines();
    // Switch is called directly because Choose could record this Neutral over the user's own tap.
    // Example: Attack tapped 0.4 s into a 1 s wait shows at once, gives way to Neutral when the
    // wait ends, and is then put back by the lines below.
    Switch(GamePlanMode::Neutral);
    // A shape tapped since the press is the user's last choice, which the fresh start must not undo unseen.
    if (chosenWhileStarting && *chosenWhileStarting != GamePlanMode::Neutral) {
        Switch(*chosenWhileStarting);
    }
    ShowBuildSquadMessage();
}

// Starter i belongs to figure i of the own side, so the order of the squad's starters decides
// which tree gets which codes. The caller has already checked that there is a simulation.
void GameplanManager::SetPlayerPositionInts()
{
    std::array<int, teamSize> positions {};
    for (int i = 0; i < teamSize; ++i) {
        BehaviourVariables& variables = simulation->field.Team(Side::Own)[i].tree->Variables();
        variables.Set("positionInt", starters.starters[i].positionInt);
        variables.Set("playingStyleInt", starters.starters[i].playingStyle);
        positions[i] = starters.starters[i].positionInt;
    }
    figures.SetPositions(Side::Own, positions);
}

QString GameplanManager::PlayerLabel(const QString& name, int positionInt)
{
    // Checked before the cast: a code of -1, or one equal to Count, gives a label with an empty
    // position.
    const bool known = positionInt >= 0 && positionInt < static_cast<int>(Position::Count);
    return FigureLabel(name, known ? PlayerPosition(static_cast<Position>(positionInt)) : QString(), "WHITE");
}

void GameplanManager::SetPlayerNames()
{
    QStringList labels;
    for (const SquadStarter& starter : starters.starters) {
        labels.append(PlayerLabel(starter.name, starter.positionInt));
    }
    figures.SetLabels(labels);
}

void GameplanManager::ShowBuildSquadMessage()
{
    const bool wanted = starters.managerId == 0;
    // Signals only a change, so two starts in a row without a squad announce the message once.
    if (std::exchange(buildSquadMessage, wanted) != wanted) {
        emit buildSquadMessageChanged();
    }
}

void GameplanManager::SetOpponentFormation(const OppositionFormation& formation)
{
    if (!simulation) {
        return;
    }
    simulation->pitchCoordinatesScript.SetAllOpponentNeutralPositions(formation.oppositionFormationPos);
    SetOpponentPlayerPositionInts(formation.oppositionPositions);
    Wake();
}

void GameplanManager::SetOpponentPlayerPositionInts(const QList<int>& oppositionPositions)
{
    std::array<int, teamSize> positions {};
    // Stops at the shorter of team and list. Slots beyond a short list reach the figures as 0,
    // while their trees keep the code they had.
    for (int i = 0; i < teamSize && i < oppositionPositions.size(); ++i) {
        positions[i] = oppositionPositions[i];
        simulation->field.Team(Side::Opponent)[i].tree->Variables().Set("positionInt", positions[i]);
    }
    figures.SetPositions(Side::Opponent, positions);
}

void GameplanManager::Neutral()
{
    Choose(GamePlanMode::Neutral);
}

void GameplanManager::Defend()
{
    Choose(GamePlanMode::Defend);
}

void GameplanManager::Attack()
{
    Choose(GamePlanMode::Attack);
}

void GameplanManager::Choose(GamePlanMode mode)
{
    // The tap is both remembered and applied at once; remembering it matters only while a start
    // step is pending.
    if (starts.IsBusy()) {
        chosenWhileStarting = mode;
    }
    Switch(mode);
}

void GameplanManager::Switch(GamePlanMode mode)
{
    if (!simulation) {
        return;
    }
    TacticsAttackDefence& shapes = simulation->tacticsAttackDefence;
    switch (mode) {
    case GamePlanMode::Neutral:
        shapes.Neutral();
        break;
    case GamePlanMode::Defend:
        shapes.Defend();
        break;
    case GamePlanMode::Attack:
        shapes.Attack();
        break;
    }
    // Sent even when the same shape is chosen again.
    emit modeChanged();
    Wake();
}

int GameplanManager::Mode() const
{
    return simulation ? static_cast<int>(simulation->tacticsAttackDefence.Mode()) : 0;
}

void GameplanManager::ToggleHUD()
{
    hud = !hud;
    emit hudChanged();
}

void GameplanManager::CameraToggle()
{
    camera.CameraToggle();
    // The camera moves only inside the frame task, which may have ended with everything at rest,
    // so it has to be started again.
    Wake();
}

void GameplanManager::PackOpenerMode()
{
    stadium.PackOpenerMode();
    camera.PackOpenerCamMode();
}

float GameplanManager::OffsideLineX() const
{
    return simulation ? simulation->lines.OffsideLineGameobject().x() : 0;
}

float GameplanManager::OpponentOffsideLineX() const
{
    return simulation ? simulation->lines.OpponentsOffsideLineGameobject().x() : 0;
}

void GameplanManager::Wake()
{
    // Calling this repeatedly is harmless: a running task is left alone, and it sees new movement
    // when it tests for rest at the end of its frame.
    if (shown && simulation && !stepping.IsBusy()) {
        stepping.Start(RunSimulation());
    }
}

Task<> GameplanManager::RunSimulation()
{
    Duration last = loop.Now();
    // The test comes last, so each wake steps at least one frame, even if nothing turns out to
    // move.
    do {
        co_await NextFrame();
        const Duration now = loop.Now();
        // Time cut off here is dropped, not caught up later, because `last` takes the real time.
        // After a stall of 0.2 s the simulation advances 0.05 s; a frame of 0.016 s passes
        // unchanged.
        const float seconds = std::min(longestStep, std::chrono::duration<float>(now - last).count());
        last = now;
        // The order matters: the camera is given the line positions that this step has just
        // produced, and linesMoved comes last so that its readers get the new ones.
        simulation->Step(seconds);
        camera.Step(
            seconds, simulation->lines.OffsideLineGameobject(), simulation->lines.OpponentsOffsideLineGameobject());
        figures.Update(simulation->field, seconds);
        emit linesMoved();
    } while (!simulation->Settled() || !camera.AtRest());
}

} // namespace tarnix
