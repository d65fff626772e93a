/*
 * Saves squads from a builder into a store file and loads them back, mostly into a second builder,
 * to check what survives the trip and what is worked out anew from the card database. A
 * SquadSaverLoader joins one builder to one store, and the builders here share the fixture's
 * context, menu and event loop. A startup load is only scheduled: it runs once the loop has been
 * skipped far enough, or earlier when a card or a manager is handed over. LoadSQLSquad, by
 * contrast, has filled the builder when it returns.
 */
#include "squad/tests/SquadFixture.h"

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using enum Position;

class SquadSaverLoaderTest : public SquadFixture {
protected:
    // The members are built before this body runs, so the saver already refers to the store when
    // the store is opened.
    SquadSaverLoaderTest() { store.Open(folder.filePath("sqb2.bytes")); }

    // The store and the managers stand before the saver because it is built from both; members are
    // built in the order of their declaration and destroyed in reverse.
    SimpleSquadQuery store;
    const SimpleManagerQuery managers {databases};
    SquadSaverLoader saver {squad, store, context, managers, toast};
};

TEST_F(SquadSaverLoaderTest, ALoadedSquadHasItsFiguresPlacesRolesManagerAndTraining)
{
    squad.AddManagerToSquad(TestManager(), false);
    squad.SetTeamPlaystyle(3);
    const Player striker = AddCard(1, CF, 85);
    Put(10, striker, 25);
    Put(13, AddCard(2, DMF, 75));
    squad.DragTo(10, 50, 90);
    // Slot 9 is the formation's second striker. Holding it aims the shared menu at that slot, so
    // the choice on the next line changes its role and not that of slot 10.
    squad.Hold(9);
    menu.Choose("CF");
    saver.SaveSquad();
    EXPECT_EQ(toast.Text(), "Squad Saved");
    // Taken now as a copy, to compare the reloaded squad with the figures at the moment of saving.
    const SquadFigures saved = squad.Figures();

    SquadBuilder fresh {context, menu};
    SquadSaverLoader loader {fresh, store, context, managers, toast};
    loader.LoadLatestSquadAtStartup();
    // The two skips bracket the delay of the startup load: nothing has arrived after 200 ms, and
    // the squad is there after 400 ms.
    loop.Skip(200ms);
    EXPECT_FALSE(fresh.AllSlots()[10].IsFilled());
    loop.Skip(200ms);
    ASSERT_TRUE(fresh.AllSlots()[10].IsFilled());
    const SlotPlayer& back = *fresh.AllSlots()[10].occupant;
    EXPECT_EQ(back.currentLvl, 25);
    EXPECT_EQ(back.contractCost, CalculateContractCost(striker.Overall, 25, GameMode::Console));
    EXPECT_EQ(back.condition, 4) << "the card's condition today";
    EXPECT_EQ(fresh.AllSlots()[10].place, PitchPlace(50, 90));
    EXPECT_EQ(fresh.AllSlots()[9].positionInt, CF);
    EXPECT_EQ(fresh.AllSlots()[9].truePositionInt, CF) << "the stored role is the slot's";
    EXPECT_EQ(fresh.GetTeamPlaystyle(), 3);
    EXPECT_EQ(fresh.Manager().Id, 3);
    EXPECT_EQ(fresh.Manager().proficiencies[Playstyle::LongBall], 60) << "a reloaded manager counts his own";
    EXPECT_EQ(fresh.Figures().contractCostPerGame, saved.contractCostPerGame);
    EXPECT_EQ(fresh.Figures().experience, saved.experience);
    EXPECT_EQ(fresh.Figures().playerCost, saved.playerCost);

    // Emptying the builder makes a second load visible: if the next call loaded again, slot 10
    // would be filled after the skip.
    fresh.ClearSlots(squadSlotCount);
    loader.LoadLatestSquadAtStartup();
    loop.Skip(1s);
    EXPECT_FALSE(fresh.AllSlots()[10].IsFilled()) << "once per run";
}

