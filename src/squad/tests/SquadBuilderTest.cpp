/*
 * Drives the squad builder as the screen does, with taps, drags, menu choices and manager changes,
 * and checks the slots, totals, menu entries and signals that follow. Each test starts with the
 * test manager's formation and empty slots. Tests of drops first lay out a pitch with `DrawPitch`,
 * because where a dropped token may stand depends on the size of the tokens and names as drawn.
 */
#include "game_plan/FigureLabel.h"
#include "managers/SimpleManagerQuery.h"
#include "progression/CardTraining.h"
#include "ratings/OverallRatingCalculator.h"
#include "squad/tests/SquadFixture.h"

#include <QLineF>

#include <cmath>

namespace tarnix {
namespace {

using enum Position;

class SquadBuilderTest : public SquadFixture {
protected:
    SquadBuilderTest()
    {
        // The manager comes first: his formation gives the starters' slots the roles and places
        // that the tests count on.
        squad.AddManagerToSquad(TestManager(), false);
        connect();
    }

    void connect()
    {
        QObject::connect(&squad, &SquadBuilder::playerStatsWanted,
            [this](const PlayerRequest& request, int level) { opened.emplace_back(request, level); });
    }

    // The requests to open a player's stats, each with its level, in the order they were sent.
    std::vector<std::pair<PlayerRequest, int>> opened;
};

TEST_F(SquadBuilderTest, AChosenManagerComesFromMyTeamWhenAskedOrWhenThePlayerDatabaseHasLostHim)
{
    // Each with a second striker where the squad's manager has his striker.
    const auto add = [](DatabaseManager& database, int id, const QString& name) {
        Manager kept = TestManager(id);
        kept.coachesName = name;
        // The changed striker shows that the formation came along with the manager, not just his
        // name.
        kept.attacking[10].position = SS;
        KeepManager(database, kept);
    };
    add(databases.player, 7, "Coach 7");
    add(databases.myTeam, 7, "Kept 7");
    add(databases.myTeam, 8, "Kept 8");
    const SimpleManagerQuery managers {databases};
    // Manager 7 is in both databases, so the flag decides; 8 is in My Team alone and is found
    // either way; 9 is in neither.
    const std::tuple<int, bool, QString> cases[]
        = {{7, false, "Coach 7"}, {7, true, "Kept 7"}, {8, false, "Kept 8"}, {8, true, "Kept 8"}, {9, false, ""}};
    for (const auto& [id, myClub, name] : cases) {
        // Puts the first manager back each round, so that a failed lookup is seen to leave him in
        // place and not the one from the case before.
        squad.AddManagerToSquad(TestManager(), false);
        EXPECT_EQ(squad.SquadBuilderSearchManagerId(managers, id, myClub), !name.isEmpty()) << id << myClub;
        EXPECT_EQ(squad.Manager().manager.coachesName, name.isEmpty() ? TestManager().coachesName : name);
        if (!name.isEmpty()) {
            EXPECT_EQ(squad.Manager().proficiencies.values.front(), 99);
            EXPECT_EQ(Slot(10).position, SS);
        }
    }
}

TEST_F(SquadBuilderTest, APlayerWaitsForATapWhenNoSlotCanTakeHimAndBackEndsTheWait)
{
    int screens = 0;
    QObject::connect(&squad, &SquadBuilder::screenWanted, [&] { ++screens; });
    const Player card = AddCard(1, CF, 80);
    // No slot is selected, so the card has nowhere to go and waits for a tap.
    squad.AddPlayerToSquad(Placed(card));
    EXPECT_TRUE(squad.CheckSquadPlayerSelectMode());
    EXPECT_TRUE(squad.PlacementMode());
    EXPECT_EQ(screens, 1);
    EXPECT_TRUE(squad.Back());
    EXPECT_FALSE(squad.CheckSquadPlayerSelectMode());
    EXPECT_FALSE(squad.Back()) << "nothing waits, so back goes on to the screen";
    EXPECT_FALSE(squad.PlacementMode());

    // The same card can wait again after the cancelled attempt, and this time a tap on an empty
    // slot places it.
    squad.AddPlayerToSquad(Placed(card));
    squad.Click(4);
    EXPECT_EQ(IdAt(4), 1);
    EXPECT_FALSE(squad.CheckSquadPlayerSelectMode());

    // With an occupied slot selected he waits too, and the tap replaces the occupant.
    squad.SelectSlot(4);
    squad.AddPlayerToSquad(Placed(AddCard(2, CB, 75)));
    // The occupant stays until the tap; adding the new card alone does not push him out.
    EXPECT_EQ(IdAt(4), 1);
    squad.Click(4);
    EXPECT_EQ(IdAt(4), 2);
}

TEST_F(SquadBuilderTest, APlayerAddedByHandBringsTheFiguresOfHisLevel)
{
    const Player card = AddCard(1, CF, 80);
    // The last argument is the level, which the contract cost below has to reflect.
    Put(10, card, 20);
    const SlotPlayer& placed = *Slot(10).occupant;
    EXPECT_EQ(placed.overall, BenchOverall(card));
    EXPECT_EQ(placed.currentLvl, 20);
    EXPECT_EQ(placed.contractCost, CalculateContractCost(card.Overall, 20, GameMode::Console));
    EXPECT_GT(placed.experience, 0);
    EXPECT_GT(placed.cost, 0);
    EXPECT_EQ(squad.Describe(10).figureLabel, FigureLabel("Card 1", QString::number(Slot(10).shownOverall)));
    EXPECT_GT(squad.Figures().experience, 0);
    // A contract cost covers ten games and he is the only player, so the squad's cost per game is
    // a tenth of his.
    EXPECT_EQ(squad.Figures().contractCostPerGame, placed.contractCost / 10);
}

TEST_F(SquadBuilderTest, TwoTapsSwapStarterAndSubstituteWhoKeepTheirSlotsRoles)
{
    const Player striker = AddCard(1, CF, 85);
    const Player back = AddCard(2, CB, 70);
    Put(10, striker);
    Put(12, back);
    EXPECT_TRUE(squad.SwapHint()) << "until the first swap";
    squad.Click(10);
    squad.Click(10);
    EXPECT_EQ(squad.HeldSlot(), -1);
    EXPECT_TRUE(squad.SwapHint()) << "a second tap on the held player lets go of him and swaps nothing";
    // The same pair is swapped twice, which brings both players back to where they began. The
    // third swap below starts from the bench and leaves them exchanged.
    for (const auto& [first, second] : {std::pair(10, 12), std::pair(10, 12)}) {
        squad.Click(first);
        EXPECT_EQ(squad.HeldSlot(), first);
        squad.Click(second);
        EXPECT_EQ(squad.HeldSlot(), -1);
    }
    squad.Click(12);
    squad.Click(10);
    EXPECT_EQ(IdAt(10), 2);
    EXPECT_EQ(IdAt(12), 1);
    EXPECT_FALSE(squad.SwapHint());
    EXPECT_EQ(Slot(10).positionInt, CF) << "the slot keeps its role";
    EXPECT_EQ(squad.Describe(12).role, "CB") << "the bench slot keeps its tag too";
    EXPECT_EQ(Slot(12).shownOverall, BenchOverall(striker));
    // The same player is rated differently by where he stands: a starter by the slot's role and
    // the team playstyle, a substitute by neither.
    EXPECT_EQ(Slot(10).shownOverall, PitchOverall(back, CF, squad.GetTeamPlaystyleValue()));
    EXPECT_EQ(squad.Describe(10).face, urls.GetPlayerImageUrl(2, true, CardType::Standard)) << "his picture moves";
    EXPECT_TRUE(squad.Describe(10).figureLabel.startsWith("Card 2 "));
}

TEST_F(SquadBuilderTest, ABenchTagNamesThePlayerLastPlacedThereAndStaysWithTheSlot)
{
    EXPECT_EQ(squad.Describe(13).role, "LB") << "the slot's own, before anyone is placed";
    Put(13, AddCard(1, CB, 70));
    EXPECT_EQ(squad.Describe(13).role, "CB");
    EXPECT_EQ(squad.Describe(13).roleGroup, static_cast<int>(PlayerColor(CB)));
    Put(9, AddCard(2, LWF, 80));
    // The tap picks up the starter, and the tap on the bench slot completes the swap.
    squad.Click(9);
    squad.Click(13);
    ASSERT_EQ(IdAt(13), 2);
    EXPECT_EQ(squad.Describe(13).role, "CB") << "a swap keeps it";
    EXPECT_EQ(squad.Describe(9).role, PlayerPosition(Slot(9).positionInt));
    squad.SelectSlot(13);
    squad.RemovePlayerFromSquad();
    EXPECT_EQ(squad.Describe(13).role, "CB") << "so does a removal";
    // The slot is empty again at this point, so the new tag comes from the placement alone.
    Put(13, AddCard(3, RMF, 75));
    EXPECT_EQ(squad.Describe(13).role, "RMF") << "a placement sets it";
}

TEST_F(SquadBuilderTest, APickEndsWhenItsSlotIsEmptiedOrRefilled)
{
    Put(4, AddCard(1, CB, 80));
    squad.Click(4);
    squad.SelectSlot(4);
    // The player is removed while he is still held for a swap.
    squad.RemovePlayerFromSquad();
    EXPECT_EQ(squad.HeldSlot(), -1);
    // Had the pick outlived the removal, this tap would have completed a swap with slot 4.
    squad.Click(5);
    EXPECT_EQ(IdAt(5), 0) << "nobody comes back";
    EXPECT_EQ(IdAt(4), 0);

    Put(4, AddCard(2, CB, 80));
    squad.Click(4);
    // The same check for a clear, which empties the slots by another route than the removal.
    squad.ClearSlots(squadSlotCount);
    squad.Click(6);
    EXPECT_FALSE(Slot(6).IsFilled());
}

TEST_F(SquadBuilderTest, AClearEmptiesLikeARemovalAndKeepsTheRole)
{
    Put(9, AddCard(1, SS, 80));
    squad.ClearSlots(pitchSlotCount);
    EXPECT_FALSE(Slot(9).IsFilled());
    EXPECT_EQ(Slot(9).positionInt, SS);
    // With no starters the manager's share is left: 3 x 99 / 10 = 29, plus 10, gives 39.
    EXPECT_EQ(squad.Figures().teamPlayStyle, CalculateTeamPlaystyle(99, std::vector<int>(11, 0)));
    EXPECT_EQ(squad.Describe(9).name, "");
    EXPECT_TRUE(squad.Describe(9).face.isEmpty());
}

TEST_F(SquadBuilderTest, DraggingAcrossZonesChangesRoleRatingAndTotalsLiveAndTheDropIsClamped)
{
    Player card = AddCard(1, CMF, 80);
    // No proficiency at centre back makes the later drag into that zone cost rating, so the fall
    // in team strength can be seen.
    card.proficiencies[CB] = 0;
    card.proficiencies[AMF] = 1;
    Put(5, card);
    const float before = squad.Figures().teamStrength;
    squad.DragTo(5, 50, 60);
    EXPECT_EQ(Slot(5).positionInt, CMF) << "a central midfielder stays one in the AMF zone";
    // The zone entered and the role shown are kept apart: the first becomes AMF while the second
    // stays CMF.
    EXPECT_EQ(Slot(5).truePositionInt, AMF);
    squad.DragTo(5, 50, 20);
    EXPECT_EQ(Slot(5).positionInt, CB);
    EXPECT_EQ(Slot(5).shownOverall, PitchOverall(Slot(5).occupant->player, CB, squad.GetTeamPlaystyleValue()));
    EXPECT_LT(squad.Figures().teamStrength, before);
    // A height of 50.5 lies between two zones, so the role from the last zone entered holds.
    squad.DragTo(5, 50, 50.5);
    EXPECT_EQ(Slot(5).positionInt, CB) << "a gap changes nothing";
    int told = 0;
    // Connected just before the drop, so that the drags above are not counted.
    QObject::connect(&squad, &SquadBuilder::startersChanged, [&] { ++told; });
    squad.EndDrag(5);
    // The drag ended at 50.5 up, but the role is still CB, so the drop is pulled back to 30,
    // within that role's zone.
    EXPECT_EQ(Slot(5).place, PitchPlace(50, 30));
    EXPECT_EQ(told, 1) << "the game plan follows";
    const SquadStarters starters = squad.Starters();
    EXPECT_EQ(starters.managerId, 3);
    EXPECT_EQ(starters.starters[5].positionInt, static_cast<int>(CB));
    // The place 50 across and 30 up becomes a depth of 15, then 50 across.
    EXPECT_EQ(starters.starters[5].location, QPointF(15, 50)) << "depth at half scale, then across";
    EXPECT_EQ(starters.starters[5].name, "Card 1");

    squad.DragTo(0, 50, 50);
    EXPECT_EQ(Slot(0).place, PitchPlace(52, 6)) << "the goalkeeper stays";
}

TEST_F(SquadBuilderTest, EveryChangeOfManagerPlaystyleOrRoleRecomputesTheStrength)
{
    for (int i = 0; i < pitchSlotCount; ++i) {
        // Each starter stands in the formation's own role, so a change in strength comes from the
        // manager and not from a misplaced player.
        Put(i, AddCard(i + 1, TestManager().attacking[i].position, 80));
    }
    const float chosen = squad.Figures().teamStrength;
    Manager reloaded = TestManager();
    reloaded.playstyles.values.fill(0);
    squad.AddManagerToSquad(reloaded, true);
    // The bound is 88, from (3 x 99 + 7 x 70) / 10 = 78 plus 10. A manager without proficiency has
    // to end below it.
    EXPECT_LT(squad.Figures().teamPlayStyle, CalculateTeamPlaystyle(99, std::vector<int>(11, 70)));
    EXPECT_NE(squad.Figures().teamStrength, chosen);
    squad.SetTeamPlaystyle(7);
    EXPECT_EQ(squad.Figures().teamPlayStyle, 0);
}

TEST_F(SquadBuilderTest, TheLevelScreenWritesBackOnlyIntoTheShownPlayersSlot)
{
    const Player card = AddCard(1, CF, 80);
    Put(10, card);
    Put(11, AddCard(2, GK, 70));
    squad.Hold(10);
    // The menu choice does more than ask for the screen: it marks slot 10 as the one being viewed,
    // which a write-back depends on.
    menu.Choose("View Player Stats");
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].first.id, 1);
    EXPECT_TRUE(squad.IsViewingSquadPlayerStats());

