#include "squad/SquadBuilder.h"

#include "game_plan/FigureName.h"
#include "managers/SimpleManagerQuery.h"
#include "platform/device/DeviceServices.h"
#include "player_screens/CardProfile.h"
#include "ratings/PlayerFormCalculator.h"
#include "squad/SlotHandOver.h"
#include "squad/SquadTotals.h"
#include "ui/PlayerDisplay.h"

namespace tarnix {
namespace {

constexpr int managerChoiceProficiency = 99;
constexpr int ownTactic = 5;

constexpr auto viewPlayerStats = QT_TRANSLATE_NOOP("Term", "View Player Stats");
constexpr auto removeKey = QT_TRANSLATE_NOOP("Term", "Remove");
constexpr auto addPlayer = QT_TRANSLATE_NOOP("Term", "Add Player");
constexpr auto gamePlan = QT_TRANSLATE_NOOP("Term", "GAME PLAN");

// The position terms, as menu keys.
constexpr EnumArray<Position, const char*> positionKeys {
    {"GK", "CB", "LB", "RB", "DMF", "CMF", "LMF", "RMF", "AMF", "LWF", "RWF", "SS", "CF"}};

using enum Position;

// Before any manager is chosen: (position, along, across).
constexpr std::array<BasicSlot<double>, pitchSlotCount> defaultShape {
    {{GK, 3, 52}, {CB, 11, 38}, {CB, 11, 65}, {LB, 14, 12}, {RB, 14, 90}, {DMF, 21, 52}, {CMF, 27, 33}, {CMF, 27, 70},
        {LWF, 40, 15}, {RWF, 40, 88}, {CF, 44, 52}}};

// The bench's own positions and spots (across, along), which choose its role labels.
constexpr std::array<std::pair<Position, PitchPlace>, squadSlotCount - pitchSlotCount> benchShape {
    {{GK, {50, 0}}, {CB, {50, 10}}, {LB, {10, 10}}, {DMF, {50, 20}}, {CMF, {50, 30}}, {SS, {50, 45}}, {CF, {50, 45}}}};

QString GroupedOrEmpty(int number)
{
    return number != 0 ? Grouped(number) : QString();
}

} // namespace

SquadBuilder::SquadBuilder(const CardContext& context, SquadSlotMenu& menu)
    : context(context)
    , menu(menu)
    , model([this](int index) { return Describe(index); })
{
    for (std::size_t i = pitchSlotCount; i < squadSlots.size(); ++i) {
        SquadSlot& slot = squadSlots[i];
        slot.substitute = true;
        std::tie(slot.position, slot.startingPosition) = benchShape[i - pitchSlotCount];
        slot.place = slot.startingPosition;
    }
    Formation1(defaultShape);
    CalculateTeamPlaystyles();
}

void SquadBuilder::AddPlayerToSquad(SlotPlayer incoming)
{
    emit handOverStarting();
    if (incoming.shownName.isEmpty()) {
        incoming.shownName = context.localization.Shown(incoming.player.Name, incoming.player.JapName);
    }
    playerId = incoming.Id();
    newPlayer = incoming;
    if (!IsValid(selectedSquadBuilderPlayer)
        || (squadSlots[selectedSquadBuilderPlayer].IsFilled() && !playerPlacementMode)) {
        emit screenWanted();
        ShowSelectedIcons();
        return;
    }
    Fill(selectedSquadBuilderPlayer, std::move(incoming));
    emit screenWanted();
    selectedSquadBuilderPlayer = -1;
    CalculateTeamPlaystyles();
    HideSelectedIcons();
    newPlayer.reset();
    playerId = 0;
}

void SquadBuilder::AddManagerToSquad(const tarnix::Manager& chosen, bool reloaded)
{
    if (!reloaded) {
        emit handOverStarting();
    }
    manager = {.Id = chosen.Id, .manager = chosen, .affinity = chosen.Affinity, .proficiencies = chosen.playstyles};
    if (!reloaded) {
        manager.proficiencies.values.fill(managerChoiceProficiency);
    }
    managerName = reloaded ? chosen.coachesName : context.localization.Shown(chosen.coachesName, chosen.JapName);
    emit managerChanged();
    if (!reloaded) {
        emit screenWanted();
        std::array<BasicSlot<double>, pitchSlotCount> formation;
        std::ranges::transform(chosen.attacking, formation.begin(), [](const FormationSlot& slot) {
            return BasicSlot<double> {slot.position, static_cast<double>(slot.x), static_cast<double>(slot.y)};
        });
        Formation1(formation);
    }
    emit ownTacticsSet(ownTactic, ownTactic, ownTactic);
    CalculateTeamPlaystyles();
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

bool SquadBuilder::AddCardToSquad(PlayerId id, PlayerSource source)
{
    const std::optional<Player> card
        = CardContext::Fetch(id, [&] { return context.players.SearchPlayerId(id, source); });
    if (card) {
        AddPlayerToSquad(HandOver(*card, 1, source == PlayerSource::MyTeam, context.game.Mode()));
    }
    return card.has_value();
}

void SquadBuilder::Formation1(const std::array<BasicSlot<double>, pitchSlotCount>& formation)
{
    ShowPitchModel();
    for (int i = 0; i < pitchSlotCount; ++i) {
        SquadSlot& slot = squadSlots[i];
        const BasicSlot<double>& spot = formation[i];
        slot.startingPosition = {spot.y, spot.x};
        slot.place = {spot.y, 2.0 * spot.x};
        slot.position = slot.positionInt = slot.cachedPositionInt = slot.truePositionInt = spot.position;
        slot.secondLabel = spot.position;
    }
    model.ChangedAll();
    emit startersChanged();
}

QList<QPointF> SquadBuilder::Formation() const
{
    QList<QPointF> places;
    for (int i = 0; i < pitchSlotCount; ++i) {
        // A formation's location runs half as far up as the pitch's units.
        const PitchPlace& spot = squadSlots[i].startingPosition;
        places.append({spot.x() / 100, 1 - 2 * spot.y() / 100});
    }
    return places;
}

void SquadBuilder::WriteBack(const CardTraining& training, const CardFigures& shown)
{
    if (!viewingSquadPlayerStats || !IsValid(selectedSquadBuilderPlayer)) {
        return;
    }
    std::optional<SlotPlayer>& occupant = squadSlots[selectedSquadBuilderPlayer].occupant;
    if (!occupant || occupant->Id() != training.Card().PlayerID) {
        return;
    }
    occupant->overall = shown.overall;
    occupant->contractCost = shown.contractCost;
    occupant->currentLvl = training.Level();
    occupant->experience = training.ExperienceAtLevel().gathered;
    for (const Position position : allPositions) {
        occupant->overalls[position] = shown.overalls.value(static_cast<int>(position));
    }
    const Allocation& spent = training.points.GetAllPotentialButtonValues();
    Player& record = occupant->player;
    occupant->groups = record.allocation = spent;
    for (const Ability ability : allAbilities) {
        int raised = training.Card().abilities[ability];
        for (const TrainingGroup group : abilityGroups) {
            raised += Raises(group, ability) ? spent[group] : 0;
        }
        record.abilities[ability] = raised;
    }
    occupant->playstyles = record.playstyles = training.Playstyles();
    record.CurrentPlayerLevel = occupant->currentLvl;
    model.Changed(selectedSquadBuilderPlayer);
    CalculateTeamPlaystyles();
}

void SquadBuilder::StopViewingSquadPlayerStats()
{
    viewingSquadPlayerStats = false;
    CalculateTeamPlaystyles();
}

void SquadBuilder::ResetSquadPlayerSelectMode()
{
    playerId = 0;
    HideSelectedIcons();
}

void SquadBuilder::SelectSlot(int index)
{
    selectedSquadBuilderPlayer = IsValid(index) ? index : -1;
}

int SquadBuilder::CurrentNumberOfStrikers() const
{
    return static_cast<int>(std::ranges::count_if(
        squadSlots, [](const SquadSlot& slot) { return !slot.substitute && slot.positionInt == CF; }));
}

int SquadBuilder::CalculateSquadCost() const
{
    int sum = 0;
    for (const SquadSlot& slot : squadSlots) {
        sum += slot.IsFilled() ? slot.occupant->player.Cost : 0;
    }
    return sum;
}

SquadStarters SquadBuilder::Starters() const
{
    SquadStarters squad {.managerId = manager.Id};
    for (int i = 0; i < pitchSlotCount; ++i) {
        const SquadSlot& slot = squadSlots[i];
        // In formation units: the depth at half scale, then across.
        squad.starters[i] = {.positionInt = static_cast<int>(slot.positionInt),
            .playingStyle = slot.IsFilled() ? slot.occupant->player.PlayingStyles : 0,
            .name = slot.IsFilled() ? slot.occupant->shownName : QString(),
            .location = {slot.place.y() / 2, slot.place.x()},
            .label = FigureLabel(i)};
    }
    return squad;
}

void SquadBuilder::ClearSlots(int count)
{
    for (int i = 0; i < std::min(count, squadSlotCount); ++i) {
        EndHoldOf(i);
        squadSlots[i].Clear();
    }
    model.ChangedAll();
    CalculateTeamPlaystyles();
    emit startersChanged();
}

void SquadBuilder::PlaceStored(int index, SlotPlayer stored)
{
    if (IsValid(index)) {
        Fill(index, std::move(stored));
    }
}

void SquadBuilder::ChangeSquadBuilderTitle(const QString& newTitle)
{
    title = newTitle;
    emit titleChanged();
}

void SquadBuilder::SetTeamPlaystyle(int playStyle)
{
    tactic = playStyle;
    CalculateTeamPlaystyles();
}

void SquadBuilder::CalculateTeamPlaystyles()
{
    int value = 0;
    if (tactic >= 0 && tactic < static_cast<int>(Playstyle::Count)) {
        const auto playstyle = static_cast<Playstyle>(tactic);
        std::array<int, pitchSlotCount> starters {};
        for (int i = 0; i < pitchSlotCount; ++i) {
            starters[i] = squadSlots[i].IsFilled() ? squadSlots[i].occupant->playstyles[playstyle] : 0;
        }
        value = CalculateTeamPlaystyle(manager.proficiencies[playstyle], starters);
    }
    figures.teamPlayStyle = value;
    OverallCalculation();
    CalculateTotals();
    emit figuresChanged();
}

void SquadBuilder::OverallCalculation()
{
    bool startersRated = false;
    for (int i = 0; i < squadSlotCount; ++i) {
        SquadSlot& slot = squadSlots[i];
        if (slot.IsFilled()) {
            const Player& record = slot.occupant->player;
            const int shown
                = IsPitch(i) ? PitchOverall(record, slot.positionInt, figures.teamPlayStyle) : BenchOverall(record);
            // Only the tokens whose figure changes are drawn again.
            if (std::exchange(slot.shownOverall, shown) != shown) {
                model.Changed(i);
                startersRated = startersRated || IsPitch(i);
            }
        }
    }
    // The figures' labels carry the overalls.
    if (startersRated) {
        emit startersChanged();
    }
}

void SquadBuilder::CalculateTotals()
{
    std::vector<int> ratings;
    figures.playerCost = figures.contractCostPerGame = figures.experience = figures.squadCost = 0;
    int contractCosts = 0;
    for (int i = 0; i < squadSlotCount; ++i) {
        if (!squadSlots[i].IsFilled()) {
            continue;
        }
        SlotPlayer& occupant = *squadSlots[i].occupant;
        ratings.push_back(squadSlots[i].shownOverall);
        occupant.cost = PlayerCostCalculator(occupant.overall);
        figures.playerCost += occupant.cost;
        figures.squadCost += occupant.player.Cost;
        if (IsPitch(i)) {
            contractCosts += occupant.contractCost;
            figures.experience += occupant.experience;
        }
    }
    figures.teamStrength = TeamStrength(std::move(ratings));
    figures.stars = TeamStrengthStars(static_cast<int>(figures.teamStrength));
    figures.contractCostPerGame = contractCosts / 10;
}

void SquadBuilder::Click(int index)
{
    if (!IsValid(index)) {
        return;
    }
    context.haptics.Pulse();
    if (heldSlot >= 0) {
        Swap(heldSlot, index);
    } else if (playerId != 0) {
        PlaceWaitingPlayer(index);
    } else if (squadSlots[index].IsFilled()) {
        heldSlot = index;
        ShowSelectedIcons();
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

void SquadBuilder::DragTo(int index, qreal across, qreal up)
{
    if (!IsPitch(index) || index == 0 || index < 0) {
        return;
    }
    SquadSlot& slot = squadSlots[index];
    slot.place = {across, up};
    if (const std::optional<Position> zone = ZoneAt(slot.place)) {
        slot.truePositionInt = *zone;
        slot.position = slot.positionInt = RoleInZone(*zone, slot.positionInt);
    }
    model.Changed(index);
    if (slot.positionInt != slot.cachedPositionInt) {
        slot.cachedPositionInt = slot.positionInt;
        CalculateTeamPlaystyles();
    }
    emit startersChanged();
}

void SquadBuilder::EndDrag(int index)
{
    if (!IsPitch(index) || index <= 0 || manager.Id == 0) {
        return;
    }
    SquadSlot& slot = squadSlots[index];
    slot.place = ClampPlayerPosition(
        slot.place, slot.position, slot.positionInt, slot.startingPosition.x(), slot.startingPosition.y());
    model.Changed(index);
    emit startersChanged();
}

void SquadBuilder::ManagerButton()
{
    if (manager.Id == 0) {
        emit managerSearchWanted();
    } else {
        emit managerWanted(manager.Id);
    }
}

void SquadBuilder::ChoosePlayer(int playerNumber)
{
    SelectSlot(playerNumber);
    emit playerSearchWanted();
}

void SquadBuilder::ShowContextMenu()
{
    menu.Offer(Title(), {{gamePlan, "sports_soccer", [this] { emit gamePlanWanted(); }}});
}

void SquadBuilder::RemovePlayerFromSquad()
{
    if (!IsValid(selectedSquadBuilderPlayer)) {
        return;
    }
    EndHoldOf(selectedSquadBuilderPlayer);
    squadSlots[selectedSquadBuilderPlayer].Clear();
    model.Changed(selectedSquadBuilderPlayer);
    emit screenWanted();
    selectedSquadBuilderPlayer = -1;
    CalculateTeamPlaystyles();
    emit startersChanged();
}

QString SquadBuilder::Title() const
{
    return title.isEmpty() ? tr("SQUAD BUILDER") : title;
}

QUrl SquadBuilder::ManagerFace() const
{
    return manager.Id != 0 ? context.urls.GetManagerImageUrl(manager.Id) : QUrl();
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
    return QString::number(figures.playerCost);
}

QString SquadBuilder::SquadCostText() const
{
    return GroupedOrEmpty(figures.squadCost);
}

QString SquadBuilder::ContractCostText() const
{
    return QString::number(figures.contractCostPerGame) + " GP";
}

QString SquadBuilder::ExperienceText() const
{
    return GroupedOrEmpty(figures.experience);
}

void SquadBuilder::Retranslate()
{
    model.ChangedAll();
    emit titleChanged();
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

void SquadBuilder::showLandscapeSubPanel()
{
    if (landscapeBench != !tacticsMode) {
        landscapeBench = !tacticsMode;
        emit landscapeBenchChanged();
    }
}

QString SquadBuilder::FigureLabel(int index) const
{
    const SquadSlot& slot = squadSlots[index];
    if (!IsPitch(index) || !slot.IsFilled()) {
        return {};
    }
    return QString("%1 <font color='red'><b>%2</b></font>")
        .arg(FigureName(slot.occupant->shownName).toHtmlEscaped())
        .arg(slot.shownOverall);
}

SlotView SquadBuilder::Describe(int index) const
{
    const SquadSlot& slot = squadSlots[index];
    SlotView view {
        .index = index,
        .filled = slot.IsFilled(),
        .substitute = slot.substitute,
        .draggable = IsPitch(index) && index != 0,
        .role = PlayerPosition(slot.substitute ? slot.position : slot.positionInt),
        .roleGroup = static_cast<int>(PlayerColor(slot.substitute ? slot.position : slot.positionInt)),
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
        if (slot.substitute) {
            view.role = PlayerPosition(record.RegisteredPosition);
            view.roleGroup = static_cast<int>(PlayerColor(record.RegisteredPosition));
        } else {
            view.figureLabel = FigureLabel(index);
        }
    }
    return view;
}

void SquadBuilder::Fill(int index, SlotPlayer incoming)
{
    EndHoldOf(index);
    squadSlots[index].occupant = std::move(incoming);
    model.Changed(index);
    if (IsPitch(index)) {
        emit startersChanged();
    }
}

void SquadBuilder::Swap(int held, int other)
{
    heldSlot = -1;
    if (held != other) {
        std::swap(squadSlots[held].occupant, squadSlots[other].occupant);
        std::swap(squadSlots[held].secondLabel, squadSlots[other].secondLabel);
    }
    model.Changed(held);
    model.Changed(other);
    HideSelectedIcons();
    CalculateTeamPlaystyles();
    emit startersChanged();
}

void SquadBuilder::ShowSelectedIcons()
{
    playerPlacementMode = true;
    emit selectionChanged();
}

void SquadBuilder::HideSelectedIcons()
{
    playerPlacementMode = false;
    emit selectionChanged();
}

void SquadBuilder::EndHoldOf(int index)
{
    if (heldSlot == index) {
        heldSlot = -1;
        if (playerId == 0) {
            HideSelectedIcons();
        }
        emit selectionChanged();
    }
}

void SquadBuilder::SquadPlayerSubstituteButton(int index)
{
    selectedSquadBuilderPlayer = index;
    if (playerId != 0) {
        PlaceWaitingPlayer(index);
    } else {
        ShowMenu(index);
    }
}

void SquadBuilder::PlayerObjectButton(int index)
{
    ChoosePlayer(index);
}

void SquadBuilder::ShowMenu(int index)
{
    const SquadSlot& slot = squadSlots[index];
    std::vector<SquadSlotMenu::Entry> entries;
    if (slot.IsFilled()) {
        entries.push_back({viewPlayerStats, "visibility", [this, index] { ViewPlayerStats(index); }});
        entries.push_back({removeKey, "remove_circle_outline", [this, index] {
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
    } else if (manager.Id != 0) {
        roles = BenchRoleOptions(slot.position, slot.startingPosition.x(), slot.startingPosition.y());
    }
    for (const Position role : roles) {
        entries.push_back({positionKeys[role], "swap_horiz", [this, index, role] {
                               SquadSlot& chosen = squadSlots[index];
                               if (chosen.substitute) {
                                   chosen.secondLabel = role;
                                   model.Changed(index);
                               } else {
                                   chosen.positionInt = role;
                                   model.Changed(index);
                                   CalculateTeamPlaystyles();
                                   emit startersChanged();
                               }
                           }});
    }
    menu.Offer(
        slot.IsFilled() ? slot.occupant->shownName : PlayerPosition(slot.substitute ? slot.position : slot.positionInt),
        std::move(entries));
}

void SquadBuilder::ViewPlayerStats(int index)
{
    const SlotPlayer& occupant = *squadSlots[index].occupant;
    SelectSlot(index);
    PlayerRequest request {
        .id = occupant.Id(),
        .source = occupant.myClubPlayer ? PlayerSource::MyTeam : PlayerSource::Main,
        .allocation = occupant.groups,
    };
    emit playerStatsWanted(request, occupant.currentLvl);
    viewingSquadPlayerStats = true;
}

void SquadBuilder::PlaceWaitingPlayer(int index)
{
    if (newPlayer) {
        selectedSquadBuilderPlayer = index;
        AddPlayerToSquad(*newPlayer);
    }
}

} // namespace tarnix
