/*
 * Walks the manager screens as a user would: the search form and its results, a manager's own
 * page, links from outside, and the lists of favourites and of the user's team. A test launches
 * the app, taps its way by item paths and compares the texts on screen with fixed values or with
 * what the scene holds. The steps of a test build on each other, since the form, the page and the
 * open screen carry over.
 */
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

namespace tarnix {
namespace {

class ManagerTour : public Tour {
protected:
    /// Entries are counted from "Any".
    void Choose(const QString& field, int entry)
    {
        // Entry 0 is "Any", so a caller that starts from an enum adds one, while an index taken
        // from the drop-down's own labels already fits.
        const QString option = "options > option" + QString::number(entry);
        Tap("form > " + field + " > dropDown");
        ScrollUntil("options", option);
        Tap(option);
        WaitUntilGone("options");
    }

    void Search()
    {
        Tap("managerSearch > search");
        // Asks for at least one row, so a search that is meant to find nothing cannot go through
        // here.
        Find("managerRow");
    }

    /// The different texts that the rows of the page show in one label.
    QSet<QString> Distinct(const QString& label)
    {
        // Repeats fold together, so a comparison with a set of one text passes only if there is a
        // row and all the rows found agree.
        QSet<QString> texts;
        for (const QQuickItem* item : FindAll("managerRow > " + label)) {
            texts.insert(item->property("text").toString());
        }
        return texts;
    }

    void DragIcon(const QString& icon, const QString& zone, double across)
    {
        // Comes before the measuring, as bringing the holder into view may move the items.
        Reveal("form > holder");
        // Takes a fraction of the item's width at half its height: 0.5 is the centre, 0.85 lies
        // near the right edge.
        const auto point = [this](const QString& path, double x) {
            const QQuickItem& item = Find(path);
            return item.mapToScene({item.width() * x, item.height() / 2}).toPoint();
        };
        Drag(point(icon, 0.5), point(zone, across));
    }

