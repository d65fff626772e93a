#include "squad/SlotHandOver.h"
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"
#include "ui/PitchFit.h"

#include <QTest>

namespace tarnix {
namespace {

class SquadTour : public Tour {
protected:
    SquadBuilder& Squad() { return scene->squad.Builder(); }
    const SquadSlot& Slot(int index) { return Squad().AllSlots()[index]; }
    PlayerId IdAt(int index) { return Slot(index).IsFilled() ? Slot(index).occupant->Id() : 0; }

    /// Opens a token's menu at once, as a right click does.
    void OpenMenuOf(const QString& path)
    {
        const QQuickItem& item = Reveal(path);
        const QPoint point = item.mapToScene({item.width() / 2, item.height() / 3}).toPoint();
        QTest::mouseClick(window, Qt::RightButton, {}, point);
        Find("contextMenu");
    }

    void ChooseInMenu(const QString& entry)
    {
        Tap("contextMenu > " + entry);
        WaitUntilGone("contextMenu");
    }

    /// Adds the manager of a row of the first page.
    void AddManager(int row = 0)
    {
        OpenFromMenu("managers");
        Tap("managerSearch > search");
        Find("managerRow");
        const QString path = QString("managerRow#%1").arg(row);
        managerName = Text(path + " > name");
        LongPress(path);
        ChooseInMenu("Add To Squad");
        Find("squadScreen");
    }

    /// Checks that the manager's chip shows his face, round and at its size, inside the window and beside his whole
    /// name.
    void ExpectManagerFace()
    {
        const QQuickItem& chip = Reveal("manager");
        ExpectInWindow("manager");
        WaitFor("the manager's face", [this] {
            return IsShown("manager > managerFace") && Find("manager > managerFace").property("ready").toBool();
        });
        const QQuickItem& face = Find("manager > managerFace");
        const QQuickItem& name = Find("managerName");
        const QRectF faceRect = face.mapRectToScene(QRectF(0, 0, face.width(), face.height()));
        EXPECT_GT(faceRect.width(), 0);
        EXPECT_EQ(faceRect.width(), faceRect.height());
        EXPECT_TRUE(chip.mapRectToScene(QRectF(0, 0, chip.width(), chip.height())).contains(faceRect));
        EXPECT_FALSE(name.mapRectToScene(QRectF(0, 0, name.width(), name.height())).intersects(faceRect));
        EXPECT_TRUE(BrokenBetweenWords(Text("managerName"), managerName)) << Text("managerName").toStdString();
        EXPECT_FALSE(name.property("truncated").toBool());
    }

    /// Has the automatic builder fill the squad from its gold preset.
    void BuildGold()
    {
        Tap("autoBuildButton");
        Tap("gold");
        Tap("buildRange");
        WaitFor("the build", [this] { return !scene->squad.AutoBuilder().Building(); });
    }

    /// Drags a token to a place in pitch units.
    void DragTo(int slot, double across, double up)
    {
        const QQuickItem& token = Reveal("pitchSlot" + QString::number(slot));
        const QQuickItem& pitch = *token.parentItem();
        const QPointF from = token.mapToScene({token.width() / 2, token.height() / 3});
        // A pitch wider than tall lies on its side, the own goal at the left.
        const bool lying = pitch.parentItem()->property("lying").toBool();
        const QPointF to = lying ? pitch.mapToScene({up / 100 * pitch.width(), across / 100 * pitch.height()})
                                 : pitch.mapToScene({across / 100 * pitch.width(), (100 - up) / 100 * pitch.height()});
        Drag(from.toPoint(), to.toPoint());
    }

