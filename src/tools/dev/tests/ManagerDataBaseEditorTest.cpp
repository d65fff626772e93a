/*
 * Checks how managers are marked as new or changed between two data packs. The first test feeds
 * pairs of formations straight to the static PlayerLocationCheck(). The fixture's tests store
 * whole managers in two in-memory databases and let StartManagerComparion() write the New column
 * of the current one.
 */
#include "tools/dev/ManagerDataBaseEditor.h"
#include "data/Schema.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"
#include "tools/dev/Zuz22FormationConverterEditor.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using enum Position;

/// A manager whose attacking slot 2 is as given and every other slot alike.
Manager WithSlot(Position position, int x, int y)
{
    // Index 1 is used because index 0 is not compared, as the keeper check below shows. The
    // defensive formation keeps its defaults.
    Manager manager;
    manager.attacking.fill({CB, 10, 50});
    manager.attacking[1] = {position, x, y};
    return manager;
}

TEST(PlayerLocationCheckTest, ComparesEachSlotByItsNewPosition)
{
    // `now` goes to the check first and selects the rule by its position, so swapping the two
    // slots can change the answer.
    struct Case {
        FormationSlot now;
        FormationSlot before;
        bool changed;
    };
    // For CB, y falls into bands that end at 20 and 82: 21 from 20 is a change, 99 from 83 is not.
    // CMF has a border in x between 25 and 26, and for AMF the old x of 26 or 25 decides in the
    // same way. The rules are one-sided: CMF moving from y 10 to 50 counts, from 50 to 10 does
    // not. Likewise RB from LB counts, but LB from RB does not.
    const Case cases[] = {
        {{CB, 10, 21}, {CB, 10, 20}, true},
        {{CB, 10, 83}, {CB, 10, 82}, true},
        {{CB, 10, 20}, {CB, 10, 10}, false},
        {{CB, 10, 99}, {CB, 10, 83}, false},
        {{CB, 10, 10}, {CB, 10, 90}, true},
        {{CMF, 30, 50}, {CMF, 30, 10}, true},
        {{CMF, 30, 10}, {CMF, 30, 50}, false},
        {{CMF, 25, 50}, {CMF, 26, 50}, true},
        {{AMF, 30, 50}, {CMF, 26, 50}, false},
        {{AMF, 30, 50}, {CMF, 25, 50}, true},
        {{RB, 10, 90}, {LB, 10, 10}, true},
        {{LB, 10, 10}, {RB, 10, 90}, false},
        {{RB, 10, 90}, {CB, 10, 50}, false},
        {{CF, 80, 50}, {SS, 70, 50}, false},
        {{LWF, 80, 10}, {SS, 70, 50}, false},
        {{RWF, 80, 90}, {SS, 70, 50}, false},
        {{SS, 70, 50}, {CF, 80, 60}, false},
        {{SS, 70, 50}, {CF, 80, 10}, true},
        {{DMF, 20, 50}, {CB, 10, 50}, true},
        {{LMF, 40, 10}, {CMF, 40, 50}, false},
        {{GK, 0, 50}, {CF, 80, 50}, false},
    };
    for (const Case& each : cases) {
        const bool changed
            = ManagerDataBaseEditor::PlayerLocationCheck(WithSlot(each.now.position, each.now.x, each.now.y),
                WithSlot(each.before.position, each.before.x, each.before.y));
        EXPECT_EQ(changed, each.changed) << static_cast<int>(each.now.position) << " at " << each.now.x << ','
                                         << each.now.y << " from " << static_cast<int>(each.before.position);
    }
    // The slot at index 0 is skipped by its index, whatever its position: even a move to CF at 90,
    // 90 is no change.
    Manager keeper = WithSlot(CB, 10, 50);
    Manager moved = keeper;
    moved.attacking[0] = {CF, 90, 90};
    EXPECT_FALSE(ManagerDataBaseEditor::PlayerLocationCheck(moved, keeper));
}

class ManagerDataBaseEditorTest : public testing::Test {
protected:
    ManagerDataBaseEditorTest()
    {
        for (DatabaseManager* each : {&current, &previous}) {
            each->Open(":memory:");
            CreatePlayerDatabase(*each);
        }
    }

