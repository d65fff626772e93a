/*
 * Checks the globe from its outlines up: reading the map, painting it, and the screen that flies
 * to a league's country, lights it and lists its clubs. Two kinds of time are at work in the
 * screen tests. Pass moves the frame loop's clock for the pauses between clubs, while Painted
 * waits in real time for work on other threads. Keeping them apart lets a test name the
 * millisecond at which a club appears.
 */
#include "support/LogCapture.h"
#include "teams_real_life/globe/GlobeLeaguesScreen.h"
#include "teams_real_life/globe/GlobeManager.h"
#include "teams_real_life/globe/internal/GlobePainter.h"
#include "teams_real_life/tests/TeamsFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

// Counts lines, not occurrences: a line holding the text twice counts once.
int Count(const LogCapture& log, const QString& text)
{
    return static_cast<int>(
        std::ranges::count_if(log.Lines(), [&](const QString& line) { return line.contains(text); }));
}

/// Longitudes and latitudes from west to east and south to north.
QRectF Area(double west, double south, double east, double north)
{
    // The y of a QRectF is used as latitude here, so the south edge is its top. With the corners
    // in this order width and height stay positive.
    return {QPointF(west, south), QPointF(east, north)};
}

const WorldMap& World()
{
    // Read at the first call, not before main, and then shared unchanged by the tests.
    static const WorldMap map = WorldMap::FromResource();
    return map;
}

TEST(WorldMapTest, KeepsTheCountriesInTheirOrderWithTheirLargestRegionsAsMain)
{
    ASSERT_EQ(World().Countries().size(), 241);
    for (const auto& [name, index] : {std::pair {"United Kingdom", 31}, {"Norway", 88}, {"Japan", 135}}) {
        EXPECT_EQ(World().IndexOf(name), index) << name;
    }
    EXPECT_EQ(World().IndexOf("Atlantis"), std::nullopt);

    // Norway's mainland, not Svalbard; Japan's Honshu; Britain, not Northern Ireland.
    const std::tuple<const char*, QRectF> targets[] = {{"Norway", Area(6, 58, 26, 72)},
        {"Japan", Area(132, 33, 142, 40)}, {"United Kingdom", Area(-5, 50, 1, 57)}, {"France", Area(-2, 43, 7, 49)}};
    for (const auto& [name, area] : targets) {
        const int country = World().IndexOf(name).value();
        EXPECT_GT(World().Countries()[country].regions.size(), 1) << name;
        const QPointF target = World().FlyTarget(country).value();
        EXPECT_TRUE(area.contains(target)) << name << " " << target.x() << " " << target.y();
    }
    // The valid indexes run from 0 to 240, so these are the first ones outside at either end.
    EXPECT_EQ(World().MainRegion(-1), std::nullopt);
    EXPECT_EQ(World().MainRegion(241), std::nullopt);
}

TEST(WorldMapTest, ADamagedFileGivesAnEmptyMapAndALogLine)
{
    LogCapture log;
    QFile file(WorldMap::resource);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    // The last three cases damage the unpacked bytes and pack them again. They unpack without an
    // error, so the reader itself has to notice 3 bytes missing, 1 too many, or a different start.
    const QByteArray raw = qUncompress(whole);
    for (const QByteArray& damaged : {QByteArray("nonsense"), whole.left(whole.size() / 2),
             qCompress(raw.left(raw.size() - 3)), qCompress(raw + "x"), qCompress("TXC2" + raw.mid(4))}) {
        EXPECT_TRUE(WorldMap::Read(damaged).IsEmpty());
    }
    EXPECT_EQ(Count(log, "country outlines are damaged"), 5);
}

