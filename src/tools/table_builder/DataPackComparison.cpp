/*
 * Compares the players of the open database with those of one of two earlier data packs and
 * records the outcome in `player export`. Each comparison first checks that the earlier pack is
 * open and that both tables have the needed columns, then reads both packs whole into memory, and
 * only then walks the current rows and looks each one up by identifier in the older set. A row is
 * reduced to a vector of numbers that is compared by position, so both packs must be read under
 * the same edition. Players that exist only in the older pack are not reported.
 */
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder/TableBuilder.h"
#include "tools/table_builder/TableCheck.h"

namespace tarnix {

using namespace std::chrono_literals;

namespace {

/// What a comparison reads of a row. Of every column, it maps only these, which keeps a read of a whole pack quick.
struct PackRow {
    // The abilities come from `Abilities::Keys()`, so a new key is read and compared without a
    // change here. `ComparedColumns` walks this map too: a column added by hand becomes required
    // of both tables, but counts as a change only once `ComparedFields` lists it as well.
    static const RecordMap<PackRow>& Columns()
    {
        static const RecordMap<PackRow> columns = [] {
            auto map = RecordMap<PackRow>()
                           .Add("PlayerID", &PackRow::PlayerID)
                           .Add("Name", &PackRow::Name)
                           .Add("WeakFootUsage", &PackRow::WeakFootUsage)
                           .Add("Form", &PackRow::Form)
                           .Add("InjuryResistance", &PackRow::InjuryResistance)
                           .Add("Height", &PackRow::Height)
                           .Add("Weight", &PackRow::Weight)
                           .Add("StrongerFoot", &PackRow::StrongerFoot)
                           .Add("PlayingStyles", &PackRow::PlayingStyles);
            for (const Ability ability : Abilities::Keys()) {
                // The generic lambda serves const and mutable rows alike. It captures `ability` by
                // value because the map outlives the loop.
                map.Add(
                    ColumnName(ability), [ability](auto& row) -> auto& { return row.abilities[ability]; });
            }
            return map;
        }();
        return columns;
    }

