/*
 * Builds the `formations` table from the joined game tables. The start method checks the columns
 * and returns the coroutine, which reads the teams by ascending TeamId, fetches the rows of each
 * and binds them to one INSERT. FormationColumns and AddFormation must keep the same order, as
 * values meet their columns by position. Conversion only adds rows, so clear the table first if
 * earlier ones should go, and drop the source tables only afterwards.
 */
#include "tools/dev/Zuz22FormationConverterEditor.h"

#include "data/Formation.h"
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/TableCheck.h"

namespace tarnix {
namespace {

/// One row of the join of the three game tables: one player of one strategy of a team.
struct FormationConvertClass {
    static const RecordMap<FormationConvertClass>& Columns()
    {
        static const RecordMap<FormationConvertClass> columns
            = RecordMap<FormationConvertClass>()
                  .Add("IdTactic", &FormationConvertClass::IdTactic)
                  .Add("Position", &FormationConvertClass::Position)
                  .Add("LocationX", &FormationConvertClass::LocationX)
                  .Add("LocationY", &FormationConvertClass::LocationY)
                  .Add("IdTeam", &FormationConvertClass::IdTeam)
                  .Add("TacticType", &FormationConvertClass::TacticType);
        return columns;
    }

    int IdTactic = 0;
    int Position = 0;
    int LocationX = 0;
    int LocationY = 0;
    int IdTeam = 0;
    int TacticType = 0;
};

struct TeamRow {
    static const RecordMap<TeamRow>& Columns()
    {
        static const RecordMap<TeamRow> columns
            = RecordMap<TeamRow>().Add("TeamId", &TeamRow::TeamId).Add("Name", &TeamRow::Name);
        return columns;
    }

    int TeamId = 0;
    QString Name;
};

constexpr int rowsPerFormation = slotCount;

/// The values of one formation's columns, from its eleven rows.
void AddFormation(SqlValues& values, const FormationConvertClass* rows)
{
    // Follows FormationColumns: eleven positions, then X and Y in turn, then the type. After the
    // identifier at index 0, F1 thus fills 1 to 34 and F2 35 to 68. `rows` must point to at least
    // eleven rows.
    for (int slot = 0; slot < rowsPerFormation; ++slot) {
        values.emplace_back(rows[slot].Position);
    }
    for (int slot = 0; slot < rowsPerFormation; ++slot) {
        values.emplace_back(rows[slot].LocationX);
        values.emplace_back(rows[slot].LocationY);
    }
    // One type stands for the whole formation, taken from its first row.
    values.emplace_back(rows[0].TacticType);
}

} // namespace

Zuz22FormationConverterEditor::Zuz22FormationConverterEditor(DatabaseManager& formationConverterSqlManager)
    : formationConverterSqlManager(formationConverterSqlManager)
{
}

const QStringList& Zuz22FormationConverterEditor::FormationColumns()
{
    // Builds 1 + 2 * (11 + 22 + 1) = 69 names, from formationid and Position1F1 to TacticTypeF2.
    // The list is made once and serves both the column check and the INSERT.
    static const QStringList columns = [] {
        QStringList names {"formationid"};
        for (const char* set : {"F1", "F2"}) {
            for (int slot = 1; slot <= slotCount; ++slot) {
                names.append(QString("Position%1%2").arg(slot).arg(set));
            }
            for (int slot = 1; slot <= slotCount; ++slot) {
                names.append(QString("LocationX%1%2").arg(slot).arg(set));
                names.append(QString("LocationY%1%2").arg(slot).arg(set));
            }
            names.append(QString("TacticType%1").arg(set));
        }
        return names;
    }();
    return columns;
}

void Zuz22FormationConverterEditor::DeleteAllRowsFromFormation()
{
    formationConverterSqlManager.Execute("DELETE FROM formations;");
    Report("All rows in formations deleted!");
}

Task<> Zuz22FormationConverterEditor::StartFormationConversion()
{
    DatabaseManager& database = formationConverterSqlManager;
    RequireColumns(database, "Teams", {"TeamId", "Name"});
    RequireColumns(database, "Tactics", {"Id", "IdTeam"});
    // The statement reads every column of the join, so any of the three tables may hold these.
    RequireJoinedColumns(database, {"Tactics", "TacticsFormation", "Teams"},
        {"IdTactic", "NumStrategy", "NumPlayer", "Position", "LocationX", "LocationY", "TacticType"});
    RequireColumns(database, "formations", FormationColumns());
    return ConvertFormation();
}

Task<> Zuz22FormationConverterEditor::ConvertFormation()
{
    // One placeholder per column, so a change of the column list carries over to the statement.
    static const QString insert
        = QString("INSERT INTO formations (%1) VALUES (%2)")
              .arg(FormationColumns().join(", "), QStringList(FormationColumns().size(), "?").join(", "));
    DatabaseManager& database = formationConverterSqlManager;
    const std::vector<TeamRow> teams = database.Query<TeamRow>("SELECT * FROM Teams ORDER BY TeamId ASC");
    totalTeams = static_cast<int>(teams.size());
    totalConverted = 0;
    for (const TeamRow& team : teams) {
        // The order puts a team's first strategy in rows 0 to 10 and its second in 11 to 21, each
        // by player number. The later cut goes by position alone, so it relies on eleven rows per
        // strategy.
        const std::vector<FormationConvertClass> rows = database.Query<FormationConvertClass>(
            "SELECT * FROM Tactics tactics INNER JOIN TacticsFormation ON tactics.Id = IdTactic "
            "INNER JOIN Teams ON TeamId = tactics.IdTeam WHERE TeamId = ? ORDER BY NumStrategy ASC, NumPlayer ASC",
            {team.TeamId});
        // A team with 21 rows is reported and gets no formation; one with 33 is converted from its
        // first 22. Skipped teams still count in totalTeams, so at the end the two totals differ
        // by their number.
        if (rows.size() < 2 * rowsPerFormation) {
            Report(team.Name + " PROBLEM " + QString(37, '!'));
        } else {
            // The team's identifier serves as the formationid.
            SqlValues values {rows[0].IdTeam};
            AddFormation(values, rows.data());
            AddFormation(values, rows.data() + rowsPerFormation);
            database.Execute(insert, values);
            Report(QStringList {team.Name, QString::number(rows[0].IdTactic), QString::number(rows[1].IdTactic),
                QString("List Count: %1").arg(rows.size()), QString("Location X2F1: %1").arg(rows[1].LocationX)}
                       .join('\n'));
            ++totalConverted;
        }
        co_await NextStep();
    }
}

void Zuz22FormationConverterEditor::DeleteTacticsAndTacticsFormationTables()
{
    // The drops are separate statements: if the second fails, the first table is already gone.
    formationConverterSqlManager.Execute("DROP TABLE 'TacticsFormation'");
    Report("TacticsFormation Table Deleted!");
    formationConverterSqlManager.Execute("DROP TABLE 'tactics'");
    Report("tactics Table Deleted!");
}

} // namespace tarnix