    void FollowLink(int id) { services->links.Deliver(QUrl("tarnix://open?manager=" + QString::number(id))); }
    Manager Stored(int id) { return scene->managers.Query().Find(id, ManagerSource::Main).value(); }
};

TEST_F(ManagerTour, SearchesByTacticsInBothSetsAndByName)
{
    Launch();
    OpenFromMenu("managers");
    Save("managers-form");
    Search();
    EXPECT_EQ(Text("managerRow#0 > name"), ShownName(Stored(landmarks::firstManager + 2)));
    Save("managers-results");
    Tap("pages > 2");
    // The results hold the hits of both pages in one list, so the index equal to the page limit is
    // the first hit after page one.
    const QString onPageTwo
        = ShownName(scene->managers.Results().Managers().at(ManagerResults::searchResultLimitPublic));
    EXPECT_EQ(Text("managerRow#0 > name"), onPageTwo);
    Tap("managerRow#0");
    EXPECT_EQ(Text("managerScreen > title"), onPageTwo);
    Back();
    EXPECT_EQ(Text("managerRow#0 > name"), onPageTwo);
    Tap("direction");
    EXPECT_LT(scene->managers.Results().Managers().front().Adaptability, 50);

    Tap("newSearch");
    Choose("TacticType", 1 + int(Playstyle::PossessionGame));
    Search();
    EXPECT_EQ(Distinct("tactic"), QSet {PlaystyleName(Playstyle::PossessionGame)});

    Tap("newSearch");
    // Clears the playstyle chosen above, which would otherwise narrow the search for the formation
    // too.
    Tap("defaults");
    Tap("form > set > defensive");
    Choose("formation", int(scene->managers.Form().FormationDropdown()->Labels().indexOf("4-2-2-2")));
    Search();
    EXPECT_EQ(Distinct("formation"), QSet<QString> {"4-2-2-2"});
    Tap("managerRow#0");
    EXPECT_EQ(Text("managerScreen > formation"), "4-2-2-2");
    EXPECT_TRUE(Find("managerScreen > set").property("defensive").toBool());
    Back();

    Tap("newSearch");
    Tap("defaults");
    const Manager wanted = Stored(landmarks::firstManager + 1);
    Type("nameField", wanted.Name.toLower());
    Tap("nameSearch");
    EXPECT_EQ(Text("managerRow#0 > name"), ShownName(wanted));
}

TEST_F(ManagerTour, TheCountOfTheResultsLeavesWithThem)
{
    Launch();
    OpenFromMenu("managers");
    Search();
    Find("toast");
    Back();
    Find("home");
    // Checked before the wait, which would also pass if the toast merely ran out of time.
    EXPECT_FALSE(scene->shell.Toast().property("open").toBool());
    WaitUntilGone("toast");
    Save("managers-home-after-results");
}

TEST_F(ManagerTour, SearchesByAFormationDraggedTogether)
{
    Launch();
    OpenFromMenu("managers");
    constexpr int custom = 1;
    Choose("formation", custom);
    EXPECT_FALSE(IsShown("strikers"));
    for (const double across : {0.4, 0.62, 0.85}) {
        DragIcon("spareIcon", "zoneCB", across);
    }
    DragIcon("spareIcon", "zoneDMF", 0.5);
    DragIcon("placedIcon > DMF", "zoneAMF", 0.6);
    // The drag took the only icon from DMF, so that zone shows its bare name, while CB counts
    // three and AMF one.
    EXPECT_EQ(Text("zoneCB") + Text("zoneDMF") + Text("zoneAMF"),
        PlayerPosition(Position::CB) + " ×3" + PlayerPosition(Position::DMF) + PlayerPosition(Position::AMF) + " ×1");
    Save("managers-pitch");
    Search();
    EXPECT_EQ(Distinct("formation"), QSet<QString> {"3-2-3-2"});

    Tap("newSearch");
    Tap("defaults");
    EXPECT_FALSE(IsShown("placedIcon"));
}

TEST_F(ManagerTour, LinksOpenManagersWithTheirFormationsAndCosts)
{
    Launch();
    FollowLink(1);
    EXPECT_TRUE(IsShown("home"));

    int id = landmarks::firstManager;
    // The words are adaptability, skill, the price in GP and the price in coins. Between 49 and 50
    // both prices leave zero.
    for (const char* figures : {"49 490 GP 0 0", "50 500 GP 10400 260", "100 1000 GP 43600 770"}) {
        FollowLink(id++);
        QStringList shown;
        for (const QString fact : {"adaptability", "skill", "gpCost", "coinCost"}) {
            shown.append(Text("managerScreen > " + fact + " > value"));
        }
        EXPECT_EQ(shown.join(' '), figures);
    }
    // The loop left the id one past the last manager, so this is the one still on screen.
    const Manager manager = Stored(id - 1);
    EXPECT_TRUE(Text("playstyles")
                    .contains(PlaystyleName(Playstyle::OutWide) + " "
                        + QString::number(manager.playstyles[Playstyle::OutWide])));
    EXPECT_EQ(Text("managerScreen > formation"), "4-3-3");
    EXPECT_EQ(FindAll("managerScreen > slot").size(), slotCount);
    Save("manager");
    Tap("managerScreen > set > defensive");
    EXPECT_EQ(Text("managerScreen > formation"), FormationCalculator(manager.defensive));
    EXPECT_EQ(FindAll("managerScreen > slot").size(), slotCount);
    // A single step back reaches home although three links were followed: their pages do not pile
    // up.
    Back();
    Find("home");
}

TEST_F(ManagerTour, NamesEachAffinityInJapanese)
{
    Launch();
    scene->settings.Localization().SetLanguage(true);
    constexpr int first = landmarks::firstManager;
    constexpr int affinities = 6;
    // Gives the six managers the affinities 1 to 6 in the order of their ids, before a link opens
    // the first of them.
    scene->data.Databases().player.Execute(
        "UPDATE coaches SET Affinity = Id - ?1 + 1 WHERE Id BETWEEN ?1 AND ?2", {first, first + affinities - 1});
    QSet<QString> shown;
    for (int id = first; id < first + affinities; ++id) {
        FollowLink(id);
        const QString affinity = Text("managerScreen > affinity");
        // A lower-case Latin letter gives away a text that was not translated.
        EXPECT_FALSE(affinity.contains(QRegularExpression("[a-z]"))) << affinity.toStdString();
        shown.insert(affinity);
    }
    EXPECT_EQ(shown.size(), affinities);
}

TEST_F(ManagerTour, KeepsAChangedManagerInFavouritesAndMyTeamAcrossARestart)
{
    Launch();
    Reveal("recentManagers");
    Save("managers-home");
    Tap("recentManagers");
    const QString name = Text("managerRow#0 > name");
    Tap("managerRow#0");
    Tap("managerScreen > favourite");
    Back();
    Find("managerRow#0 > favouriteStar");
    LongPress("managerRow#0");
    Tap("contextMenu > Add to My Team");

    // The second launch is the restart: the star and the team entry have to come from what was
    // stored.
    Launch();
    OpenFromMenu("managers");
    Tap("favouritesOnly");
    Search();
    EXPECT_EQ(Distinct("name"), QSet {name});
    OpenFromMenu("managerUpdates");
    EXPECT_GT(Distinct("name").size(), 1);
    OpenFromMenu("myManagers");
    EXPECT_EQ(Distinct("name"), QSet {name});
    LongPress("managerRow#0");
    Tap("contextMenu > Remove from My Team");
    Find("results > empty");
    Save("managers-empty");
}

} // namespace
} // namespace tarnix