    /// Checks that no starter covers another, nor the tactics button, and that the squad's own texts and every
    /// player's name, on the pitch and on the bench, are seen whole.
    void ExpectStartersApart()
    {
        for (const char* text : {"managerName", "tactic > choice", "teamPlaystyleCaption"}) {
            EXPECT_FALSE(Find(text).property("truncated").toBool()) << text << " is cut";
        }
        // A name may break over two lines, between its words; on a pitch too low for two lines of names, as on the
        // smallest phone on its side, it keeps to one line in smaller type, and is whole there too. Only where even
        // the least tokens leave a name no room but over another player, as on a phone lower still on its side, is
        // that name elided.
        const bool low = window->height() < 400;
        for (int i = 0; i < static_cast<int>(Squad().AllSlots().size()); ++i) {
            const QString path = QString(i < slotCount ? "pitchSlot%1 > name" : "benchSlot%1 > name").arg(i);
            if (!Slot(i).IsFilled() || !IsShown(path)) {
                continue;
            }
            if (low && i < slotCount && Text(path).contains(QChar(0x2026))) {
                EXPECT_TRUE(ElidedFrom(Text(path), Slot(i).occupant->shownName))
                    << path.toStdString() << " reads " << Text(path).toStdString();
                continue;
            }
            EXPECT_FALSE(Find(path).property("truncated").toBool()) << path.toStdString() << " is cut";
            EXPECT_TRUE(BrokenBetweenWords(Text(path), Slot(i).occupant->shownName))
                << path.toStdString() << " reads " << Text(path).toStdString();
        }
        // Side by side on the bench, two names keep its spacing apart, so that they never read as one; but for the
        // rounding of the sums that place them.
        if (IsShown("bench")) {
            const qreal gap = Find("bench").property("spacing").toReal();
            QList<std::pair<int, QRectF>> benchNames;
            for (int i = slotCount; i < static_cast<int>(Squad().AllSlots().size()); ++i) {
                const QQuickItem& name = Find(QString("benchSlot%1 > name").arg(i));
                benchNames.append({i, name.mapRectToScene(QRectF(0, 0, name.width(), name.height()))});
            }
            for (const auto& [one, rect] : benchNames) {
                for (const auto& [other, next] : benchNames) {
                    if (one != other && rect.top() < next.bottom() && next.top() < rect.bottom()
                        && rect.left() <= next.left()) {
                        EXPECT_GE(next.left() - rect.right(), gap - 1e-6) << "bench names " << one << " and " << other;
                    }
                }
            }
        }
        QStringList starters {"tacticsButton"};
        for (int i = 0; i < slotCount; ++i) {
            starters.append(QString("pitchSlot%1 > art").arg(i));
            starters.append(QString("pitchSlot%1 > name").arg(i));
        }
        ExpectApart(starters);
        // Each starter's row of his overall and role, which stands on his own picture, keeps clear of every other
        // starter's picture and row, so that no two rows read as one.
        std::vector<std::tuple<int, QRectF, QRectF>> rows;
        for (int i = 0; i < slotCount; ++i) {
            if (!Slot(i).IsFilled()) {
                continue;
            }
            const auto area = [&](const char* part) {
                const QQuickItem& item = Find(QString("pitchSlot%1 > %2").arg(i).arg(part));
                return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
            };
            rows.emplace_back(i, area("art"), area("overallBox").united(area("role")));
        }
        for (const auto& [one, art, row] : rows) {
            for (const auto& [other, otherArt, otherRow] : rows) {
                EXPECT_TRUE(
                    one == other || (!row.adjusted(-1, 0, 1, 0).intersects(otherRow) && !row.intersects(otherArt)))
                    << "the figures of starter " << one << " touch starter " << other;
            }
        }
    }

    /// Whether `shown` is `whole` elided, on one line or on two: each line a run of its letters, the last ending in
    /// an ellipsis.
    static bool ElidedFrom(const QString& shown, const QString& whole)
    {
        const QStringList lines = shown.split('\n');
        return lines.size() <= 2 && shown.endsWith(QChar(0x2026))
            && std::ranges::all_of(lines, [&](const QString& line) {
                   const QString stem = line.endsWith(QChar(0x2026)) ? line.chopped(1) : line;
                   return !stem.isEmpty() && whole.contains(stem.trimmed());
               });
    }

    /// The role and the overall lie at most over the bottom fifth of each starter's picture, where the shirt is.
    void ExpectFacesUncovered()
    {
        for (int i = 0; i < slotCount; ++i) {
            const QQuickItem& art = Find(QString("pitchSlot%1 > art").arg(i));
            const QRectF picture = art.mapRectToScene(QRectF(0, 0, art.width(), art.height()));
            for (const char* figure : {"role", "overall"}) {
                const QQuickItem& item = Find(QString("pitchSlot%1 > %2").arg(i).arg(figure));
                const QRectF over = item.mapRectToScene(QRectF(0, 0, item.width(), item.height())).intersected(picture);
                EXPECT_LE(over.height(), picture.height() / 5) << figure << " over the face of starter " << i;
            }
        }
    }