TEST_F(SquadSaverLoaderTest, StartersDroppedTogetherReloadOnTheirManagersSpotsSoThatThePitchAndItsTokensKeepTheirSize)
{
    // The store keeps where the starters stood, not where the formation put them: the manager's formation, as the card
    // database has it, gives them back; without a manager the builder's own shape does. Only a manager whom the card
    // database has lost, or whose formation there has no locations, leaves the saved places to stand for them.
    const Manager kept = TestManager();
    KeepManager(databases.player, kept);
    // Only the row in the database loses its locations. The case below picks a fresh
    // TestManager(5) that still has them, so the builder starts from a proper formation and the
    // loss shows only on loading.
    Manager unlocated = TestManager(5);
    for (FormationSlot& slot : unlocated.attacking) {
        slot.x = slot.y = 0;
    }
    KeepManager(databases.player, unlocated);
    std::array<Player, pitchSlotCount> cards;
    for (int i = 0; i < pitchSlotCount; ++i) {
        cards[i] = AddCard(i + 1, kept.attacking[i].position, 80);
    }
    const QSizeF field(364, 520);
    const QList<QSizeF> fields {field, {328, 441}, {470, 330}};
    // Finds the height an upright field needs for tiles of a given width, from the formation's
    // spots and not from the tokens. Both builders are measured with the same tile, so a
    // difference can only come from their spots.
    const auto leastHeight = [&](const SquadBuilder& builder, qreal tile) {
        return PitchFit::FieldHeight(
            builder.DrawnSpots(false), field.width(), 0, {tile, tile}, 0, 4 * field.width(), {2 * tile, below + line});
    };
    const struct {
        const char* manager;
        std::optional<Manager> chosen;
        bool spotsAsBefore;
    } cases[] {{"kept", kept, true}, {"none", std::nullopt, true}, {"lost", TestManager(9), false},
        {"without locations", TestManager(5), false}};
    for (const auto& [which, chosen, spotsAsBefore] : cases) {
        SquadBuilder built {context, menu};
        if (chosen) {
            built.AddManagerToSquad(*chosen, false);
        }
        for (int i = 0; i < pitchSlotCount; ++i) {
            built.SelectSlot(i);
            built.AddPlayerToSquad(Placed(cards[i]));
        }
        // The pitch has to be drawn before the drags, which drop tokens onto or close to others;
        // the check that they ended up apart uses this same drawing.
        const PitchDrawing drawing = DrawPitch(built, field, 64, false);
        // A back onto the other, a midfielder onto the one across, a back just above the keeper.
        const PitchPlace keeper = built.AllSlots()[0].place;
        for (const auto& [moved, place] : {std::pair(1, built.AllSlots()[2].place),
                 std::pair(6, built.AllSlots()[7].place), std::pair(3, PitchPlace(keeper.x(), keeper.y() + 6))}) {
            built.DragTo(moved, place.x(), place.y());
            built.EndDrag(moved);
        }
        ASSERT_TRUE(Apart(built, drawing, false)) << which;
        // Without this the test could prove nothing: if the tokens still stood on their spots, a
        // load that mixed up the two would pass unnoticed.
        ASSERT_NE(built.Drawn(false), built.DrawnSpots(false)) << which;
        const qreal tile = TileWidth(built, field, 64, false);
        // Made now, so that no hand-over above ran its first load of the latest squad.
        SquadSaverLoader saving {built, store, context, managers, toast};
        saving.SaveSquad();

        SquadBuilder fresh {context, menu};
        SquadSaverLoader loader {fresh, store, context, managers, toast};
        loader.LoadSQLSquad(saving.SelectedSquad(), "");
        EXPECT_EQ(fresh.Drawn(false), built.Drawn(false)) << which << ": the tokens stand where they were saved";
        // With the manager's row lost or without locations, the saved places serve as spots too,
        // so both lists are equal after the load. The tile sizes are then not compared, as they
        // depend on the spots.
        EXPECT_EQ(fresh.DrawnSpots(false), spotsAsBefore ? built.DrawnSpots(false) : built.Drawn(false)) << which;
        if (spotsAsBefore) {
            for (const QSizeF& size : fields) {
                const bool lying = size.width() > size.height();
                EXPECT_EQ(TileWidth(fresh, size, 64, lying), TileWidth(built, size, 64, lying))
                    << which << " at " << size.width() << "x" << size.height();
            }
            EXPECT_EQ(leastHeight(fresh, tile), leastHeight(built, tile)) << which << ": an upright pitch's height";
        }
        EXPECT_TRUE(Apart(fresh, DrawPitch(fresh, field, 64, false), false)) << which;
    }
}