    CardTraining training(card);
    training.SetLevel(25);
    Allocation allocation;
    allocation[TrainingGroup::AerialStrength] = 3;
    allocation[TrainingGroup::GK1] = 2;
    training.points.SetAllPotentialButtons(allocation);
    const CardFigures figures = CardFigures::Of(training, GameMode::Console);
    // Accepted because the training belongs to the card in the viewed slot.
    squad.WriteBack(training, figures);
    const SlotPlayer& written = *Slot(10).occupant;
    EXPECT_EQ(written.currentLvl, 25);
    EXPECT_EQ(written.experience, training.ExperienceAtLevel().gathered);
    EXPECT_EQ(written.player.abilities[Ability::Jump], card.abilities[Ability::Jump] + 5);
    EXPECT_EQ(written.groups[TrainingGroup::GK1], 2);

    // A training for another card must change neither the viewed slot nor its neighbour, even
    // though a slot is being viewed.
    CardTraining other(AddCard(3, CB, 90));
    squad.WriteBack(other, CardFigures::Of(other, GameMode::Console));
    EXPECT_EQ(Slot(10).occupant->player.PlayerID, 1);
    EXPECT_EQ(Slot(11).occupant->currentLvl, 1);

    squad.StopViewingSquadPlayerStats();
    // The right card again, but the viewing has ended, so the level stays at 25 and does not
    // become 30.
    training.SetLevel(30);
    squad.WriteBack(training, CardFigures::Of(training, GameMode::Console));
    EXPECT_EQ(Slot(10).occupant->currentLvl, 25);
}

