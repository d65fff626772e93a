/*
 * Compares the imported variation list with VariationDetail and gathers the players missing there
 * into groups, one per name. The search fills both totwList and the featured-group writer's list.
 * The insertion and the update of the player export then walk totwList, one identifier per step,
 * so groups have to be there first. Only the search reads the imported table, which can be dropped
 * after it.
 */
#include "tools/dev/VariationUpdater.h"

#include "tools/dev/TotwXmlCreator.h"
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/IdentifierText.h"
#include "tools/table_builder/TableCheck.h"

#include <unordered_set>

namespace tarnix {
namespace {

/// One row of `VariationDetailNEW` or `VariationDetail`.
struct Variation {
    static const RecordMap<Variation>& Columns()
    {
        static const RecordMap<Variation> columns
            = RecordMap<Variation>().Add("PlayerID", &Variation::PlayerID).Add("name", &Variation::name);
        return columns;
    }

    PlayerId PlayerID = 0;
    QString name;
};

// A group added by hand has no name, and its rows get NULL instead of an empty text.
SqlValue NameOrNull(const QString& name)
{
    return name.isEmpty() ? SqlValue() : SqlValue(name);
}

} // namespace

VariationUpdater::VariationUpdater(DatabaseManager& dbManager, TotwXmlCreator& totwXmlCreator, Clock today)
    : dbManager(dbManager)
    , totwXmlCreator(totwXmlCreator)
    , today(std::move(today))
{
}

void VariationUpdater::FindNewVariationPlayers()
{
    RequireColumns(dbManager, "VariationDetailNEW", {"PlayerID", "name"});
    RequireColumns(dbManager, "VariationDetail", {"PlayerID", "name", "Date"});
    // A NULL name does not pass the NOT LIKE test either, so such a row is left out along with the
    // carryover rows.
    const auto imported
        = dbManager.Query<Variation>("SELECT * FROM VariationDetailNEW WHERE name NOT LIKE '%carryover%'");
    std::unordered_set<PlayerId> known;
    for (const Variation& row : dbManager.Query<Variation>("SELECT * FROM VariationDetail")) {
        known.insert(row.PlayerID);
    }
    // Groups by exact name, in the order of each name's first new row.
    std::vector<std::pair<QString, std::vector<PlayerId>>> groups;
    totalPlayers = 0;
    // Inserting into `known` skips stored players and also repeats within the import, where the
    // first row decides the name. With 7 stored and the rows 7 A, 8 B, 8 C, 9 B, the result is one
    // group B of 8 and 9 and a total of 2.
    for (const Variation& row : imported) {
        if (!known.insert(row.PlayerID).second) {
            continue;
        }
        ++totalPlayers;
        auto group = std::ranges::find(groups, row.name, &std::pair<QString, std::vector<PlayerId>>::first);
        if (group == groups.end()) {
            group = groups.insert(groups.end(), {row.name, {}});
        }
        group->second.push_back(row.PlayerID);
    }
    playersCompleted = 0;
    for (const auto& [name, ids] : groups) {
        const QString text = IdentifierText(ids);
        // This list takes a new group at the front and the writer's at the end, so names found as
        // A, B stand as B, A here and as A, B there.
        AddToSpecialAgentListFromScript(text, name, 0);
        totwXmlCreator.AddToSpecialAgentListFromScript(text, name, 0);
    }
    Report("New variation search complete");
}

void VariationUpdater::AddToSpecialAgentList()
{
    totwList.push_back({.playerIDList = ParseIdentifierText(playerIdString, identifiers64), .variation = variation});
}

void VariationUpdater::AddToSpecialAgentListFromScript(const QString& idString, const QString& name, int variation)
{
    totwList.insert(totwList.begin(),
        {.name = name, .playerIDList = ParseIdentifierText(idString, identifiers64), .variation = variation});
}

Task<> VariationUpdater::AddAllVariationsToVariationDetailAndXmlCreator()
{
    // This wrapper is no coroutine, so a failed column check throws from the call itself, before a
    // task exists.
    RequireColumns(dbManager, "VariationDetail", {"PlayerID", "name", "Date"});
    return AddAllVariationsToVariationDetailIenumarator(today().toString("yyyy-MM-dd"));
}

// Takes the date by value, as the coroutine can outlive the temporary it is called with.
Task<> VariationUpdater::AddAllVariationsToVariationDetailIenumarator(QString date)
{
    constexpr auto insert = "INSERT INTO VariationDetail (PlayerID, name, Date) VALUES (?, ?, ?)";
    for (std::size_t group = 0; group < totwList.size(); ++group) {
        for (std::size_t player = 0; player < totwList[group].playerIDList.size(); ++player) {
            // Looked up afresh in each step and not used after co_await, since the list may change
            // while the task is suspended.
            const TotwSubClass& each = totwList[group];
            Report(QString("%1 (%2, %3, %4)").arg(insert).arg(each.playerIDList[player]).arg(each.name, date));
            dbManager.Execute(insert, {each.playerIDList[player], NameOrNull(each.name), date});
            ++playersCompleted;
            co_await NextStep();
        }
    }
}

Task<> VariationUpdater::UpdatePlayersVariationInPlayerExport()
{
    RequireColumns(dbManager, "player export", {"PlayerID", "Variation"});
    return UpdatePlayersVariationInPlayerExportIenumerator();
}

Task<> VariationUpdater::UpdatePlayersVariationInPlayerExportIenumerator()
{
    playersInPlayerExportedCompleted = 0;
    for (std::size_t group = 0; group < totwList.size(); ++group) {
        for (std::size_t player = 0; player < totwList[group].playerIDList.size(); ++player) {
            dbManager.Execute("UPDATE 'player export' SET Variation = ? WHERE PlayerID = ?",
                {totwList[group].variation, totwList[group].playerIDList[player]});
            ++playersInPlayerExportedCompleted;
            co_await NextStep();
        }
    }
}

void VariationUpdater::DeleteUnwantedTables()
{
    dbManager.Execute("DROP TABLE 'VariationDetailNEW'");
    Report("VariationDetailNEW Table Deleted!");
}

} // namespace tarnix