TEST_F(SquadSaverLoaderTest, AfterARestartASquadCountsItsManagersOwnProficienciesAndSaysSo)
{
    const Manager manager = TestManager();
    squad.AddManagerToSquad(manager, false);
    std::vector<Player> cards;
    for (int i = 0; i < pitchSlotCount; ++i) {
        cards.push_back(AddCard(i + 1, manager.attacking[i].position, 84));
        Put(i, cards.back());
    }
    cards.push_back(AddCard(30, GK, 75));
    Put(11, cards.back());
    // The arithmetic of the team playstyle, the ratings and the strength, from the cards alone.
    const auto expected = [&](int managerValue) {
        const int value = CalculateTeamPlaystyle(managerValue, std::vector<int>(pitchSlotCount, 70));
        std::vector<int> shown;
        shown.reserve(cards.size());
        for (int i = 0; i < pitchSlotCount; ++i) {
            shown.push_back(PitchOverall(cards[i], manager.attacking[i].position, value));
        }
        shown.push_back(BenchOverall(cards.back()));
        return std::pair(value, static_cast<int>(TeamStrength(shown)));
    };
    const auto [chosenValue, chosenStrength] = expected(99);
    EXPECT_EQ(squad.GetTeamPlaystyleValue(), chosenValue);
    EXPECT_EQ(squad.TeamStrengthShown(), chosenStrength);
    EXPECT_EQ(squad.ManagerProficiency(), "Manager's playstyles count at full proficiency (99)");
    saver.SaveSquad();

    // A second query on the same file stands in for the restart, so the squad must come from the
    // disk and not from the first query's memory.
    SimpleSquadQuery reopened;
    ASSERT_TRUE(reopened.Open(folder.filePath("sqb2.bytes")));
    SquadBuilder fresh {context, menu};
    SquadSaverLoader loader {fresh, reopened, context, managers, toast};
    loader.LoadLatestSquadAtStartup();
    loop.Skip(1s);
    // The same cards are counted again with the manager's own 60 in place of 99, which lowers the
    // team playstyle and with it the strength.
    const auto [ownValue, ownStrength] = expected(manager.playstyles[Playstyle::PossessionGame]);
    EXPECT_EQ(fresh.GetTeamPlaystyleValue(), ownValue);
    EXPECT_EQ(fresh.TeamStrengthShown(), ownStrength);
    EXPECT_LT(ownStrength, chosenStrength) << "his own 60 count less than 99";
    EXPECT_EQ(fresh.ManagerProficiency(), "Manager's playstyles count at his own proficiency, as saved");
    loader.ShowSquadListPanelScreen();
    EXPECT_EQ(
        loader.property("squads").toList().value(0).toMap().value("stars").toInt(), TeamStrengthStars(chosenStrength))
        << "the list keeps the strength it was saved with";
}

TEST_F(SquadSaverLoaderTest, ALoadedSquadNamesItsPlayersAndManagerAsTheLanguageShowsThemAndStoresTheNamesUnchanged)
{
    const Manager manager = TestManager();
    KeepManager(databases.player, manager);
    squad.AddManagerToSquad(manager, false);
    const Player kept = AddCard(1, CF, 85);
    // This card is never added to the player database, so its stored name is the only one a load
    // can find.
    Player gone = TestCard(80, 99);
    gone.Name = "G. One";
    gone.JapName = "G・ワン";
    Put(10, kept);
    Put(12, gone);
    saver.SaveSquad();
    // The store holds a card's own name, and the player database gives the script of today's language.
    const struct {
        bool japNames;
        QString kept;
        QString manager;
    } cases[] {{true, kept.JapName, manager.JapName}, {false, kept.Name, manager.coachesName}};
    // The order matters: the first round saves while Japanese names are shown, and the second
    // loads what that round saved. A shown name that leaked into the store would turn up in the
    // checks of the stored names.
    for (const auto& [japNames, shown, managerShown] : cases) {
        japNames ? localization.EnableJapNames() : localization.DisableJapNames();
        saver.LoadSQLSquad(1, "");
        EXPECT_EQ(Slot(10).occupant->shownName, shown) << japNames;
        EXPECT_EQ(squad.Describe(10).name, shown) << japNames;
        EXPECT_EQ(squad.property("managerName").toString(), managerShown) << japNames;
        EXPECT_EQ(Slot(12).occupant->shownName, gone.Name) << "a card gone from the database keeps the stored name";
        saver.SaveSquad();
        const StoredSquad stored = store.LoadSquad(1);
        ASSERT_EQ(stored.players.size(), 2U);
        EXPECT_EQ(stored.players[0].second.Name, kept.Name);
        EXPECT_EQ(stored.players[1].second.Name, gone.Name);
        EXPECT_EQ(stored.manager->coachesName, manager.coachesName);
    }
}

