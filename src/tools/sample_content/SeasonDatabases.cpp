/*
 * Writes a season into a current database, a previous pack and a history database. The world of
 * teams, leagues and managers goes into the current file first, and that file, still without
 * cards, is copied as the base of two earlier packs. Only then do the current cards follow, with
 * derived values and a comparison against both packs. The history comes last, since it selects
 * rows by change flags in the finished current database. All steps share the season's dice, so
 * their order affects the data.
 */
#include "tools/sample_content/SeasonDatabases.h"

#include "data/Schema.h"
#include "platform/FrameLoop.h"
#include "tools/sample_content/CardMaker.h"
#include "tools/table_builder/BulkWriting.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <QFile>

namespace tarnix {
namespace {

constexpr int conditionWeeks = 12;

// Names no columns, so the values must match the table's columns in number and order. Three values
// give "VALUES (?, ?, ?)"; at least one is required.
void InsertRow(DatabaseManager& database, const QString& table, const SqlValues& values)
{
    database.Execute(
        QString("INSERT INTO %1 VALUES (?%2)").arg(table, QString(", ?").repeated(std::ssize(values) - 1)), values);
}

void WriteFormation(DatabaseManager& database, const Manager& manager, Dice& dice)
{
    SqlValues values;
    // The query returns no rows, only the column names in table order, which keeps the values
    // aligned for InsertRow. Columns that Manager does not map get a random setting: 1 to 10 for
    // the three scales, otherwise 0 or 1.
    for (const QString& name : database.QueryGeneric("SELECT * FROM formations LIMIT 0").columns) {
        const auto* column = Manager::Columns().Find(name);
        const bool isScale
            = name.startsWith("SupportRange") || name.startsWith("DefensiveLine") || name.startsWith("Compactness");
        values.push_back(column ? column->read(manager) : SqlValue(isScale ? dice.Between(1, 10) : dice.Between(0, 1)));
    }
    InsertRow(database, "formations", values);
}

void WriteWorld(DatabaseManager& database, Season& season)
{
    constexpr int serviceOffset = 9000;
    for (const Nation& nation : Nations()) {
        InsertRow(database, "CountryBin", {nation.country, nation.name, nation.continent});
    }
    for (int league = 1; league <= season.leagueCount; ++league) {
        const Spellings name = LeagueName(league - 1);
        InsertRow(database, "Regulation", {league, name.plain, name.accented, 0});
    }
    for (const auto& [name, managerName, manager, league, squad] : season.sides) {
        using enum Playstyle;
        const auto& skill = manager.playstyles;
        InsertRow(database, "teams",
            {manager.TeamId, name.plain, name.accented, name.japanese, league == 0, manager.teamsCountry, manager.Id});
        InsertRow(database, "coaches",
            {manager.Id, managerName.plain, managerName.accented, managerName.japanese, manager.Country,
                manager.Adaptability, manager.Affinity, skill[PossessionGame], skill[QuickCounter],
                skill[LongBallCounter], skill[OutWide], skill[LongBall], manager.New});
        WriteFormation(database, manager, season.dice);
        if (league > 0) {
            InsertRow(database, "CompetitionEntry", {manager.TeamId, league});
        }
        // National teams and the unlisted landmark club get no service id. For the others team 101
        // becomes 9101 and league 1 becomes 9001.
        if (league > 0 && manager.TeamId != landmarks::unlistedTeam) {
            InsertRow(database, "IDTeam", {manager.TeamId, serviceOffset + manager.TeamId, serviceOffset + league});
        }
        constexpr int shortSquad = 7;
        const std::size_t assigned = manager.TeamId == landmarks::shortSquadTeam ? shortSquad
            : manager.TeamId == landmarks::elevenTeam                            ? slotCount
                                                                                 : squad.size();
        // Bounded by the squad's real size, since the last club or a national team may hold fewer
        // players than the landmark limits. Places count from 0, so the starting eleven have 0 to
        // 10.
        for (int place = 0; const PlayerId id : std::span(squad).first(std::min(assigned, squad.size()))) {
            InsertRow(database, "playerAssignments", {id, manager.TeamId, place++});
        }
    }
}

void WriteCardExtras(DatabaseManager& database, Season& season)
{
    for (int boost = 0; boost <= shippedBoosts; ++boost) {
        Insert(database, "Boost", PlayerBoost::Columns(), SampleBoost(boost));
    }
    for (const Season::Group& group : season.groups) {
        for (const PlayerId id : group.playerIDList) {
            InsertRow(database, "VariationDetail", {id, group.name, group.date});
        }
    }

    QString weeks;
    for (int week = 1; week <= conditionWeeks; ++week) {
        weeks += QString("Week%1 INTEGER, ").arg(week);
    }
    // The table is rebuilt so that its columns match `conditionWeeks`; the rows below are inserted
    // by position.
    database.Execute("DROP TABLE PlayerConditionHistory");
    database.Execute("CREATE TABLE PlayerConditionHistory (PlayerID INTEGER, " + weeks + "Total INTEGER)");
    for (const Player& card : season.cards) {
        if (card.PlayerID >= standardIdLimit) {
            continue;
        }
        // Walks back in time from today's condition.
        SqlValues row(conditionWeeks + 2);
        // Index 0 is the id, 1 to 12 are the weeks and 13 is the total. Week12 holds today's
        // condition, and each earlier week differs by at most one within 0 to 4: from 4, a draw of
        // +1 stays at 4.
        int total = 0;
        for (int week = conditionWeeks, condition = card.Condition; week >= 1; --week) {
            row[week] = condition;
            total += condition;
            condition = std::clamp(condition + season.dice.Between(-1, 1), 0, 4);
        }
        row.front() = card.PlayerID;
        row.back() = total;
        InsertRow(database, "PlayerConditionHistory", row);
    }
}

void WriteCards(DatabaseManager& database, const std::vector<Player>& cards)
{
    // One transaction for all the cards, because SQLite would otherwise commit every row
    // separately.
    database.Transaction([&] {
        for (const Player& card : cards) {
            Insert(database, "player export", Player::TableColumns(), card);
        }
    });
}

// Runs the table builder's steps in sequence and throws if one fails or a player could not be
// processed. `further` runs on the same editor before the bulk writing is finished.
void Derive(DatabaseManager& database, const std::function<void(Zuz22DatabaseEditor&, FrameLoop&)>& further = {})
{
    BulkWriting bulk(database);
    FrameLoop loop;
    Zuz22DatabaseEditor editor(database);
    bool done = loop.Run(editor.EditFullDatabase(false)) && editor.failedPlayers == 0;
    editor.GetListOfAllPlayers();
    done = done && loop.Run(editor.AddBaseContractCostToDB()) && loop.Run(editor.CalculateMaxContractCost());
    if (!done) {
        throw std::runtime_error("the table builder failed");
    }
    if (further) {
        further(editor, loop);
    }
    bulk.Finish();
}

/// One data pack back: some standard cards differ, and some were not there yet.
std::vector<Player> EarlierPack(const std::vector<Player>& cards, Dice& dice)
{
    // Special cards are left out. The first eleven ids are kept without a draw, while other
    // standard cards are missing with a 2 percent chance; of those kept, 8 percent get an earlier
    // version, and the playmaker does every time. Applied to its own result, this gives a pack two
    // steps back, which lacks whatever the first step dropped.
    std::vector<Player> earlier;
    for (const Player& card : cards) {
        const bool isLandmark = card.PlayerID <= landmarks::striker;
        if (card.PlayerID < standardIdLimit && (isLandmark || !dice.Percent(2))) {
            earlier.push_back(
                card.PlayerID == landmarks::playmaker || dice.Percent(8) ? MakeEarlierVersion(card, dice) : card);
        }
    }
    return earlier;
}

void WritePack(const QString& world, const QString& file, const std::vector<Player>& cards)
{
    // The world must not contain cards yet, or the pack would receive the current ones besides its
    // own.
    QFile::copy(world, file);
    DatabaseManager pack;
    pack.Open(file, DatabaseManager::Access::ReadWrite);
    WriteCards(pack, cards);
    Derive(pack);
}

/// Keeps each earlier version of the cards that changed afterwards.
void WriteHistory(const SeasonFiles& files, const QString& older)
{
    DatabaseManager history;
    history.Open(files.history);
    CreatePlayerTable(history);
    // Added at the end, so that `SELECT *, 2023, ?, ?` below lines up by position. The same number
    // fills DatapackVersion and DatapackID.
    for (const char* column : {"GameYear", "DatapackVersion", "DatapackID"}) {
        history.Execute(QString("ALTER TABLE `player export` ADD COLUMN %1 INTEGER").arg(column));
    }
    history.Execute("ATTACH ? AS current", {files.current});
    for (const auto& [file, flag, version] :
        {std::tuple {older, "DataPackTwoChange", 1}, {files.previous, "DataPackOneChange", 2}}) {
        history.Execute("ATTACH ? AS pack", {file});
        // Copies a pack's own row for each card flagged in the current database. A card flagged
        // for both packs and present in both is stored twice, as versions 1 and 2. The flag is a
        // column name, which cannot be bound as a parameter.
        history.Execute(QString("INSERT INTO main.`player export` SELECT *, 2023, ?, ? FROM pack.`player export` "
                                "WHERE PlayerID IN (SELECT PlayerID FROM current.`player export` WHERE %1 = 1)")
                            .arg(flag),
            {version, version});
        history.Execute("DETACH pack");
    }
}

} // namespace

// The id is the index into the list, so it must lie between 0 and 5; id 0 raises no ability.
PlayerBoost SampleBoost(int id)
{
    using enum Ability;
    const std::pair<const char*, std::vector<Ability>> boosts[] = {
        {"None", {}},
        {"Sharpshooter", {Finishing, KickingPower, OffensiveAwareness, BallControl}},
        {"Conductor", {LowPass, LoftedPass, Curl, TightPossession}},
        {"Sprinter", {Speed, Acceleration, Dribbling, Stamina}},
        {"Stopper", {DefensiveAwareness, BallWinning, PhysicalContact, Jump}},
        {"Air Raid", {Heading, Jump, PhysicalContact, Finishing}},
    };
    PlayerBoost boost {id, boosts[id].first};
    for (const Ability ability : boosts[id].second) {
        boost.increments[ability] = 2;
    }
    return boost;
}

void WriteDatabases(Season& season, const SeasonFiles& files)
{
    DatabaseManager database;
    database.Open(files.current);
    CreatePlayerDatabase(database);
    database.Transaction([&] { WriteWorld(database, season); });

    const QString olderFile = files.previous + ".older";
    const std::vector<Player> previous = EarlierPack(season.cards, season.dice);
    WritePack(files.current, files.previous, previous);
    // Made from `previous` rather than from the season's cards, so changes accumulate going back.
    WritePack(files.current, olderFile, EarlierPack(previous, season.dice));

    WriteCards(database, season.cards);
    database.Transaction([&] { WriteCardExtras(database, season); });
    Derive(database, [&](Zuz22DatabaseEditor& editor, FrameLoop& loop) {
        editor.dbManagerDatapackOne.Open(files.previous);
        editor.dbManagerDatapackTwo.Open(olderFile);
        if (!loop.Run(editor.CompareDataPacks()) || !loop.Run(editor.CompareDataPacks2())) {
            throw std::runtime_error("the data packs cannot be compared");
        }
    });
    database.Execute("ATTACH ? AS previous", {files.previous});
    // EarlierPack leaves out special cards, so absence from the previous pack alone would match
    // them too; the condition on PlayerType narrows it. A standard card dropped by the 2 percent
    // draw is marked here.
    database.Execute("UPDATE main.`player export` SET New = 1 "
                     "WHERE PlayerType = 1 AND PlayerID NOT IN (SELECT PlayerID FROM previous.`player export`)");
    database.Execute("DETACH previous");
    // SQLite refuses VACUUM inside a transaction, so it stands outside the ones above.
    database.Execute("VACUUM");
    WriteHistory(files, olderFile);
}

} // namespace tarnix
