#include "data/Schema.h"

#include "data/Formation.h"
#include "data/Player.h"
#include "data/PlayerBoost.h"

namespace tarnix {
namespace {

template<class Record>
QString Definitions(const RecordMap<Record>& columns)
{
    QStringList definitions;
    for (const auto& column : columns.All()) {
        // A column without a declared type would leave a trailing space, which `trimmed` drops.
        definitions.append(QString("`%1` %2").arg(column.name, column.declaredType).trimmed());
    }
    return definitions.join(", ");
}

// Puts `formationid` first, then 13 tactics once per set (`TacticTypeF1` to `NumberDefenseF2`, 26
// columns), then the columns of Formation that end in F1 or F2. SQLite refuses duplicate column
// names, so a tactic listed here must not also be one of those.
QString FormationDefinitions()
{
    QStringList names {"formationid"};
    for (const char* set : {"F1", "F2"}) {
        for (const char* tactic : {"TacticType", "AttackingStyle", "BuildUp", "AttackingArea", "Positioning",
                 "SupportRange", "DefensiveStyle", "ContainmentArea", "Pressuring", "DefensiveLine", "Compactness",
                 "NumberAttack", "NumberDefense"}) {
            names.append(QString(tactic) + set);
        }
    }
    for (const auto& column : Formation::Columns().All()) {
        if (column.name.endsWith("F1") || column.name.endsWith("F2")) {
            names.append(column.name);
        }
    }
    // `join` writes the type only between names, so the last one needs its own: "a", "b" gives "a
    // INTEGER, b INTEGER".
    return names.join(" INTEGER, ") + " INTEGER";
}

bool HasColumn(DatabaseManager& database, const QString& table, const QString& column)
{
    return database.QueryValue<int>("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column})
        .has_value();
}

bool IsIndexed(DatabaseManager& database, const QString& table, const QString& column)
{
    // Counts an index only if the column leads it (`seqno` 0), since a look-up by this column
    // alone needs that, and only if it covers all rows, hence no partial ones.
    return database
        .QueryValue<int>("SELECT 1 FROM pragma_index_list(?) list, pragma_index_info(list.name) info "
                         "WHERE NOT list.partial AND info.seqno = 0 AND info.name = ? COLLATE NOCASE",
            {table, column})
        .has_value();
}

} // namespace

void CreatePlayerTable(DatabaseManager& database)
{
    // `New` is added by hand, so Player::TableColumns() must not contain it as well.
    database.Execute(
        QString("CREATE TABLE `player export` (%1, `New` INTEGER)").arg(Definitions(Player::TableColumns())));
}

void CreatePlayerDatabase(DatabaseManager& database)
{
    // These names go unquoted into the statement and must be plain identifiers. `player export`,
    // with its space, is created separately.
    const std::pair<const char*, QString> tables[] = {
        {"Boost", Definitions(PlayerBoost::Columns())},
        {"coaches",
            "Id INTEGER, coachesName TEXT, AccentedName TEXT, JapName TEXT, Country INTEGER, "
            "Adaptability INTEGER, Affinity INTEGER, PossessionGame INTEGER, QuickCounter INTEGER, "
            "LongBallCounter INTEGER, OutWide INTEGER, LongBall INTEGER, New INTEGER"},
        {"teams",
            "TeamId INTEGER, Name TEXT, AccentedName TEXT, NameJapanese TEXT, National INTEGER, Country INTEGER, "
            "Coach INTEGER"},
        {"formations", FormationDefinitions()},
        {"playerAssignments", "IdPlayer INTEGER, IdTeam INTEGER, position INTEGER"},
        {"CompetitionEntry", "TeamId INTEGER, LeagueID INTEGER"},
        {"Regulation", "IdCompetition INTEGER, LeagueName TEXT, LeagueNameAccented TEXT, CompetitionType INTEGER"},
        {"CountryBin", "CountryID INTEGER, CountryName TEXT, Continent INTEGER"},
        {"IDTeam", "TeamId INTEGER, Id2 INTEGER, LeagueID2 INTEGER"},
        {"VariationDetail", "PlayerID INTEGER, name TEXT, Date TEXT"},
        {"PlayerConditionHistory", "PlayerID INTEGER, Total INTEGER"},
    };
    database.Transaction([&] {
        CreatePlayerTable(database);
        for (const auto& [table, definitions] : tables) {
            database.Execute(QString("CREATE TABLE %1 (%2)").arg(table, definitions));
        }
    });
}

bool HasPlayerTable(DatabaseManager& database)
{
    // A table that lacks `PlayerID` counts as absent too.
    return HasColumn(database, "player export", "PlayerID");
}

void ConvertMarketValues(DatabaseManager& database)
{
    // SQLite sorts any text after all numbers. The cast turns the text '950' into 950 and a text
    // without leading digits into 0; nulls stay null.
    if (HasColumn(database, "player export", "MarketValue")) {
        database.Execute("UPDATE `player export` SET MarketValue = CAST(MarketValue AS INTEGER) "
                         "WHERE typeof(MarketValue) NOT IN ('integer', 'null')");
    }
}

QStringList CreateIndexes(DatabaseManager& database, const QString& prefix)
{
    static constexpr std::pair<const char*, const char*> keys[]
        = {{"player export", "PlayerID"}, {"player export", "Age"}, {"teams", "TeamId"}, {"teams", "Coach"},
            {"coaches", "Id"}, {"formations", "formationid"}, {"playerAssignments", "IdTeam"},
            {"playerAssignments", "IdPlayer"}, {"CompetitionEntry", "TeamId"}, {"Regulation", "IdCompetition"},
            {"CountryBin", "CountryID"}, {"PlayerConditionHistory", "PlayerID"}, {"player export", "Club"},
            {"IDTeam", "TeamId"}, {"IDTeam", "Id2"}, {"CompetitionEntry", "LeagueID"}};
    QStringList created;
    for (const auto& [table, column] : keys) {
        // This makes a repeated call harmless: a column indexed by the first call is skipped, and
        // the returned list is then empty.
        if (HasColumn(database, table, column) && !IsIndexed(database, table, column)) {
            // With an empty prefix the name is, for example, "teams by TeamId". Its spaces are why
            // the statement quotes it.
            created.append(QString("%1%2 by %3").arg(prefix, table, column));
            database.Execute(QString("CREATE INDEX `%1` ON `%2` (`%3`)").arg(created.last(), table, column));
        }
    }
    return created;
}

} // namespace tarnix
