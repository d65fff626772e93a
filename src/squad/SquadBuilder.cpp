/*
 * Turns taps, drags and menu choices into changes of the squad and passes their effects on to the
 * view. Writes go through `squad.Change`, often nested so that several steps are recomputed and
 * told once; the squad's `changed` signal then reaches `Show`, which refreshes the slot model and
 * emits the narrower signals. Two pieces of state steer the input: `selectedSquadBuilderPlayer` is
 * the slot that the next player, removal or stats view concerns, and `taps` says whether a slot is
 * picked for a swap, a player waits for a slot, or nothing is pending.
 */
#include "squad/SquadBuilder.h"

#include "game_plan/FigureLabel.h"
#include "managers/SimpleManagerQuery.h"
#include "platform/device/DeviceServices.h"
#include "player_screens/CardProfile.h"
#include "ratings/OverallRatingCalculator.h"
#include "ratings/PlayerFormCalculator.h"
#include "squad/SlotHandOver.h"
#include "squad/internal/PitchUnits.h"
#include "squad/internal/SquadLog.h"
#include "squad/internal/SquadTotals.h"
#include "ui/PlayerDisplay.h"

namespace tarnix {
namespace {

constexpr int managerChoiceProficiency = 99;
constexpr int ownTactic = 5;

// QT_TRANSLATE_NOOP only marks a text for translation and leaves it as it is, so these stay
// English keys.
constexpr auto viewPlayerStats = QT_TRANSLATE_NOOP("Term", "View Player Stats");
constexpr auto removeKey = QT_TRANSLATE_NOOP("Term", "Remove");
constexpr auto addPlayer = QT_TRANSLATE_NOOP("Term", "Add Player");
constexpr auto gamePlan = QT_TRANSLATE_NOOP("Term", "GAME PLAN");

// The position terms, as menu keys.
constexpr EnumArray<Position, const char*> positionKeys {
    {"GK", "CB", "LB", "RB", "DMF", "CMF", "LMF", "RMF", "AMF", "LWF", "RWF", "SS", "CF"}};

using enum Position;

/// Gives a player placed without one the name as the language shows it, from his record.
void NameAsShown(SlotPlayer& placed, const LocalizationController& localization)
{
    // A name that is already set is kept, as for a player who waited for a slot and comes through
    // here again.
    if (placed.shownName.isEmpty()) {
        placed.shownName = localization.Shown(placed.player.Name, placed.player.JapName);
    }
}

// Before any manager is chosen: (position, along, across).
constexpr std::array<BasicSlot<double>, pitchSlotCount> defaultShape {
    {{GK, 3, 52}, {CB, 11, 38}, {CB, 11, 65}, {LB, 14, 12}, {RB, 14, 90}, {DMF, 21, 52}, {CMF, 27, 33}, {CMF, 27, 70},
        {LWF, 40, 15}, {RWF, 40, 88}, {CF, 44, 52}}};

/// A manager's attacking formation, as the builder lays it out.
std::array<BasicSlot<double>, pitchSlotCount> Shape(const FormationSlots& attacking)
{
    // x stays along the pitch and y across it, the same order as in `defaultShape`.
    std::array<BasicSlot<double>, pitchSlotCount> shape;
    std::ranges::transform(attacking, shape.begin(), [](const FormationSlot& slot) {
        return BasicSlot<double> {slot.position, static_cast<double>(slot.x), static_cast<double>(slot.y)};
    });
    return shape;
}

QString GroupedOrEmpty(int number)
{
    return number != 0 ? Grouped(number) : QString();
}

} // namespace

SquadBuilder::SquadBuilder(const CardContext& context, SquadSlotMenu& menu)
    : context(context)
    , menu(menu)
    , squad(defaultShape)
    , model([this](int index) { return Describe(index); })
{
    // Connected only after the squad has laid itself out, so `Show` does not run for that first
    // change.
    connect(&squad, &squad::Squad::changed, this, &SquadBuilder::Show);
}

// Tells the view what one change touched. The pitch labels are renewed first, because `Describe`
// reads them from `figureLabels` when a slot is asked for again. If all eighteen slots are
// touched, the model gets one notice instead of eighteen.
void SquadBuilder::Show(const SquadChange& change)
{
    RelabelFigures(change);
    if (change.touched.all()) {
        model.ChangedAll();
    } else {
        for (int i = 0; i < squadSlotCount; ++i) {
            if (change.touched.test(i)) {
                model.Changed(i);
            }
        }
    }
    if (change.manager) {
        emit managerChanged();
    }
    if (change.figures) {
        emit figuresChanged();
    }
    if (change.Starters()) {
        emit startersChanged();
    }
}

// Puts a player into the selected slot, or lets him wait. Without a selected slot, or with a
// filled one outside placement mode, he goes into `taps` as `PlayerWaiting`, and the next tap on a
// slot brings him back through `PlaceWaitingPlayer`. A filled slot is thus not overwritten unless
// placement mode is on.
void SquadBuilder::AddPlayerToSquad(SlotPlayer incoming)
{
    emit handOverStarting();
    NameAsShown(incoming, context.localization);
    if (!IsValid(selectedSquadBuilderPlayer)
        || (squad.Slot(selectedSquadBuilderPlayer).IsFilled() && !PlacementMode())) {
        emit screenWanted();
        SetTaps(PlayerWaiting {std::move(incoming)});
        return;
    }
    // `Fill` opens a change of its own, which joins this one, so `changed` goes out only after the
    // selection has been dropped.
    squad.Change([&](squad::Squad::Edit&) {
        Fill(selectedSquadBuilderPlayer, std::move(incoming));
        emit screenWanted();
        selectedSquadBuilderPlayer = -1;
    });
    SetTaps(NothingPending {});
}

// Sets the manager, in one of two ways. One chosen just now gets 99 in his proficiencies and lays
// the pitch out by his attacking formation. A reloaded one keeps his own values and leaves the
// slots alone, so a saved formation has to be laid out separately through `Formation1`.
void SquadBuilder::AddManagerToSquad(const tarnix::Manager& chosen, bool reloaded)
{
    if (!reloaded) {
        emit handOverStarting();
    }
    // Set before the change, so that listeners to `managerChanged` already find the new name.
    managerName = context.localization.Shown(chosen.coachesName, chosen.JapName);
    squad.Change([&](squad::Squad::Edit& edit) {
        SquadManager& manager = edit.Manager();
        manager = {.Id = chosen.Id,
            .manager = chosen,
            .affinity = chosen.Affinity,
            .proficiencies = chosen.playstyles,
            .fullProficiency = !reloaded};
        if (!reloaded) {
            manager.proficiencies.values.fill(managerChoiceProficiency);
            emit screenWanted();
            LogUnknownPositions(chosen);
            // This opens a nested change, so the manager and the new layout are recomputed
            // together.
            Formation1(Shape(chosen.attacking));
        }
        emit ownTacticsSet(ownTactic, ownTactic, ownTactic);
    });
}

void SquadBuilder::LogUnknownPositions(const tarnix::Manager& chosen)
{
    for (int i = 0; i < pitchSlotCount; ++i) {
        const Position code = chosen.attacking[i].position;
        // `emplace` reports whether the pair is new, so one manager's slot is logged once however
        // often he is chosen. A known position is never entered, because the first test already
        // ends the condition.
        if (!PerPosition::Has(code) && unknownPositionsLogged.emplace(chosen.Id, i).second) {
            qCWarning(squadLog).noquote() << QString("Manager %1 (%2) has position code %3 in slot %4, which names no "
                                                     "position; the slot is rated as the code 0")
                                                 .arg(chosen.Id)
                                                 .arg(chosen.coachesName)
                                                 .arg(static_cast<int>(code))
                                                 .arg(i + 1);
        }
    }
}

bool SquadBuilder::SquadBuilderSearchManagerId(const SimpleManagerQuery& managers, int searchId, bool myClubManager)
{
    const std::optional<tarnix::Manager> chosen
        = myClubManager ? managers.Find(searchId, ManagerSource::MyTeam) : managers.FindKept(searchId);
    if (chosen) {
        AddManagerToSquad(*chosen, false);
    }
    return chosen.has_value();
}

// The card comes in at level 1. If it is not found, nothing changes and the result is false.
bool SquadBuilder::AddCardToSquad(PlayerId id, PlayerSource source)
{
    const std::optional<Player> card
        = CardContext::Fetch(id, [&] { return context.players.SearchPlayerId(id, source); });
    if (card) {
        AddPlayerToSquad(HandOver(*card, 1, source == PlayerSource::MyTeam, context.game.Mode()));
    }
    return card.has_value();
}

// Lays the pitch out by `formation` and, if `spotsOf` is given, takes the formation spots from
// that manager instead. The two differ when starters were moved away from their manager's
// formation before the squad was saved.
void SquadBuilder::Formation1(
    const std::array<BasicSlot<double>, pitchSlotCount>& formation, const std::optional<tarnix::Manager>& spotsOf)
{
    std::optional<std::array<PitchPlace, pitchSlotCount>> spots;
    const auto located = [](const FormationSlot& slot) { return slot.x != 0 || slot.y != 0; };
    const auto place = [](const BasicSlot<double>& slot) { return PitchUnits::FromFormation({slot.x, slot.y}); };
    // A manager with Id 0 stands for none chosen, so the default shape gives the spots. A
    // formation whose slots are all at (0, 0) holds no locations; `spots` then stays empty and
    // `LayOut` uses the places themselves.
    if (spotsOf && (spotsOf->Id == 0 || std::ranges::any_of(spotsOf->attacking, located))) {
        spots.emplace();
        std::ranges::transform(spotsOf->Id == 0 ? defaultShape : Shape(spotsOf->attacking), spots->begin(), place);
    }
    ShowPitchModel();
    squad.Change([&](squad::Squad::Edit& edit) { edit.LayOut(formation, spots); });
}

// The places come in slot order and include empty slots, so an index into the list is a slot
// index; `FreeSpot` relies on that.
QList<QPointF> SquadBuilder::Drawn(bool lying) const
{
    QList<QPointF> places;
    for (int i = 0; i < pitchSlotCount; ++i) {
        places.append(PitchUnits::ToDrawn(squad.Slot(i).place, lying));
    }
    return places;
}

QList<QPointF> SquadBuilder::DrawnSpots(bool lying) const
{
    QList<QPointF> spots;
    for (int i = 0; i < pitchSlotCount; ++i) {
        spots.append(PitchUnits::ToDrawn(squad.Slot(i).formationSpot, lying));
    }
    return spots;
}

// Carries the training done on the stats screen back to the slot it was opened from. It does
// nothing unless a view is open, a slot is selected and that slot still holds the card being
// trained, so a late call cannot write one player's figures onto another.
void SquadBuilder::WriteBack(const CardTraining& training, const CardFigures& shown)
{
    if (!viewingSquadPlayerStats || !IsValid(selectedSquadBuilderPlayer)) {
        return;
    }
    const std::optional<SlotPlayer>& shownOccupant = squad.Slot(selectedSquadBuilderPlayer).occupant;
    if (!shownOccupant || shownOccupant->Id() != training.Card().PlayerID) {
        return;
    }
    squad.Change([&](squad::Squad::Edit& edit) {
        // The occupant is known to be there from the check above.
        SlotPlayer& occupant = *edit.Slot(selectedSquadBuilderPlayer).occupant;
        occupant.overall = shown.overall;
        occupant.contractCost = shown.contractCost;
        occupant.currentLvl = training.Level();
        occupant.experience = training.ExperienceAtLevel().gathered;
        for (const Position position : allPositions) {
            occupant.overalls[position] = shown.overalls.value(static_cast<int>(position));
        }
        const Allocation& spent = training.points.GetAllPotentialButtonValues();
        Player& record = occupant.player;
        // `groups` and the record's allocation must stay equal: the stats screen is opened from
        // the former, and the latter belongs to the record.
        occupant.groups = record.allocation = spent;
        // Trained from the viewed card's abilities, not from the record's, which an earlier
        // write-back may already have raised; starting there would count the points twice.
        const Abilities trained = Trained(training.Card().abilities, spent);
        for (const Ability ability : allAbilities) {
            record.abilities[ability] = trained[ability];
        }
        occupant.playstyles = record.playstyles = training.Playstyles();
        record.CurrentPlayerLevel = occupant.currentLvl;
    });
}

// Once the flag is down, `WriteBack` ignores further training.
void SquadBuilder::StopViewingSquadPlayerStats()
{
    viewingSquadPlayerStats = false;
    CalculateTeamPlaystyles();
}

// A picked slot is released, and a player who was waiting for a slot is dropped.
void SquadBuilder::ResetSquadPlayerSelectMode()
{
    SetTaps(NothingPending {});
}

// True means that the step back was used up by ending the selection, so the caller should not
// leave the screen as well.
bool SquadBuilder::Back()
{
    if (!CheckSquadPlayerSelectMode()) {
        return false;
    }
    ResetSquadPlayerSelectMode();
    return true;
}

// An index outside the slots becomes -1, the mark for no selection.
void SquadBuilder::SelectSlot(int index)
{
    selectedSquadBuilderPlayer = IsValid(index) ? index : -1;
}

// Counts by role, so an empty pitch slot with the role CF counts as well.
int SquadBuilder::CurrentNumberOfStrikers() const
{
    return static_cast<int>(std::ranges::count_if(
        squad.Slots(), [](const SquadSlot& slot) { return !slot.substitute && slot.positionInt == CF; }));
}

int SquadBuilder::CalculateSquadCost() const
{
    return squad.Figures().squadCost;
}

// Gives the eleven in formation units, converted back from their places. An empty slot keeps its
// role and location but has playing style 0 and no name.
SquadStarters SquadBuilder::Starters() const
{
    SquadStarters starters {.managerId = squad.Manager().Id};
    for (int i = 0; i < pitchSlotCount; ++i) {
        const SquadSlot& slot = squad.Slot(i);
        starters.starters[i] = {.positionInt = static_cast<int>(slot.positionInt),
            .playingStyle = slot.IsFilled() ? slot.occupant->player.PlayingStyles : 0,
            .name = slot.IsFilled() ? slot.occupant->shownName : QString(),
            .location = PitchUnits::ToFormation(slot.place),
            .label = figureLabels[i]};
    }
    return starters;
}

// Clears the first `count` slots; more than eighteen means all of them, and 0 or less none. A hold
// on a cleared slot ends first, so that no later tap swaps with a slot picked for a player who is
// gone.
void SquadBuilder::ClearSlots(int count)
{
    squad.Change([&](squad::Squad::Edit& edit) {
        for (int i = 0; i < std::min(count, squadSlotCount); ++i) {
            EndHoldOf(i);
            edit.Slot(i).Clear();
        }
    });
}

// Unlike `AddPlayerToSquad`, this needs no selected slot, replaces whoever is there and asks for
// no screen. An index outside the slots is ignored.
void SquadBuilder::PlaceStored(int index, SlotPlayer stored)
{
    if (IsValid(index)) {
        NameAsShown(stored, context.localization);
        squad.Change([&](squad::Squad::Edit&) { Fill(index, std::move(stored)); });
    }
}

void SquadBuilder::ChangeSquadBuilderTitle(const QString& newTitle)
{
    title = newTitle;
    emit titleChanged();
}

// A number that is no playstyle is kept too; the squad then counts the team playstyle as 0.
void SquadBuilder::SetTeamPlaystyle(int playStyle)
{
    squad.Change([&](squad::Squad::Edit& edit) { edit.SetTactic(playStyle); });
}

// What a tap does depends first on `taps` and then on the slot. With a slot picked it swaps, with
// a player waiting it places him; otherwise a filled slot is picked, an empty pitch slot opens the
// player search and an empty bench slot its menu. Tapping 4 and then 9 therefore swaps the two,
// while tapping 4 twice only releases it.
void SquadBuilder::Click(int index)
{
    if (!IsValid(index)) {
        return;
    }
    context.haptics.Pulse();
    if (const auto* picked = std::get_if<SlotPicked>(&taps)) {
        Swap(picked->slot, index);
    } else if (std::holds_alternative<PlayerWaiting>(taps)) {
        PlaceWaitingPlayer(index);
    } else if (squad.Slot(index).IsFilled()) {
        SetTaps(SlotPicked {index});
    } else if (IsPitch(index)) {
        PlayerObjectButton(index);
    } else {
        SquadPlayerSubstituteButton(index);
    }
}

void SquadBuilder::Hold(int index)
{
    if (IsValid(index)) {
        selectedSquadBuilderPlayer = index;
        ShowMenu(index);
    }
}

// Moves a starter and gives him the role of the zone he is over. The goalkeeper in slot 0 and the
// bench stay where they are. The place is not limited here; `EndDrag` does that.
void SquadBuilder::DragTo(int index, qreal across, qreal up)
{
    if (!IsPitch(index) || index == 0 || index < 0) {
        return;
    }
    squad.Change([&](squad::Squad::Edit& edit) {
        SquadSlot& slot = edit.Slot(index);
        slot.place = {across, up};
        // In a gap between the zones nothing is chosen, so he keeps the role he had.
        if (const std::optional<Position> zone = ZoneAt(slot.place)) {
            slot.truePositionInt = *zone;
            // `RoleInZone` also looks at his present role, so the role may differ from the zone
            // itself, which `truePositionInt` keeps for the role menu.
            slot.position = slot.positionInt = RoleInZone(*zone, slot.positionInt);
        }
        slot.cachedPositionInt = slot.positionInt;
    });
}

// Settles a dragged starter. With a manager the place is first clamped by his position and his
// spot in the formation, without one it stays where he was dropped. `FreeSpot` must come after
// that, because it searches the zone of the place it is given.
void SquadBuilder::EndDrag(int index)
{
    if (!IsPitch(index) || index <= 0) {
        return;
    }
    squad.Change([&](squad::Squad::Edit& edit) {
        SquadSlot& slot = edit.Slot(index);
        if (squad.Manager().Id != 0) {
            slot.place = ClampPlayerPosition(
                slot.place, slot.position, slot.positionInt, slot.startingPosition.x(), slot.startingPosition.y());
        }
        slot.place = FreeSpot(index, slot.place);
    });
}

void SquadBuilder::ManagerButton()
{
    if (squad.Manager().Id == 0) {
        emit managerSearchWanted();
    } else {
        emit managerWanted(squad.Manager().Id);
    }
}

// The slot is selected before the search opens, so that the player found there goes into it
// through `AddPlayerToSquad`.
void SquadBuilder::ChoosePlayer(int playerNumber)
{
    SelectSlot(playerNumber);
    emit playerSearchWanted();
}

void SquadBuilder::ShowContextMenu()
{
    menu.Offer(Title(), {{gamePlan, "sports_soccer", [this] { emit gamePlanWanted(); }}});
}

// Works on the selected slot, so callers select it first. The selection is dropped inside the
// change, before `changed` goes out.
void SquadBuilder::RemovePlayerFromSquad()
{
    if (!IsValid(selectedSquadBuilderPlayer)) {
        return;
    }
    squad.Change([&](squad::Squad::Edit& edit) {
        EndHoldOf(selectedSquadBuilderPlayer);
        edit.Slot(selectedSquadBuilderPlayer).Clear();
        emit screenWanted();
        selectedSquadBuilderPlayer = -1;
    });
}

QString SquadBuilder::Title() const
{
    return title.isEmpty() ? tr("SQUAD BUILDER") : title;
}

QUrl SquadBuilder::ManagerFace() const
{
    return squad.Manager().Id != 0 ? context.urls.GetManagerImageUrl(squad.Manager().Id) : QUrl();
}

QString SquadBuilder::ManagerProficiency() const
{
    if (!HasManager()) {
        return {};
    }
    return squad.Manager().fullProficiency ? tr("Manager's playstyles count at full proficiency (99)")
                                           : tr("Manager's playstyles count at his own proficiency, as saved");
}

// -1 while no slot is picked, also when a player is waiting.
int SquadBuilder::HeldSlot() const
{
    const auto* picked = std::get_if<SlotPicked>(&taps);
    return picked != nullptr ? picked->slot : -1;
}

QStringList SquadBuilder::Tactics() const
{
    QStringList names;
    for (const Playstyle playstyle : EnumArray<Playstyle>::Keys()) {
        names.append(PlaystyleName(playstyle));
    }
    return names;
}

QString SquadBuilder::PlayerCostText() const
{
    return QString::number(squad.Figures().playerCost);
}

// A cost of 0 is shown as an empty text, unlike the player cost, which shows the 0.
QString SquadBuilder::SquadCostText() const
{
    return GroupedOrEmpty(squad.Figures().squadCost);
}

QString SquadBuilder::ContractCostText() const
{
    return QString::number(squad.Figures().contractCostPerGame) + " GP";
}

QString SquadBuilder::ExperienceText() const
{
    return GroupedOrEmpty(squad.Figures().experience);
}

// Has the translated texts read again. The squad itself is not recomputed.
void SquadBuilder::Retranslate()
{
    model.ChangedAll();
    emit titleChanged();
    emit managerChanged();
    emit figuresChanged();
}

void SquadBuilder::SetTacticsMode(bool on)
{
    if (tacticsMode != on) {
        tacticsMode = on;
        emit tacticsModeChanged();
    }
}

void SquadBuilder::ShowPitchModel()
{
    if (!pitchModel) {
        pitchModel = true;
        emit pitchModelChanged();
    }
}

void SquadBuilder::HidePitchModel()
{
    if (pitchModel) {
        pitchModel = false;
        emit pitchModelChanged();
    }
}

void SquadBuilder::HideLandscapeSubPanel()
{
    if (landscapeBench) {
        landscapeBench = false;
        emit landscapeBenchChanged();
    }
}

// Despite its name this also closes the bench panel: in tactics mode the wanted state is closed,
// otherwise open. With tactics mode on and the panel open, true differs from false, so it closes
// and the signal goes out.
void SquadBuilder::showLandscapeSubPanel()
{
    if (landscapeBench != !tacticsMode) {
        landscapeBench = !tacticsMode;
        emit landscapeBenchChanged();
    }
}

// The squad marks a slot as touched when its shown overall changes, so the rating in a kept label
// stays current although only touched slots are redone.
void SquadBuilder::RelabelFigures(const SquadChange& change)
{
    for (int i = 0; i < pitchSlotCount; ++i) {
        if (change.touched.test(i)) {
            figureLabels[i] = FigureLabel(i);
        }
    }
}

QString SquadBuilder::FigureLabel(int index) const
{
    const SquadSlot& slot = squad.Slot(index);
    if (!IsPitch(index) || !slot.IsFilled()) {
        return {};
    }
    // The namespace is needed because this member hides the free function of the same name.
    return tarnix::FigureLabel(slot.occupant->shownName, QString::number(slot.shownOverall));
}

// Builds what the view shows of a slot. A substitute is labelled by `positionText` and a starter
// by the role he plays; the fields about a player keep their defaults in an empty slot.
SlotView SquadBuilder::Describe(int index) const
{
    const SquadSlot& slot = squad.Slot(index);
    SlotView view {
        .index = index,
        .filled = slot.IsFilled(),
        .substitute = slot.substitute,
        .draggable = IsPitch(index) && index != 0,
        .role = PlayerPosition(slot.substitute ? slot.positionText : slot.positionInt),
        .roleGroup = static_cast<int>(PlayerColor(slot.substitute ? slot.positionText : slot.positionInt)),
        .secondLabel = slot.secondLabel ? PlayerPosition(*slot.secondLabel) : QString(),
        .across = slot.place.x(),
        .up = slot.place.y(),
    };
    if (const std::optional<SlotPlayer>& occupant = slot.occupant) {
        const Player& record = occupant->player;
        view.name = occupant->shownName;
        view.overall = slot.shownOverall;
        view.condition = occupant->condition;
        view.theme = PlayerDisplay::PlayerThemeColor(static_cast<int>(record.PlayerType));
        view.face = context.urls.GetPlayerImageUrl(record.PlayerID, true, CardType::Standard);
        view.background = context.urls.GetPlayerMiniFaceBackgroundImageUrl(UrlHelper::Card::Of(record));
        // `figureLabels` covers the pitch slots only.
        if (!slot.substitute) {
            view.figureLabel = figureLabels[index];
        }
    }
    return view;
}

// Puts a player into a slot and overwrites whoever was there. A bench slot takes on his registered
// position as its label, while a pitch slot keeps its own role, for which he is then rated.
void SquadBuilder::Fill(int index, SlotPlayer incoming)
{
    squad.Change([&](squad::Squad::Edit& edit) {
        EndHoldOf(index);
        SquadSlot& slot = edit.Slot(index);
        if (slot.substitute) {
            slot.positionText = incoming.player.RegisteredPosition;
        }
        slot.occupant = std::move(incoming);
    });
}

// Exchanges the two players with their second labels; places and roles belong to the slots and
// stay. When both indexes are the same slot, only the hold ends. The indexes are copies, which
// matters because `SetTaps` replaces the state that the held one was read from.
void SquadBuilder::Swap(int held, int other)
{
    squad.Change([&](squad::Squad::Edit& edit) {
        if (held != other) {
            SquadSlot& first = edit.Slot(held);
            SquadSlot& second = edit.Slot(other);
            std::swap(first.occupant, second.occupant);
            std::swap(first.secondLabel, second.secondLabel);
            swapped = true;
        }
        SetTaps(NothingPending {});
    });
}

// Finds the spot nearest to `place` where the token and its name do not crowd the others, trying
// looser demands in turn. Until the view has given a drawing with a field and one label size for
// each of the eleven, nothing can be measured and `place` comes back as it is. It also does if no
// attempt succeeds.
PitchPlace SquadBuilder::FreeSpot(int index, PitchPlace place) const
{
    const PitchDrawing& drawing = pitchDrawing;
    if (drawing.field.isEmpty() || drawing.labels.size() != pitchSlotCount) {
        return place;
    }
    const SquadSlot& dropped = squad.Slot(index);
    // Within the zone that the drop chose, so that the role stays the one it gave: the clamp's zone of his position,
    // or without a manager the zone (or the gap) where he was dropped.
    const bool clamped = squad.Manager().Id != 0;
    const std::optional<Position> zone = ZoneAt(place);
    const auto sameZone = [&](PitchPlace spot) {
        if (clamped) {
            // A spot belongs to the zone if the clamp leaves it where it is.
            return ClampPlayerPosition(spot, dropped.position, dropped.positionInt, dropped.startingPosition.x(),
                       dropped.startingPosition.y())
                == spot;
        }
        // Two missing zones compare equal, so a player dropped in a gap may be moved within gaps
        // but not into a zone.
        return ZoneAt(spot) == zone;
    };
    QList<QPointF> drawn = Drawn(pitchLying);
    // The nearest spot of the zone where his tile and name keep `gap` from every other token's, the names in each of
    // the rooms.
    const auto nearest = [&](double share, qreal gap, std::initializer_list<const QList<QSizeF>*> rooms) {
        return NearestPlace(place, [&](PitchPlace spot) {
            // Only this player's entry changes from trial to trial; the other ten stay as drawn.
            drawn[index] = PitchUnits::ToDrawn(spot, pitchLying);
            return sameZone(spot) && std::ranges::all_of(rooms, [&](const QList<QSizeF>* labels) {
                return PitchFit::Clear(drawn, index, drawing.field, drawing.tile * share, *labels, gap);
            });
        });
    };
    // Clear by the gap of every token and name as drawn, and as the names would be in the least room that the tokens'
    // size was found for, where a name may take a second line; else of the latter alone, which keeps that size and
    // every name whole; else of the latter by no gap, which is all that the pitch's fitting asks to keep that size,
    // so that the tokens never shrink while the zone has room for one of them; else, in a zone too crowded for that,
    // of smaller tokens, down to a tenth of their size, so that two tokens never share a spot.
    if (const std::optional<PitchPlace> spot = nearest(1, drawing.gap, {&drawing.labels, &drawing.leastLabels})) {
        return *spot;
    }
    if (const std::optional<PitchPlace> spot = nearest(1, drawing.gap, {&drawing.leastLabels})) {
        return *spot;
    }
    if (const std::optional<PitchPlace> spot = nearest(1, 0, {&drawing.leastLabels})) {
        return *spot;
    }
    // The shares run 0.9, 0.8 and so on to about 0.1. The limit of 0.05 leaves room for rounding,
    // so that the last of these nine rounds is not lost.
    for (double share = 0.9; share > 0.05; share -= 0.1) {
        // Each round starts from the full sizes, since shrinking the previous round's labels would
        // multiply the shares: 0.9 times 0.8 gives 0.72, not 0.8.
        QList<QSizeF> labels = drawing.leastLabels;
        for (QSizeF& label : labels) {
            label *= share;
        }
        if (const std::optional<PitchPlace> spot = nearest(share, drawing.gap * share, {&labels})) {
            return *spot;
        }
    }
    return place;
}

void SquadBuilder::SetTaps(TapState state)
{
    taps = std::move(state);
    emit selectionChanged();
}

// A hold on another slot and a waiting player are left as they are.
void SquadBuilder::EndHoldOf(int index)
{
    if (HeldSlot() == index) {
        SetTaps(NothingPending {});
    }
}

void SquadBuilder::SquadPlayerSubstituteButton(int index)
{
    selectedSquadBuilderPlayer = index;
    if (std::holds_alternative<PlayerWaiting>(taps)) {
        PlaceWaitingPlayer(index);
    } else {
        ShowMenu(index);
    }
}

void SquadBuilder::PlayerObjectButton(int index)
{
    ChoosePlayer(index);
}

// Offers what can be done with a slot. A filled one can be viewed or emptied and an empty bench
// slot filled. Roles are offered for a pitch slot in any case, for the bench only once a manager
// is chosen. The actions capture the index and not the slot, so they look it up afresh when they
// run.
void SquadBuilder::ShowMenu(int index)
{
    const SquadSlot& slot = squad.Slot(index);
    std::vector<SquadSlotMenu::Entry> entries;
    if (slot.IsFilled()) {
        entries.push_back({viewPlayerStats, "visibility", [this, index] { ViewPlayerStats(index); }});
        entries.push_back({removeKey, "remove_circle_outline", [this, index] {
                               // `RemovePlayerFromSquad` works on the selection, which may have
                               // moved since the menu was opened.
                               SelectSlot(index);
                               RemovePlayerFromSquad();
                           }});
    } else if (slot.substitute) {
        entries.push_back({addPlayer, "person_add", [this, index] { ChoosePlayer(index); }});
    }
    std::vector<Position> roles;
    if (!slot.substitute) {
        roles = PitchRoleOptions({.truePosition = slot.truePositionInt,
            .across = slot.startingPosition.x(),
            .along = slot.startingPosition.y(),
            .strikers = CurrentNumberOfStrikers(),
            .mobileVersion = context.game.IsMobileVersion()});
    } else if (squad.Manager().Id != 0) {
        roles = BenchRoleOptions(slot.position, slot.startingPosition.x(), slot.startingPosition.y());
    }
    for (const Position role : roles) {
        entries.push_back({positionKeys[role], "swap_horiz", [this, index, role] {
                               squad.Change([&](squad::Squad::Edit& edit) {
                                   SquadSlot& chosen = edit.Slot(index);
                                   if (chosen.substitute) {
                                       // On the bench only the label changes, because a
                                       // substitute's rating takes no role.
                                       chosen.secondLabel = role;
                                   } else {
                                       // The new role leads to a new rating, but the player stays
                                       // where he stands, and `truePositionInt` still names his
                                       // zone.
                                       chosen.positionInt = role;
                                   }
                               });
                           }});
    }
    menu.Offer(MenuTitle(index), std::move(entries));
}

QString SquadBuilder::MenuTitle(int index) const
{
    const SquadSlot& slot = squad.Slot(index);
    QString role = PlayerPosition(slot.substitute ? slot.positionText : slot.positionInt);
    if (!slot.IsFilled()) {
        return role;
    }
    // The card's own overall beside the rating that his token shows for its role.
    const SlotPlayer& occupant = *slot.occupant;
    const QString figures = slot.substitute
        ? tr("Card overall %1").arg(occupant.overall)
        : tr("Card overall %1, rated %2 as %3").arg(occupant.overall).arg(slot.shownOverall).arg(role);
    return occupant.shownName + '\n' + figures;
}

// Opens the stats screen with the card's source, training and level. The slot must be filled; the
// menu offers this for such slots only. The slot is selected so that `WriteBack` knows where the
// results go.
void SquadBuilder::ViewPlayerStats(int index)
{
    const SlotPlayer& occupant = *squad.Slot(index).occupant;
    SelectSlot(index);
    PlayerRequest request {
        .id = occupant.Id(),
        .source = occupant.myClubPlayer ? PlayerSource::MyTeam : PlayerSource::Main,
        .allocation = occupant.groups,
    };
    emit playerStatsWanted(request, occupant.currentLvl);
    // Set after the signal, so that unless a view was open already, a write-back caused while the
    // screen is being opened finds the flag down and changes nothing.
    viewingSquadPlayerStats = true;
}

// Hands the waiting player to `AddPlayerToSquad` with the tapped slot selected.
void SquadBuilder::PlaceWaitingPlayer(int index)
{
    if (auto* waiting = std::get_if<PlayerWaiting>(&taps)) {
        selectedSquadBuilderPlayer = index;
        // He is moved out first, because `AddPlayerToSquad` replaces `taps`, which `waiting`
        // points into.
        SlotPlayer player = std::move(waiting->player);
        AddPlayerToSquad(std::move(player));
    }
}

} // namespace tarnix