    QString managerName;
};

TEST_F(SquadTour, AManagerLaysOutHisFormationAndCardsComeFromEveryWayIn)
{
    Launch();
    OpenFromMenu("squad");
    // The manager's name, or what stands in for it, may break between its words.
    EXPECT_TRUE(BrokenBetweenWords(Text("managerName"), Tr("SquadFigures", "Select Manager...")));
    // Below the pitch, which a short phone scrolls to.
    Reveal("benchSlot17");
    ExpectInWindow("benchSlot17");
    Save("squad-empty");
    Tap("autoBuildButton");
    EXPECT_EQ(scene->shell.Toast().Text(), Tr("tarnix::AutoSquadBuilder", "Select Manager..."));
    EXPECT_FALSE(IsShown("autoBuild"));

    AddManager();
    EXPECT_TRUE(BrokenBetweenWords(Text("managerName"), managerName));
    ExpectStartersApart();
    const Manager manager = scene->managers.Query().Find(Squad().Manager().Id, ManagerSource::Main).value();
    for (int i = 0; i < slotCount; ++i) {
        EXPECT_EQ(Text(QString("pitchSlot%1 > role").arg(i)), PlayerPosition(manager.attacking[i].position));
    }

    // From the player screen: every slot is marked until back ends it, on this screen.
    scene->shell.Controller().OpenPlayer({landmarks::striker});
    Tap("addToSquad");
    Find("squadScreen");
    EXPECT_TRUE(IsShown("placementHint"));
    Save("squad-placing");
    Back();
    EXPECT_FALSE(IsShown("placementHint"));
    EXPECT_TRUE(IsShown("squadScreen"));
    scene->shell.Controller().OpenPlayer({landmarks::striker});
    Tap("addToSquad");
    Tap("pitchSlot10");
    EXPECT_EQ(IdAt(10), landmarks::striker);
    EXPECT_FALSE(IsShown("placementHint"));
    EXPECT_NE(Text("strength > value"), "0");
    EXPECT_EQ(Find("strength").mapToScene({}).y(), Find("costPoints").mapToScene({}).y())
        << "the figures' captions share a line, the stars under the strength as well";

    // From a player's long-press menu.
    OpenFromMenu("players");
    Tap("search");
    const PlayerId listed = scene->search.Results().Rows().at(1).Id;
    LongPress("row#1");
    ChooseInMenu("Add To Squad");
    Find("squadScreen");
    Tap("benchSlot12");
    EXPECT_EQ(IdAt(12), listed);

    // From the search that an empty slot opens.
    Tap("pitchSlot5");
    Find("results");
    const PlayerId picked = scene->search.Results().Rows().at(0).Id;
    Tap("row#0");
    Find("squadScreen");
    EXPECT_EQ(IdAt(5), picked);
    Save("squad-filled");
}

TEST_F(SquadTour, TokensChangeRoleByZoneAndMenuSwapAndTrainOnThePlayerScreen)
{
    Launch();
    AddManager();
    for (int slot = 0; slot < 12; ++slot) {
        const Position position = slot < slotCount ? Slot(slot).positionInt : Position::GK;
        const PlayerId id = scene->data.Databases()
                                .player
                                .QueryValue<PlayerId>("SELECT PlayerID FROM `player export` WHERE PlayerType = 1 AND "
                                                      "RegisteredPosition = ? ORDER BY Overall DESC LIMIT 1 OFFSET ?",
                                    {static_cast<int>(position), slot % 2})
                                .value();
        Squad().SelectSlot(slot);
        const Player card = scene->data.Players().SearchPlayerId(id).value();
        Squad().AddPlayerToSquad(HandOver(card, 1, false, GameMode::Console));
    }
    DragTo(5, 50, 20);
    EXPECT_EQ(Text("pitchSlot5 > role"), "CB");
    const int atBack = PitchOverall(Slot(5).occupant->player, Position::CB, Squad().GetTeamPlaystyleValue());
    EXPECT_EQ(Text("pitchSlot5 > overall"), QString::number(atBack));
    EXPECT_EQ(Text("strength > value"), QString::number(static_cast<int>(Squad().Figures().teamStrength)))
        << "the totals follow the role";
    DragTo(5, 50, 40);
    EXPECT_EQ(Text("pitchSlot5 > role"), "DMF");
    OpenMenuOf("pitchSlot5");
    ChooseInMenu("CMF");
    EXPECT_EQ(Text("pitchSlot5 > role"), "CMF");
    Save("squad-roles");

    // The keyboard reaches the starters: Tab moves to a token, the menu key opens its menu.
    Find("saveButton").forceActiveFocus();
    for (int step = 0; step < 20 && !window->activeFocusItem()->objectName().startsWith("pitchSlot"); ++step) {
        Press(Qt::Key_Tab);
    }
    ASSERT_TRUE(window->activeFocusItem()->objectName().startsWith("pitchSlot"));
    Press(Qt::Key_Menu);
    Find("contextMenu");
    Back();
    WaitUntilGone("contextMenu");

    // A starter dropped onto another takes the nearest free spot of the zone he was dropped in.
    const PitchPlace covered = Slot(6).place;
    DragTo(7, covered.x(), covered.y());
    EXPECT_EQ(Slot(6).place, covered) << "the other stays";
    ExpectStartersApart();
    Save("squad-dropped");

    // Two taps swap a starter and a substitute, either way round; the hint on how goes with the first swap.
    EXPECT_TRUE(IsShown("swapHint"));
    const PlayerId starter = IdAt(10);
    const PlayerId substitute = IdAt(11);
    Tap("pitchSlot10");
    Tap("benchSlot11");
    EXPECT_FALSE(IsShown("swapHint"));
    EXPECT_EQ(IdAt(10), substitute);
    EXPECT_EQ(IdAt(11), starter);
    EXPECT_EQ(Slot(11).shownOverall, BenchOverall(Slot(11).occupant->player));
    EXPECT_EQ(Text("benchSlot11 > role"), PlayerPosition(Position::GK)) << "the tag of the keeper placed there stays";
    Save("squad-swapped");
    Tap("benchSlot11");
    Tap("pitchSlot10");
    EXPECT_EQ(IdAt(10), starter);
    EXPECT_EQ(Text("pitchSlot10 > role"), PlayerPosition(Slot(10).positionInt));

    // Trained on the player screen, the slot and the totals change.
    const QString experience = Text("experience > value");
    OpenMenuOf("pitchSlot10");
    ChooseInMenu("View Player Stats");
    Find("playerScreen");
    Tap("levelSlider", {0.99, 0.5});
    Tap("maxLevel");
    Back();
    Find("squadScreen");
    EXPECT_GT(Slot(10).occupant->currentLvl, 1);
    EXPECT_NE(Text("experience > value"), experience);
}

TEST_F(SquadTour, AManagersFaceShowsBesideALongJapaneseNameOnceChosenAndOnceLoaded)
{
    // The second manager's Japanese name, as "B・ブランドン", has no space, yet breaks at its middle dot: beside the
    // face it takes two lines on a small phone and one on a tablet.
    for (const QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        options.size = size;
        Launch();
        scene->settings.Localization().SetLanguage(true);
        AddManager(1);
        ASSERT_TRUE(managerName.contains(QStringLiteral("・"))) << managerName.toStdString();
        ExpectManagerFace();
        Save(QString("squad-manager-face-%1").arg(size.width()));
        const int chosen = Squad().Manager().Id;
        Tap("saveButton");

        Launch();
        OpenFromMenu("squad");
        WaitFor("the saved manager", [&] { return Squad().Manager().Id == chosen; });
        ExpectManagerFace();
    }
}

TEST_F(SquadTour, AManagersNameWithoutHisFaceKeepsOffTheChipsEdges)
{
    options.size = {360, 640};
    Launch();
    scene->settings.Localization().SetLanguage(true);
    OpenFromMenu("squad");
    int faceless = 0;
    for (int id = landmarks::firstManager; id < landmarks::firstManager + 40; ++id) {
        const std::optional<Manager> manager = scene->managers.Query().Find(id, ManagerSource::Main);
        if (!manager) {
            continue;
        }
        Squad().AddManagerToSquad(*manager, false);
        Settle();
        if (IsShown("manager > managerFace")) {
            continue;
        }
        if (++faceless == 1) {
            Save("squad-manager-faceless");
        }
        const QQuickItem& chip = Find("manager");
        const QQuickItem& name = Find("managerName");
        const QRectF drawn = name.mapRectToItem(&chip, QRectF(0, 0, name.property("contentWidth").toReal(), 1));
        EXPECT_GT(drawn.left(), 0) << ShownName(*manager).toStdString();
        EXPECT_LT(drawn.right(), chip.width()) << ShownName(*manager).toStdString();
    }
    EXPECT_GT(faceless, 0) << "no manager's name leaves his face no room";
}

TEST_F(SquadTour, ASavedRenamedSquadReturnsAfterARestartAndTheListManagesSquads)
{
    Launch();
    AddManager();
    Squad().SelectSlot(9);
    Squad().AddPlayerToSquad(
        HandOver(scene->data.Players().SearchPlayerId(landmarks::striker).value(), 20, false, GameMode::Console));
    DragTo(9, 40, 80);
    Tap("tactic");
    Tap("options > option" + QString::number(int(Playstyle::LongBall)));
    const PitchPlace place = Slot(9).place;
    const QString strength = Text("strength > value");
    EXPECT_EQ(
        Text("managerProficiency"), Tr("tarnix::SquadBuilder", "Manager's playstyles count at full proficiency (99)"));
    EXPECT_EQ(Text("teamPlaystyleCaption"), Tr("SquadFigures", "Playstyle value"));
    Tap("saveButton");
    EXPECT_EQ(scene->shell.Toast().Text(), Tr("tarnix::SquadSaverLoader", "Squad Saved"));
    Tap("squadsButton");
    Type("squadRow > name", "Mine");
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("squadScreen > title"), "Mine");
    Save("squad-list");
    Back();

