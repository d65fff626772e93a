#include "tools/dev/ToolsCommand.h"

#include "platform/FrameLoop.h"
#include "platform/TaskScope.h"
#include "teams_real_life/globe/WorldMap.h"
#include "tools/dev/GlobeOperations.h"
#include "tools/dev/LaterOperations.h"
#include "tools/table_builder_later/BulkWriting.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

constexpr auto toolName = "later";
constexpr auto globeToolName = "globe";

/// An interrupted run ends in order, so that the database is one file again.
volatile std::sig_atomic_t interrupted = 0;

struct Step {
    std::string name;
    Operation::Work work;
};

std::string Usage(const Operation& operation)
{
    return (QStringList {operation.name} + operation.parameters).join(' ').toStdString();
}

std::string OperationHelp(const std::vector<Operation>& operations, const std::vector<Operation>& globeOperations)
{
    constexpr int usageWidth = 40;
    std::ostringstream help;
    help << "Operations of the tool \"later\", the table builder of the later edition:\n";
    for (const Operation& operation : operations) {
        help << "  " << std::left << std::setw(usageWidth) << Usage(operation) << operation.help.toStdString() << '\n';
    }
    help << "\nOperations of the tool \"globe\", which takes no database:\n";
    for (const Operation& operation : globeOperations) {
        help << "  " << std::left << std::setw(usageWidth) << Usage(operation) << operation.help.toStdString() << '\n';
    }
    help << "\nExample: tarnix-tools --database players.db later GetListOfAllPlayers then CalculateLevelCap";
    return help.str();
}

/// Reads all steps before any runs, so that a slip in the last one changes nothing.
std::vector<Step> ReadSteps(const std::vector<std::string>& words, const std::vector<Operation>& operations)
{
    QList<QStringList> calls(1);
    for (const std::string& word : words) {
        if (word == "then") {
            calls.emplaceBack();
        } else {
            calls.last().append(QString::fromStdString(word));
        }
    }
    std::vector<Step> steps;
    for (const QStringList& call : calls) {
        const auto operation = std::ranges::find(operations, call.value(0), &Operation::name);
        if (operation == operations.end()) {
            throw std::invalid_argument("unknown operation \"" + call.value(0).toStdString() + "\"; see --help");
        }
        if (call.size() != operation->parameters.size() + 1) {
            throw std::invalid_argument("usage: " + Usage(*operation));
        }
        steps.push_back({operation->name.toStdString(), operation->prepare(call.mid(1))});
    }
    return steps;
}

void RunStep(const Step& step, const Zuz22DatabaseEditor& editor)
{
    std::optional<Task<>> task = step.work();
    if (!task) {
        return;
    }
    const auto showProgress = [&] {
        std::cerr << step.name << ": " << editor.playersCompleted << " of " << editor.totalPlayerCount << " players in "
                  << editor.stopwatch.Text().toStdString() << '\n';
    };
    FrameLoop loop;
    TaskScope scope(loop);
    const TaskHandle pass = scope.Start(std::move(*task));
    while (!loop.RunUntil([&] { return !pass.IsRunning() || interrupted; }, 1s)) {
        showProgress();
    }
    if (interrupted) {
        throw std::runtime_error(step.name + " was interrupted");
    }
    if (pass.HasFailed()) {
        throw std::runtime_error(step.name + " failed");
    }
    if (editor.failedPlayers > 0) {
        throw std::runtime_error(step.name + " could not write " + std::to_string(editor.failedPlayers) + " players");
    }
    if (editor.totalPlayerCount > 0) {
        showProgress();
    }
}

void RunSteps(const std::vector<Step>& steps, Zuz22DatabaseEditor& editor, DatabaseManager& database)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { interrupted = 1; });
    }
    BulkWriting bulk(database);
    for (const Step& step : steps) {
        editor.totalPlayerCount = 0;
        RunStep(step, editor);
    }
    bulk.Finish();
    if (editor.playersCompared > 0) {
        std::cerr << editor.playersCompared << " compared, " << editor.changedPlayers << " changed, "
                  << editor.newPlayers << " new\n";
    }
}

} // namespace

int RunTools(int argc, const char* const* argv)
{
    DatabaseManager database;
    Zuz22DatabaseEditor editor(database);
    const std::vector<Operation> operations = LaterOperations(editor, database);
    const WorldMap world = WorldMap::FromResource();
    const std::vector<Operation> globeOperations = GlobeOperations(world);

    CLI::App command("Prepares player databases for Tarnix.", "tarnix-tools");
    command.footer(OperationHelp(operations, globeOperations));
    command.failure_message(
        [](const CLI::App*, const CLI::Error& e) { return "tarnix-tools: " + std::string(e.what()) + "\n"; });
    std::map<DatabaseManager*, std::string> files;
    command.add_option("--database", files[&database], "The player database to work on; the tool later needs it");
    command.add_option("--datapack-one", files[&editor.dbManagerDatapackOne], "The previous data pack's database");
    command.add_option("--datapack-two", files[&editor.dbManagerDatapackTwo], "That of the data pack before");
    std::string mode = "console";
    command.add_option("--game-mode", mode, "Whose contract costs to use; console by default")
        ->check(CLI::IsMember({"console", "mobile"}));
    command.add_option("--single-player", editor.SinglePlayerSearchID, "The player of SinglePlayerEdit");
    command.add_option_function<std::string>(
        "--player-ids", [&](const std::string& text) { editor.playerIdString = QString::fromStdString(text); },
        "The text of AddPlayersToList: identifiers separated by single blanks");
    command
        .add_option_function<std::vector<PlayerId>>(
            "--player-list", [&](const auto& ids) { editor.editPlayerList = ids; },
            "The identifiers of EditPlayerList, separated by commas")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_flag("--show-debug", editor.showDebug, "Log every player and statement");
    std::string tool;
    command.add_option("TOOL", tool, "The tool")->required()->check(CLI::IsMember({toolName, globeToolName}));
    std::vector<std::string> words;
    command.add_option("OPERATION", words, "An operation with its arguments; \"then\" begins another")->required();

    try {
        command.parse(argc, argv);
        if (tool == globeToolName) {
            for (const Step& step : ReadSteps(words, globeOperations)) {
                step.work();
            }
            return world.IsEmpty() ? EXIT_FAILURE : EXIT_SUCCESS;
        }
        if (files[&database].empty()) {
            throw std::invalid_argument("the tool later needs --database");
        }
        const std::vector<Step> steps = ReadSteps(words, operations);
        editor.gameMode = mode == "mobile" ? GameMode::Mobile : GameMode::Console;
        for (const auto& [manager, file] : files) {
            if (!file.empty()) {
                manager->Open(QString::fromStdString(file), DatabaseManager::Access::ReadWrite);
            }
        }
        RunSteps(steps, editor, database);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return command.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "tarnix-tools: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace tarnix
