/*
 * Writes a small, repeatable set of databases: the player database with clubs, leagues and
 * countries, and two packs derived from the same cards. The cards are built once in memory and
 * passed to every writer, so the files differ only in what `WritePack` leaves out or changes. Raw
 * tables take their columns from the shared column list minus the derived ones, which keeps table
 * definition and inserts in step. Most single cards exist for one special case, such as a missing
 * country or a name with quotes.
 */
#include "tools/sample_content/DeveloperSample.h"

#include "platform/DatabaseManager.h"
#include "tools/sample_content/CardMaker.h"
#include "tools/sample_content/LaterDeveloperSample.h"
#include "tools/table_builder/ColumnCatalogue.h"

#include <QDir>
#include <QFile>

#include <set>

namespace tarnix {
namespace {

using namespace developer;

// A row for `teams`, and for `CompetitionEntry` too if it has a league.
struct Club {
    int id;
    const char* name;
    int league; ///< 0 for none.
    bool national = false;
};

// The order matters: `Cards` spreads its series over the first three entries by index.
constexpr Club clubs[] {
    {10, "Harbour Athletic", 1},
    {clubOfFeaturedBase, "St. Anne's \"Saints\"", 1},
    {12, "Ridge Rovers", unnamedLeagueId},
    {13, "港町ユナイテッド", 0},
    {900, "Northland", 0, true},
};

/// The columns of a raw table: those of `player export` that no column operation adds.
const std::vector<const RecordMap<Player>::Column*>& RawColumns()
{
    // Worked out on the first call and kept. The pointers refer to the entries of
    // `Player::TableColumns()`, which must therefore outlive them.
    static const auto columns = [] {
        std::set<QString> derived;
        for (const ColumnMember& member : ColumnMembers()) {
            for (const ColumnMember::Column& column : member.columns) {
                derived.insert(column.name);
            }
        }
        std::vector<const RecordMap<Player>::Column*> raw;
        for (const auto& column : Player::TableColumns().All()) {
            if (!derived.contains(column.name)) {
                raw.push_back(&column);
            }
        }
        return raw;
    }();
    return columns;
}

void CreateRawTable(DatabaseManager& database)
{
    QStringList definitions;
    for (const auto* column : RawColumns()) {
        definitions.append(QString("`%1` %2").arg(column->name, column->declaredType));
    }
    database.Execute(QString("CREATE TABLE `player export` (%1)").arg(definitions.join(", ")));
}

// Values are bound and not written into the statement, so quotes in names need no escaping. One
// `?` is fixed and the rest are repeated: three columns give `?, ?, ?`.
void InsertRaw(DatabaseManager& database, const Player& card)
{
    QStringList names;
    SqlValues values;
    for (const auto* column : RawColumns()) {
        names.append('`' + column->name + '`');
        values.push_back(column->read(card));
    }
    database.Execute(QString("INSERT INTO `player export` (%1) VALUES (?%2)")
                         .arg(names.join(", "), QString(", ?").repeated(names.size() - 1)),
        values);
}

struct Card {
    Player player;
    int club = 0; ///< The team he is assigned to; 0 for none.
};

std::vector<Card> Cards()
{
    // The fixed seed gives the same cards on every run. A new card placed in the middle changes
    // the random values of those after it.
    Dice dice(2021);
    std::vector<Card> cards;
    // The returned reference is good only until the next call, since `push_back` may move the
    // cards. Callers change the card in the same statement.
    const auto add = [&](PlayerId id, int overall, int age, int club) -> Player& {
        Player player = MakeStandardCard(id, dice.Pick(allPositions), overall, dice);
        player.Age = age;
        cards.push_back({std::move(player), club});
        return cards.back().player;
    };
    // Overalls and ages across the level-cap table, with filled cells and cells of 1.
    PlayerId id = 101;
    // 14 overalls times 4 ages make 56 cards with the identifiers 101 to 156, clear of the special
    // cases from 201 on.
    for (int overall = 46; overall <= 98; overall += 4) {
        for (const int age : {16, 21, 27, 34}) {
            // The remainder picks one of the first three clubs: 101 leaves 2 and goes to club 12,
            // 102 leaves 0 and goes to club 10.
            add(id, overall, age, clubs[id % 3].id);
            ++id;
        }
    }
    add(hidden, 75, 25, 10).HiddenPlayer = 1;
    add(nationalTeamOnly, 75, 25, 900);
    add(withoutTeam, 75, 25, 0);
    add(unnamedLeague, 75, 25, 12);
    add(withoutCountry, 75, 25, 10).Country = 999;
    add(206, 72, 26, 13).Name = "O'Neil";
    add(207, 72, 26, 13).Name = "Kai \"Jet\" Mori";
    add(208, 72, 26, 13).Name = "佐藤 翔";
    add(testPlayer, 80, 30, 10);
    for (const PlayerId listed : {iconOnly, legendOnly, iconAndLegend}) {
        add(listed, 88, 33, 10);
    }
    add(999'999, 70, 24, 10);
    add(featuredBase, 82, 27, clubOfFeaturedBase);
    // In hexadecimal this is 61139, the last five digits of the card 100,012,345 (5F61139) below.
    // `featuredBase`, C8E0, relates to `featured`, 10C8E0, in the same way.
    add(397'625, 80, 27, 12);
    // Cards above 1,000,000, whose identifiers have 5, 6, 7 and 8 hexadecimal digits.
    for (const PlayerId special : {PlayerId(1'000'000), PlayerId(1'000'001), featured, PlayerId(100'012'345),
             PlayerId(1'070'000'000), PlayerId(1'070'000'001)}) {
        // Club 0 means that these cards get no row in `playerAssignments`.
        add(special, 90, 27, 0);
    }
    return cards;
}

void WriteWorld(DatabaseManager& database)
{
    database.Execute("CREATE TABLE teams (TeamId INTEGER, Name TEXT, National INTEGER)");
    database.Execute("CREATE TABLE playerAssignments (IdPlayer INTEGER, IdTeam INTEGER)");
    database.Execute("CREATE TABLE CompetitionEntry (TeamId INTEGER, LeagueID INTEGER)");
    database.Execute("CREATE TABLE Regulation (IdCompetition INTEGER, LeagueName TEXT)");
    database.Execute("CREATE TABLE CountryBin (CountryID INTEGER, CountryName TEXT, Continent INTEGER)");
    for (const Club& club : clubs) {
        database.Execute("INSERT INTO teams VALUES (?, ?, ?)", {club.id, club.name, club.national ? 1 : 0});
        if (club.league != 0) {
            database.Execute("INSERT INTO CompetitionEntry VALUES (?, ?)", {club.id, club.league});
        }
    }
    // Only league 1 gets a name. The league of club 12 stays without a row, which is what the card
    // `unnamedLeague` depends on.
    database.Execute("INSERT INTO Regulation VALUES (1, 'Coastal League')");
    for (const Nation& nation : Nations()) {
        database.Execute("INSERT INTO CountryBin VALUES (?, ?, ?)", {nation.country, nation.name, nation.continent});
    }
}

void WriteAssignments(DatabaseManager& database, const std::vector<Card>& cards)
{
    // The player database already has this table from `WriteWorld`, while a pack has not, so both
    // cases must work.
    database.Execute("CREATE TABLE IF NOT EXISTS playerAssignments (IdPlayer INTEGER, IdTeam INTEGER)");
    for (const Card& card : cards) {
        if (card.club != 0) {
            database.Execute("INSERT INTO playerAssignments VALUES (?, ?)", {card.player.PlayerID, card.club});
        }
    }
    // A club player is often a national player too, listed first, which must not count as his club.
    database.Execute("INSERT INTO playerAssignments VALUES (?, 900)", {featuredBase});
}

/// An earlier pack: every `step`th standard card left out, every other one changed in one compared field.
void WritePack(const QString& file, const std::vector<Card>& cards, int step, bool withAssignments)
{
    DatabaseManager pack;
    pack.Open(file);
    // A single transaction spares SQLite a commit to disk for each card.
    pack.Transaction([&] {
        CreateRawTable(pack);
        for (std::size_t index = 0; index < cards.size(); ++index) {
            Player card = cards[index].player;
            // Counts positions in the list, not identifiers: a step of 5 drops the standard cards
            // at 0, 5, 10 and so on. Special cards are neither dropped nor changed.
            if (card.PlayerID < standardIdLimit && index % step == 0) {
                continue;
            }
            if (card.PlayerID < standardIdLimit && index % step == 1) {
                // The weight grows by 1 or 2: with a step of 5, the card at index 1 gains 2 and
                // the one at index 6 gains 1.
                card.Weight += 1 + static_cast<int>(index % 2);
            }
            InsertRaw(pack, card);
        }
        if (withAssignments) {
            WriteAssignments(pack, cards);
        }
    });
}

} // namespace

void WriteDeveloperSample(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        throw std::runtime_error("cannot make the folder " + folder.toStdString());
    }
    const QDir target(folder);
    for (const char* name : {database, datapackOne, datapackTwo}) {
        // Old files have to go first, because `CREATE TABLE` fails if the table is already there.
        // A file that does not exist is no error.
        QFile::remove(target.filePath(name));
    }
    const std::vector<Card> cards = Cards();
    DatabaseManager players;
    players.Open(target.filePath(database));
    players.Transaction([&] {
        CreateRawTable(players);
        for (const Card& card : cards) {
            InsertRaw(players, card.player);
        }
        WriteWorld(players);
        WriteAssignments(players, cards);
    });
    WritePack(target.filePath(datapackOne), cards, 5, true);
    WritePack(target.filePath(datapackTwo), cards, 7, false);
    WriteLaterDeveloperSample(folder);
}

} // namespace tarnix