TEST_F(SquadBuilderTest, MenusOfferPlayerActionsAndRolesAndARoleRatesAtOnce)
{
    squad.Hold(11);
    QStringList keys;
    for (const QVariant& entry : menu.Entries()) {
        keys.append(entry.toMap().value("key").toString());
    }
    // An empty slot has no player to view or remove, and one on the bench offers no roles either.
    EXPECT_EQ(keys, QStringList {"Add Player"});
    menu.Choose("Add Player");
    EXPECT_EQ(squad.SelectedSlot(), 11);

    Put(9, AddCard(1, SS, 80));
    squad.Hold(9);
    keys.clear();
    for (const QVariant& entry : menu.Entries()) {
        keys.append(entry.toMap().value("key").toString());
    }
    EXPECT_EQ(keys, (QStringList {"View Player Stats", "Remove", "SS", "CF"}));
    menu.Choose("CF");
    EXPECT_EQ(Slot(9).positionInt, CF);
    // The choice changes the role on the token but not the zone it stands in.
    EXPECT_EQ(Slot(9).truePositionInt, SS);
    // Strikers are counted by the slots' roles: slot 10 has no player and still makes the second
    // one.
    EXPECT_EQ(squad.CurrentNumberOfStrikers(), 2);
}

TEST_F(SquadBuilderTest, RolesRatingsAndClampsGoByCodeInEveryLanguage)
{
    // Role names are shown in another language from here on, so code that compared them as text
    // would rate and clamp wrongly.
    terms.SetLanguage(Terms::Language::Japanese);
    Player card = AddCard(1, CB, 80);
    card.proficiencies[DMF] = 1;
    Put(5, card);
    squad.DragTo(5, 50, 20);
    // A centre back in his own zone is rated with full proficiency.
    EXPECT_EQ(Slot(5).shownOverall,
        CalculateOverall22(card, {.tps = squad.GetTeamPlaystyleValue(), .familiarity = fullProficiency}));
    squad.DragTo(5, 50, 45);
    EXPECT_EQ(squad.Describe(5).role, PlayerPosition(DMF));
    squad.DragTo(5, 50, 50.5);
    squad.EndDrag(5);
    // The drop came from 50.5 as in the test of the zones, but the last zone was the DMF's, which
    // reaches up to 50 where the centre back's stops at 30.
    EXPECT_EQ(Slot(5).place, PitchPlace(50, 50)) << "clamped to the zone of the DMF";
}

