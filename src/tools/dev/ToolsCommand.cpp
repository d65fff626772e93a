/*
 * Turns a command line into a run of one tool: it parses the options, reads the operation words
 * into steps, configures the tool, opens the player database and runs the steps in turn. The steps
 * are read early because what they write decides how the databases open. A step may give back a
 * task, which runs on a frame loop of its own while progress goes to standard error about once a
 * second. A signal only sets a flag that the loop's condition checks, and failures travel as
 * exceptions to `RunTools`, which turns them into an exit status.
 */
#include "tools/dev/ToolsCommand.h"

#include "platform/DatabaseManager.h"
#include "platform/FrameLoop.h"
#include "platform/TaskScope.h"
#include "tools/dev/AllTools.h"
#include "tools/dev/scene/SceneTool.h"
#include "tools/table_builder/BulkWriting.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

/// An interrupted run ends in order, so that the database is one file again.
volatile std::sig_atomic_t interrupted = 0;

// One operation read from the command line: `work` already holds its arguments, and `writes` lists
// the options naming the databases that it writes.
struct Step {
    QString name;
    Operation::Work work;
    QStringList writes;
};

std::string Usage(const Operation& operation)
{
    return (QStringList {operation.name} + operation.parameters).join(' ').toStdString();
}

std::string OperationHelp(const std::vector<std::unique_ptr<Tool>>& tools)
{
    // Two blanks of indent, 43 padded characters and one blank put the help text after 46
    // characters for a usage of up to 43.
    constexpr int usageWidth = 44;
    std::ostringstream help;
    for (const auto& tool : tools) {
        help << "Operations of the tool \"" << tool->Name().toStdString() << "\", " << tool->Description().toStdString()
             << ":\n";
        for (const Operation& operation : tool->Operations()) {
            // A usage wider than the column keeps one blank before its text.
            help << "  " << std::left << std::setw(usageWidth - 1) << Usage(operation) << ' '
                 << operation.help.toStdString() << '\n';
        }
        help << '\n';
    }
    help << "Example: tarnix-tools --database players.db later GetListOfAllPlayers then CalculateLevelCap";
    return help.str();
}

/// Reads all steps before any runs, so that a slip in the last one changes nothing.
std::vector<Step> ReadSteps(const std::vector<std::string>& words, const std::vector<Operation>& operations)
{
    // Starting with one empty call lets the first word be appended at once: "A x then B" gives the
    // calls {A, x} and {B}.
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
        // A leading, trailing or doubled "then" leaves an empty call. `value(0)` gives an empty
        // name for it, where indexing would read out of range, and the call is refused as unknown.
        const auto operation = std::ranges::find(operations, call.value(0), &Operation::name);
        if (operation == operations.end()) {
            throw std::invalid_argument("unknown operation \"" + call.value(0).toStdString() + "\"; see --help");
        }
        // The call includes the operation's name, hence the 1: two parameters need three words.
        if (call.size() != operation->parameters.size() + 1) {
            throw std::invalid_argument("usage: " + Usage(*operation));
        }
        steps.push_back({operation->name, operation->prepare(call.mid(1)), operation->writes});
    }
    return steps;
}

void Print(const QString& step, const QString& line)
{
    // Standard error keeps these lines apart from what an operation prints to standard output,
    // such as the scout profile.
    if (!line.isEmpty()) {
        std::cerr << step.toStdString() << ": " << line.toStdString() << '\n';
    }
}

/// Keeps the reason of a failure for the run's own error line.
Task<> Keeping(Task<> task, std::exception_ptr& failure)
{
    // The exception ends here, so the scope sees a task that finished normally. `failure` is a
    // reference and must outlive this coroutine; in `RunStep` it is declared outside the scope's
    // block.
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
}

std::string Reason(const std::exception_ptr& failure)
{
    // The text of a stored exception can only be reached by throwing it again. The pointer must
    // not be null, which `RunStep` checks before it calls this.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown error";
    }
}

