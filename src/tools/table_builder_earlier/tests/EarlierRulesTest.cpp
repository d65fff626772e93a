/*
 * Checks three table builder rules against hand-written expectations: how a card is categorised,
 * how a long identifier is reduced to its base, and which level cap belongs to an overall and an
 * age. The first two tests walk short lists that sit on the edges of each rule. The third spells
 * out the whole cap grid as text, compares it cell by cell with EarlierLevelCapCell, and then
 * steps just outside the grid. The tests share no state and can run in any order.
 */
#include "tools/table_builder_earlier/DataBaseEditor.h"
#include "tools/table_builder_earlier/EarlierLevelCaps.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(EarlierRulesTest, CategoriesFollowTheRangeThenTheIconsThenTheLegends)
{
    // The card's hidden flag is part of the input because it decides some categories and is
    // overruled in others.
    struct Case {
        PlayerId id;
        int hidden;
        CardType type;
    };
    using enum CardType;
    // The Featured range includes both ends: 1'000'000 and 1'070'000'000 are in, 999'999 and
    // 1'070'000'001 are out. The range is decided before the hidden flag, so 1'000'000 with flag 1
    // stays Featured, and 2453 likewise stays Trending. Elsewhere a flag of 1 or 2 gives Hidden.
    // 143274 next to 143275 shows that a listed identifier does not affect its neighbour.
    const Case cases[] {
        {999'999, 0, Standard},
        {999'999, 1, Hidden},
        {2452, 2, Hidden},
        {1'000'000, 1, Featured},
        {1'070'000'000, 0, Featured},
        {1'070'000'001, 0, Standard},
        {2453, 0, Trending},
        {2453, 1, Trending},
        {793, 0, Icon},
        {143275, 0, Icon},
        {2387, 0, Icon},
        {143274, 0, Standard},
        {136077, 0, Trending},
        {557, 0, Trending},
    };
    for (const Case& each : cases) {
        // The identifier is added to the message because all cases fail on the same source line.
        EXPECT_EQ(DataBaseEditor::CalculatePlayerType(each.id, each.hidden), each.type) << each.id;
    }
}

TEST(EarlierRulesTest, AFeaturedCardKeepsItsBaseIdentifierAfterItsFirstHexadecimalDigits)
{
    // Dropping the first two hexadecimal digits gives the base: 1'100'000 is 0x10C8E0, which
    // leaves 0xC8E0, or 51'424. Identifiers up to at least 1'000'001 come back whole. The last
    // pair leaves 0x7fff'ffff, the largest value a signed 32-bit integer can hold.
    const std::pair<PlayerId, PlayerId> cases[] {{7, 7}, {1'000'000, 1'000'000}, {1'000'001, 1'000'001},
        {1'100'000, 51'424}, {100'012'345, 397'625}, {1'070'000'000, 13'035'392}, {0x12'7fff'ffffLL, 0x7fff'ffff}};
    for (const auto& [id, base] : cases) {
        EXPECT_EQ(DataBaseEditor::BaseIdentifier(id), base) << id;
    }
    // One more than the last accepted value leaves 0x8000'0000, which no longer fits a signed
    // 32-bit integer. The second identifier has twelve hexadecimal digits, so ten remain. Both
    // must throw rather than be cut short.
    for (const PlayerId tooLong : {PlayerId(0x12'8000'0000LL), PlayerId(52'000'000'000'123)}) {
        EXPECT_THROW(std::ignore = DataBaseEditor::BaseIdentifier(tooLong), std::out_of_range) << tooLong;
    }
}

TEST(EarlierRulesTest, TheLevelCapTableHoldsItsRowsAndNothingOutside)
{
    // Overall 40 to 100; the caps from age 15 on, a dot for 1, and 1 after the last.
    const char* const rows[] = {
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        ". . . . . 84",
        ". 94 90",
        ". 94 90 . 87",
        ". 93 89 87 85 82 81 81",
        "98 93 88 85 84 81 81 79 . 80 79 . 82",
        "98 92 87 84 82 79 79 77 79 78",
        ". 91 87 83 81 78 77 75 77 76 75 78 77 . 81 75 . 68",
        "97 91 86 82 79 76 76 74 75 74 72 75 75 79 76 73 . 66 59 52 45 . . . . . . . 11",
        "97 90 85 81 78 75 74 72 73 72 70 73 72 76 76 70 . 64 57 51 . . 29",
        ". 90 84 79 76 73 72 70 71 69 68 71 70 73 73 68 67 62 56 49 42 . 29 25",
        ". 89 83 78 75 72 70 68 69 67 66 68 67 71 70 66 65 60 54 48 41 35 . 21",
        ". 88 82 77 73 70 68 66 66 65 64 66 65 68 68 63 63 57 52 46 40 34",
        "96 88 81 76 72 69 67 65 64 63 62 63 63 65 65 61 60 55 50 45 39 . 27 21",
        "95 87 80 75 70 67 65 63 62 61 60 61 60 63 62 58 58 53 48 43 37 . 26",
        ". 87 80 74 69 66 64 62 61 60 58 59 59 61 60 57 56 52 47 42 37 31 26",
        ". 86 79 73 68 65 62 60 59 58 57 58 57 59 59 55 55 50 46 41 36 31 26 20 19",
        ". 86 78 72 67 64 61 59 58 57 56 56 55 57 57 54 53 49 45 40 35 30 25 20 19",
        ". . 78 71 66 63 60 58 57 55 54 55 54 55 55 52 51 48 44 39 34 30 25 . 19 14",
        ". 85 77 71 65 62 59 57 55 54 53 53 52 54 53 50 50 46 42 38 33 29 24 20 . 14",
        "94 85 77 70 64 61 58 56 54 53 51 51 51 52 51 49 48 45 41 37 33 28 24 19 18",
        ". . 76 69 63 60 56 54 52 51 50 50 49 50 50 47 47 43 40 36 32 28 24 19 18 . 13",
        ". 84 75 68 62 59 55 53 51 50 49 48 47 48 48 46 45 42 39 35 31 27 23 19 18 14",
        ". . 75 67 61 58 54 52 50 48 47 47 46 46 46 44 43 41 38 34 30 27 23 19 18 14 13",
        ". . 74 67 60 57 53 51 48 47 46 45 44 45 44 42 42 39 36 33 29 26 22 19 18 14 13 12",
        ". . 74 66 59 56 52 50 47 46 44 43 43 43 42 41 40 38 35 32 29 25 22 18 17 14 . 12",
        ". . . 65 58 55 50 48 45 44 43 42 41 41 41 39 39 36 34 31 28 25 22 18 17",
        ". . 72 64 57 54 49 47 44 43 42 40 39 39 39 38 37 35 33 30 27 24 21 18 17 14 13",
        ". . 72 63 56 53 48 46 43 41 40 39 38 37 37 36 35 34 32 29 26 24 21 18 . 14",
        ". . . 63 55 52 47 45 41 40 39 37 36 36 35 34 34 32 30 28 25 23 20 18 18 17 13",
        ". . 71 62 54 51 46 44 40 39 37 35 35 34 33 33 32 31 29 27 25 22 20 17 16",
        ". . . . 54 51 45 43 39 38 37 35 34 33 33 32 31 30 29 27 24 22 20 17 16 . . 12",
        ". . . 61 53 50 44 42 38 37 36 34 33 32 32 31 31 29 28 26 24 22 20 17 16",
        ". . 70 61 53 50 44 42 38 37 35 33 32 31 31 30 30 29 27 26 23 21 19 17 16",
        ". . . 60 52 49 43 41 37 36 35 32 31 30 30 30 29 28 27 25 23 21 19 . 16",
        ". . . 60 52 49 43 41 36 35 34 31 31 29 29 29 28 27 26 25 23 21 19 17",
        ". . . 59 51 48 42 40 36 34 33 31 30 28 28 28 27 27 26 24 22 21",
        ". . . 59 . 48 41 39 35 34 33 30 29 27 27 27 27 26 25 24 22 20 . . . . 13",
        ". . 68 . 50 47 41 39 34 33 32 29 28 27 26 26 26 25 24 23 21 20 18 17",
        ". . . 58 50 47 40 38 34 32 31 28 27 26 25 26 25 25 24 23 21 20 . . 16",
        ". . . . 49 46 40 38 33 32 30 27 27 25 24 25 24 24 23 22 21",
        ". . . . 49 46 39 37 32 31 30 27 26 24 24 24 23 23 23 22 20 . 18",
        ". . . . 48 45 38 36 31 30 29 26 25 23 23 23 23 22 22 21 20 19 . 16",
        ". . . . . 45 38 36 31 30 28 25 24 22 22 22 22 22 21 21 19 18 17",
        ". . . . 47 44 . 35 30 29 28 24 23 21 21 22 21 21 21 20 19",
        ". . . . . 44 37 34 29 28 27 23 23 20 20 21 20 20 20 . 19 18 . 16",
        ". . . . . 43 . 33 29 27 . 23 22 19 19 20 19 20 20 19 . 18",
        ". . . . . . 35 . . 26 26 22 21 18 . . 19 19 19 19",
        ". . . . . . . . . . 25 . 21 18 . 18 18 18 18 18",
        ". . . . . . . . . . 24 20 . . . . 17 18 . 17",
        ". . . . . . . . . . . . 19 . . . . 17 . 17",
        ". . . . . . . . . . . . . . . . . 16 . 16",
        "",
        "",
    };
    // Counts the cells above 1 in the expected text, not in the function's answers, so a cell lost
    // from or added to the rows shows up by itself.
    int filled = 0;
    for (int overall = 40; overall <= 100; ++overall) {
        // The row index is the overall minus 40, so the blank rows must stay in place to keep
        // later rows aligned. A blank row splits into no cells at all.
        const QStringList cells = QString(rows[overall - 40]).split(' ', Qt::SkipEmptyParts);
        for (int age = 15; age <= 65; ++age) {
            // Ages past the end of a row fall back to a dot. In ". 94 90" age 15 is a dot, 16
            // reads 94, 17 reads 90, and from 18 on the cap is 1.
            const QString cell = cells.value(age - 15, ".");
            const int expected = cell == "." ? 1 : cell.toInt();
            EXPECT_EQ(EarlierLevelCapCell(overall, age), expected) << overall << ' ' << age;
            filled += expected > 1 ? 1 : 0;
        }
    }
    EXPECT_EQ(filled, 919);
    // Each pair is one step beyond an edge: overall 39 and 101, age 14 and 66. The first names
    // std::pair so that the bare braces after it can convert to the same type.
    for (const auto& [overall, age] : {std::pair(39, 20), {101, 20}, {70, 14}, {70, 66}}) {
        EXPECT_THROW(std::ignore = EarlierLevelCapCell(overall, age), std::out_of_range);
    }
}

} // namespace
} // namespace tarnix