TEST_F(SquadBuilderTest, ADropOntoAnotherTokenTakesTheNearestFreeSpotOfTheZoneItChoseAndMovesNoOther)
{
    std::array<PitchPlace, pitchSlotCount> before;
    for (int i = 0; i < pitchSlotCount; ++i) {
        Put(i, AddCard(i + 1, TestManager().attacking[i].position, 80));
        // Compared after each drop to prove that a crowded spot is solved by moving the dropped
        // token alone.
        before[i] = Slot(i).place;
    }
    const PitchDrawing drawing = DrawPitch({364, 520}, 64, false);
    // The layout has to be free of overlaps at the start, or the same check after a drop would say
    // nothing about the drop.
    ASSERT_TRUE(Apart(drawing, false));
    // The defensive midfielder onto the central midfielder, both in the DMF zone; then a forward into the crowd of the
    // forward zone.
    for (const auto& [moved, onto, role] : {std::tuple(4, 5, DMF), std::tuple(9, 10, SS)}) {
        // Dragged to the very place of the other token, the worst overlap there is.
        squad.DragTo(moved, Slot(onto).place.x(), Slot(onto).place.y());
        const PitchPlace target = Slot(onto).place;
        squad.EndDrag(moved);
        EXPECT_TRUE(Apart(drawing, false)) << moved << " covers a token or a name";
        for (int i = 0; i < pitchSlotCount; ++i) {
            EXPECT_TRUE(i == moved || Slot(i).place == before[i]) << "no other token moves";
        }
        EXPECT_EQ(Slot(moved).positionInt, role) << "the role of the zone the drop chose";
        // Clamping the chosen spot again changes nothing, so the search for room did not leave the
        // zone.
        EXPECT_EQ(ClampPlayerPosition(Slot(moved).place, Slot(moved).position, role, Slot(moved).startingPosition.x(),
                      Slot(moved).startingPosition.y()),
            Slot(moved).place);
        // A token's room, its name's width across and the picture with the name up, in pitch units.
        const qreal across = 100 * 2 * drawing.tile / drawing.field.width();
        const qreal up = 100 * (drawing.tile + drawing.labels[onto].height()) / drawing.field.height();
        EXPECT_LE(QLineF(target, Slot(moved).place).length(), std::hypot(across, up)) << "the nearest free spot";
        // The moved token's new place is what the next round has to leave alone.
        before[moved] = Slot(moved).place;
    }
    // A drop that covers nobody stays where it fell.
    squad.DragTo(4, 45, 40);
    squad.EndDrag(4);
    EXPECT_EQ(Slot(4).place, PitchPlace(45, 40));
    // Drawn fractions run down from the far end, so 40 up becomes 1 - 0.4 = 0.6.
    EXPECT_EQ(squad.Drawn(false)[4], QPointF(0.45, 0.6)) << "the pitch sizes its tokens on where they stand";
    // The drag did not touch the formation spot, which is still 40 across and 42 up.
    EXPECT_EQ(squad.DrawnSpots(false)[4], QPointF(0.4, 0.58)) << "and on where the formation put them";
    // A zone too crowded for tokens of this size still parts the two, as smaller tokens.
    PitchDrawing large = drawing;
    // At this size two tiles take 82 units of the width, far more than a zone can give to two
    // tokens side by side.
    large.tile = 150;
    squad.setProperty("pitchDrawing", QVariant::fromValue(large));
    squad.DragTo(4, Slot(5).place.x(), Slot(5).place.y());
    squad.EndDrag(4);
    EXPECT_NE(Slot(4).place, Slot(5).place);
    EXPECT_EQ(Slot(5).place, before[5]);
}