/// Runs one operation and, with waits skipped, every task that it set off, to their ends.
void RunStep(const Step& step, Tool& tool)
{
    // Comes before the first `Progress`, so that `before` already shows the reset counts and a
    // later difference is this step's doing.
    tool.Starting();
    const QString before = tool.Progress();
    // Work that ends at once gives back no task. What it throws leaves from here directly, past
    // the progress line and the "failed" wording below.
    std::optional<Task<>> task = step.work();
    std::exception_ptr failure;
    if (task) {
        // The loop is built before the scope that refers to it, and is therefore destroyed after
        // it.
        FrameLoop loop;
        TaskScope scope(loop);
        scope.Start(Keeping(std::move(*task), failure));
        // Each second that passes without the condition coming true prints a progress line and
        // waits again. The flag is part of the condition, so a signal ends the wait even while
        // tasks are still running.
        while (!loop.RunUntil([&] { return !scope.IsBusy() || interrupted; }, 1s)) {
            Print(step.name, tool.Progress());
        }
    }
    // The final count and time, also of a step that failed.
    if (const QString after = tool.Progress(); task || after != before) {
        // Work without a task gets here only if it changed the progress text, so an operation that
        // merely sets a value does not repeat an old line.
        Print(step.name, after);
    }
    // Tested before `failure`, so a step that was both interrupted and failed is reported as
    // interrupted.
    if (interrupted) {
        throw std::runtime_error(step.name.toStdString() + " was interrupted");
    }
    if (failure) {
        throw std::runtime_error(step.name.toStdString() + " failed: " + Reason(failure));
    }
    // The step has run to its end by now, but this throw keeps the steps after it from starting.
    if (tool.FailedPlayers() > 0) {
        throw std::runtime_error(
            step.name.toStdString() + " could not write " + Counted(tool.FailedPlayers(), "player").toStdString());
    }
}

/// The options naming the databases that any of the steps writes.
QStringList Written(const std::vector<Step>& steps)
{
    QStringList written;
    for (const Step& step : steps) {
        written += step.writes;
    }
    written.removeDuplicates();
    return written;
}

void RunSteps(const std::vector<Step>& steps, Tool& tool, DatabaseManager& database, bool writing)
{
    // The lambda captures nothing, so it converts to the plain function pointer that `std::signal`
    // takes. Setting a `sig_atomic_t` flag is one of the few things a handler may do.
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { interrupted = 1; });
    }
    // Stays empty for a run that only reads. When a step throws, `bulk->Finish()` is not reached,
    // and the object is destroyed after the tool's own `Finish(false)`.
    std::optional<BulkWriting> bulk;
    if (writing) {
        bulk.emplace(database);
    }
    try {
        for (const Step& step : steps) {
            RunStep(step, tool);
        }
    } catch (...) {
        // The tool hears of a failed run too: "totw", for one, still stores the groups added
        // before the failure.
        tool.Finish(false);
        throw;
    }
    tool.Finish(true);
    if (bulk) {
        bulk->Finish();
    }
    // Reached only if no step and neither `Finish` threw, so the summary never follows an error.
    if (const QString summary = tool.Summary(); !summary.isEmpty()) {
        std::cerr << summary.toStdString() << '\n';
    }
}

} // namespace

bool Interrupted()
{
    return interrupted != 0;
}

