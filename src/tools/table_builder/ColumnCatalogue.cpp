#include "tools/table_builder/ColumnCatalogue.h"

#include "data/Player.h"
#include "tools/table_builder/BuilderLog.h"

namespace tarnix {
namespace {

using Column = ColumnMember::Column;

constexpr auto integer = "INTEGER";
constexpr auto maxAbilities = "AddMaxAbilityColumnsToDatabase";

std::vector<Column> Single(const char* name, const char* type = integer)
{
    return {{name, type}};
}

template<class Keys>
std::vector<Column> Family(const Keys& keys, QString (*name)(typename Keys::value_type), const char* type = integer)
{
    std::vector<Column> columns;
    columns.reserve(keys.size());
    for (const auto key : keys) {
        columns.push_back({name(key), type});
    }
    return columns;
}

std::vector<Column> operator+(std::vector<Column> first, const std::vector<Column>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

QString Statement(StatementForm form, const QString& table, const Column& column)
{
    switch (form) {
    case StatementForm::Quoted:
        return QString(R"(ALTER TABLE "%1" ADD COLUMN "%2"%3)").arg(table, column.name, column.declaredType);
    case StatementForm::Untyped:
        return QString("ALTER TABLE `%1` ADD COLUMN `%2`").arg(table, column.name);
    case StatementForm::Ticked:
        return QString("ALTER TABLE `%1` ADD COLUMN `%2` %3").arg(table, column.name, column.declaredType);
    }
    throw std::logic_error("unknown statement form");
}

} // namespace

const std::vector<ColumnMember>& ColumnMembers()
{
    using enum StatementForm;
    static const std::vector<ColumnMember> members {
        {"AddConditionColumnToDatabase", Quoted, Single("Condition"), {}},
        {"AddNewColumnToDatabase", Quoted, Single("New"), {}},
        {maxAbilities, Untyped, Family(allAbilities, MaxColumnName, ""), "Abilities Columns Added"},
        {"AddOverallColumnToDatabase", Quoted, Single("Overall"), "Overall Column Added"},
        {"AddOverallPotentialColumnToDatabase", Quoted, Single("OverallPotential"), "OverallPotential Column Added"},
        {"AddLevelCapColumnToDatabase", Quoted, Single("LevelCap"), "LevelCap Column Added"},
        {"AddBaseContractCostColumnToDatabase", Quoted, Single("BaseContractCost"), "BaseContractCost Column Added"},
        {"AddMaxContractCostColumnToDatabase", Quoted, Single("MaxContractCost"), "MaxContractCost Column Added"},
        {"AddDataPackOneColumnToDatabase", Quoted, Single("DataPackOneChange") + Single("DataPackTwoChange"),
            "DataPack Change Columns Added"},
        {"AddClubColumnToDatabase", Quoted, Single("Club"), "Club Column Added"},
        {"AddTeamNameColumnToDatabase", Quoted, Single("TeamName", "STRING"), "TeamName Column Added"},
        {"AddContinentColumnToDatabase", Quoted, Single("Continent", "STRING"), "Continent Column Added"},
        {"AddLeagueColumnToDatabase", Quoted, Single("LeagueID"), "LeagueID Column Added"},
        {"AddLeagueNameColumnToDatabase", Quoted, Single("LeagueName", "STRING"), "LeagueName Column Added"},
        {"AddPlayerTypeToDatabase", Quoted, Single("PlayerType"), "PlayerType Column Added"},
        {"AddOverallAtOtherPositionsColumnsToDatabase", Ticked,
            Family(allPositions, OverallColumnName) + Family(allPositions, MaxColumnName), {}},
        {"AddMaxGroupColumnsToDatabase", Ticked, Family(Allocation::Keys(), MaxColumnName), {}},
        {"AddBoostIDColumnToDatabase", Ticked, Single("BoostID"), {}},
        // The new-player finder's copy names the same member without its suffix.
        {"AddBoostIDColumn", Ticked, Single("BoostID"), {}},
    };
    return members;
}

const ColumnMember& FindColumnMember(const QString& name)
{
    const auto found = std::ranges::find(ColumnMembers(), name, &ColumnMember::name);
    if (found == ColumnMembers().end()) {
        throw std::invalid_argument("no column operation is called " + name.toStdString());
    }
    return *found;
}

namespace {

/// The members that all copies but the earlier one run, in their order.
QStringList LaterMembers(const QString& boost = {})
{
    QStringList members {"AddConditionColumnToDatabase", "AddNewColumnToDatabase", maxAbilities,
        "AddOverallColumnToDatabase", "AddOverallPotentialColumnToDatabase", "AddBaseContractCostColumnToDatabase",
        "AddMaxContractCostColumnToDatabase", "AddDataPackOneColumnToDatabase", "AddClubColumnToDatabase",
        "AddTeamNameColumnToDatabase", "AddContinentColumnToDatabase", "AddLeagueColumnToDatabase",
        "AddLeagueNameColumnToDatabase", "AddPlayerTypeToDatabase", "AddOverallAtOtherPositionsColumnsToDatabase",
        "AddMaxGroupColumnsToDatabase"};
    if (!boost.isEmpty()) {
        members.append(boost);
    }
    return members;
}

} // namespace

const ColumnCopy& ColumnCopy::Earlier()
{
    static const ColumnCopy copy {"player export",
        {maxAbilities, "AddOverallColumnToDatabase", "AddLevelCapColumnToDatabase",
            "AddOverallPotentialColumnToDatabase", "AddBaseContractCostColumnToDatabase",
            "AddMaxContractCostColumnToDatabase", "AddDataPackOneColumnToDatabase", "AddClubColumnToDatabase",
            "AddTeamNameColumnToDatabase", "AddContinentColumnToDatabase", "AddLeagueColumnToDatabase",
            "AddLeagueNameColumnToDatabase", "AddPlayerTypeToDatabase", "AddOverallAtOtherPositionsColumnsToDatabase"},
        {}, false, true, {}};
    return copy;
}

const ColumnCopy& ColumnCopy::Later()
{
    static const ColumnCopy copy {"player export", LaterMembers("AddBoostIDColumnToDatabase"),
        {"AddLevelCapColumnToDatabase"}, true, true, "new columns added"};
    return copy;
}

const ColumnCopy& ColumnCopy::NewPlayerFinder()
{
    static const ColumnCopy copy {"PlayersBin", LaterMembers("AddBoostIDColumn"), {}, true, false, "New Columns Added"};
    return copy;
}

const ColumnCopy& ColumnCopy::LevelCapUpdater()
{
    static const ColumnCopy copy {"player export", LaterMembers(), {}, true, false, "New Columns Added"};
    return copy;
}

bool ColumnCopy::Offers(const QString& member) const
{
    return members.contains(member) || singly.contains(member);
}

QStringList ColumnCopy::Statements(const QString& name) const
{
    if (!Offers(name)) {
        throw std::invalid_argument("this copy of the column operations has no " + name.toStdString());
    }
    const ColumnMember& member = FindColumnMember(name);
    QStringList statements;
    for (const Column& column : member.columns) {
        if (withDefensiveEngagement || column.name != MaxColumnName(Ability::DefensiveEngagement)) {
            statements.append(Statement(member.form, table, column));
        }
    }
    return statements;
}

void ColumnCopy::Add(DatabaseManager& database, const QString& name) const
{
    for (const QString& statement : Statements(name)) {
        database.Execute(statement);
    }
    if (const QString& line = FindColumnMember(name).logLine; memberLines && !line.isEmpty()) {
        Report(line);
    }
}

void ColumnCopy::Add(DatabaseManager& database, const QStringList& selection) const
{
    for (const QString& member : selection) {
        Add(database, member);
    }
}

void ColumnCopy::AddNewColumnsToDB(DatabaseManager& database) const
{
    Add(database, members);
    if (!closingLine.isEmpty()) {
        Report(closingLine);
    }
}

} // namespace tarnix