TEST_F(SquadBuilderTest, ADefenderDroppedBesideTheKeeperKeepsClearOfHimAsDrawnSoThatNoTokenShrinks)
{
    // The keeper stands behind the back line, and a pitch moves him up off the goal line to keep his name on the
    // field: beside him a dropped defender must keep clear of him as he is drawn, not as his place reads.
    for (int i = 0; i < pitchSlotCount; ++i) {
        Put(i, AddCard(i + 1, TestManager().attacking[i].position, 80));
    }
    // One pitch lying on its side and two upright, each with the widest token it allows.
    for (const auto& [field, widest, lying] : {std::tuple(QSizeF(470, 330), 42.0, true),
             std::tuple(QSizeF(364, 520), 64.0, false), std::tuple(QSizeF(328, 441), 48.0, false)}) {
        // Also where long names leave no spot of the zone that keeps the gap from every other token, here by a gap
        // so wide that smaller tokens would find a spot there that tokens of this size cover: one that covers no
        // token still keeps their size.
        for (const bool roomless : {false, true}) {
            // Setting the manager again returns the starters to their formation spots; the round
            // before left the defender beside the keeper.
            squad.AddManagerToSquad(TestManager(), false);
            PitchDrawing drawing = DrawPitch(field, widest, lying);
            const qreal tile = drawing.tile;
            // The tile measured here is the size that the drops below must not reduce.
            ASSERT_TRUE(Apart(drawing, lying)) << field.width() << "x" << field.height() << " at " << tile;
            if (roomless) {
                // The layout itself is unchanged; the builder is just told to keep a far wider gap
                // between tokens.
                drawing.gap = 3.2 * tile;
                squad.setProperty("pitchDrawing", QVariant::fromValue(drawing));
            }
            const PitchPlace keeper = Slot(0).place;
            // Offsets from the keeper: right in front of him, then to either side at different
            // heights.
            for (const auto& [aside, up] : {std::pair(0.0, 4.0), std::pair(8.0, 6.0), std::pair(-8.0, 14.0)}) {
                squad.DragTo(2, keeper.x() + aside, keeper.y() + up);
                squad.EndDrag(2);
                const std::string where = QString("%1x%2, gap %3, %4 aside, %5 up")
                                              .arg(field.width())
                                              .arg(field.height())
                                              .arg(drawing.gap)
                                              .arg(aside)
                                              .arg(up)
                                              .toStdString();
                EXPECT_EQ(Slot(0).place, keeper);
                EXPECT_EQ(Slot(2).positionInt, CB);
                EXPECT_TRUE(Apart(drawing, lying)) << where;
                // The pitch's fitting finds the tokens as wide as before, their names in the least room it gives them.
                EXPECT_EQ(PitchFit::TileWidth(squad.Drawn(lying), field, widest, 10, below, 2, line, names, figures,
                              nameRooms, squad.DrawnSpots(lying)),
                    tile)
                    << where;
            }
        }
    }
}