int RunTools(int argc, const char* const* argv)
{
    // The tools are built on this object before it is opened, so that the help can list their
    // operations. Declared first, it also outlives them.
    DatabaseManager database;
    const std::vector<std::unique_ptr<Tool>> tools = MakeTools(database);
    std::vector<std::string> toolNames;
    toolNames.reserve(tools.size());
    for (const auto& tool : tools) {
        toolNames.push_back(tool->Name().toStdString());
    }

    CLI::App command("Prepares player databases for Tarnix.", "tarnix-tools");
    command.footer(OperationHelp(tools));
    // Gives parse errors the same prefix as the errors caught at the end of this function.
    command.failure_message(
        [](const CLI::App*, const CLI::Error& e) { return "tarnix-tools: " + std::string(e.what()) + "\n"; });
    std::string file;
    std::string datapackOne;
    std::string datapackTwo;
    std::string mode = "console";
    std::string singlePlayer;
    // Optional, so that leaving the option out differs from giving it an empty text.
    std::optional<std::string> playerIds;
    std::string playerList;
    bool showDebug = false;
    command.add_option(
        "--database", file, "The player database to work on; every tool but globe, scene and totw needs it");
    command.add_option("--datapack-one", datapackOne, "The previous data pack's database");
    command.add_option("--datapack-two", datapackTwo, "That of the data pack before");
    command.add_option("--game-mode", mode, "Whose contract costs to use; console by default")
        ->check(CLI::IsMember({"console", "mobile"}));
    command.add_option("--single-player", singlePlayer, "The player of SinglePlayerEdit");
    command.add_option("--player-ids", playerIds,
        "The text of AddPlayersToList, or of AddToSpecialAgentList (variations, totw): identifiers, each followed by "
        "one blank");
    command.add_option("--player-list", playerList, "The identifiers of EditPlayerList, separated by commas");
    command.add_flag("--show-debug", showDebug, "Log every player and statement");
    // The callbacks below keep references to fields of this object and run during `parse`, so it
    // must stay in place until then; it is copied into `options` only afterwards.
    ToolOptions more;
    const auto option = [&command](const char* name, QString& value, const char* help) {
        return command.add_option_function<std::string>(
            name, [&value](const std::string& text) { value = QString::fromStdString(text); }, help);
    };
    const auto optional = [&command](const char* name, std::optional<QString>& value, const char* help) {
        return command.add_option_function<std::string>(
            name, [&value](const std::string& text) { value = QString::fromStdString(text); }, help);
    };
    option("--history", more.history, "The data-pack history database (history)");
    option("--previous", more.previous, "The previous data pack's database (newplayers, managers)");
    option("--data-path", more.dataPath,
        "The folder below which levelcapfile writes json/test.json; the working one by default");
    option("--data-dir", more.dataDir, "The application's data folder (totw, scene); its usual place by default");
    option("--player", more.player, "The player whom scout profiles");
    option("--groups", more.groups, "The file of the variation updater's groups (variations)");
    option("--totw-groups", more.totwGroups, "The file of the featured-group writer's groups (variations, totw)");
    optional("--variation", more.variation, "The variation of a group added by AddToSpecialAgentList (variations)");
    optional("--name", more.name, "The name of a group added by AddToSpecialAgentList (totw)");
    optional("--background", more.background, "Its background image (totw)");
    option("--save-location", more.saveLocation, "Where totw writes TOTW.xml; SetDefaultSaveLocation sets it");
    option("--scene", more.scene, "The developer scene, a QML file (scene)");
    option("--save", more.savePicture, "Save a picture of the scene after the operations (scene)");
    command.add_flag("--dump", more.dump, "Print each node that the operations changed (scene)");
    // The callback runs in `parse`, after the loop has ended, so it captures `name` by value and
    // only `more` by reference.
    for (const auto& [name, help] : SceneFieldOptions()) {
        command.add_option_function<std::string>(
            "--" + name.toStdString(),
            [&more, name](const std::string& text) { more.sceneFields[name] = QString::fromStdString(text); },
            help.toStdString());
    }
    // Stored as a scene field, so the flag reaches the tool through the same map as the options
    // above; without it the map has no such entry.
    command.add_flag_function(
        "--check-editor-script", [&more](std::int64_t) { more.sceneFields["check-editor-script"] = "true"; },
        "Log a line for every picture while the scene shows (scene)");
    std::string toolName;
    command.add_option("TOOL", toolName, "The tool: " + CLI::detail::join(toolNames, " or "))
        ->required()
        ->check(CLI::IsMember(toolNames));
    std::vector<std::string> words;
    // Added after TOOL, so the first free word picks the tool and the words after it form the
    // operations.
    command.add_option("OPERATION", words, "An operation with its arguments; \"then\" begins another")->required();

    try {
        command.parse(argc, argv);
        // The search cannot come back empty, because the check on TOOL admits only names taken
        // from this same list.
        Tool& tool = **std::ranges::find_if(tools, [&](const auto& each) { return each->Name() == toolName.c_str(); });
        const std::vector<Step> steps = ReadSteps(words, tool.Operations());
        const auto text = [](const std::string& value) { return QString::fromStdString(value); };
        ToolOptions options = more;
        options.datapackOne = text(datapackOne);
        options.datapackTwo = text(datapackTwo);
        options.gameMode = mode == "mobile" ? GameMode::Mobile : GameMode::Console;
        options.singlePlayer = text(singlePlayer);
        options.playerIds = playerIds ? std::optional(text(*playerIds)) : std::nullopt;
        options.playerList = text(playerList);
        options.showDebug = showDebug;
        options.written = Written(steps);
        // Checked here rather than by the parser, since whether the option is required depends on
        // the tool picked.
        if (file.empty() && tool.NeedsDatabase()) {
            throw std::invalid_argument("the tool " + toolName + " needs --database");
        }
        // Needs `options.written`, by which a tool can choose the access for further files. It
        // comes before the player database opens, so a refused option leaves that file unopened.
        tool.Configure(options);
        const bool writing = tool.NeedsDatabase() && options.written.contains("--database");
        // A --database given to a tool that does not need one is ignored, without a check that the
        // file exists.
        if (!file.empty() && tool.NeedsDatabase()) {
            OpenExisting(database, text(file), options, "--database");
        }
        RunSteps(steps, tool, database, writing);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // Parse errors are standard exceptions too, so this handler must come first. Asking for
        // --help also arrives here, and `exit` prints the help and gives 0.
        return command.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "tarnix-tools: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace tarnix