TEST_F(SquadSaverLoaderTest, AHandOverRunsThePendingLoadFirst)
{
    Put(10, AddCard(1, CF, 85));
    saver.SaveSquad();

    SquadBuilder fresh {context, menu};
    SquadSaverLoader loader {fresh, store, context, managers, toast};
    loader.LoadLatestSquadAtStartup();
    Manager chosen = TestManager(8);
    // No time has passed since the load was scheduled, so this call itself must run it and then
    // set manager 8. A load that came afterwards would put the saved squad over the choice.
    fresh.AddManagerToSquad(chosen, false);
    loop.Skip(1s);
    EXPECT_EQ(fresh.Manager().Id, 8);
    EXPECT_TRUE(fresh.AllSlots()[10].IsFilled());
}

TEST_F(SquadSaverLoaderTest, AGonePlayerLoadsInConditionCAndADeletedSquadSavesBack)
{
    Player gone = TestCard(80, 99);
    gone.CurrentPlayerLevel = 1;
    Put(3, gone);
    saver.SaveSquad();
    saver.LoadSQLSquad(1, "");
    // The database has no such card to give today's condition, so the neutral one is used.
    EXPECT_EQ(squad.AllSlots()[3].occupant->condition, neutralCondition);

    saver.ShowSquadListPanelScreen();
    EXPECT_EQ(saver.property("squads").toList().size(), 1);
    saver.RemoveSquad(1);
    EXPECT_TRUE(saver.property("squads").toList().isEmpty());
    // Removing the stored squad leaves the player in the builder, and so does adding a new one.
    // The save therefore writes him into the new row, which has the number 1 again.
    saver.AddNewSQLSquad();
    saver.SaveSquad();
    const auto rows = saver.property("squads").toList();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap().value("name").toString(), "") << "it saved over the new empty squad";
    EXPECT_EQ(store.LoadSquad(1).players.size(), 1U);
}

TEST_F(SquadSaverLoaderTest, TheOpenListCoversThePitchAndTheBenchUntilItCloses)
{
    // The pitch comes back in both modes once the list is closed, but the bench only outside
    // tactics mode.
    for (const bool tactics : {false, true}) {
        squad.SetTacticsMode(tactics);
        saver.ShowSquadListPanelScreen();
        EXPECT_FALSE(squad.PitchModelShown());
        EXPECT_FALSE(squad.LandscapeBenchShown());
        EXPECT_TRUE(saver.Back());
        EXPECT_FALSE(saver.Back()) << "a closed list leaves back to the screen";
        EXPECT_TRUE(squad.PitchModelShown());
        EXPECT_EQ(squad.LandscapeBenchShown(), !tactics);
    }
}

TEST_F(SquadSaverLoaderTest, AStoreThatCannotBeUsedFailsItsListAndTellsOfAFailedSave)
{
    // This query is never opened, so both reading the list and saving fail. The first shows as a
    // state of the loader, the second as a message to the user.
    SimpleSquadQuery broken;
    SquadSaverLoader loader {squad, broken, context, managers, toast};
    loader.ShowSquadListPanelScreen();
    EXPECT_TRUE(loader.Failed());
    loader.SaveSquad();
    EXPECT_EQ(toast.Text(), "The squad could not be saved");
}

} // namespace
} // namespace tarnix