TEST_F(SquadBuilderTest, WithAManagerNoDropOfAStarterOntoAnotherLeavesThemOnOneSpot)
{
    squad.AddManagerToSquad(TestManager(), false);
    for (int i = 0; i < pitchSlotCount; ++i) {
        Put(i, AddCard(i + 1, TestManager().attacking[i].position, 80));
    }
    // Tokens as large as a tablet's on a phone's pitch leave some zones without a spot for them.
    PitchDrawing large = DrawPitch({364, 520}, 64, false);
    // Two tiles of 100 take 55 units across on a field 364 wide, so two such tokens do not fit
    // side by side.
    large.tile = 100;
    squad.setProperty("pitchDrawing", QVariant::fromValue(large));
    // Both loops leave out slot 0, because the goalkeeper cannot be dragged.
    for (int moved = 1; moved < pitchSlotCount; ++moved) {
        for (int onto = 1; onto < pitchSlotCount; ++onto) {
            if (moved == onto) {
                continue;
            }
            // Tokens are not put back between drops, so later ones also start from the crowded
            // places that earlier ones left.
            squad.DragTo(moved, Slot(onto).place.x(), Slot(onto).place.y());
            squad.EndDrag(moved);
            for (int i = 0; i < pitchSlotCount; ++i) {
                // Overlap is allowed at this size; what must not happen is two tokens on exactly
                // the same place, where one would hide the other.
                EXPECT_TRUE(i == moved || Slot(i).place != Slot(moved).place)
                    << moved << " dropped onto " << onto << " stands on " << i;
            }
        }
    }
}

