#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder/TableBuilder.h"

namespace tarnix {

using namespace std::chrono_literals;

namespace {

struct ComparedRow {
    PlayerId id;
    QString name;
    Edition::ComparedFields fields;
};

std::vector<ComparedRow> ReadPack(DatabaseManager& pack, const Edition& edition)
{
    std::vector<ComparedRow> rows;
    RecordCursor<Player> cursor(pack.Read("SELECT * FROM `player export`"));
    while (const std::optional<Player> row = cursor.Next()) {
        rows.push_back({row->PlayerID, row->Name, edition.comparedFields(*row)});
    }
    return rows;
}

std::vector<ComparedRow> GetListOfAllPlayersFromLatestDataPack(DatabaseManager& latest, const Edition& edition)
{
    Report("List of all player retrieved");
    return ReadPack(latest, edition);
}

/// Read once, so that an older pack needs no index. Of two rows with one identifier the first counts.
std::unordered_map<PlayerId, Edition::ComparedFields> ById(DatabaseManager& olderPack, const Edition& edition)
{
    std::unordered_map<PlayerId, Edition::ComparedFields> fields;
    for (ComparedRow& row : ReadPack(olderPack, edition)) {
        fields.try_emplace(row.id, std::move(row.fields));
    }
    return fields;
}

void RequirePack(const DatabaseManager& pack, const char* option)
{
    if (!pack.IsOpen()) {
        throw std::runtime_error(std::string("the comparison needs the earlier data pack of ") + option);
    }
}

} // namespace

Task<> TableBuilder::CompareDataPacks()
{
    RequirePack(dbManagerDatapackOne, "--datapack-one");
    std::vector<ComparedRow> current = GetListOfAllPlayersFromLatestDataPack(dbManager, edition);
    TotalPlayers = static_cast<int>(current.size());
    const auto previous = ById(dbManagerDatapackOne, edition);
    co_await Wait(3s);
    co_await Walk(std::move(current), [&](const ComparedRow& row) {
        ++playersCompared;
        if (row.id > edition.lastComparedId) {
            return;
        }
        const auto found = previous.find(row.id);
        if (found == previous.end()) {
            if (!edition.newLine.isEmpty()) {
                Report(edition.newLine + row.name + ' ' + QString::number(row.id));
            }
            ++newPlayers;
        } else if (found->second != row.fields) {
            Report(edition.changedLine + row.name + ' ' + QString::number(row.id));
            if (!edition.firstComparisonFlag.isEmpty()) {
                RowUpdate().Set(edition.firstComparisonFlag, 1).Run(dbManager, row.id);
            }
            ++changedPlayers;
        }
    });
    Report("DataPack Compare Finished");
}

Task<> TableBuilder::CompareDataPacks2()
{
    RequirePack(dbManagerDatapackTwo, "--datapack-two");
    std::vector<ComparedRow> current = GetListOfAllPlayersFromLatestDataPack(dbManager, edition);
    const auto older = ById(dbManagerDatapackTwo, edition);
    co_await Wait(3s);
    co_await Walk(std::move(current), [&](const ComparedRow& row) {
        if (row.id > edition.lastStandardId) {
            RowUpdate().Set("DataPackOneChange", 0).Run(dbManager, row.id);
            Report("Adding 0 to featured players");
            return;
        }
        const auto found = older.find(row.id);
        if (found == older.end()) {
            Report("New Player");
            RowUpdate().Set(edition.newPlayerFlag, 0).Run(dbManager, row.id);
        } else {
            const bool changed = found->second != row.fields;
            if (changed) {
                Report(QString("DataPack 3 Change %1").arg(row.id));
            }
            RowUpdate().Set("DataPackTwoChange", changed).Run(dbManager, row.id);
        }
        Report("Players Compared");
    });
    Report("DataPack Compare Finished");
}

void TableBuilder::DropTableFromSqliteFile()
{
    dbManagerDatapackOne.Execute("DROP TABLE IF EXISTS `playerAssignments`");
}

} // namespace tarnix