TEST(GlobePainterTest, PaintsTheLandAndALitRegionWhereTheyLie)
{
    const QSize size(720, 360);
    const QImage land = PaintCountries(World(), size);
    const auto opaque = [](const QImage& image, QPointF lonLat) {
        // Only a fully opaque pixel counts, so one half covered at a coast would pass for
        // unpainted.
        return qAlpha(image.pixel(TexturePoint(lonLat, image.size()).toPoint())) == 255;
    };
    EXPECT_TRUE(opaque(land, {10, 61})) << "inland Norway";
    EXPECT_TRUE(opaque(land, {-50, -10})) << "Brazil";
    EXPECT_FALSE(opaque(land, {-30, 30})) << "the Atlantic";

    const int norway = World().IndexOf("Norway").value();
    // Only the main region is painted, so Svalbard stays empty although it belongs to Norway.
    const QImage lit = PaintRegion(World().Countries()[norway].regions[World().MainRegion(norway).value()], size);
    EXPECT_TRUE(opaque(lit, {10, 61}));
    EXPECT_FALSE(opaque(lit, {15, 62})) << "Sweden";
    EXPECT_FALSE(opaque(lit, {16, 78})) << "Svalbard";
}

TEST(GlobeManagerTest, ListsTheCountriesWithTheirIndexes)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The list is written to the current directory, so the test moves to a temporary one and goes
    // back before it opens the file by its full path.
    QDir::setCurrent(folder.path());
    ASSERT_TRUE(GlobeManager {World()}.CreateListOfCountriesText());
    QDir::setCurrent(previous);
    QFile list(folder.filePath("country_index.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 241);
    EXPECT_EQ(lines[31], "31,United Kingdom");

    LogCapture log;
    GlobeManager {World()}.DebugCountryNames();
    EXPECT_EQ(Count(log, "Norway "), 1);
}

/// The globe on the fixture's database, whose league 5 holds clubs 9 and 10.
class GlobeTest : public TeamsFixture {
protected:
    GlobeTest()
    {
        Execute("teams (TeamId, Name) VALUES (10, 'Albion'), (11, 'Zealots')");
        // Club 10 is entered twice in league 5 but has to be listed once. League 6 holds club 11
        // alone, and league 7 has no club.
        Execute("CompetitionEntry VALUES (9, 5), (10, 5), (10, 5), (11, 6)");
        Execute("Regulation (IdCompetition) VALUES (5), (6), (7)");
    }

    QStringList Shown()
    {
        QStringList names;
        std::ranges::transform(globe.Teams()->Teams(), std::back_inserter(names), &Team::Name);
        return names;
    }

    /// Runs the frame loop for that long.
    void Pass(Duration duration) { loop.Skip(duration); }
    /// Lets work on other threads finish while the clock stands still.
    bool Painted(const std::function<bool()>& done)
    {
        // The wait ends after 5000 rounds of at least a millisecond each, so a painting that never
        // arrives fails the test instead of hanging it. Processing events delivers what other
        // threads have posted to this one.
        for (int tries = 0; tries < 5000 && !done(); ++tries) {
            QCoreApplication::processEvents();
            loop.RunFrame();
            QThread::msleep(1);
        }
        return done();
    }

    SimpleLeagueQuery leagueQuery {databases.player};
    // The last entry has the clubs of league 5 but a country the map lacks, which tests the
    // listing apart from the flight.
    GlobeLeaguesScreen globe {loop, leagueQuery, urls, World,
        std::vector<LeagueButton> {{5, "Five", "United Kingdom", 31}, {6, "Six", "Norway", 88},
            {7, "Empty", "Japan", 135}, {5, "Nowhere", "Atlantis", 999}}};
};

TEST_F(GlobeTest, ALeagueFliesAndLightsItsCountryThenAddsItsClubsInNameOrderOneByOne)
{
    globe.teamInstantiateSpeed = 100ms;
    globe.ShowLeague(0);
    EXPECT_TRUE(globe.property("listing").toBool());
    EXPECT_TRUE(Area(-5, 50, 1, 57).contains(globe.Target()));
    EXPECT_EQ(globe.property("flightTime"), 750);
    EXPECT_EQ(globe.HighlightedCountry(), 31);
    ASSERT_TRUE(Painted([&] { return globe.HasHighlight(); }));
    // The first club is due 800 ms after the league is chosen, 50 more than the flight time.
    // Painted has not moved the clock, so all of it is still to pass.
    Pass(799ms);
    EXPECT_TRUE(Shown().isEmpty());
    Pass(1ms);
    EXPECT_EQ(Shown(), QStringList {"Albion"});
    Pass(100ms);
    // Albion has the id 10 and Rovers 9, so the order is by name and not by id.
    EXPECT_EQ(Shown(), (QStringList {"Albion", "Rovers"}));
    Pass(100ms);
    EXPECT_FALSE(globe.property("listing").toBool());

    QList<int> opened;
    QObject::connect(&globe, &GlobeLeaguesScreen::teamWanted, [&](int id) { opened.append(id); });
    // The argument is a row of the list and not a club's id: row 1 is Rovers, whose id is 9.
    globe.ShowTeam(1);
    EXPECT_EQ(opened, QList {9});
}

TEST_F(GlobeTest, AnotherLeagueDuringThePauseMakesNoButtonOfTheFirst)
{
    globe.ShowLeague(0);
    Pass(500ms);
    globe.ShowLeague(1);
    EXPECT_EQ(globe.HighlightedCountry(), 88);
    // This makes 1000 ms since the first league, whose clubs were due at 800 and must not appear.
    // The second league was chosen at 500 and is due at 1300.
    Pass(500ms);
    EXPECT_TRUE(Shown().isEmpty());
    Pass(300ms);
    EXPECT_EQ(Shown(), QStringList {"Zealots"});

    globe.ShowLeague(1);
    EXPECT_TRUE(Shown().isEmpty()) << "the same league again starts over";
    EXPECT_FALSE(globe.HasHighlight()) << "the old highlight is dropped before the new one is painted";
}

TEST_F(GlobeTest, AnEmptyLeagueStillFliesAndLightsAndAnUnknownCountryMovesNothing)
{
    LogCapture log;
    globe.ShowLeague(2);
    const QPointF japan = globe.Target();
    EXPECT_TRUE(Area(132, 33, 142, 40).contains(japan));
    Pass(2s);
    EXPECT_TRUE(Painted([&] { return globe.HasHighlight(); }));
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(globe.property("listing").toBool());

    globe.ShowLeague(3);
    // With no country found there is nowhere to fly, so the target stays in Japan, while Japan's
    // highlight goes all the same.
    EXPECT_EQ(globe.Target(), japan);
    Pass(2s);
    EXPECT_FALSE(globe.HasHighlight());
    EXPECT_EQ(Shown(), (QStringList {"Albion", "Rovers"})) << "its clubs are listed all the same";
    EXPECT_EQ(Count(log, "The globe has no country"), 2);
}

TEST_F(GlobeTest, WithoutOutlinesTheGlobeStaysAPlainSphereAndTheLeaguesStillWork)
{
    LogCapture log;
    GlobeLeaguesScreen plain {loop, leagueQuery, urls, [] { return WorldMap::Read("damaged"); },
        std::vector<LeagueButton> {{5, "Five", "United Kingdom", 31}}};
    plain.Open();
    plain.ShowLeague(0);
    Pass(2s);
    EXPECT_FALSE(plain.HasCountries() || plain.HasHighlight());
    EXPECT_EQ(plain.Teams()->Count(), 2);
    EXPECT_TRUE(Count(log, "The globe has no country") == 2);
}

TEST_F(GlobeTest, TheOutlinesAreReadOnceWhenFirstNeededAndSetALeaguesCountryRight)
{
    int reads = 0;
    GlobeLeaguesScreen later {loop, leagueQuery, urls,
        [&]() -> WorldMap {
            ++reads;
            return World();
        },
        std::vector<LeagueButton> {{6, "Six", "Norway", 31}}};
    // Building the screen must not read the outlines; that waits for the first use.
    EXPECT_EQ(reads, 0);
    later.ShowLeague(0);
    later.Open();
    EXPECT_EQ(reads, 1);
    // Norway is listed with 31, the index of the United Kingdom. The name decides, so the index is
    // corrected to 88.
    EXPECT_EQ(later.HighlightedCountry(), 88);
    EXPECT_EQ(later.Buttons()[0].countryIndex, 88);
}

TEST_F(GlobeTest, ReleasingDropsTheLayersAndOpeningPaintsThemAgain)
{
    globe.Open();
    ASSERT_TRUE(loop.RunUntil([&] { return globe.HasCountries(); }));
    globe.ShowLeague(1);
    ASSERT_TRUE(loop.RunUntil([&] { return globe.HasHighlight(); }));
    globe.Release();
    EXPECT_FALSE(globe.HasCountries() || globe.HasHighlight());
    globe.Open();
    // The chosen league outlives the release, so opening paints its highlight again without
    // another ShowLeague.
    EXPECT_TRUE(loop.RunUntil([&] { return globe.HasCountries() && globe.HasHighlight(); }));
}

TEST_F(GlobeTest, TheGlobePaintsOnceItsScreenIsShownAndLetsGoOnceTheScreenIsNoLongerKept)
{
    globe.FollowShown(false);
    globe.FollowKept(true);
    // Being kept is not enough: a screen not yet shown paints nothing, even after a second.
    Pass(1s);
    EXPECT_FALSE(globe.HasCountries());
    globe.FollowShown(true);
    ASSERT_TRUE(loop.RunUntil([&] { return globe.HasCountries(); }));
    globe.FollowShown(false);
    globe.FollowKept(true);
    EXPECT_TRUE(globe.HasCountries()) << "a screen kept keeps its layers";
    globe.FollowKept(false);
    EXPECT_FALSE(globe.HasCountries());
}

TEST_F(GlobeTest, ADamagedListOfLeaguesIsLoggedAndSaidAndEachCountryIndexIsCheckedAgainstItsName)
{
    LogCapture log;
    // The first text breaks off and cannot be parsed; the second is valid JSON, but an object
    // where a list is needed.
    for (const QByteArray& damaged : {QByteArray(R"([{"leagueID": 1,)"), QByteArray(R"({"leagueID": 1})")}) {
        EXPECT_FALSE(ReadLeagueButtons(damaged).has_value());
    }
    EXPECT_EQ(Count(log, "The leagues of the globe cannot be read"), 2);
    EXPECT_TRUE(log.Contains("at offset"));
    // Without a list the screen still comes up, holds no leagues and reports that they could not
    // be read.
    GlobeLeaguesScreen unread {loop, leagueQuery, urls, World, std::nullopt};
    EXPECT_TRUE(unread.property("leaguesUnreadable").toBool());
    EXPECT_EQ(unread.Leagues()->Count(), 0);
    EXPECT_FALSE(globe.property("leaguesUnreadable").toBool());

    // An index that is not its country's is logged, and the country of the name is the one lit.
    const std::vector<LeagueButton> checked = CheckedLeagues(
        {{5, "Five", "United Kingdom", 31}, {6, "Six", "Norway", 31}, {7, "Seven", "Atlantis", 4}}, World());
    EXPECT_EQ(checked[0].countryIndex, 31);
    EXPECT_EQ(checked[1].countryIndex, 88);
    // No country has this name, so there is nothing to correct the 4 with and it stays.
    EXPECT_EQ(checked[2].countryIndex, 4);
    EXPECT_TRUE(log.Contains("where the globe has it at 88"));
    EXPECT_TRUE(log.Contains("which is not a country of the globe"));
    const std::optional<std::vector<LeagueButton>> offered = OfferedLeagues();
    ASSERT_TRUE(offered);
    // Holds the program's own list to the map: an entry whose name and index do not agree fails
    // here under its league's name.
    for (const LeagueButton& league : *offered) {
        EXPECT_EQ(World().IndexOf(league.countryName), league.countryIndex) << league.name.toStdString();
    }
}

} // namespace
} // namespace tarnix