TEST_F(SquadBuilderTest, AFormationCodeThatNamesNoPositionIsLoggedOnceAndTheSlotStaysUsable)
{
    Manager odd = TestManager(5);
    // The code 13 lies outside the known positions, as served formation data may.
    odd.attacking[9].position = static_cast<Position>(13);
    squad.AddManagerToSquad(odd, false);
    squad.AddManagerToSquad(odd, false);
    // The manager was set twice and the line appears once. The log counts slots from one, so index
    // 9 reads as slot 10.
    EXPECT_EQ(log.Lines().filter("code 13 in slot 10").size(), 1) << log.Lines().join('\n').toStdString();
    EXPECT_TRUE(log.Contains("Manager 5 (M. Oak)"));
    EXPECT_EQ(squad.Describe(9).role, "") << "it names no position";

    int searches = 0;
    QObject::connect(&squad, &SquadBuilder::playerSearchWanted, [&] { ++searches; });
    // The tap also selects the slot, which is why the card added below goes straight into it
    // without waiting.
    squad.Click(9);
    EXPECT_EQ(searches, 1) << "the search opens from it";
    Player card = AddCard(1, SS, 80);
    // A goalkeeping proficiency of 1 is what the expected rating uses, so it shows that the
    // unknown role was read as the code 0.
    card.proficiencies[GK] = 1;
    squad.AddPlayerToSquad(Placed(card));
    ASSERT_EQ(IdAt(9), 1);
    EXPECT_EQ(Slot(9).shownOverall, CalculateOverall22(card, {.tps = squad.GetTeamPlaystyleValue(), .familiarity = 1}))
        << "rated as a role text that names no position is, by the code 0";
    squad.Hold(9);
    QStringList keys;
    for (const QVariant& entry : menu.Entries()) {
        keys.append(entry.toMap().value("key").toString());
    }
    // The player's own actions remain, but a slot without a known position has no roles to offer.
    EXPECT_EQ(keys, (QStringList {"View Player Stats", "Remove"}));
}

TEST_F(SquadBuilderTest, ATokensMenuTellsTheCardsOverallFromTheRatingOfItsRole)
{
    Player card = AddCard(1, CF, 90);
    // Slot 2 is a centre back's, where this striker has no proficiency, so his two figures are
    // sure to differ.
    card.proficiencies[CB] = 0;
    Put(2, card);
    squad.Hold(2);
    EXPECT_EQ(menu.property("title").toString(),
        QString("Card 1\nCard overall %1, rated %2 as CB").arg(card.Overall).arg(Slot(2).shownOverall));
    EXPECT_LT(Slot(2).shownOverall, card.Overall);
    Put(14, card);
    squad.Hold(14);
    // On the bench no role rates him, so the title gives the card's overall alone.
    EXPECT_EQ(menu.property("title").toString(), QString("Card 1\nCard overall %1").arg(card.Overall));
}

} // namespace
} // namespace tarnix
