#pragma once

#include "game_plan/SquadStarters.h"
#include "player_screens/CardContext.h"
#include "player_screens/CardFigures.h"
#include "squad/SlotHandOver.h"
#include "squad/Squad.h"
#include "squad/SquadSlotMenu.h"
#include "squad/SquadSlotModel.h"
#include "ui/PitchFit.h"

#include <set>
#include <variant>

namespace tarnix {

class NotificationController;
class SimpleManagerQuery;

/// Where the taps stand: nothing pending, a player chosen elsewhere waiting for a slot, or a slot picked for a swap.
struct NothingPending { };
struct PlayerWaiting {
    SlotPlayer player;
};
struct SlotPicked {
    int slot = -1;
};
using TapState = std::variant<NothingPending, PlayerWaiting, SlotPicked>;

/// The squad screen over its `squad::Squad`: it hands players and managers to it, turns taps, drags and menus into its
/// changes, and keeps what only the screen shows. A player chosen elsewhere waits here until a slot is tapped.
class SquadBuilder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QAbstractListModel* slotList READ Slots CONSTANT)
    /// The first of `slotList` are the starters, in the order of the formation.
    Q_PROPERTY(int starterCount READ StarterCount CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(bool hasManager READ HasManager NOTIFY managerChanged)
    Q_PROPERTY(QString managerName MEMBER managerName NOTIFY managerChanged)
    Q_PROPERTY(QUrl managerFace READ ManagerFace NOTIFY managerChanged)
    /// Whether the manager's playstyles count at full proficiency (a manager just chosen) or at his own values (one
    /// back from a saved squad), in words; empty without a manager.
    Q_PROPERTY(QString managerProficiency READ ManagerProficiency NOTIFY managerChanged)
    /// The selection icon is on every slot: a player waits, or a slot is picked for a swap.
    Q_PROPERTY(bool placementMode READ PlacementMode NOTIFY selectionChanged)
    Q_PROPERTY(int heldSlot READ HeldSlot NOTIFY selectionChanged)
    /// The starters as the pitch draws them now, in the order of the formation: a drop keeps clear of them all.
    Q_PROPERTY(tarnix::PitchDrawing pitchDrawing MEMBER pitchDrawing)
    /// The pitch of `pitchDrawing` lies on its side, as `Drawn` has it.
    Q_PROPERTY(bool pitchLying MEMBER pitchLying)
    /// How to swap two players, shown until the first swap.
    Q_PROPERTY(bool swapHint READ SwapHint NOTIFY selectionChanged)
    Q_PROPERTY(int tactic READ GetTeamPlaystyle WRITE SetTeamPlaystyle NOTIFY figuresChanged)
    Q_PROPERTY(QStringList tactics READ Tactics NOTIFY figuresChanged)
    Q_PROPERTY(int teamPlayStyle READ GetTeamPlaystyleValue NOTIFY figuresChanged)
    Q_PROPERTY(int teamStrength READ TeamStrengthShown NOTIFY figuresChanged)
    Q_PROPERTY(int stars READ Stars NOTIFY figuresChanged)
    Q_PROPERTY(QString playerCostText READ PlayerCostText NOTIFY figuresChanged)
    Q_PROPERTY(QString squadCostText READ SquadCostText NOTIFY figuresChanged)
    Q_PROPERTY(QString contractCostText READ ContractCostText NOTIFY figuresChanged)
    Q_PROPERTY(QString experienceText READ ExperienceText NOTIFY figuresChanged)
    /// The tactics view is shown; kept by the game plan.
    Q_PROPERTY(bool tacticsMode READ TacticsMode WRITE SetTacticsMode NOTIFY tacticsModeChanged)
    /// The tactics view's 3D pitch may draw: nothing covers it.
    Q_PROPERTY(bool pitchModel READ PitchModelShown NOTIFY pitchModelChanged)
    /// The bench stands beside the pitch of the landscape layout; the portrait layout always shows it.
    Q_PROPERTY(bool landscapeBench READ LandscapeBenchShown NOTIFY landscapeBenchChanged)

public:
    SquadBuilder(const CardContext& context, SquadSlotMenu& menu);

    // Hand-overs from the other screens.
    /// Puts a player into the selected slot, or makes him wait for a tap when no slot can take him.
    void AddPlayerToSquad(SlotPlayer incoming);
    /// A manager's own proficiencies count when he comes back from a saved squad; a new one counts 99 in all.
    void AddManagerToSquad(const Manager& chosen, bool reloaded);
    /// Makes manager `searchId` the squad's new manager: from My Team when `myClubManager`, else from the player
    /// database or, when it has lost him, from My Team. False when there is none.
    bool SquadBuilderSearchManagerId(const SimpleManagerQuery& managers, int searchId, bool myClubManager);
    /// Puts card `id` at level 1 into the selected slot. False when there is none.
    bool AddCardToSquad(PlayerId id, PlayerSource source);
    /// The card as the player screen trains it, at `level`.
    void AddTrainedCardToSquad(const Player& card, int level, bool myClubPlayer)
    {
        AddPlayerToSquad(HandOver(card, level, myClubPlayer, context.game.Mode()));
    }
    /// A card that the automatic builder chose, from its whole row.
    void AddChosenCardToSquad(Player row, bool levelCapMode)
    {
        AddPlayerToSquad(AutoHandOver(std::move(row), levelCapMode, context.game.Mode()));
    }
    /// Places the eleven pitch slots; the occupants stay in their slots and take the new roles. A saved squad's
    /// `formation` is where its starters stood, and `spotsOf`, its manager as the card database has him, gives their
    /// formation spots back: his formation's, or without a manager (`Id` 0) the builder's own shape. Without him, or
    /// with a formation that has no locations, the saved places stand for the spots.
    void Formation1(const std::array<BasicSlot<double>, pitchSlotCount>& formation,
        const std::optional<tarnix::Manager>& spotsOf = std::nullopt);
    /// The level screen's figures for the card it shows; they reach only the slot whose player that is.
    void WriteBack(const CardTraining& training, const CardFigures& figures);
    Q_INVOKABLE void StopViewingSquadPlayerStats();

    // The state others read.
    [[nodiscard]] const squad::Squad& Contents() const { return squad; }
    [[nodiscard]] const std::array<SquadSlot, squadSlotCount>& AllSlots() const { return squad.Slots(); }
    [[nodiscard]] const SquadManager& Manager() const { return squad.Manager(); }
    [[nodiscard]] const SquadFigures& Figures() const { return squad.Figures(); }
    [[nodiscard]] bool CheckSquadPlayerSelectMode() const { return std::holds_alternative<PlayerWaiting>(taps); }
    void ResetSquadPlayerSelectMode();
    /// The back key ends the wait of a slot for its player; whether one waited.
    bool Back();
    [[nodiscard]] bool IsViewingSquadPlayerStats() const { return viewingSquadPlayerStats; }
    [[nodiscard]] int SelectedSlot() const { return selectedSquadBuilderPlayer; }
    void SelectSlot(int index);
    [[nodiscard]] int CurrentNumberOfStrikers() const;
    [[nodiscard]] int CalculateSquadCost() const;
    /// The manager and the starters' roles, players and places, for the tactics view and the game plan.
    [[nodiscard]] SquadStarters Starters() const;

    // A saved squad.
    /// Runs `steps` as one change of the squad, whose figures are then recomputed and told once.
    void AsOneChange(const std::function<void()>& steps)
    {
        squad.Change([&](squad::Squad::Edit&) { steps(); });
    }
    /// Empties the first `count` slots, as a removal does.
    void ClearSlots(int count);
    /// Puts a stored player into slot `index`, named as the language shows him.
    void PlaceStored(int index, SlotPlayer stored);
    void ChangeSquadBuilderTitle(const QString& newTitle);
    void SetTeamPlaystyle(int playStyle);
    [[nodiscard]] int GetTeamPlaystyle() const { return squad.Tactic(); }
    [[nodiscard]] int GetTeamPlaystyleValue() const { return squad.Figures().teamPlayStyle; }
    /// The team playstyle value, every shown overall, then the four figures.
    void CalculateTeamPlaystyles() { squad.Recompute(); }

    // Taps.
    Q_INVOKABLE void Click(int index);
    Q_INVOKABLE void Hold(int index);
    Q_INVOKABLE void DragTo(int index, qreal across, qreal up);
    Q_INVOKABLE void EndDrag(int index);
    Q_INVOKABLE void ManagerButton();
    Q_INVOKABLE void ChoosePlayer(int playerNumber);
    /// The squad screen's own menu, which leads to the game plan.
    Q_INVOKABLE void ShowContextMenu();
    void RemovePlayerFromSquad();
    /// Runs what must come before a hand-over, such as a pending load.
    void BeginHandOver() { emit handOverStarting(); }

    [[nodiscard]] QAbstractListModel* Slots() { return &model; }
    [[nodiscard]] static int StarterCount() { return pitchSlotCount; }
    /// The places of the eleven, where the formation or a drag put them, in fractions of the pitch as it is drawn,
    /// upright or `lying` on its side (`PitchUnits::ToDrawn`).
    Q_INVOKABLE [[nodiscard]] QList<QPointF> Drawn(bool lying) const;
    /// The same of their formation spots (`SquadSlot::formationSpot`), which no drag moves.
    Q_INVOKABLE [[nodiscard]] QList<QPointF> DrawnSpots(bool lying) const;
    [[nodiscard]] QString Title() const;
    [[nodiscard]] bool HasManager() const { return squad.Manager().Id != 0; }
    [[nodiscard]] QUrl ManagerFace() const;
    [[nodiscard]] QString ManagerProficiency() const;
    [[nodiscard]] bool PlacementMode() const { return !std::holds_alternative<NothingPending>(taps); }
    [[nodiscard]] int HeldSlot() const;
    [[nodiscard]] bool SwapHint() const { return !swapped; }
    [[nodiscard]] QStringList Tactics() const;
    [[nodiscard]] int TeamStrengthShown() const { return static_cast<int>(squad.Figures().teamStrength); }
    [[nodiscard]] int Stars() const { return squad.Figures().stars; }
    [[nodiscard]] QString PlayerCostText() const;
    [[nodiscard]] QString SquadCostText() const;
    [[nodiscard]] QString ContractCostText() const;
    [[nodiscard]] QString ExperienceText() const;
    [[nodiscard]] bool TacticsMode() const { return tacticsMode; }
    void SetTacticsMode(bool on);
    [[nodiscard]] bool PitchModelShown() const { return pitchModel; }
    void ShowPitchModel();
    /// While a panel covers the pitch.
    void HidePitchModel();
    [[nodiscard]] bool LandscapeBenchShown() const { return landscapeBench; }
    void HideLandscapeSubPanel();
    /// Back beside the pitch, unless the tactics view is on.
    void showLandscapeSubPanel();
    void SetLandscapeSubPanelShown(bool shown) { shown ? showLandscapeSubPanel() : HideLandscapeSubPanel(); }
    /// Roles, playstyles and the default title in the current language.
    void Retranslate();
    [[nodiscard]] SlotView Describe(int index) const;

signals:
    void titleChanged();
    void managerChanged();
    void selectionChanged();
    void figuresChanged();
    void tacticsModeChanged();
    void pitchModelChanged();
    void landscapeBenchChanged();
    /// The starters, their roles or their places have changed.
    void startersChanged();
    /// The own tactics (support range, defensive line, compactness) that a new or reloaded manager brings.
    void ownTacticsSet(int supportRange, int defensiveLine, int compactness);

    /// Before a player or a manager is handed over: a pending load must come first.
    void handOverStarting();
    void screenWanted();
    /// The player search, whose chosen card comes back into the selected slot.
    void playerSearchWanted();
    void managerSearchWanted();
    void managerWanted(int id);
    /// Opens a slot's player at his level and training; the level screen then writes back into the slot.
    void playerStatsWanted(const tarnix::PlayerRequest& request, int level);
    void gamePlanWanted();

private:
    [[nodiscard]] static bool IsPitch(int index) { return index < pitchSlotCount; }
    [[nodiscard]] static bool IsValid(int index) { return index >= 0 && index < squadSlotCount; }
    /// Draws again what a change of the squad touched.
    void Show(const SquadChange& change);
    void Fill(int index, SlotPlayer incoming);
    void Swap(int held, int other);
    /// A dropped token that would cover another, or a name, moves to the nearest free spot of its zone.
    [[nodiscard]] PitchPlace FreeSpot(int index, PitchPlace place) const;
    void SetTaps(TapState state);
    void EndHoldOf(int index);
    void SquadPlayerSubstituteButton(int index);
    void PlayerObjectButton(int index);
    void ShowMenu(int index);
    void ViewPlayerStats(int index);
    void PlaceWaitingPlayer(int index);
    /// Names each formation code that is no position, once per manager and slot.
    void LogUnknownPositions(const tarnix::Manager& chosen);
    /// The slot's name, and its card's own overall beside the rating that its token shows.
    [[nodiscard]] QString MenuTitle(int index) const;
    /// The name and the overall over a pitch slot's figure; empty for an empty slot.
    [[nodiscard]] QString FigureLabel(int index) const;
    /// Builds again the figure labels of the pitch slots that a change touched.
    void RelabelFigures(const SquadChange& change);

    CardContext context;
    SquadSlotMenu& menu;
    squad::Squad squad;
    SquadSlotModel model;
    int selectedSquadBuilderPlayer = -1;
    TapState taps;
    bool viewingSquadPlayerStats = false;
    bool swapped = false;
    PitchDrawing pitchDrawing;
    bool pitchLying = false;
    /// Each pitch slot's `FigureLabel`, kept from change to change: a drag step touches one slot, and the markup is
    /// dear to build.
    std::array<QString, pitchSlotCount> figureLabels;
    std::set<std::pair<int, int>> unknownPositionsLogged;
    QString managerName;
    QString title;
    bool tacticsMode = false;
    bool pitchModel = true;
    bool landscapeBench = true;
};

} // namespace tarnix