    PlayerId PlayerID = 0;
    QString Name;
    Abilities abilities;
    int WeakFootUsage = 0;
    int Form = 0;
    int InjuryResistance = 0;
    int Height = 0;
    int Weight = 0;
    int StrongerFoot = 0;
    int PlayingStyles = 0;
};

// A row ready for comparison; `name` serves the report lines only and takes no part in it.
struct ComparedRow {
    PlayerId id;
    QString name;
    std::vector<int> fields;
};

/// All that counts as a change between two data packs, in the order of comparison.
std::vector<int> ComparedFields(const PackRow& row, const Edition& edition)
{
    std::vector<int> fields;
    for (const Ability ability : Abilities::Keys()) {
        // Where the edition leaves this ability out, the vectors of both packs are one element
        // shorter, so their positions still match.
        if (ability != Ability::DefensiveEngagement || edition.comparesDefensiveEngagement) {
            fields.push_back(row.abilities[ability]);
        }
    }
    fields.insert(fields.end(),
        {row.WeakFootUsage, row.Form, row.InjuryResistance, row.Height, row.Weight, row.StrongerFoot,
            row.PlayingStyles});
    return fields;
}

/// The identifier and the columns of all that counts as a change.
QStringList ComparedColumns(const Edition& edition)
{
    QStringList columns;
    // `Name` is left out, so a player who is only renamed does not count as changed.
    for (const auto& column : PackRow::Columns().All()) {
        if (column.name != "Name"
            && (column.name != ColumnName(Ability::DefensiveEngagement) || edition.comparesDefensiveEngagement)) {
            columns.append(column.name);
        }
    }
    return columns;
}

/// Checks both tables before the walk: a column that one lacks would read as 0 in every row, and so flag everyone.
void RequireComparedColumns(
    DatabaseManager& current, const QStringList& written, DatabaseManager& older, const Edition& edition)
{
    const QStringList compared = ComparedColumns(edition);
    // `Name` is asked of the current table only, because the report lines take it from there.
    // `written` holds the columns that the walk updates; a missing one ends the run here, before
    // any row has been changed.
    RequireColumns(current, "player export", compared + QStringList {"Name"} + written);
    RequireColumns(older, "player export", compared);
}

std::vector<ComparedRow> ReadPack(DatabaseManager& pack, const Edition& edition)
{
    std::vector<ComparedRow> rows;
    // `SELECT *` names no column, so the query itself does not fail over a missing one;
    // `RequireComparedColumns` has to run first.
    RecordCursor<PackRow> cursor(pack.Read("SELECT * FROM `player export`"));
    while (const std::optional<PackRow> row = cursor.Next()) {
        rows.push_back({row->PlayerID, row->Name, ComparedFields(*row, edition)});
    }
    return rows;
}

std::vector<ComparedRow> GetListOfAllPlayersFromLatestDataPack(DatabaseManager& latest, const Edition& edition)
{
    Report("List of all player retrieved");
    return ReadPack(latest, edition);
}

/// Read once, so that an older pack needs no index. Of two rows with one identifier the first counts.
std::unordered_map<PlayerId, std::vector<int>> ById(DatabaseManager& olderPack, const Edition& edition)
{
    std::unordered_map<PlayerId, std::vector<int>> fields;
    for (ComparedRow& row : ReadPack(olderPack, edition)) {
        fields.try_emplace(row.id, std::move(row.fields));
    }
    return fields;
}

void RequirePack(const DatabaseManager& pack, const char* option)
{
    if (!pack.IsOpen()) {
        throw std::runtime_error(std::string("this needs the earlier data pack of ") + option);
    }
}

} // namespace

Task<> TableBuilder::CompareDataPacks()
{
    RequirePack(dbManagerDatapackOne, "--datapack-one");
    RequireComparedColumns(dbManager,
        edition.firstComparisonFlag.isEmpty() ? QStringList() : QStringList {edition.firstComparisonFlag},
        dbManagerDatapackOne, edition);
    std::vector<ComparedRow> current = GetListOfAllPlayersFromLatestDataPack(dbManager, edition);
    // Taken before `current` is moved into the walk, which leaves nothing to count here.
    TotalPlayers = static_cast<int>(current.size());
    const auto previous = ById(dbManagerDatapackOne, edition);
    co_await Wait(3s);
    co_await Walk(std::move(current), [&](const ComparedRow& row) {
        // Counted ahead of the identifier check, so rows above `lastComparedId` are included, as
        // they are in `TotalPlayers`.
        ++playersCompared;
        if (row.id > edition.lastComparedId) {
            return;
        }
        const auto found = previous.find(row.id);
        if (found == previous.end()) {
            // A new player is counted in any case, but gets a line only where the edition has a
            // text for it, and no column is written.
            if (!edition.newLine.isEmpty()) {
                Report(edition.newLine + row.name + ' ' + QString::number(row.id));
            }
            ++newPlayers;
        } else if (found->second != row.fields) {
            // One differing number is enough: a `Form` of 5 that was 4 in the older pack marks the
            // player as changed. For an unchanged player nothing is written, so a flag already in
            // the row stays as it was.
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
    // The walk writes to these three columns, so they must exist even if no player turns out to be
    // new or changed.
    RequireComparedColumns(
        dbManager, {"DataPackOneChange", "DataPackTwoChange", edition.newPlayerFlag}, dbManagerDatapackTwo, edition);
    std::vector<ComparedRow> current = GetListOfAllPlayersFromLatestDataPack(dbManager, edition);
    const auto older = ById(dbManagerDatapackTwo, edition);
    co_await Wait(3s);
    co_await Walk(std::move(current), [&](const ComparedRow& row) {
        // Above `lastStandardId` no comparison takes place, and `DataPackTwoChange` keeps its
        // value.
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
            // Written for unchanged players as well, so a flag left by an earlier run is
            // overwritten.
            RowUpdate().Set("DataPackTwoChange", changed).Run(dbManager, row.id);
        }
        Report("Players Compared");
    });
    Report("DataPack Compare Finished");
}

// Works on the earlier pack, not on the current database. `IF EXISTS` lets it run again once the
// table is gone.
void TableBuilder::DropTableFromSqliteFile()
{
    RequirePack(dbManagerDatapackOne, "--datapack-one");
    dbManagerDatapackOne.Execute("DROP TABLE IF EXISTS `playerAssignments`");
}

} // namespace tarnix