    Launch();
    OpenFromMenu("squad");
    WaitFor("the saved squad", [this] { return IdAt(9) == landmarks::striker; });
    EXPECT_EQ(Text("squadScreen > title"), "Mine");
    // A stored squad names its players as the language shows them, whatever script the store keeps...
    EXPECT_EQ(Text("pitchSlot9 > name"), ShownName(landmarks::striker));
    ExpectStartersApart();
    Save("squad-loaded");
    // ... and its manager too.
    EXPECT_TRUE(BrokenBetweenWords(
        Text("managerName"), ShownName(*scene->managers.Query().Find(Squad().Manager().Id, ManagerSource::Main))));
    EXPECT_EQ(Slot(9).place, place);
    EXPECT_EQ(Slot(9).occupant->currentLvl, 20);
    EXPECT_EQ(Squad().GetTeamPlaystyle(), 3);
    EXPECT_EQ(Text("strength > value"), strength);
    EXPECT_EQ(Text("managerProficiency"),
        Tr("tarnix::SquadBuilder", "Manager's playstyles count at his own proficiency, as saved"));

    Back();
    OpenFromMenu("mySquads");
    Find("squadList");
    // Renamed and renamed back, the squad keeps the last name given.
    Type("squadRow > name", "Ours");
    Press(Qt::Key_Return);
    Type("squadRow > name", "Mine");
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("squadScreen > title"), "Mine");
    EXPECT_EQ(scene->squad.Store().LoadSquadList().at(0).SquadName, "Mine");
    Tap("newSquad");
    EXPECT_EQ(FindAll("squadRow").size(), 2);
    Tap("squadRow#1 > load");
    EXPECT_FALSE(Slot(9).IsFilled());
    EXPECT_EQ(Text("squadScreen > title"), "Squad 2");
    Tap("squadsButton");
    Tap("squadRow#0 > load");
    EXPECT_EQ(IdAt(9), landmarks::striker);
    Tap("squadsButton");
    Tap("squadRow#1 > delete");
    EXPECT_EQ(FindAll("squadRow").size(), 1);
    Back();
    WaitUntilGone("squadList");
}

