#pragma once

#include "game_plan/CameraManager.h"
#include "game_plan/FogController.h"
#include "game_plan/GamePlanFigures.h"
#include "game_plan/GamePlanSimulation.h"
#include "game_plan/StadiumController.h"

namespace tarnix {

class CatergoryButtonScript;
struct OppositionFormation;

/// The game-plan screen: its 3D view shown or hidden, the delayed start that reads the squad into the trees, the
/// three shapes, the labels and the overlay. The simulation steps with the frame loop while the view is shown and
/// anything moves, and sleeps otherwise.
class GameplanManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(bool hud MEMBER hud NOTIFY hudChanged)
    Q_PROPERTY(bool buildSquadMessage READ BuildSquadMessage NOTIFY buildSquadMessageChanged)
    /// Why the game plan cannot run, as a message; empty when it can.
    Q_PROPERTY(QString failure READ Failure CONSTANT)
    Q_PROPERTY(int mode READ Mode NOTIFY modeChanged)
    Q_PROPERTY(tarnix::GamePlanFigures* figures READ Figures CONSTANT)
    Q_PROPERTY(tarnix::CameraManager* camera READ Camera CONSTANT)
    Q_PROPERTY(tarnix::StadiumController* stadium READ Stadium CONSTANT)
    Q_PROPERTY(tarnix::FogController* fog READ Fog CONSTANT)
    /// World x of the own and the opponent's offside-line objects.
    Q_PROPERTY(float offsideLineX READ OffsideLineX NOTIFY linesMoved)
    Q_PROPERTY(float opponentOffsideLineX READ OpponentOffsideLineX NOTIFY linesMoved)
    Q_PROPERTY(float pitchLength READ PitchLength CONSTANT)
    Q_PROPERTY(float pitchBreadth READ PitchBreadth CONSTANT)

public:
    explicit GameplanManager(FrameLoop& loop);
    ~GameplanManager() override;

    /// The category button whose press opens the game plan.
    void SetCategoryButton(CatergoryButtonScript& button) { gamePlanCategoryButtonScript = &button; }

    /// The latest squad: what the next start step reads.
    void SetSquad(const SquadStarters& squad) { starters = squad; }
    /// Stores the own manager's tactics; the trees see them at the next start step.
    void SetManagerTactics(int sRange, int dLine, int compact);
    void SetOpponentManagerTactics(int sRange, int dLine, int compact);

    /// Every category press, before its set-ups: the game plan's own press then shows the view again.
    void HideGameplanScreen();
    /// The squad screen's "GAME PLAN": presses the game plan's category.
    Q_INVOKABLE void ShowGameplanScreen();
    /// The game plan's part of a category press: for its own button, the opponent pick, a start step 1 s later, and
    /// the view.
    void GamePlanStartup(const CatergoryButtonScript& button);
    void StartGamePlan(float seconds);
    /// The opposition formation, slot 11 first: his markers and the trees' position codes.
    void SetOpponentFormation(const OppositionFormation& formation);
    void SetOpponentPlayerPositionInts(const QList<int>& oppositionPositions);

    /// The user's choice of shape. One made while a start step waits holds after it too.
    Q_INVOKABLE void Neutral();
    Q_INVOKABLE void Defend();
    Q_INVOKABLE void Attack();
    Q_INVOKABLE void ToggleHUD();
    /// The view switch between the top-down and the side view.
    Q_INVOKABLE void CameraToggle();
    /// The stadium dressed and filmed for the pack reveal.
    void PackOpenerMode();

    [[nodiscard]] bool IsShown() const { return shown; }
    [[nodiscard]] bool BuildSquadMessage() const { return buildSquadMessage; }
    [[nodiscard]] QString Failure() const { return failure; }
    [[nodiscard]] int Mode() const;
    [[nodiscard]] GamePlanFigures* Figures() { return &figures; }
    [[nodiscard]] CameraManager* Camera() { return &camera; }
    [[nodiscard]] StadiumController* Stadium() { return &stadium; }
    [[nodiscard]] FogController* Fog() { return &fog; }
    [[nodiscard]] float OffsideLineX() const;
    [[nodiscard]] float OpponentOffsideLineX() const;
    [[nodiscard]] float PitchLength() const { return PitchGrid().Length(); }
    [[nodiscard]] float PitchBreadth() const { return PitchGrid().Breadth(); }
    /// Null when the trees failed their check.
    [[nodiscard]] GamePlanSimulation* Simulation() { return simulation.get(); }
    /// Whether a start step waits.
    [[nodiscard]] bool IsStarting() const { return starts.IsBusy(); }
    /// Whether the frame loop steps the simulation now.
    [[nodiscard]] bool IsStepping() const { return stepping.IsBusy(); }

    /// The label of an own figure: the name in white and the position in red bold. A long name is cut short.
    [[nodiscard]] static QString PlayerLabel(const QString& name, int positionInt);

signals:
    void shownChanged();
    void hudChanged();
    void buildSquadMessageChanged();
    void modeChanged();
    void linesMoved();
    /// A press of the game plan's category, before its start step is scheduled.
    void gamePlanPressed();

private:
    Task<> WaitToStartGamePlan(float seconds);
    void SetPlayerPositionInts();
    void SetPlayerNames();
    void ShowBuildSquadMessage();
    void Choose(GamePlanMode mode);
    /// Both sides into the shape.
    void Switch(GamePlanMode mode);
    void ShowView();
    /// Steps the simulation from the next frame on, unless it does already.
    void Wake();
    Task<> RunSimulation();

    FrameLoop& loop;
    QString failure;
    std::optional<GamePlanSimulation::Trees> trees;
    std::unique_ptr<GamePlanSimulation> simulation;
    GamePlanFigures figures;
    CameraManager camera;
    StadiumController stadium;
    FogController fog;
    SquadStarters starters;
    CatergoryButtonScript* gamePlanCategoryButtonScript = nullptr;
    bool shown = false;
    bool hud = true;
    bool buildSquadMessage = false;
    /// The shape last chosen since the latest press of the category, while its start step waited.
    std::optional<GamePlanMode> chosenWhileStarting;
    TaskScope starts;
    TaskScope stepping;
};

} // namespace tarnix
