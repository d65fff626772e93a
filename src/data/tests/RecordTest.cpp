/*
 * Pins down how the data layer reads records, card identifiers, codes, image addresses and feeds.
 * The tests are independent of each other, and most are tables of edge values: each pair of
 * neighbouring cases shows on which side of a limit a result changes. The record test alone needs
 * a database, which it opens in memory and fills itself. The feed tests separate input that falls
 * back to defaults from input that must throw FeedError.
 */
#include "data/Feeds.h"
#include "data/Manager.h"
#include "data/ManagerFormationMap.h"
#include "data/Nationality.h"
#include "data/PlayingStyle.h"
#include "data/Schema.h"
#include "data/UrlHelper.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

using enum CardType;

TEST(RecordTest, ThePlayerTableHasEveryColumnOnceAndReadsBackByName)
{
    DatabaseManager database;
    database.Open(":memory:");
    CreatePlayerDatabase(database);
    // The two counts differ because Player::Columns also knows names that are no columns of the
    // table, at least 22 of them. Adding a table column changes the first number.
    EXPECT_EQ(database.QueryGeneric("SELECT * FROM `player export`").columns.size(), 204);
    EXPECT_EQ(Player::Columns().All().size(), 226U);

    Player written;
    PlayerId value = 0;
    // Every column gets a value of its own (1, 2, 3 and so on), so two columns swapped between
    // writing and reading would make the comparison below fail.
    for (const auto& column : Player::TableColumns().All()) {
        column.write(written, ++value);
    }
    // This value needs more than 32 bits, so the round trip also covers large identifiers.
    written.PlayerID = 106 * trillion;
    Insert(database, "player export", Player::TableColumns(), written);
    EXPECT_TRUE(database.QueryFirst<Player>("SELECT * FROM `player export`") == written);

    // Fields are found by column name alone, so a query without a table will do. The text '81'
    // must arrive as a number, and a skill counts as held for 1 but not for 2.
    const Player named = *database.QueryFirst<Player>("SELECT 1 AS sHeading, '81' AS MAXHeading, 2 AS Blocker, 3 AS "
                                                      "gk1Group, 4 AS lowBodyStrengthGroup, 5 AS MAXOverallSS");
    EXPECT_TRUE(named.Has(Skill::sHeading));
    EXPECT_FALSE(named.Has(Skill::Blocker));
    EXPECT_EQ(named.maxAbilities[Ability::Heading], 81);
    EXPECT_EQ(named.allocation[TrainingGroup::GK1], 3);
    EXPECT_EQ(named.allocation[TrainingGroup::LowBodyStrength], 4);
    EXPECT_EQ(named.maxOveralls[Position::SS], 5);

    // Slots count from 1 in column names and from 0 in the array, so X11 lands in element 10. A
    // Formation keeps the fraction of 12.5, while a Manager's whole number drops it.
    const QString location = "SELECT 12.5 AS LocationX11F1";
    EXPECT_EQ(database.QueryFirst<Formation>(location)->attacking[10].x, 12.5F);
    EXPECT_EQ(database.QueryFirst<Manager>(location)->attacking[10].x, 12);
    // The order of the calls is the test: the first returns something, and the second, on a
    // database already indexed, returns nothing.
    EXPECT_FALSE(CreateIndexes(database).isEmpty());
    EXPECT_TRUE(CreateIndexes(database).isEmpty());
}

