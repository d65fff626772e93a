#include "tools/sample_content/SampleContent.h"
#include "data/UrlHelper.h"
#include "platform/Bundle.h"
#include "platform/DatabaseManager.h"
#include "support/LogCapture.h"
#include "tools/sample_content/Season.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace tarnix {
namespace {

TEST(SeasonTest, HasAnyNumberOfDistinctCardsAndFollowsItsSeed)
{
    for (const int count : {1, 47, 48, 333}) {
        std::set<PlayerId> ids;
        for (const Player& card : Season(count, 5).cards) {
            ids.insert(card.PlayerID);
            EXPECT_TRUE(ids.contains(BasePlayerId(card.PlayerID))) << card.PlayerID;
        }
        EXPECT_EQ(std::ssize(ids), count);
    }
    EXPECT_TRUE(Season(60, 5).cards == Season(60, 5).cards);
    EXPECT_FALSE(Season(60, 5).cards == Season(60, 6).cards);
}

TEST(SampleContentTest, ServesAWholeSeasonAndNothingElse)
{
    const LogCapture log;
    const QTemporaryDir folder;
    const QString set = folder.filePath("set");
    GenerateSampleContent(set, {.cards = 400});
    WriteFile(folder.filePath("secret"), "secret");
    const auto get = [&](const QString& path) { return SampleAnswer(set, "http://host", path); };
    EXPECT_EQ(get("/../secret"), std::nullopt);
    EXPECT_EQ(get("/quorvel22/images/unknown.png"), std::nullopt);
    // The settings link to the player site.
    EXPECT_TRUE(get("/pes2020/").has_value());
    EXPECT_EQ(get("//quorvel22/database/database.xml").value(), get("/database/database.xml"));
    EXPECT_FALSE(ParseLevelCaps(get("/database/jsonupdate/players.json").value()).empty());
    EXPECT_FALSE(ParseBoosts(get("/database/jsonupdate/playerboost.json").value()).empty());
    EXPECT_FALSE(ParseEvents(get("/database/events/events.json").value()).empty());

    const QString path
        = QString(get("/database/TESTdatabase.xml").value()).section("<url>http://host", 1).section('<', 0, 0);
    const Bundle bundle(set + path);
    EXPECT_FALSE(ParseFeaturedGroups(bundle.Read("TOTW.xml").value()).upcoming.empty());
    bundle.Extract(path.section('/', -1) + ".bytes", folder.filePath("db"));
    DatabaseManager database;
    database.Open(folder.filePath("db"));
    EXPECT_EQ(database
                  .QueryGeneric("SELECT count(DISTINCT PlayerType), count(DISTINCT RegisteredPosition), max(New), "
                                "max(DataPackOneChange), min(OverallPotential >= Overall AND BaseContractCost > 0) "
                                "FROM `player export`")
                  .rows.at(0),
        (SqlValues {8, 13, 1, 1, 1}));

    const Endpoints endpoints;
    const UrlHelper urls(endpoints);
    for (const Player& player : database.Query<Player>("SELECT * FROM `player export` GROUP BY PlayerType")) {
        const auto card = UrlHelper::Card::Of(player);
        for (const QUrl& url :
            {urls.GetPlayerImageUrl(card.id, false, card.type), urls.GetPlayerBackgroundImageUrl(card),
                urls.GetPlayerForegroundImageUrl(card), urls.GetPlayerMiniFaceBackgroundImageUrl(card),
                urls.GetTeamImageUrl(player.Club), urls.GetCountryImageUrl(player.Country)}) {
            EXPECT_FALSE(QImage::fromData(get(url.path()).value_or("")).isNull()) << url.path().toStdString();
        }
    }
}

} // namespace
} // namespace tarnix
