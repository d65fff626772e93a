/*
 * Carries command line options over to a table builder and describes what that builder can do as
 * named operations. ConfigureBuilder sets the mode, player lists and data packs; CoreOperations
 * pairs names and help texts with builder methods; ColumnOperations makes one operation for each
 * column member.
 */
#include "tools/dev/BuilderOptions.h"

#include "tools/dev/OperationCalls.h"
#include "tools/table_builder/ColumnCatalogue.h"

namespace tarnix {

// Returns the single player asked for, or nothing if none was given. The builder itself is not
// told about him, so the caller has to pass him on.
std::optional<PlayerId> ConfigureBuilder(TableBuilder& builder, const ToolOptions& options, IdentifierRange range)
{
    builder.gameMode = options.gameMode;
    builder.showDebug = options.showDebug;
    if (options.playerIds) {
        builder.playerIdString = *options.playerIds;
    }
    if (!options.playerList.isEmpty()) {
        std::vector<PlayerId> ids;
        // Empty pieces are kept by the split, so "7,8," hands ParseIdentifier a third, empty
        // piece. The builder's list is replaced only once all pieces are parsed.
        for (const QString& piece : options.playerList.split(',')) {
            ids.push_back(ParseIdentifier(piece, range));
        }
        builder.editPlayerList = std::move(ids);
    }
    for (const auto& [file, pack, option] :
        {std::tuple(options.datapackOne, &builder.dbManagerDatapackOne, "--datapack-one"),
            {options.datapackTwo, &builder.dbManagerDatapackTwo, "--datapack-two"}}) {
        // A pack whose option was not given stays unopened.
        if (!file.isEmpty()) {
            OpenExisting(*pack, file, options, option);
        }
    }
    if (options.singlePlayer.isEmpty()) {
        return std::nullopt;
    }
    return ParseIdentifier(options.singlePlayer, range);
}

std::vector<Operation> CoreOperations(TableBuilder& builder)
{
    using Builder = TableBuilder;
    const auto calls = [&builder](auto method) { return Calls(builder, method); };
    // The builder is asked now, and the answer fixes both the help text and the declared writes.
    // Settings that affect it must be in place before this call, as the finished list does not
    // follow later changes.
    const QStringList firstComparisonWrites
        = builder.FirstComparisonWrites() ? Operation::writesDatabase : Operation::writesNothing;
    const QString firstComparison = builder.FirstComparisonWrites()
        ? "Flag the changes since --datapack-one"
        : "Log the standard players changed or new since --datapack-one";
    // An entry that names no writes takes the default of Operation. Those that only read say so,
    // and the one that drops a table names the data pack it changes.
    return {
        {"AddPlayersToList", {}, "Read --player-ids into the list of EditPlayerList", calls(&Builder::AddPlayersToList),
            Operation::writesNothing},
        {"GetListOfAllPlayers", {}, "Read the working list, which the passes walk",
            calls(&Builder::GetListOfAllPlayers), Operation::writesNothing},
        {"CalculateLevelCap", {}, "Write LevelCap from the built-in table by the stored overall",
            calls(&Builder::CalculateLevelCap)},
        {"CalculateAllOverallRatings", {}, "Write Overall", calls(&Builder::CalculateAllOverallRatings)},
        {"CalculateAllMaximumOverallRatings", {}, "Write OverallPotential",
            calls(&Builder::CalculateAllMaximumOverallRatings)},
        {"AddBaseContractCostToDB", {}, "Write BaseContractCost", calls(&Builder::AddBaseContractCostToDB)},
        {"CalculateMaxContractCost", {}, "Write MaxContractCost", calls(&Builder::CalculateMaxContractCost)},
        {"CompareDatapacksButton", {}, firstComparison, calls(&Builder::CompareDatapacksButton), firstComparisonWrites},
        {"CompareDataPacks", {}, "The same", calls(&Builder::CompareDataPacks), firstComparisonWrites},
        {"CompareDataPacks2", {}, "Flag the changes since --datapack-two", calls(&Builder::CompareDataPacks2)},
        {"DropTableFromSqliteFile", {}, "Drop playerAssignments from --datapack-one",
            calls(&Builder::DropTableFromSqliteFile), {"--datapack-one"}},
        {"AddOverallValue", {}, "Set the overall of test player 811 to 87", calls(&Builder::AddOverallValue)},
        {"TESTCheckUpdatedDatabase", {}, "Make test player 811 the working list and print his overall",
            calls(&Builder::TESTCheckUpdatedDatabase), Operation::writesNothing},
    };
}

std::vector<Operation> ColumnOperations(
    const ColumnCopy& copy, const QStringList& members, DatabaseManager& database, const QString& heading)
{
    std::vector<Operation> operations;
    for (const QString& member : members) {
        // Only the first operation carries the heading: for two members the texts are the heading
        // and an empty string. Without members the heading appears nowhere.
        operations.push_back({member, {}, operations.empty() ? heading : QString(),
            Does([&database, &copy, member] { copy.Add(database, member); })});
    }
    return operations;
}

} // namespace tarnix
