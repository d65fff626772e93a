#pragma once

#include "ratings/ContractCostCalculator.h"
#include "tools/dev/Operation.h"

#include <map>
#include <memory>

namespace tarnix {

class DatabaseManager;

/// What the options of `tarnix-tools` set, for whichever tool runs. A value that no option gave is empty.
struct ToolOptions {
    /// The options naming the databases that the operations to run write, which alone open for writing.
    QStringList written;
    QString datapackOne; ///< A file.
    QString datapackTwo;
    GameMode gameMode = GameMode::Console;
    QString singlePlayer; ///< An identifier in decimal.
    std::optional<QString> playerIds; ///< An identifier text.
    QString playerList; ///< Identifiers in decimal, separated by commas.
    bool showDebug = false;
    QString history; ///< The data-pack history database.
    QString previous; ///< The previous data pack's database.
    QString dataPath; ///< A folder; the working folder when empty.
    QString dataDir; ///< The application's data folder; its usual place when empty.
    QString player; ///< An identifier in decimal.
    QString groups; ///< A file of special-agent groups.
    QString totwGroups; ///< The featured-group writer's file of groups.
    std::optional<QString> variation; ///< A whole number.
    std::optional<QString> name;
    std::optional<QString> background;
    QString saveLocation; ///< A file.
    /// The scene tool's: its QML file, its fields by option name without the dashes, and what to do after.
    QString scene;
    std::map<QString, QString> sceneFields;
    QString savePicture;
    bool dump = false;
};

/// One tool of `tarnix-tools`. A run picks one, hands it the options, opens the database and runs the operations
/// that the command line names, in order.
class Tool {
public:
    Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;
    virtual ~Tool() = default;

    /// The word that picks it on the command line.
    [[nodiscard]] virtual QString Name() const = 0;
    [[nodiscard]] virtual QString Description() const = 0;
    [[nodiscard]] virtual const std::vector<Operation>& Operations() const = 0;
    /// Takes the options before anything runs and opens the further files that they name. Throws
    /// `std::invalid_argument` for a value that it cannot take and `DatabaseError` for a file that it cannot open.
    virtual void Configure(const ToolOptions& options) = 0;
    /// Whether it works on `--database`.
    [[nodiscard]] virtual bool NeedsDatabase() const { return true; }
    /// Called before each operation.
    virtual void Starting() { }
    /// Called after the last operation, or after the one that failed: keeps what the run changed outside databases.
    virtual void Finish(bool /*succeeded*/) { }
    /// What the work under way has done, in one line without the operation's name; empty when there is nothing to say.
    [[nodiscard]] virtual QString Progress() const = 0;
    /// Players that could not be written so far; any makes the run fail.
    [[nodiscard]] virtual int FailedPlayers() const { return 0; }
    /// A line for the end of a run that succeeded; empty for none.
    [[nodiscard]] virtual QString Summary() const { return {}; }
};

/// Whether SIGINT or SIGTERM has asked the run to stop.
[[nodiscard]] bool Interrupted();

/// The count with its noun, such as "1 player" or "2 players".
[[nodiscard]] QString Counted(qsizetype count, const QString& noun);
/// "3 of 1 player", "3 of 2 players".
[[nodiscard]] QString CountedOf(qsizetype done, qsizetype total, const QString& noun);

/// Opens a file that must exist already, for writing when `option`, which names it, is among `options.written`, and
/// else read-only: a tool never creates a database.
void OpenExisting(DatabaseManager& database, const QString& file, const ToolOptions& options, const char* option);

} // namespace tarnix
