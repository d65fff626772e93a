/*
 * Runs DatapackHistoryEditor on two in-memory databases, one for the current pack and one for the
 * history, and checks the rows it appends to the history's `player export`. The fixture builds the
 * tables, Changed() fills them, and the FrameLoop drives the task that StartDPStuff() returns. The
 * cards to copy are read from previousDP, so a player flagged in the current pack adds a row only
 * if that table knows them.
 */
#include "tools/dev/DatapackHistoryEditor.h"
#include "data/Schema.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"
#include "support/TestCard.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

class DatapackHistoryEditorTest : public testing::Test {
protected:
    DatapackHistoryEditorTest()
    {
        current.Open(":memory:");
        CreatePlayerTable(current);
        history.Open(":memory:");
        CreatePlayerTable(history);
        // Renaming keeps the full player table as previousDP and frees its name for the history
        // table created below.
        history.Execute("ALTER TABLE `player export` RENAME TO previousDP");
        QStringList columns;
        for (const QString& column : DatapackHistoryEditor::HistoryColumns()) {
            columns.append('`' + column + '`');
        }
        // Extra is a column beyond HistoryColumns(). The editor must accept it and leave it NULL,
        // which the test reads back as '-'.
        history.Execute("CREATE TABLE `player export` (" + columns.join(", ") + ", Extra INTEGER)");
    }

    // Flags a player as changed in the current pack. With `previously`, the same card also goes
    // into previousDP under another name, with LongRanger 1 and Overall 77, so a row copied from
    // the wrong database shows.
    void Changed(PlayerId id, const QString& name, bool previously)
    {
        Player card = TestCard(80, id);
        card.DataPackOneChange = 1;
        Insert(current, "player export", Player::TableColumns(), card);
        if (previously) {
            card.Name = name;
            card.skills[Skill::LongRanger] = 1;
            card.Overall = 77;
            Insert(history, "previousDP", Player::TableColumns(), card);
        }
    }

    LogCapture log;
    FrameLoop loop;
    DatabaseManager current;
    DatabaseManager history;
    // Members are initialised in declaration order and before the constructor body, so the editor
    // receives databases that are not open yet.
    DatapackHistoryEditor editor {current, history};
};

TEST_F(DatapackHistoryEditorTest, AppendsThePreviousCardOfEachChangedPlayerLabelled)
{
    Changed(1, "D'Arcy", true);
    Changed(2, "-", false);
    Changed(3, "渡辺", true);
    Insert(current, "player export", Player::TableColumns(), TestCard(80, 4));
    // A NULL JapName has to arrive as NULL, while player 3's empty one stays an empty text.
    history.Execute("UPDATE previousDP SET JapName = NULL WHERE PlayerID = 1");
    editor.ChangedPlayerCount();
    EXPECT_EQ(editor.total, 3);
    // Nothing is deduplicated between runs: each appends players 1 and 3, so `completed` reaches
    // 4. Player 2 has no previous card and adds nothing.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(loop.Run(editor.StartDPStuff(21, 3, 7)));
    }
    EXPECT_EQ(editor.completed, 4);
    EXPECT_EQ(*history.QueryValue<QString>("SELECT group_concat(PlayerID || ' ' || Name || ' ' || ifnull(JapName, "
                                           "'NULL') || ' ' || LongRange || ' ' || Overall || ' ' || GameYear || ' ' "
                                           "|| DatapackVersion || ' ' || DatapackID || ' ' || ifnull(Extra, '-'), "
                                           "'; ') FROM `player export`"),
        "1 D'Arcy NULL 1 77 21 3 7 -; 3 渡辺  1 77 21 3 7 -; 1 D'Arcy NULL 1 77 21 3 7 -; 3 渡辺  1 77 21 3 7 -");
    EXPECT_EQ(log.Lines().filter("All players added to database database").size(), 2);
}

TEST_F(DatapackHistoryEditorTest, RefusesAHistoryTableOfAnotherShapeBeforeWritingAnything)
{
    Changed(1, "A", true);
    history.Execute("ALTER TABLE `player export` RENAME COLUMN LongRange TO LongRanger");
    // The exception comes from the call itself, before a loop has run the task, so no row can have
    // been written.
    EXPECT_THROW(static_cast<void>(editor.StartDPStuff(21, 3, 7)), DatabaseError);
    history.Execute("DROP TABLE previousDP");
    EXPECT_THROW(static_cast<void>(editor.StartDPStuff(21, 3, 7)), DatabaseError);
    EXPECT_EQ(*history.QueryValue<int>("SELECT count(*) FROM `player export`"), 0);
}

} // namespace
} // namespace tarnix
