/*
 * Builds one fixed table of named schema operations and runs them against a database. Each entry
 * carries its finished ALTER TABLE statements and, where it has one, a log line. `AddColumns`
 * looks up a single entry by name, while `JustAddNewColumns` walks the table from top to bottom,
 * so the table's order becomes the order of the new columns. Both end in `SchemaAddition::Run`,
 * which starts no transaction of its own.
 */
#include "tools/table_builder_later/SchemaAdditions.h"

#include "data/Player.h"
#include "tools/table_builder_later/BuilderLog.h"

namespace tarnix {
namespace {

// Shared by the table entry and the test in `JustAddNewColumns`, so that renaming the addition
// cannot bring the column back into the bulk run.
constexpr auto levelCapAddition = "AddLevelCapColumnToDatabase";

// SQLite keeps a definition as it was written, so the quoting and spacing of these two forms show in the schema.
QStringList Quoted(const char* column, const char* type = "INTEGER")
{
    // `Quoted("Club")` gives `ADD COLUMN "Club"INTEGER`; the closing quote ends the name, so
    // SQLite needs no space before the type. The result is a list of one, which lets entries join
    // several columns with `+`.
    return {QString(R"(ALTER TABLE "player export" ADD COLUMN "%1"%2)").arg(column, type)};
}

QString Ticked(const QString& column, const char* type = " INTEGER")
{
    return QString("ALTER TABLE `player export` ADD COLUMN `%1`%2").arg(column, type);
}

// `name` must take exactly the element type of `keys`, which also selects the overload where a
// naming function has several. An empty `type` declares the column without one, so SQLite stores
// text such as '88' unconverted.
template<class Keys>
QStringList Family(const Keys& keys, QString (*name)(typename Keys::value_type), const char* type = " INTEGER")
{
    QStringList statements;
    for (const auto key : keys) {
        statements.append(Ticked(name(key), type));
    }
    return statements;
}

} // namespace

void SchemaAddition::Run(DatabaseManager& database) const
{
    for (const QString& statement : statements) {
        database.Execute(statement);
    }
    // Reached only when every statement has succeeded, so a failed addition leaves no line in the
    // log.
    if (logLine) {
        Report(logLine);
    }
}

const std::vector<SchemaAddition>& SchemaAdditions()
{
    static const std::vector<SchemaAddition> additions {
        {"AddConditionColumnToDatabase", Quoted("Condition")},
        {"AddNewColumnToDatabase", Quoted("New")},
        {"AddMaxAbilityColumnsToDatabase", Family(allAbilities, MaxColumnName, ""), "Abilities Columns Added"},
        {"AddOverallColumnToDatabase", Quoted("Overall"), "Overall Column Added"},
        {"AddOverallPotentialColumnToDatabase", Quoted("OverallPotential"), "OverallPotential Column Added"},
        {"AddBaseContractCostColumnToDatabase", Quoted("BaseContractCost"), "BaseContractCost Column Added"},
        {"AddMaxContractCostColumnToDatabase", Quoted("MaxContractCost"), "MaxContractCost Column Added"},
        {"AddDataPackOneColumnToDatabase", Quoted("DataPackOneChange") + Quoted("DataPackTwoChange"),
            "DataPack Change Columns Added"},
        {"AddClubColumnToDatabase", Quoted("Club"), "Club Column Added"},
        {"AddTeamNameColumnToDatabase", Quoted("TeamName", "STRING"), "TeamName Column Added"},
        {"AddContinentColumnToDatabase", Quoted("Continent", "STRING"), "Continent Column Added"},
        {"AddLeagueColumnToDatabase", Quoted("LeagueID"), "LeagueID Column Added"},
        {"AddLeagueNameColumnToDatabase", Quoted("LeagueName", "STRING"), "LeagueName Column Added"},
        {"AddPlayerTypeToDatabase", Quoted("PlayerType"), "PlayerType Column Added"},
        {"AddOverallAtOtherPositionsColumnsToDatabase",
            Family(allPositions, OverallColumnName) + Family(allPositions, MaxColumnName)},
        {"AddMaxGroupColumnsToDatabase", Family(Allocation::Keys(), MaxColumnName)},
        {"AddBoostIDColumnToDatabase", {Ticked("BoostID")}},
        {levelCapAddition, Quoted("LevelCap"), "LevelCap Column Added"},
    };
    return additions;
}

void AddColumns(DatabaseManager& database, const QString& name)
{
    // The table is a single static object, so this iterator can be compared with the `end()` of a
    // later call.
    const auto found
        = std::ranges::find_if(SchemaAdditions(), [&](const SchemaAddition& each) { return name == each.name; });
    if (found == SchemaAdditions().end()) {
        throw std::invalid_argument("no such addition: " + name.toStdString());
    }
    found->Run(database);
}

void JustAddNewColumns(DatabaseManager& database)
{
    for (const SchemaAddition& addition : SchemaAdditions()) {
        // Compares the text; two `const char*` would compare by address.
        if (std::string_view(addition.name) != levelCapAddition) {
            addition.Run(database);
        }
    }
    Report("new columns added");
}

} // namespace tarnix
