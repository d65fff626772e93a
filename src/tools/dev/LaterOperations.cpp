/*
 * Turns the methods of the later table builder into commands that take their arguments as text.
 * Calls deduces a method's parameter types, ParseAll and Parse convert the texts to them, and the
 * resulting work applies the method when it is run. Does wraps plain actions without arguments,
 * here the column additions. LaterOperations lists the commands with their help; they refer to the
 * editor and the database, so both must outlive the list.
 */
#include "tools/dev/LaterOperations.h"

#include "tools/table_builder_later/SchemaAdditions.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {
namespace {

using Editor = Zuz22DatabaseEditor;

// Converts one text to the parameter type T. The tests are for the exact type, so a method has to
// take QString or bool by value to reach those branches; other types are read as whole numbers.
template<class T>
T Parse(const QString& text)
{
    if constexpr (std::is_same_v<T, QString>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Anything else is refused, since the comparison below would quietly take "True" or "1" as
        // false.
        if (text != "true" && text != "false") {
            throw std::invalid_argument("expected true or false, not \"" + text.toStdString() + '"');
        }
        return text == "true";
    } else {
        bool valid = false;
        // The flag is needed because a failed conversion gives 0, just as the text "0" does; "12x"
        // and an empty text are refused.
        const T number = text.toLongLong(&valid);
        if (!valid) {
            throw std::invalid_argument("expected a whole number, not \"" + text.toStdString() + '"');
        }
        return number;
    }
}

template<class... Parameters, std::size_t... index>
std::tuple<Parameters...> ParseAll(const QStringList& texts, std::index_sequence<index...>)
{
    // The braces fix the order from left to right, so of two bad texts the first is reported.
    // There must be a text for each parameter; further ones are ignored.
    return {Parse<Parameters>(texts.at(index))...};
}

/// Makes a command of a method, reading its arguments by the types of its parameters.
template<class Result, class... Parameters>
auto Calls(Editor& editor, Result (Editor::*method)(Parameters...))
{
    return [&editor, method](const QStringList& texts) -> Operation::Work {
        // Parsed when the command is made, so a bad text throws before there is any work to run.
        // For a method taking an integer and a bool, "811" and "true" give the editor's address,
        // 811 and true.
        const auto arguments = std::tuple_cat(
            std::tuple(&editor), ParseAll<Parameters...>(texts, std::index_sequence_for<Parameters...>()));
        return [method, arguments]() -> std::optional<Task<>> {
            if constexpr (std::is_void_v<Result>) {
                // std::apply accepts a pointer to a member when the tuple begins with the object's
                // address. A void method is finished on return, so there is no task to hand on.
                std::apply(method, arguments);
                return std::nullopt;
            } else {
                return std::apply(method, arguments);
            }
        };
    };
}

auto Does(std::function<void()> action)
{
    // The texts are ignored, and each work holds its own copy of the action.
    return [action = std::move(action)](const QStringList&) -> Operation::Work {
        return [action] {
            action();
            return std::optional<Task<>>();
        };
    };
}

} // namespace

