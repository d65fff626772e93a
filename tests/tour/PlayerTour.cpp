/*
 * Exercises the player's page and the comparison of two players: opening by link, training points,
 * the growth page, boosts and earlier versions. Tests open a card by its id, work the controls and
 * read the ability figures back from the screen, mostly as differences from a figure taken before.
 * That first figure has to be read before the control is touched.
 */
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

namespace tarnix {
namespace {

using testing::ElementsAre;

class PlayerTour : public Tour {
protected:
    void Show(PlayerId id)
    {
        scene->shell.Controller().OpenPlayer({id});
        Settle();
    }

    PlayerId CardWhere(const QString& condition)
    {
        return scene->data.Databases()
            .player.QueryValue<PlayerId>("SELECT PlayerID FROM `player export` WHERE " + condition)
            .value();
    }
    // A text that is not a number reads as 0.
    int Stat(int row) { return Text(QString("ability%1 > value").arg(row)).toInt(); }

    // Rows of the ability list, as they appear in the item names: 6 reads "ability6 > value".
    static constexpr int lowPass = 4;
    static constexpr int finishing = 6;
};

TEST_F(PlayerTour, ALinkOpensASpecialCardWithAllItsParts)
{
    // The first launch only serves to look the card up in the database; the second one starts with
    // the link.
    Launch();
    const PlayerId icon = CardWhere("PlayerType = 4 AND Name = 'T. Halvorsen'");
    // Fourteen digits do not fit into 32 bits, so the link has to carry the id through a wider
    // type.
    ASSERT_EQ(QString::number(icon).size(), 14);
    options.link = QUrl(QString("tarnix://open?player=%1").arg(icon));
    Launch();
    EXPECT_EQ(Text("playerScreen > title"), ShownName(icon));
    EXPECT_GT(Stat(lowPass), 80);
    EXPECT_FALSE(Texts("skills").isEmpty());
    EXPECT_FALSE(Texts("techniques").isEmpty());
    EXPECT_EQ(Texts("chances").size(), 5);
    EXPECT_EQ(Find("conditionHistory").property("values").value<QList<int>>().size(), 12);
    EXPECT_FALSE(IsShown("history"));
    EXPECT_FALSE(IsShown("card > cardName") || IsShown("card > cardInfo") || IsShown("card > cardFlag"));
    Find("club");
    Save("player");
    Reveal("skills");
    Save("player-details");

    Show(icon);
    Tap("iconicMoment");
    WaitFor("the picture", [this] { return Find("moment").property("ready").toBool(); });
    Save("iconic-moment");
    Back();
    Tap("favourite");
    EXPECT_TRUE(scene->playerScreens.Favourites().CheckIfPlayerAlreadyInDatabase(icon));
}

TEST_F(PlayerTour, TrainingSpendsAndReturnsPointsAndNeverOverspends)
{
    Launch();
    Show(landmarks::striker);
    const int base = Stat(finishing);
    EXPECT_EQ(Text("points"), "58/58");
    Tap("maxLevel");
    QStringList counts;
    for (int group = 0; group < 6; ++group) {
        counts.append(Text(QString("group%1").arg(group)));
    }
    // The six counts add up to 37 levels, yet no point of the 58 is left, so some levels cost more
    // than one.
    EXPECT_THAT(counts, ElementsAre("8", "", "5", "12", "8", "4"));
    // Finishing gains one for each of the eight levels of group 0 and stops at 99.
    EXPECT_EQ(Stat(finishing), std::min(base + 8, 99));
    Tap("group0");
    Tap("more");
    // With no points left, neither the button nor the slider pulled to its end may raise the group
    // above 8.
    Drag("groupSlider", {0.45, 0.5}, {1, 0.5});
    EXPECT_EQ(Text("group0") + ' ' + Text("points"), "8 0/58");
    Save("player-training");
    EXPECT_EQ(Text("maxLevel"), Tr("MaxLevelButton", "Reset"));
    Tap("maxLevel");
    EXPECT_EQ(Text("points"), "58/58");

    Tap("condition > E");
    EXPECT_EQ(Stat(finishing), base - 7);
    // Back to the condition that leaves the figure at its base, so that the next check sees the
    // team playstyle alone.
    Tap("condition > C");
    Tap("teamPlaystyle");
    EXPECT_EQ(Stat(finishing), base + 2);
    Tap("tpsSlider", {0.01, 0.5});
    EXPECT_LT(Stat(finishing), base);
    Tap("teamPlaystyle");
    const QString contract = Text("contract");
    Tap("levelSlider", {0.99, 0.5});
    EXPECT_EQ(Text("level"), "lvl 30");
    EXPECT_NE(Text("contract"), contract);
    Type("levelCap", "40");
    Press(Qt::Key_Return);
    // Both totals fit two points for each level above the first: 29 × 2 = 58 at level 30, and 39 ×
    // 2 = 78 at level 40.
    EXPECT_EQ(Text("points"), "78/78");
    Tap("trainFor");
    Tap("options > option" + QString::number(int(Position::SS)));
    EXPECT_EQ(Text("realOverall"), Text("position11"));
    EXPECT_EQ(Text("points"), "0/78");
}

TEST_F(PlayerTour, TheGrowthPageShowsTheAbilitiesAtTheLevelOfItsSlider)
{
    Launch();
    Show(landmarks::striker);
    // The column goes into the text of the query because SQL cannot bind a column name; the id is
    // bound.
    const auto figure = [this](const QString& column) {
        return scene->data.Databases()
            .player
            .QueryValue<int>(
                QString("SELECT %1 FROM `player export` WHERE PlayerID = ?").arg(column), {landmarks::striker})
            .value();
    };
    Tap("potential");
    WaitFor("the growth page", [this] { return Text("potentialLevel") == "lvl 30"; });
    EXPECT_FALSE(IsShown("potential"));
    // The stored maximum may lie below the plain figure, and the page then keeps the higher of the
    // two.
    EXPECT_EQ(Stat(finishing), std::max(figure("Finishing"), figure("MAXFinishing")));
    Save("player-growth");
    Tap("potentialSlider", {0.01, 0.5});
    EXPECT_EQ(Text("potentialLevel"), "lvl 1");
    EXPECT_EQ(Stat(finishing), figure("Finishing"));

    // Opening another player closes the growth page: its button is back and its slider gone.
    Show(landmarks::defender);
    EXPECT_TRUE(IsShown("potential"));
    EXPECT_FALSE(IsShown("potentialSlider"));
}

TEST_F(PlayerTour, ABoostRaisesItsAbilitiesInBothStatStyles)
{
    Launch();
    for (const bool standardStyle : {true, false}) {
        scene->settings.AppSettings().ChangeTextStyleToggle(standardStyle);
        Show(CardWhere("BoostID = 1"));
        // Read anew in each round, before the boost is tapped. Afterwards Finishing must stand two
        // higher and Low Pass unchanged.
        const std::pair before(Stat(finishing), Stat(lowPass));
        Tap("boost");
        EXPECT_EQ(std::pair(Stat(finishing) - 2, Stat(lowPass)), before);
        // One check serves both styles: name and value share a colour in the standard style and
        // differ in the other.
        EXPECT_EQ(
            Find("ability6 > name").property("color") == Find("ability6 > value").property("color"), standardStyle);
    }
}

TEST_F(PlayerTour, TwoPlayersStandSideBySideAndAThirdAsksWhomToReplace)
{
    Launch();
    Tap("compareShortcut");
    Save("compare-empty");
    for (const PlayerId id : {landmarks::playmaker, landmarks::defender}) {
        Show(id);
        Tap("playerScreen > compare");
    }
    // The row reads left figure, left difference, name, right difference, right figure. With 80
    // against 70 that is "80", "+10", the name, "-10", "70".
    const QStringList row = Texts("ability6");
    const int lead = row.first().toInt() - row.last().toInt();
    ASSERT_GT(lead, 0);
    EXPECT_THAT(row.mid(1, 3), ElementsAre(QString("+%1").arg(lead), Tr("Term", "Finishing"), QString::number(-lead)));
    Save("compare");
    Tap("rightControls > train");
    Tap("sideTraining > group0");
    Tap("sideTraining > more");
    // One level for the right-hand player raises his Finishing by one, so a lead of 10 becomes 9.
    EXPECT_EQ(Texts("ability6").at(1), QString("+%1").arg(lead - 1));
    Save("compare-training");

    Show(landmarks::striker);
    Tap("playerScreen > menu");
    Save("player-menu");
    Tap("contextMenu > Compare");
    Save("compare-replace");
    Tap("replaceLeft");
    Find("left > " + ShownName(landmarks::striker));
}

TEST_F(PlayerTour, AStandardCardOpensAndComparesItsEarlierVersions)
{
    constexpr int stamina = 25;
    Launch();
    Show(landmarks::playmaker);
    Find("card > cardFlag");
    EXPECT_TRUE(IsShown("card > cardName") && IsShown("card > cardInfo"));
    const int now = Stat(stamina);
    Reveal("history");
    Save("player-history");
    Tap("version1");
    const int before = Stat(stamina);
    EXPECT_NE(before, now);
    // Returns to the latest version first, so that the menu entry has a previous one to go to.
    Tap("version0");
    Tap("playerScreen > menu");
    Tap("contextMenu > Show previous version");
    EXPECT_EQ(Stat(stamina), before);

    WaitUntilGone("contextMenu");
    Tap("comparePrevious");
    Find("right > " + Tr("tarnix::FocusedPlayerScript", "DATAPACK %1").arg("2.0"));
    // The last text of the row belongs to the right-hand card, here the earlier version.
    EXPECT_EQ(Texts("ability25").last().toInt(), before);
    Save("compare-previous");
    Back();
    Tap("compareHistory");
    // After "Compare" and the newer Data Pack 2.
    Tap("options > option2");
    Find("left > " + Tr("tarnix::PlayerComparisonMain", "Latest"));
    Find("right > " + Tr("tarnix::PlayerComparisonMain", "eF%1 DataPack %2").arg(2023).arg(1));
}

} // namespace
} // namespace tarnix