TEST_F(SquadTour, TheBuilderFillsEighteenFromAPresetAndAStrengthAndAtTheCap)
{
    Launch();
    AddManager();
    Tap("autoBuildButton");
    Find("autoBuild");
    Save("squad-auto");
    Tap("gold");
    Tap("buildRange");
    WaitFor("the build", [this] { return !scene->squad.AutoBuilder().Building(); });
    std::set<PlayerId> ids;
    for (int i = 0; i < 18; ++i) {
        ids.insert(IdAt(i));
    }
    EXPECT_EQ(ids.size(), 18U);
    EXPECT_FALSE(ids.contains(0));
    ExpectStartersApart();
    // On its side too.
    const QSize size = window->size();
    Resize(size.transposed());
    ExpectStartersApart();
    // A bench in two rows on a short screen on its side scrolls, beside the pitch, which keeps to the screen's height.
    Reveal("benchSlot17");
    ExpectInWindow("benchSlot17");
    EXPECT_LE(Find("pitch").height(), Find("squadContent").height());
    Resize(size);
    Save("squad-built");
    Reveal("benchSlot17");
    Save("squad-built-bench");

    // Every starter's name finds room in the tactics view, upright and on its side.
    Tap("tacticsButton");
    Find("tacticsView");
    WaitFor("the figures", [this] { return !scene->gamePlan.Tactics().IsMoving(); });
    QStringList starterNames;
    for (int i = 0; i < slotCount; ++i) {
        starterNames.append(Slot(i).occupant->shownName);
    }
    Save("tactics-full");
    for (int turn = 0; turn < 2; ++turn) {
        Settle();
        EXPECT_EQ(FindAll("tacticsView > figureName").size(), slotCount) << "a name waits for room";
        ExpectFigureNamesPlaced("tacticsView", starterNames,
            {"tacticsButton", "tacticsView > ownGoal", "tacticsView > opponentGoal", "tacticsView > ballArea"});
        Resize(window->size().transposed());
    }
    // The names keep apart while the figures run to their attacking places too, upright and on its side.
    for (int turn = 0; turn < 2; ++turn) {
        Tap(turn == 0 ? "tacticsShape > attack" : "tacticsShape > defend");
        WatchFigureNames(turn == 0 ? "the attack" : "the defence", "tacticsView",
            [this] { return !scene->gamePlan.Tactics().IsMoving(); }, {"tacticsButton"});
        Settle();
        ExpectFigureNamesPlaced("tacticsView", starterNames, {"tacticsButton"});
        Resize(window->size().transposed());
    }
    Tap("tacticsButton");

    // The squad's own menu leads to the game plan, which has the squad, whose names keep apart while it attacks.
    Tap("squadMenu");
    ChooseInMenu("GAME PLAN");
    Find("gamePlanView");
    GameplanManager& plan = scene->gamePlan.Gameplan();
    EXPECT_TRUE(plan.IsShown());
    EXPECT_FALSE(IsShown("buildSquadMessage"));
    WaitFor("the start step", [&] { return !plan.IsStepping(); });
    Settle();
    ExpectFigureNamesPlaced("gamePlanView", starterNames);
    Tap("shape > attack");
    WatchFigureNames("the attack", "gamePlanView", [&] { return !plan.IsStepping(); });
    Settle();
    Save("gameplan-squad-attack");
    ExpectFigureNamesPlaced("gamePlanView", starterNames);
    Tap(IsShown("cameraToggle") ? "cameraToggle" : "cameraChoice > side");
    WatchFigureNames("the camera's turn to the side", "gamePlanView", [&] { return !plan.Camera()->IsMoving(); });
    Settle();
    Save("gameplan-squad-side");
    ExpectFigureNamesPlaced("gamePlanView", starterNames);
    Tap(IsShown("cameraToggle") ? "cameraToggle" : "cameraChoice > above");
    WaitFor("the view from above", [&] { return !plan.Camera()->IsMoving(); });
    Back();
    Find("squadScreen");

    scene->playerScreens.MaxStats().SetOn(true);
    Tap("autoBuildButton");
    Tap("star4");
    Tap("buildStrength");
    WaitFor("the build", [this] { return !scene->squad.AutoBuilder().Building(); });
    ASSERT_TRUE(Slot(10).IsFilled());
    const SlotPlayer& capped = *Slot(10).occupant;
    EXPECT_EQ(capped.currentLvl, capped.player.LevelCap);
    OpenMenuOf("pitchSlot10");
    ChooseInMenu("View Player Stats");
    EXPECT_EQ(Text("level"), "lvl " + QString::number(capped.player.LevelCap));
    EXPECT_NE(Text("points"), QString("%1/%1").arg(2 * capped.player.LevelCap - 2)) << "trained at the cap";
}