std::vector<Operation> LaterOperations(Editor& editor, DatabaseManager& database)
{
    const auto calls = [&editor](auto method) { return Calls(editor, method); };
    // Entries with the help "The same" repeat the method of the entry above, and the help of
    // GetListOfAllPlayers counts the six entries after it, so moving or inserting entries can make
    // the help wrong.
    std::vector<Operation> operations {
        {"EditFullDatabase", {"REDUCE"}, "Recompute every player; REDUCE (true or false) first lowers standard cards",
            calls(&Editor::EditFullDatabase)},
        {"EditPlayerList", {"REDUCE"}, "Recompute the players of --player-list or of AddPlayersToList",
            calls(&Editor::EditPlayerList)},
        {"EditListOfPlayers", {"IDS", "REDUCE"}, "Recompute the players of a text such as \"123 456\"",
            calls(&Editor::RecieveAndEditListOfPlayers)},
        {"RecieveAndEditListOfPlayers", {"IDS", "REDUCE"}, "The same", calls(&Editor::RecieveAndEditListOfPlayers)},
        {"AddPlayersToList", {}, "Read --player-ids into the list of EditPlayerList", calls(&Editor::AddPlayersToList)},
        {"EditSinglePlayer", {"ID", "REDUCE"}, "Recompute one player", calls(&Editor::EditSinglePlayer)},
        {"SinglePlayerEdit", {"REDUCE"}, "Recompute the player of --single-player", calls(&Editor::SinglePlayerEdit)},
        {"UpdateAllPlayerTypes", {}, "Write every card's category", calls(&Editor::UpdateAllPlayerTypes)},
        {"UpdatSelectedPlayerTypes", {"FROM", "BELOW"}, "Write the categories of a range of identifiers",
            calls(&Editor::UpdatSelectedPlayerTypes)},
        {"SetTrendingPlayerType", {}, "Mark the trending range", calls(&Editor::SetTrendingPlayerType)},
        {"EditTeamAndLeagues", {}, "Refresh the club and league of standard players",
            calls(&Editor::EditTeamAndLeagues)},
        {"EditTeamAndLeagues2", {}, "Carry transfers over from the table PlayersBin",
            calls(&Editor::EditTeamAndLeagues2)},
        {"EditDatabase", {}, "Add the derived columns to a raw table and fill overalls and level caps",
            calls(&Editor::EditDatabase)},
        {"EditDatabasePartTwo", {}, "Read the working list", calls(&Editor::EditDatabasePartTwo)},
        {"GetListOfAllPlayers", {}, "Read the working list, which the next six walk",
            calls(&Editor::GetListOfAllPlayers)},
        {"NewCalculateAllOverallRatings", {}, "Write overalls, level cap, category, club and base cost",
            calls(&Editor::NewCalculateAllOverallRatings)},
        {"CalculateLevelCap", {}, "Write LevelCap from the built-in table", calls(&Editor::CalculateLevelCap)},
        {"CalculateAllOverallRatings", {}, "Write Overall", calls(&Editor::CalculateAllOverallRatings)},
        {"CalculateAllMaximumOverallRatings", {}, "Write OverallPotential",
            calls(&Editor::CalculateAllMaximumOverallRatings)},
        {"AddBaseContractCostToDB", {}, "Write BaseContractCost", calls(&Editor::AddBaseContractCostToDB)},
        {"CalculateMaxContractCost", {}, "Write MaxContractCost", calls(&Editor::CalculateMaxContractCost)},
        {"CompareDataPacks", {}, "Flag the changes since --datapack-one", calls(&Editor::CompareDataPacks)},
        {"CompareDatapacksButton", {}, "The same", calls(&Editor::CompareDataPacks)},
        {"CompareDataPacks2", {}, "Flag the changes since --datapack-two", calls(&Editor::CompareDataPacks2)},
        {"DropTableFromSqliteFile", {}, "Drop playerAssignments from --datapack-one",
            calls(&Editor::DropTableFromSqliteFile)},
        {"AddOverallValue", {}, "Set the overall of test player 811 to 87", calls(&Editor::AddOverallValue)},
        {"TESTCheckUpdatedDatabase", {}, "Make test player 811 the working list and print his overall",
            calls(&Editor::TESTCheckUpdatedDatabase)},
        {"JustAddNewColumns", {}, "Add every derived column but LevelCap; these add them singly:", Does([&database] {
             JustAddNewColumns(database);
         })},
    };
    for (const SchemaAddition& addition : SchemaAdditions()) {
        // The help is empty because the entry before the loop introduces these. The action holds
        // the addition by reference, so the list from SchemaAdditions has to outlive the
        // operations.
        operations.push_back({addition.name, {}, {}, Does([&] { addition.Run(database); })});
    }
    return operations;
}

} // namespace tarnix
