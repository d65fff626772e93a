/*
 * Compares the current player table with two older data packs and records the differences in the
 * current one. Each comparison loads both tables into memory, indexes the older one by identifier,
 * and walks the current rows. Rows count as changed when their attribute tuples differ in any
 * element.
 */
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {

using namespace std::chrono_literals;

namespace {

// The last identifier still compared; 100'000'000 is already skipped.
constexpr PlayerId lastComparedId = 99'999'999;

/// All that counts as a change between two data packs.
using Attributes = std::tuple<Abilities, int, int, int, int, int, int, int>;

// The name is kept for messages and stays outside the attributes, so a renamed player does not
// count as changed.
struct ComparedRow {
    PlayerId id;
    QString name;
    Attributes attributes;
};

std::vector<ComparedRow> ReadPack(DatabaseManager& pack)
{
    std::vector<ComparedRow> rows;
    RecordCursor<Player> cursor(pack.Read("SELECT * FROM `player export`"));
    while (const std::optional<Player> row = cursor.Next()) {
        rows.push_back({row->PlayerID, row->Name,
            {row->abilities, row->WeakFootUsage, row->Form, row->InjuryResistance, row->Height, row->Weight,
                row->StrongerFoot, row->PlayingStyles}});
    }
    return rows;
}

std::vector<ComparedRow> GetListOfAllPlayersFromLatestDataPack(DatabaseManager& latest)
{
    Report("List of all player retrieved");
    return ReadPack(latest);
}

/// Read once, so that an older pack needs no index. Of two rows with one identifier the first counts.
std::unordered_map<PlayerId, Attributes> ById(DatabaseManager& olderPack)
{
    std::unordered_map<PlayerId, Attributes> attributes;
    for (const ComparedRow& row : ReadPack(olderPack)) {
        attributes.try_emplace(row.id, row.attributes);
    }
    return attributes;
}

} // namespace

// Writes only to changed rows, setting their flag to 1. New players are merely counted, and an
// unchanged row keeps whatever flag it had.
Task<> Zuz22DatabaseEditor::CompareDataPacks()
{
    std::vector<ComparedRow> current = GetListOfAllPlayersFromLatestDataPack(dbManager);
    const auto previous = ById(dbManagerDatapackOne);
    co_await Wait(3s);
    co_await Walk(std::move(current), [&](const ComparedRow& row) {
        // Counted before the range check, so skipped rows are included in the total.
        ++playersCompared;
        if (row.id > lastComparedId) {
            return;
        }
        if (!previous.contains(row.id)) {
            ++newPlayers;
        } else if (previous.at(row.id) != row.attributes) {
            Report("DataPack Change: " + row.name + ' ' + QString::number(row.id));
            RowUpdate().Set("DataPackOneChange", 1).Run(dbManager, row.id);
            ++changedPlayers;
        }
    });
    Report("DataPack Compare Finished");
}

Task<> Zuz22DatabaseEditor::CompareDataPacks2()
{
    std::vector<ComparedRow> current = GetListOfAllPlayersFromLatestDataPack(dbManager);
    const auto older = ById(dbManagerDatapackTwo);
    co_await Wait(3s);
    co_await Walk(std::move(current), [&](const ComparedRow& row) {
        if (row.id >= standardIdLimit) {
            RowUpdate().Set("DataPackOneChange", 0).Run(dbManager, row.id);
            Report("Adding 0 to featured players");
            return;
        }
        // Being new is settled first, because at() throws for an identifier the older pack lacks.
        // A new player is therefore reported but stored as unchanged.
        const bool isNew = !older.contains(row.id);
        const bool changed = !isNew && older.at(row.id) != row.attributes;
        if (isNew || changed) {
            Report(isNew ? QString("New Player") : QString("DataPack 3 Change %1").arg(row.id));
        }
        // Written for unchanged rows too, which clears a 1 left by an earlier run.
        RowUpdate().Set("DataPackTwoChange", changed).Run(dbManager, row.id);
        Report("Players Compared");
    });
    Report("DataPack Compare Finished");
}

// Alters the older pack's own database, and does nothing if the table is already gone.
void Zuz22DatabaseEditor::DropTableFromSqliteFile()
{
    dbManagerDatapackOne.Execute("DROP TABLE IF EXISTS `playerAssignments`");
}

} // namespace tarnix