TEST_F(SquadTour, ADefenderDroppedBesideTheKeeperLeavesTheTokensTheirNamesAndThePitchAsTheyWereAlsoOnceReloaded)
{
    Launch();
    AddManager();
    BuildGold();
    ExpectStartersApart();
    qreal tile = 0;
    bool wrapped = false;
    qreal height = 0;
    // The tokens' size, the names' lines and the pitch's height of the eleven as built; none may change.
    const auto measure = [&] {
        tile = Find("pitch").property("tileWidth").toReal();
        wrapped = Find("pitch").property("wrapNames").toBool();
        height = Find("pitch").height();
    };
    measure();
    const auto expectAsBefore = [&](const QString& after) {
        SCOPED_TRACE(after.toStdString());
        const QQuickItem& pitch = Find("pitch");
        EXPECT_EQ(pitch.property("tileWidth").toReal(), tile);
        EXPECT_EQ(pitch.property("wrapNames").toBool(), wrapped) << "names keep their lines";
        EXPECT_EQ(pitch.height(), height) << "the pitch keeps its height";
        ExpectStartersApart();
    };
    const PitchPlace keeper = Slot(0).place;
    std::vector<int> defenders;
    for (int i = 1; i < slotCount; ++i) {
        if (Slot(i).positionInt == Position::CB) {
            defenders.push_back(i);
        }
    }
    ASSERT_GE(defenders.size(), 2U);
    const int defender = defenders[0];
    std::array<PitchPlace, slotCount> before;
    for (int i = 0; i < slotCount; ++i) {
        before[i] = Slot(i).place;
    }
    // Onto the keeper, beside him and just above him: the drop takes the nearest spot of the centre backs' zone where
    // he covers no token and no name as the pitch draws them.
    for (const auto& [aside, up] :
        {std::pair(0.0, 4.0), std::pair(8.0, 4.0), std::pair(-8.0, 4.0), std::pair(0.0, 14.0), std::pair(4.0, 20.0)}) {
        DragTo(defender, keeper.x() + aside, keeper.y() + up);
        for (int i = 0; i < slotCount; ++i) {
            EXPECT_TRUE(i == defender || Slot(i).place == before[i]) << "starter " << i << " moved";
        }
        EXPECT_EQ(Slot(defender).positionInt, Position::CB) << "the role of the zone he was dropped in";
        expectAsBefore(QString("dropped %1 aside, %2 up").arg(aside).arg(up));
    }
    Save("squad-beside-keeper");
    // A new build fills the slots where they stand.
    const PitchPlace dropped = Slot(defender).place;
    Tap("autoBuildButton");
    Tap("silver");
    Tap("buildRange");
    WaitFor("the build", [this] { return !scene->squad.AutoBuilder().Building(); });
    EXPECT_EQ(Slot(defender).place, dropped);
    ExpectStartersApart();
    measure();

    // Saved with the other defender dropped onto him, and reloaded after a restart, the squad stands as it was saved
    // and the pitch draws it as before.
    DragTo(defenders[1], dropped.x(), dropped.y());
    expectAsBefore("a defender dropped onto another");
    std::array<PitchPlace, slotCount> saved;
    std::array<PlayerId, slotCount> starters;
    for (int i = 0; i < slotCount; ++i) {
        saved[i] = Slot(i).place;
        starters[i] = IdAt(i);
    }
    Tap("saveButton");
    Launch();
    OpenFromMenu("squad");
    WaitFor("the saved squad", [&] { return IdAt(slotCount - 1) == starters[slotCount - 1]; });
    for (int i = 0; i < slotCount; ++i) {
        EXPECT_EQ(Slot(i).place, saved[i]) << "starter " << i;
        EXPECT_EQ(IdAt(i), starters[i]) << "starter " << i;
    }
    expectAsBefore("the reload");
    Save("squad-reloaded");
    // And a drop beside the keeper on the reloaded squad keeps them so too.
    for (const auto& [aside, up] : {std::pair(0.0, 4.0), std::pair(-8.0, 4.0)}) {
        DragTo(defenders[1], keeper.x() + aside, keeper.y() + up);
        EXPECT_EQ(Slot(defenders[1]).positionInt, Position::CB);
        expectAsBefore(QString("reloaded and dropped %1 aside, %2 up").arg(aside).arg(up));
    }
    Save("squad-reloaded-beside-keeper");
    // Turned on its side, the players stay where the drops put them, and their names still keep apart.
    for (int i = 0; i < slotCount; ++i) {
        saved[i] = Slot(i).place;
    }
    const QSize upright = window->size();
    for (const QSize size : {upright.transposed(), QSize(640, 360), QSize(892, 412)}) {
        SCOPED_TRACE(QString("turned to %1x%2").arg(size.width()).arg(size.height()).toStdString());
        Resize(size);
        for (int i = 0; i < slotCount; ++i) {
            EXPECT_EQ(Slot(i).place, saved[i]) << "starter " << i;
        }
        ExpectStartersApart();
    }
    Resize(upright);
}

