#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "platform/Html.h"
#include "platform/WebClient.h"
#include "progression/GrowthPageReader.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace tarnix {
namespace {

using testing::ElementsAre;

/// Row i holds 100·i + level for the levels 0 to `levels` − 1, but row `shortRow` ends after level 30.
QString Arrays(int rows, int levels = 41, int shortRow = -1)
{
    QStringList arrays;
    for (int row = 0; row < rows; ++row) {
        QStringList values;
        for (int level = 0; level < (row == shortRow ? 31 : levels); ++level) {
            values.append(QString::number(100 * row + level));
        }
        arrays.append('[' + values.join(',') + ']');
    }
    return '[' + arrays.join(',') + ']';
}

/// Eight scripts that hold nothing, the arrays, the highest level among other digits, and one more.
QByteArray Page(const QString& arraysScript, const QString& levelScript = R"(var player = {maxLevel: "40", id: 7};)",
    int emptyScripts = 8)
{
    QString page = "<!DOCTYPE html><html><head>";
    page += QString(R"(<script src="a.js"></script>)").repeated(emptyScripts);
    page += "</head><body><p>Growth</p><script>" + arraysScript + "</script>";
    page += "<div><script>" + levelScript + "</script></div><script>draw();</script></body></html>";
    return page.toUtf8();
}

GrowthPage Read(const QByteArray& page)
{
    return ReadGrowthPage(ElementTexts(page, "script"));
}

TEST(GrowthPageTest, ReadsTheArraysAndTheHighestLevelOrStopsWhereThePageDoesNotFit)
{
    const GrowthPage page = Read(Page("var stats = " + Arrays(27) + ";"));
    EXPECT_EQ(page.maxLevel, 40);
    ASSERT_EQ(page.playerPotentials.size(), 27);
    EXPECT_EQ(page.playerPotentials[4].size(), 41);
    EXPECT_EQ(page.playerPotentials[26][30], 2630);
    EXPECT_THAT(ConvertStringToArray("[[ 1,-2],[+3]]"), ElementsAre(ElementsAre(1, -2), ElementsAre(3)));

    const QByteArray misfits[] = {
        Page("var stats = " + Arrays(27) + ";", R"(var player = {maxLevel: "40", id: 7};)", 5),
        Page("var stats ="),
        Page("var stats = "),
        Page("var stats = " + Arrays(27) + ";", "var player = {maxLevel: 40};"),
        Page("var stats = [[1,x]];"),
        Page("var stats = [[1,,2]];"),
        Page("var stats = [[1,2]x];"),
    };
    for (const QByteArray& misfit : misfits) {
        EXPECT_THROW((void)Read(misfit), GrowthPageError) << misfit.toStdString();
    }
}

class GrowthPageReaderTest : public testing::Test {
protected:
    GrowthPageReaderTest() { endpoints.Set("player-site", server.Address()); }

    void Fetch(PlayerId id)
    {
        reader.GetPlayerPotential(id);
        ASSERT_TRUE(loop.RunUntil([&] { return !reader.IsBusy(); }));
    }

    LogCapture log;
    LoopbackServer server;
    Endpoints endpoints;
    FrameLoop loop;
    WebClient web;
    GrowthPageReader reader {loop, web, endpoints};
};

TEST_F(GrowthPageReaderTest, ShowsTheAbilitiesAtTheSliderLevelAsFarAsThePageHoldsThem)
{
    int failures = 0;
    QObject::connect(&reader, &GrowthPageReader::failed, [&] { ++failures; });
    // The site answers with an error status, but with a page that fits.
    server.Script("/pes2019/?id=7", {.body = Page("var stats = " + Arrays(27, 41, 10) + ";"), .status = 404});
    Fetch(7);
    EXPECT_THAT(server.Requests(), ElementsAre("/pes2019/?id=7"));
    EXPECT_EQ(reader.MaxLevel(), 40);
    EXPECT_EQ(reader.Level(), 30);
    ASSERT_EQ(reader.Values().size(), 23);
    EXPECT_EQ(reader.Values().first(), 430);
    EXPECT_EQ(reader.Values().last(), 2630);

    // Array 10 ends at level 30: the rows before it take level 35, the others keep level 30.
    reader.OnSliderValueChange(35);
    EXPECT_EQ(reader.Values()[5], 935);
    EXPECT_EQ(reader.Values()[6], 1030);
    EXPECT_EQ(reader.Values()[22], 2630);
    EXPECT_TRUE(log.Contains("Array 10 of the growth page ends before level 35"));

    // A page that does not fit, and then no answer at all, change nothing.
    server.Script("/pes2019/?id=7", {.body = Page("var stats = [[1,x]];")});
    Fetch(7);
    endpoints.Set("player-site", LoopbackServer::DeadAddress());
    Fetch(7);
    EXPECT_TRUE(log.Contains("Error While Sending: "));
    EXPECT_EQ(reader.Values()[5], 935);
    EXPECT_EQ(failures, 2);

    // Fewer than 27 arrays, on a page whose highest level lies below the first one shown.
    reader.Clear();
    endpoints.Set("player-site", server.Address());
    server.Script("/pes2019/?id=8",
        {.body = Page("var stats = " + Arrays(10) + ";", R"(var player = {maxLevel: "12", id: 8};)")});
    Fetch(8);
    EXPECT_EQ(reader.Level(), 12);
    EXPECT_THAT(reader.Values(), ElementsAre(412, 512, 612, 712, 812, 912));
}

} // namespace
} // namespace tarnix