TEST(RecordTest, IdentifiersGiveTheCategoryAndTheBaseCard)
{
    // Holds the category that ends at the next bound, so the list must stay in ascending order
    // without gaps. At 50, for example, exchange yields Icon for 50 trillion - 1 and stores
    // Trending, which is then expected at 50 trillion itself and at 70 trillion - 1.
    CardType below = Standard;
    for (const auto& [bound, type] : {std::pair {10, Icon}, {50, Trending}, {70, Featured}, {87, Epic}, {89, BigTime},
             {90, Featured}, {100, Highlight}, {106, ShowTime}, {107, Highlight}, {110, Featured}}) {
        EXPECT_EQ(CalculatePlayerType(bound * trillion - 1), std::exchange(below, type)) << bound;
        EXPECT_EQ(CalculatePlayerType(bound * trillion), type) << bound;
    }
    // The two functions disagree from 88 trillion on: CalculatePlayerType above still gives Epic
    // up to 89 trillion, while this one already gives Featured.
    EXPECT_EQ(ConvertPlayerIdToPlayerType(88 * trillion - 1), Epic);
    EXPECT_EQ(ConvertPlayerIdToPlayerType(88 * trillion), Featured);
    // An identifier above 10 trillion is reduced to its low bits: 10 trillion + 1 leaves 7,512,065
    // when divided by 2^23. Exactly 10 trillion comes back whole.
    EXPECT_EQ(BasePlayerId(52'799'912'125'109), 107'189);
    EXPECT_EQ(BasePlayerId(10 * trillion + 1), 7'512'065);
    EXPECT_EQ(BasePlayerId(10 * trillion), 10 * trillion);
}

TEST(RecordTest, CodesHaveNamesOrAFallback)
{
    // Fallbacks differ: style 0 gives a dash, but the unknown style 23 gives an empty text. For
    // positions, the second name depends on both numbers and on the flag. CMF gains AMF at 26 and
    // 21 but not at 30 and 83, which is off centre; with the flag set, SS gains CF at 40 but not
    // at 39.
    const std::pair<QString, const char*> cases[] = {
        {Nationality(204), "ENGLAND"},
        {Nationality(312), "SOUTH SUDAN"},
        {Nationality(35), "-"},
        {PlayingStyle(0), "-"},
        {PlayingStyle(13), "Deep-Lying Forward"},
        {PlayingStyle(22), "Target Man"},
        {PlayingStyle(23), ""},
        {PlayerPosition(Position(-1)), ""},
        {PlayerPosition({Position::CMF, 26, 21}, false), "CMF\nAMF"},
        {PlayerPosition({Position::CMF, 25, 50}, false), "CMF"},
        {PlayerPosition({Position::CMF, 30, 83}, false), "CMF"},
        {PlayerPosition({Position::SS, 10, 82}, false), "SS\nCF"},
        {PlayerPosition({Position::SS, 39, 50}, true), "SS"},
        {PlayerPosition({Position::SS, 40, 50}, true), "SS\nCF"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(name, expected);
    }
}

TEST(RecordTest, AFormationsCentreEndsAt82AndTheWiderOneBelow84)
{
    using enum Flank;
    // Both bands leave Left between 20 and 20.5. They part at 83, which is Right for a formation
    // and still Centre for the wider band, and agree again at 84. The halves check values between
    // whole numbers.
    const struct {
        double across;
        Flank formation;
        Flank wider;
    } cases[] = {
        {20, Left, Left},
        {20.5, Centre, Centre},
        {21, Centre, Centre},
        {82, Centre, Centre},
        {82.5, Centre, Centre},
        {83, Right, Centre},
        {83.5, Right, Centre},
        {84, Right, Right},
    };
    for (const auto& [across, formation, wider] : cases) {
        EXPECT_EQ(formationBands.Of(across), formation) << across;
        EXPECT_EQ(widerCentreBands.Of(across), wider) << across;
    }
    // IsCentral follows the narrower band: 83 is out, although widerCentreBands calls it Centre.
    EXPECT_TRUE(IsCentral({Position::CB, 10, 82}));
    EXPECT_FALSE(IsCentral({Position::CB, 10, 83}));
}

TEST(UrlHelperTest, EachCardTableHasItsOwnEdges)
{
    const Endpoints endpoints;
    const UrlHelper urls(endpoints);
    // Each text lists four file names in the order of the calls below: player image, mini face
    // background, background, foreground. A # stands for the card's identifier and a dash for an
    // empty address.
    const std::tuple<PlayerId, CardType, const char*> cases[] = {
        {7, Hidden, "#_ - 0000_f01_9_ 0000_b02_9_"},
        {7, Standard, "#_ 0000_m01_9_max 0000_f01_9_ 0000_b02_9_"},
        {53 * trillion, Trending, "0300_f01_#_ 0300_-1_m01_#_max 0301_-1_f01_#_ 0300_-1_f04_max"},
        {53'850'000'000'000, Trending, "#_l 0301_-1_m01_#_max 0301_-1_f01_#_ 0301_-1_f04_max"},
        {54 * trillion, Trending, "0301_f01_#_ 0301_m01_#_ 0301_-1_f01_#_ 0300_-1_f04_max"},
        {370 * trillion, Featured, "#_l 0501_-1_m01_#_ 0501_-1_b01 0400_-1_f04_max"},
        {380 * trillion, Featured, "#_l 0400_-1_m01_#_max 0501_-1_b01 0400_-1_f04_max"},
        {20'175'921'800'000, Icon, "#_l 0100_0_m01_#_ 0100_0_f01 0100_0_f04"},
        {88 * trillion, Epic, "#_l 0500_0_m01_#_max 0500_2_f01 0500_1_f04_max"},
        {88 * trillion + 1, Epic, "#_l 0500_-1_m01 0500_2_f01 0500_-1_f01"},
        {105'600'000'000'000, Highlight, "#_l 0600_-1_m01_#_max 0600_-1_f01_#_ 0600_-1_f04"},
        {105'600'000'000'001, Highlight, "#_l 0600_-1_m01 0600_-1_f01_#_ 0600_-1_f01"},
        {7, CardType(9), "#_l - - -"},
    };
    for (const auto& [id, type, expected] : cases) {
        // The -1 and the 9 reappear in the names, as in 0600_-1_m01 and 0000_f01_9_, which shows
        // the tables that use each of them.
        const UrlHelper::Card card {id, type, -1, 9};
        QStringList names;
        for (const QUrl& url : {urls.GetPlayerImageUrl(id, false, type), urls.GetPlayerMiniFaceBackgroundImageUrl(card),
                 urls.GetPlayerBackgroundImageUrl(card), urls.GetPlayerForegroundImageUrl(card)}) {
            // All occurrences of the identifier are replaced, so a new case needs one whose digits
            // appear nowhere else in the names.
            names.append(url.isEmpty() ? "-" : url.fileName().remove(".png").replace(QString::number(id), "#"));
        }
        EXPECT_EQ(names.join(' '), expected);
    }
    EXPECT_EQ(urls.GetTeamImageUrl(45).path(), "/quorvel22/images/symbol/Emblem/e_000045.png");
    // The slash, question mark and hash must be percent-encoded, so that the whole name stays one
    // path segment.
    EXPECT_EQ(
        urls.GetEventImageUrl("../a?b#c").path(QUrl::FullyEncoded), "/quorvel22/images/events/..%2Fa%3Fb%23c.png");
}

TEST(FeedsTest, ReadByKeyWithDefaultsAndRefuseOtherShapes)
{
    // An unknown key such as x is ignored, and an ability that is not named stays at 0. The
    // BoostID of five billion does not fit in 32 bits.
    const PlayerBoost boost
        = ParseBoosts(R"({"playerboosts": [{"Dribbling": 3, "BoostID": 5000000000, "x": 1}]})").at(0);
    EXPECT_EQ(boost.BoostID, 5'000'000'000);
    EXPECT_EQ(boost.increments[Ability::Dribbling], 3);
    EXPECT_EQ(boost.increments[Ability::TightPossession], 0);
    EXPECT_TRUE(ParseLevelCaps("{}").empty());
    EXPECT_TRUE(ParseEvents(R"({"jsonevents": [{"Name": null}]})").at(0).teamsIDs.empty());
    // A missing list or a null name passes above, but a value of the wrong shape throws, and so
    // does a LevelCap too large for 32 bits.
    for (const char* text : {"", "<html>", "[]", R"({"players": 1})", R"({"players": [1]})",
             R"({"players": [{"LevelCap": 5000000000}]})", R"({"players": [{"Name": 1}]})"}) {
        EXPECT_THROW(std::ignore = ParseLevelCaps(text), FeedError) << text;
    }

    // The groups and their players are found below extra elements such as a and b. Empty names and
    // images are accepted, whereas a Player without a PlayerID, as in the last check, is an error.
    const FeaturedGroups groups
        = ParseFeaturedGroups("<r><a><SpecialAgent><Name>A</Name><BackgroundImage/><b><Player>"
                              "<PlayerID>52799912125109</PlayerID></Player></b></SpecialAgent></a>"
                              "<UpcomingSpecialAgent><Name/><BackgroundImage/></UpcomingSpecialAgent></r>");
    EXPECT_EQ(groups.featured.at(0).playerIDList, std::vector<PlayerId> {52'799'912'125'109});
    EXPECT_EQ(groups.upcoming.size(), 1U);
    EXPECT_THROW(
        std::ignore = ParseFeaturedGroups("<r><SpecialAgent><Name/><BackgroundImage/><Player/></SpecialAgent></r>"),
        FeedError);
}

} // namespace
} // namespace tarnix