    // Stores a manager as a coach, the team they coach and that team's formation. The team and
    // formation share the id times ten, so manager 3 is found through team 30.
    static void Add(DatabaseManager& database, int id, const Manager& manager, int tactic = 0)
    {
        database.Execute("INSERT INTO coaches (Id, Adaptability) VALUES (?, 50)", {id});
        database.Execute("INSERT INTO teams (TeamId, Coach) VALUES (?, ?)", {id * 10, id});
        QStringList columns = Zuz22FormationConverterEditor::FormationColumns();
        SqlValues values {id * 10};
        // The values must follow the order of FormationColumns(): for each formation the
        // positions, then the x and y pairs, then the tactic.
        for (const FormationSlots* places : {&manager.attacking, &manager.defensive}) {
            for (const FormationSlot& slot : *places) {
                values.emplace_back(slot.position);
            }
            for (const FormationSlot& slot : *places) {
                values.emplace_back(slot.x);
                values.emplace_back(slot.y);
            }
            values.emplace_back(tactic);
        }
        // One placeholder is written out and the rest repeated, so the statement fits however many
        // columns the list has.
        database.Execute(QString("INSERT INTO formations (%1) VALUES (?%2)")
                             .arg(columns.join(", "), QString(", ?").repeated(columns.size() - 1)),
            values);
    }

    LogCapture log;
    FrameLoop loop;
    DatabaseManager current;
    DatabaseManager previous;
    ManagerDataBaseEditor editor {current, previous};
};

TEST_F(ManagerDataBaseEditorTest, MarksManagersNewOrChangedSinceThePreviousPack)
{
    const Manager base = WithSlot(CB, 10, 50);
    Manager relabelled = WithSlot(LB, 10, 50); // a new position alone changes nothing
    // Adds a moved keeper to the new position. Manager 2, with the new position alone, stays
    // unmarked, while this one is marked.
    Manager keeperMoved = relabelled;
    keeperMoved.attacking[0].x = 3;
    Manager defensiveMoved = base;
    defensiveMoved.defensive[4].y = 70;
    Add(current, 1, base);
    Add(current, 2, relabelled);
    Add(current, 3, keeperMoved);
    // Same places as before but another tactic, which is enough to be marked.
    Add(current, 4, base, 1);
    Add(current, 5, base);
    Add(current, 6, defensiveMoved);
    // 5 is missing from the previous pack and so counts as new. 6 differs only in its defensive
    // formation, which is not marked.
    for (const int id : {1, 2, 3, 4, 6}) {
        Add(previous, id, base);
    }
    // Starting from 7 proves that the run also writes 0 for unchanged managers, instead of only
    // setting 1.
    current.Execute("UPDATE coaches SET New = 7");
    ASSERT_TRUE(loop.Run(editor.StartManagerComparion()));
    EXPECT_EQ(*current.QueryValue<QString>("SELECT group_concat(Id || ' ' || New, '; ') FROM coaches"),
        "1 0; 2 0; 3 1; 4 1; 5 1; 6 0");
    EXPECT_EQ(editor.totalManagers, 6);
    EXPECT_EQ(editor.managersCompared, 6);
    EXPECT_EQ(editor.newManagers, 3);
    EXPECT_EQ(log.Lines().filter("before location check").size(), 2);
    // The pattern is anchored because "before location check" contains the same words.
    EXPECT_EQ(log.Lines().filter(QRegularExpression("^location check$")).size(), 1);
    EXPECT_EQ(log.Lines().last(), "Manager comparison finished");
}

TEST_F(ManagerDataBaseEditorTest, NeedsTheColumnOnce)
{
    // Without the New column the call itself throws. Adding it a second time fails too, because
    // the column then exists.
    current.Execute("ALTER TABLE coaches DROP COLUMN New");
    EXPECT_THROW(static_cast<void>(editor.StartManagerComparion()), DatabaseError);
    editor.AddNewColumnToDb();
    EXPECT_THROW(editor.AddNewColumnToDb(), DatabaseError);
    // With no managers the run still completes, with a total of 0.
    ASSERT_TRUE(loop.Run(editor.StartManagerComparion()));
    EXPECT_EQ(editor.totalManagers, 0);
}

} // namespace
} // namespace tarnix