TEST_F(SquadTour, MidfieldersDroppedTogetherOnASmallPhoneStayApartAtEverySize)
{
    Launch();
    const QSize start = window->size();
    Resize({360, 640});
    OpenFromMenu("squad");
    // Three centre backs, a holding midfielder, a playmaker before him and a second striker.
    const auto count = [](const Manager& manager, Position position) {
        return std::ranges::count(manager.attacking, position, &FormationSlot::position);
    };
    using enum Position;
    std::optional<Manager> chosen;
    for (int id = landmarks::firstManager; id < landmarks::firstManager + 60 && !chosen; ++id) {
        chosen = scene->managers.Query().Find(id, ManagerSource::Main);
        if (chosen
            && (count(*chosen, CB) != 3 || count(*chosen, DMF) != 1 || count(*chosen, AMF) != 1
                || count(*chosen, SS) != 1)) {
            chosen.reset();
        }
    }
    ASSERT_TRUE(chosen);
    Squad().AddManagerToSquad(*chosen, false);
    Find("squadScreen");
    BuildGold();
    const auto first = [this](Position position) {
        for (int i = 0; i < slotCount; ++i) {
            if (Slot(i).positionInt == position) {
                return i;
            }
        }
        return -1;
    };
    // A midfielder dropped onto the holding midfielder and onto the playmaker, and the second striker onto the
    // playmaker: each lands on the nearest spot where he covers no one, as small as the tokens are here.
    const int midfielder = first(CMF);
    const int holder = first(DMF);
    const int playmaker = first(AMF);
    const int forward = first(SS);
    ASSERT_GE(std::min({midfielder, holder, playmaker, forward}), 0);
    for (const auto& [moved, onto] :
        {std::pair(midfielder, holder), std::pair(midfielder, playmaker), std::pair(forward, playmaker)}) {
        const PitchPlace target = Slot(onto).place;
        DragTo(moved, target.x(), target.y());
    }
    ExpectStartersApart();
    Save("squad-midfield-dropped");
    std::array<PitchPlace, slotCount> dropped;
    for (int i = 0; i < slotCount; ++i) {
        dropped[i] = Slot(i).place;
    }
    std::array<PlayerId, slotCount> starters;
    for (int i = 0; i < slotCount; ++i) {
        starters[i] = IdAt(i);
    }
    Tap("saveButton");
    // Seen at every other size, where the tokens are larger against the pitch, the players stay where the drops put
    // them, and no token covers another: on the screen turned or resized, and on the squad reloaded at that size.
    for (const bool reloaded : {false, true}) {
        for (const QSize size :
            {QSize(412, 892), QSize(892, 412), QSize(1280, 800), QSize(640, 360), QSize(360, 640)}) {
            const QString shown
                = QString("%1x%2%3").arg(size.width()).arg(size.height()).arg(reloaded ? "-reloaded" : "");
            SCOPED_TRACE(shown.toStdString());
            if (reloaded) {
                Launch();
                Resize(size);
                OpenFromMenu("squad");
                WaitFor("the saved squad", [&] { return IdAt(slotCount - 1) == starters[slotCount - 1]; });
            } else {
                Resize(size);
            }
            for (int i = 0; i < slotCount; ++i) {
                EXPECT_EQ(Slot(i).place, dropped[i]) << "starter " << i;
            }
            ExpectStartersApart();
            SavePicture("squad-midfield-dropped-" + shown);
        }
    }
    Resize(start);
}

TEST_F(SquadTour, CrowdedFormationsShowEveryFaceAndKeepTheNamesApart)
{
    Launch();
    OpenFromMenu("squad");
    const auto count = [](const Manager& manager, Position position) {
        return std::ranges::count(manager.attacking, position, &FormationSlot::position);
    };
    using enum Position;
    const std::vector<std::pair<QString, std::function<bool(const Manager&)>>> shapes {
        {"4-3-3", [&](const Manager& m) { return count(m, DMF) == 1 && count(m, CMF) == 2 && count(m, LWF) == 1; }},
        {"4-2-2-2", [&](const Manager& m) { return count(m, DMF) == 2 && count(m, AMF) == 2; }},
        {"5-3-2", [&](const Manager& m) { return count(m, CB) == 3 && count(m, LB) == 1; }},
    };
    for (const auto& [shape, matches] : shapes) {
        std::optional<Manager> chosen;
        for (int id = landmarks::firstManager; id < landmarks::firstManager + 12 && !chosen; ++id) {
            chosen = scene->managers.Query().Find(id, ManagerSource::Main);
            if (chosen && !matches(*chosen)) {
                chosen.reset();
            }
        }
        ASSERT_TRUE(chosen) << shape.toStdString();
        Squad().AddManagerToSquad(*chosen, false);
        Find("squadScreen");
        BuildGold();
        ExpectStartersApart();
        ExpectFacesUncovered();
        Save("squad-" + shape);
    }
    // On the last, which a short phone scrolls to show whole, a midfielder dragged up the screen moves, and the
    // screen stays where it is. Where the tokens are large against the pitch, as on a short phone on its side, the
    // spot he is dragged to covers the player ahead, and the drop takes the nearest free spot, which may lie behind.
    const qreal scrolled = Find("squadContent").property("contentY").toReal();
    int midfielder = 0;
    while (Slot(midfielder).positionInt != Position::CMF) {
        ++midfielder;
    }
    const PitchPlace before = Slot(midfielder).place;
    DragTo(midfielder, before.x(), before.y() + 5);
    EXPECT_NE(Slot(midfielder).place, before);
    EXPECT_EQ(Find("squadContent").property("contentY").toReal(), scrolled);
}

