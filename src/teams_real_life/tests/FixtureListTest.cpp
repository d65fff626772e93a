/*
 * Checks the fixture list from raw fields to grid cells: result letters, kick-off times and their
 * order, the cells and rows of a category, and texts in a second language. Times are converted
 * with an explicit zone, so the expected texts do not hang on the machine's own setting.
 */
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "teams_real_life/football/FixtureCategoryGrid.h"
#include "teams_real_life/football/FixtureCells.h"
#include "teams_real_life/football/FixtureInfoFocusScreen.h"
#include "teams_real_life/tests/FootballFixture.h"

#include <QTemporaryDir>

namespace tarnix {
namespace {

const QColor black(0, 0, 0);
const QColor green(0, 255, 0);
const QColor red(255, 0, 0);
// Built as 0.5 per channel, which Qt keeps in 16 bits; QColor(128, 128, 128) would not compare
// equal.
const QColor grey = QColor::fromRgbF(0.5, 0.5, 0.5);

TEST(FixtureListTest, OnlyTheViewedClubsScoredMatchesGetALetter)
{
    const std::optional<int> none;
    struct Case {
        QString status;
        int home, away;
        std::optional<int> goalsHome, goalsAway;
        FixtureMarker marker;
    };
    // The viewed club is 1, so a 3-1 in which it is the away side is an L. A running match gets a
    // letter too, while one not started gets none in spite of its 0-0, nor does one that lacks a
    // goal count.
    const Case cases[] = {
        {"Match Finished", 1, 2, 1, 0, {"W", green}},
        {"Match Finished", 1, 2, 0, 1, {"L", red}},
        {"Match Finished", 1, 2, 2, 2, {"D", grey}},
        {"Match Finished", 2, 1, 3, 1, {"L", red}},
        {"Match Finished", 2, 1, 0, 2, {"W", green}},
        {"Second Half", 2, 1, 1, 1, {"D", grey}},
        {"Match Finished", 3, 4, 1, 0, {"", black}},
        {"Not Started", 1, 2, 0, 0, {"", black}},
        {"Match Postponed", 1, 2, none, none, {"", black}},
        {"Match Cancelled", 2, 1, 1, none, {"", black}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetWLDT(c.status, c.home, c.away, c.goalsHome, c.goalsAway, 1), c.marker)
            << c.status.toStdString() << ' ' << c.home << '-' << c.away;
    }
}

TEST(FixtureListTest, KickOffsAreReadWithTheirOffsetAndShownInLocalTime)
{
    // The zone is an hour ahead of UTC in winter and two in summer. On 26 October the clocks go
    // back, so 00:30 and 01:30 UTC both read 2:30:00 AM, and the text alone cannot tell them
    // apart.
    const std::pair<QString, QString> dates[] = {
        {"2025-03-01T15:00:00+00:00", "3/1/2025 4:00:00 PM"},
        {"2025-07-01T15:00:00+00:00", "7/1/2025 5:00:00 PM"},
        {"2025-02-20T23:30:00-03:00", "2/21/2025 3:30:00 AM"},
        {"2025-10-26T00:30:00Z", "10/26/2025 2:30:00 AM"},
        {"2025-10-26T01:30:00+00:00", "10/26/2025 2:30:00 AM"},
        {"yesterday", ""},
    };
    for (const auto& [iso, shown] : dates) {
        EXPECT_EQ(ParseDate(iso, TestZone()).text, shown) << iso.toStdString();
    }

    // Sorted by the instant, not by the text.
    fixtures::Root body;
    // In UTC the three start at 05:00, 06:00 and 07:00 on 2 March; ordered by their text they
    // would come out as 3, 2, 1.
    for (const auto& [id, date] : {std::pair {1, "2025-03-02T10:00:00+05:00"}, {2, "2025-03-02T06:00:00+00:00"},
             {3, "2025-03-01T23:00:00-08:00"}}) {
        body.response.push_back({.fixture = {id, date, {"Not Started"}}});
    }
    const std::vector<CellModel2> cells = FixtureCells(body, 1, TestZone());
    EXPECT_EQ(std::vector<int>({cells[0].id, cells[1].id, cells[2].id}), std::vector<int>({1, 2, 3}));
    // A fixture without goals reads as 0.
    EXPECT_EQ(cells[0].goalsHome, 0);
}

TEST(FixtureListTest, EachCategoryFillsWholeRowsUnderItsHeader)
{
    std::vector<CategoryModel2> categories(1, {"Fixtures", std::vector<CellModel2>(4)});
    const auto types = [&](int n) {
        std::vector<CellType> list;
        for (const CellModel2& cell : ConvertCategoriesToListOfItemModels(n, categories)) {
            list.push_back(cell.type);
        }
        return list;
    };
    using enum CellType;
    // A header of three cells, four matches and two fillers make nine, so three whole rows.
    EXPECT_EQ(types(3),
        std::vector<CellType>({IN_ROW_SEPARATING_CATEGORIES, IN_ROW_SEPARATING_CATEGORIES, IN_ROW_SEPARATING_CATEGORIES,
            VALID, VALID, VALID, VALID, FOR_ROW_COMPLETION, FOR_ROW_COMPLETION}));
    EXPECT_EQ(types(1), std::vector<CellType>({IN_ROW_SEPARATING_CATEGORIES, VALID, VALID, VALID, VALID}));
    // With no columns the matches come back bare, without header or fillers.
    EXPECT_EQ(types(0), std::vector<CellType>(4, VALID));

    FixtureCategoryGrid grid;
    categories[0].items[0] = {.id = 7, .homeTeam = "A", .goalsHome = 2};
    categories[0].items[1] = {.id = 8, .homeTeam = "B", .goalsHome = 1, .goalsAway = 1};
    grid.GetFixtures(categories);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.index(0).data(FixtureCategoryGrid::HeaderRole), "Fixtures");
    EXPECT_EQ(grid.index(1).data(FixtureCategoryGrid::HeaderRole), "");
    const auto cells = [&](int row) {
        return qobject_cast<RecordRows*>(grid.index(row).data(FixtureCategoryGrid::CellsRole).value<QObject*>());
    };
    // A's two goals make the home side strong; the 1-1 draw of B does not.
    EXPECT_TRUE(Field(*cells(1), 0, "homeStrong").toBool());
    EXPECT_FALSE(Field(*cells(2), 0, "homeStrong").toBool());
    grid.SetCellsPerRow(3);
    EXPECT_EQ(grid.rowCount(), 3);
    RecordRows& lastRow = *cells(2);
    ASSERT_EQ(lastRow.rowCount(), 3);
    EXPECT_FALSE(Field(lastRow, 2, "valid").toBool());
    // The index runs over all cells, the header's included: two rows of three come before this
    // one.
    EXPECT_EQ(Field(lastRow, 0, "cellIndex"), 6);
    EXPECT_EQ(Field(lastRow, 0, "status"), "");
}

TEST(FixtureListTest, StatusesAndStatisticsSpeakTheLanguageWhileCellsAreToldApartByTheServicesText)
{
    QTemporaryDir folder;
    StoredSettings settings(folder.filePath("settings.ini"));
    Terms terms(settings);
    terms.SetLanguage(Terms::Language::Japanese);
    EXPECT_EQ(StatusText("Match Finished"), "試合終了");
    EXPECT_EQ(StatusText("Match Finished After Extra Time"), "試合終了（延長）");
    EXPECT_EQ(StatusText("Unheard Of"), "Unheard Of");
    EXPECT_EQ(StatisticName("expected_goals"), "ゴール期待値");
    EXPECT_EQ(StatisticName("Passes %"), "パス %");

    FixtureRowCells row;
    row.Replace({{0, {.status = "Match Finished After Extra Time"}}, {1, {.status = "Not Started"}}});
    EXPECT_EQ(Field(row, 0, "status"), "試合終了（延長）");
    // Whether a cell opens follows the service's English status, so it holds although the shown
    // text is Japanese.
    EXPECT_EQ(Field(row, 0, "opens"), true);
    EXPECT_EQ(Field(row, 1, "status"), "試合前");
    EXPECT_EQ(Field(row, 1, "opens"), false);
    // The kick-off keeps its pattern, which the sort reads back.
    EXPECT_EQ(ParseDate("2025-03-02T18:30:00+00:00", TestZone()).text, "3/2/2025 7:30:00 PM");
    // The language reaches StatusText without an argument, so it must not stay Japanese for tests
    // that follow.
    terms.SetLanguage(Terms::Language::English);
}

} // namespace
} // namespace tarnix
