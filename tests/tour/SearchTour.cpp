#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

namespace tarnix {
namespace {

class SearchTour : public Tour {
protected:
    void OpenSearch()
    {
        Launch();
        Tap("playersShortcut");
    }

    QString CountWhere(const QString& condition)
    {
        return scene->data.databases.player
                   .QueryValue<QString>("SELECT COUNT(*) FROM `player export` WHERE PlayerType != 0 AND " + condition)
                   .value()
            + " Results";
    }
};

TEST_F(SearchTour, FiltersNarrowTheListAtLevelOneAndAtMaxStats)
{
    OpenSearch();
    Save("search-form");
    Tap("mainPosition > menuButton");
    Tap("mainPosition > CF");
    Tap("abilities > menuButton");
    Type("Finishing > low", "80");
    Press(Qt::Key_Return);
    Save("search-abilities");
    Tap("search");
    EXPECT_EQ(Text("rowSize"), CountWhere("RegisteredPosition = 12 AND Finishing >= 80"));
    Tap("statsLevel > Max");
    EXPECT_EQ(Text("rowSize"), CountWhere("RegisteredPosition = 12 AND CAST(MAXFinishing AS INTEGER) >= 80"));
    EXPECT_EQ(Text("row > rating"), Texts("row > potential").first());

    OpenMenu();
    Tap("maxStatsSwitch");
    Back();
    WaitUntilGone("sideMenu");
    EXPECT_EQ(Text("row > rating"), Text("row > overall"));

    Tap("newSearch");
    Tap("Defaults");
    Tap("skills > menuButton");
    Tap("skills > Double Touch");
    Type("team > editor", "nordvik a");
    Tap("team > suggestion");
    Tap("search");
    EXPECT_EQ(Text("rowSize"), CountWhere("DoubleTouch = 1 AND TeamName = 'Nordvik Athletic'"));

    Tap("newSearch");
    Tap("Defaults");
    Type("nationality > editor", "norw");
    Tap("nationality > suggestion");
    Tap("search");
    EXPECT_EQ(
        Text("rowSize"), CountWhere("Country = (SELECT CountryID FROM CountryBin WHERE CountryName LIKE 'Norway')"));
}

TEST_F(SearchTour, TheTableSortsPagesHighlightsAndKeepsItsColumnsAndItsPage)
{
    OpenSearch();
    Tap("search");
    const int highest = Text("row > overall").toInt();
    Save("search-results");
    Tap("direction");
    EXPECT_LT(Text("row > overall").toInt(), highest - 20);
    Tap("direction");
    Tap("sortOrder");
    Find("options");
    Back();
    WaitUntilGone("options");
    Tap("pages > 2");
    const QString name = Text("row > name");
    Tap("row > name");
    Find("playerScreen");
    Back();
    EXPECT_EQ(Text("row > name"), name);
    EXPECT_EQ(Find("pages").property("current"), 2);

    Tap("columns");
    Tap("tableOptions > None");
    Tap("tableOptions > Curl");
    Tap("tableOptions > Heading");
    Save("search-columns");
    Back();
    WaitUntilGone("tableOptions");
    Tap("rowSize");
    Press(Qt::Key_Space);
    const auto cells = FindAll("row > cell");
    EXPECT_TRUE(std::ranges::any_of(cells, [](const QQuickItem* cell) { return cell->property("lag").toInt() < 0; }));
    Drag("results", {0.9, 0.5}, {0.1, 0.5});
    Save("search-highlights");

    OpenSearch();
    Tap("search");
    EXPECT_EQ(Texts("header").filter(QRegularExpression("^(Curl|Heading|Speed)$")), QStringList({"Curl", "Heading"}));
}

TEST_F(SearchTour, TheHomeFieldSuggestsPlayersAndManagersInEitherScript)
{
    Launch();
    Type("homeSearch", "o'neil");
    Save("home-suggestions");
    Tap("suggestions > S. O'Neil");
    EXPECT_EQ(Text("row > name"), "S. O'Neil");
    Back();

    Type("homeSearch", "s. o'neil");
    Tap("suggestion > cards");
    EXPECT_EQ(Text("gridScreen > title"), "S. O'Neil");
    Back();

    // The field suggests the plain spelling of an accented name; Return must list that player too.
    const Player accented = scene->data.databases.player
                                .QueryFirst<Player>("SELECT Name, AccentedName FROM `player export` "
                                                    "WHERE AccentedName != Name ORDER BY OverallPotential DESC")
                                .value();
    Type("homeSearch", accented.AccentedName);
    Find("suggestions > " + accented.Name);
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("row > name"), accented.Name);
    Back();

    scene->settings.localization.EnableJapNames();
    const QString japanese = scene->data.players.SearchPlayerId(landmarks::playmaker)->JapName;
    Type("homeSearch", japanese);
    Tap("suggestion");
    EXPECT_EQ(Text("row > name"), japanese);
    Back();

    Type("homeSearch", scene->managers.query.GetManagerName(landmarks::firstManager));
    Tap(QString("suggestion#%1").arg(std::min<qsizetype>(3, FindAll("suggestion").size() - 1)));
    Find("managerSearch");
}

TEST_F(SearchTour, TheComparisonOtherVersionsAndMyTeamAllLeadToTheTable)
{
    Launch();
    Tap("compareShortcut");
    Tap("comparisonScreen > left");
    Type("nameSearch", "t. halvorsen");
    Press(Qt::Key_Return);
    LongPress("row > name");
    Tap("Add to My Team");
    WaitUntilGone("contextMenu");
    Tap("row > name");
    Tap("Other versions");
    EXPECT_GT(scene->search.results.ResultCount(), 1);

    Tap("newSearch");
    Tap("myPlayersSwitch");
    Tap("search");
    EXPECT_EQ(Text("rowSize"), "1 Results");
    LongPress("row > name");
    Tap("Remove from My Team");
    Find("results > No Results");
}

} // namespace
} // namespace tarnix
