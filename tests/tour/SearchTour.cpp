/*
 * Drives the player search through the real screens: filters, sorting, paging, columns, name
 * suggestions, version lists and My Team. Each test starts the application, acts by tapping and
 * typing on items found by their path, and then compares the texts on screen with an independent
 * source. For filters that source is a count taken straight from the player database. The steps
 * within a test build on each other, since the form, the chosen columns and the open screen carry
 * over from one step to the next.
 */
#include "search/players/StatColumn.h"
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

    /// The place of a column in the table's options, and its heading.
    static int TableColumn(const QString& column)
    {
        // The index doubles as the number in the option's object name. An unknown column gives the
        // size of the list, which matches no option and is out of range for Heading().
        const auto& columns = TableColumns();
        return int(std::ranges::find(columns, column, &StatColumn::normalColumnName) - columns.begin());
    }
    static QString Heading(const QString& column) { return TableColumns().at(TableColumn(column)).Label(); }

    // The number goes into the same translated pattern that the result table uses, so it can be
    // compared with the text on screen in whatever language runs. The condition is pasted after an
    // AND: one that contains OR needs parentheses of its own.
    QString CountWhere(const QString& condition)
    {
        return Tr("ResultTable", "%1 Results")
            .arg(scene->data.Databases()
                     .player
                     .QueryValue<QString>("SELECT COUNT(*) FROM `player export` WHERE PlayerType != 0 AND " + condition)
                     .value());
    }
};

TEST_F(SearchTour, FiltersNarrowTheListAtLevelOneAndAtMaxStats)
{
    OpenSearch();
    Save("search-form");
    Tap("mainPosition > menuButton");
    Tap("mainPosition > position" + QString::number(int(Position::CF)));
    Tap("abilities > menuButton");
    Type("Finishing > low", "80");
    Press(Qt::Key_Return);
    Save("search-abilities");
    Tap("search");
    // The 12 has to be the number of Position::CF, which was tapped above.
    EXPECT_EQ(Text("rowSize"), CountWhere("RegisteredPosition = 12 AND Finishing >= 80"));
    Tap("statsLevel > max");
    // The same bound of 80 is now held against the stats at maximum level, so the list may grow
    // without a new search.
    EXPECT_EQ(Text("rowSize"), CountWhere("RegisteredPosition = 12 AND CAST(MAXFinishing AS INTEGER) >= 80"));
    EXPECT_EQ(Text("row > rating"), Texts("row > potential").first());

    // Turning the switch must bring the rating back from the potential to the overall value in the
    // list that is already open.
    OpenMenu();
    Tap("maxStatsSwitch");
    Back();
    WaitUntilGone("sideMenu");
    EXPECT_EQ(Text("row > rating"), Text("row > overall"));

    // Without the defaults the earlier position and ability filters would still apply, and the
    // count, which names just the new condition, would not match.
    Tap("newSearch");
    Tap("defaults");
    Tap("skills > menuButton");
    Tap("skills > option" + QString::number(int(Skill::DoubleTouch)));
    Type("team > editor", "nordvik a");
    Tap("team > suggestion");
    Tap("search");
    EXPECT_EQ(Text("rowSize"), CountWhere("DoubleTouch = 1 AND TeamName = 'Nordvik Athletic'"));

    Tap("newSearch");
    Tap("defaults");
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
    // With 95 at the top before, the first row must now show 74 or less, so the order has really
    // turned. The next tap turns it back.
    EXPECT_LT(Text("row > overall").toInt(), highest - 20);
    Tap("direction");
    Tap("sortOrder");
    Find("options");
    Back();
    WaitUntilGone("options");
    Tap("pages > 2");
    // Remembered to prove that coming back from a player restores page 2 and not merely some page.
    const QString name = Text("row > name");
    Tap("row > name");
    Find("playerScreen");
    Back();
    EXPECT_EQ(Text("row > name"), name);
    EXPECT_EQ(Find("pages").property("current"), 2);

    Tap("columns");
    Tap("tableOptions > none");
    Tap("tableOptions > option" + QString::number(TableColumn("Curl")));
    Tap("tableOptions > option" + QString::number(TableColumn("Heading")));
    Save("search-columns");
    Back();
    WaitUntilGone("tableOptions");
    Tap("rowSize");
    Press(Qt::Key_Space);
    const auto cells = FindAll("row > cell");
    // One cell with a negative lag is enough. Finding no cells fails as well, since any_of is
    // false for an empty list.
    EXPECT_TRUE(std::ranges::any_of(cells, [](const QQuickItem* cell) { return cell->property("lag").toInt() < 0; }));
    Drag("results", {0.9, 0.5}, {0.1, 0.5});
    Save("search-highlights");

    // This starts the application again, so the columns checked below must have been stored.
    OpenSearch();
    Tap("search");
    const QStringList headings {Heading("Curl"), Heading("Heading"), Heading("Speed")};
    // The pattern keeps whole headings only. Speed was not chosen: if its column showed, the
    // filtered list would hold a third entry and differ from the first two.
    EXPECT_EQ(Texts("header").filter(QRegularExpression("^(" + headings.join('|') + ")$")), headings.mid(0, 2));
}

TEST_F(SearchTour, TheHomeFieldSuggestsPlayersAndManagersInEitherScript)
{
    Launch();
    // Latin names first, whatever the language.
    scene->settings.Localization().DisableJapNames();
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
    const Player accented = scene->data.Databases()
                                .player
                                .QueryFirst<Player>("SELECT Name, AccentedName FROM `player export` "
                                                    "WHERE AccentedName != Name ORDER BY OverallPotential DESC")
                                .value();
    // Needs a player in the sample content whose two spellings differ.
    Type("homeSearch", accented.AccentedName);
    Find("suggestions > " + accented.Name);
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("row > name"), accented.Name);
    Back();

    scene->settings.Localization().EnableJapNames();
    const QString japanese = scene->data.Players().SearchPlayerId(landmarks::playmaker)->JapName;
    Type("homeSearch", japanese);
    Tap("suggestion");
    EXPECT_EQ(Text("row > name"), japanese);
    Back();

    Type("homeSearch", scene->managers.Query().GetManagerName(landmarks::firstManager));
    // Takes the fourth suggestion, or the last if there are fewer: five suggestions give #3, two
    // give #1. The one taken has to lead to the manager search.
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
    Tap("contextMenu > Add to My Team");
    WaitUntilGone("contextMenu");
    Tap("row > name");
    Tap("otherVersions");
    EXPECT_GT(scene->search.Results().ResultCount(), 1);

    Tap("newSearch");
    Tap("myPlayersSwitch");
    Tap("search");
    // Exactly one, because a single card was added above; My Team must therefore start out empty.
    EXPECT_EQ(Text("rowSize"), Tr("ResultTable", "%1 Results").arg(1));
    LongPress("row > name");
    Tap("contextMenu > Remove from My Team");
    // Removing the card must empty the open list by itself, without another search.
    Find("results > noResults");
}

} // namespace
} // namespace tarnix