TEST_F(SquadTour, EveryFormationShowsAllElevenAtOnceAtEverySize)
{
    Launch();
    const QSize start = window->size();
    OpenFromMenu("squad");
    // Each formation that the sample's managers lay out, once.
    const auto same = [](const FormationSlots& one, const FormationSlots& other) {
        return std::ranges::equal(one, other, [](const FormationSlot& a, const FormationSlot& b) {
            return a.position == b.position && a.x == b.x && a.y == b.y;
        });
    };
    std::vector<Manager> shapes;
    for (int id = landmarks::firstManager; id < landmarks::firstManager + 60; ++id) {
        const std::optional<Manager> manager = scene->managers.Query().Find(id, ManagerSource::Main);
        if (manager
            && std::ranges::none_of(shapes, [&](const Manager& m) { return same(m.attacking, manager->attacking); })) {
            shapes.push_back(*manager);
        }
    }
    ASSERT_GE(shapes.size(), 6U);
    for (const Manager& manager : shapes) {
        Squad().AddManagerToSquad(manager, false);
        Find("squadScreen");
        BuildGold();
        for (const QSize size : {QSize(360, 640), QSize(412, 892), QSize(892, 412), QSize(1280, 800)}) {
            const QString shown = QString("%1-%2x%3").arg(manager.Id).arg(size.width()).arg(size.height());
            SCOPED_TRACE(shown.toStdString());
            Resize(size);
            Find("squadContent").setProperty("contentY", 0);
            Settle();
            // The pitch, every starter's picture and name on it, and upright the hint under it, with no scrolling.
            ExpectInWindow("pitch");
            for (int i = 0; i < slotCount; ++i) {
                ExpectInWindow(QString("pitchSlot%1 > art").arg(i));
                ExpectInWindow(QString("pitchSlot%1 > name").arg(i));
            }
            if (size.height() > size.width()) {
                ExpectInWindow("hint");
            }
            ExpectStartersApart();
            SavePicture("squad-formation-" + shown);
        }
        Resize(start);
    }
}

TEST_F(SquadTour, BenchNamesKeepTheirSizeWhenASwapBringsALongWordOnASmallPhoneOnItsSide)
{
    options.size = {892, 412};
    Launch();
    AddManager();
    BuildGold();
    // A bench of the shortest names, in the column that the language shows.
    const std::vector<PlayerId> shortest = scene->data.Databases().player.QueryColumn<PlayerId>(
        QString("SELECT PlayerID FROM `player export` WHERE PlayerType = 1 ORDER BY length(%1), PlayerID LIMIT 7")
            .arg(Shown("Name", "JapName")));
    ASSERT_EQ(shortest.size(), 7U);
    for (int i = 0; i < 7; ++i) {
        Squad().SelectSlot(slotCount + i);
        Squad().RemovePlayerFromSquad();
        Squad().SelectSlot(slotCount + i);
        const Player card = scene->data.Players().SearchPlayerId(shortest[i]).value();
        Squad().AddPlayerToSquad(HandOver(card, 1, false, GameMode::Console));
    }
    // The starter whose name has the widest word, which a bench's tile has no room for in its type.
    const QFont font = Find("benchSlot11 > name").property("font").value<QFont>();
    int longest = 0;
    for (int i = 1; i < slotCount; ++i) {
        if (PitchFit::NameRoom(Slot(i).occupant->shownName, font, 2)
            > PitchFit::NameRoom(Slot(longest).occupant->shownName, font, 2)) {
            longest = i;
        }
    }
    ASSERT_GT(PitchFit::NameRoom(Slot(longest).occupant->shownName, font, 2),
        Find("benchSlot11").property("labelRoom").toReal())
        << Slot(longest).occupant->shownName.toStdString();
    const auto sizes = [this] {
        QList<int> all;
        for (int i = slotCount; i < static_cast<int>(Squad().AllSlots().size()); ++i) {
            all.append(Find(QString("benchSlot%1 > name").arg(i)).property("font").value<QFont>().pixelSize());
        }
        return all;
    };
    const QList<int> before = sizes();
    EXPECT_TRUE(IsShown("swapHint"));
    Tap(QString("pitchSlot%1").arg(longest));
    Tap("benchSlot11");
    EXPECT_FALSE(IsShown("swapHint"));
    EXPECT_EQ(sizes(), before);
    ExpectStartersApart();
    SavePicture("squad-bench-after-swap");
}

TEST_F(SquadTour, TheAutoBuildWindowShowsEverySettingOnATabletAndThatItScrollsOnASmallPhone)
{
    Launch();
    AddManager();
    const QSize start = window->size();
    Tap("autoBuildButton");
    Find("autoBuild");
    Resize({1280, 800});
    Settle();
    ExpectInWindow("autoBuild > myPlayersSwitch");
    EXPECT_FALSE(IsShown("autoBuild > scrollBar")) << "nothing to scroll to";
    SavePicture("squad-auto-1280");
    // Where it must scroll, its bar shows that it does, before it is ever moved.
    Resize({360, 640});
    Settle();
    EXPECT_TRUE(IsShown("autoBuild > scrollBar"));
    EXPECT_GT(Find("autoBuild > scrollBar").property("contentItem").value<QQuickItem*>()->opacity(), 0);
    SavePicture("squad-auto-360");
    Resize(start);
}

TEST_F(SquadTour, AKeepersLongNameOnTwoLinesCoversNoPictureBesideHim)
{
    Launch();
    AddManager();
    BuildGold();
    // A name that in Japanese is one long word after the initial, so that it breaks only after the initial.
    Squad().SelectSlot(0);
    Squad().RemovePlayerFromSquad();
    Squad().SelectSlot(0);
    Squad().AddPlayerToSquad(
        HandOver(scene->data.Players().SearchPlayerId(landmarks::playmaker).value(), 1, false, GameMode::Console));
    ASSERT_EQ(IdAt(0), landmarks::playmaker);
    ExpectStartersApart();
    Save("squad-long-keeper");
}

} // namespace
} // namespace tarnix
