/*
 * Builds a fictional content set on disk and answers requests from it. Generation makes one
 * season, writes its databases to a scratch folder, and from these fills the target folder with
 * bundles, control files, feeds and the football season, next to the guide clips. Answering keeps
 * no state besides that folder: it tries the pages made on request first, then pictures, then
 * stored files. Both halves share the path constants and the base placeholder, so a changed path
 * has to suit both.
 */
#include "tools/sample_content/SampleContent.h"

#include "platform/Bundle.h"
#include "tools/sample_content/CardMaker.h"
#include "tools/sample_content/GrowthPages.h"
#include "tools/sample_content/GuideClips.h"
#include "tools/sample_content/SampleArt.h"
#include "tools/sample_content/SampleFolders.h"
#include "tools/sample_content/SampleFootball.h"
#include "tools/sample_content/SeasonDatabases.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace tarnix {
namespace {

constexpr auto databaseFolder = "/quorvel22/database/";
constexpr auto imageFolder = "/quorvel22/images/";
/// The outside player site's growth pages, made on request from the figures in this file.
constexpr auto growthPage = "/pes2019/?id=";
constexpr auto growthFigures = "/pes2019/figures.txt";
/// The player site's front page, which the settings link to.
constexpr auto playerSite = "/pes2020/";
/// The clubs' real-life season, from which the football service's answers are made.
constexpr auto footballSeason = "/football/season.json";
/// Stands in the generated XML files for the address that the set is served at.
constexpr auto basePlaceholder = "{base}";

// Generation fills in %1 alone. {base} stays in the stored file until SampleAnswer replaces it, so
// one set can be served at any address.
constexpr auto controlFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<LiveUpdate>
  <Database><Version>season-%1</Version><url>{base}/quorvel22/database/season-%1</url></Database>
  <MaxLevelUpdate><Version>1</Version><url>{base}/quorvel22/database/jsonupdate/players.json</url></MaxLevelUpdate>
  <PlayerBoostUpdate><Version>1</Version></PlayerBoostUpdate>
  <PreviousDP>
    <Version>previous-%1</Version><url>{base}/quorvel22/database/previous-%1</url>
    <NewVersionName>3.0</NewVersionName><OldVersionName>2.0</OldVersionName>
  </PreviousDP>
  <DPHistory>
    <Version>history-%1</Version><url>{base}/quorvel22/database/history-%1</url>
    <NewVersionName>3.0</NewVersionName><OldVersionName>2.0</OldVersionName>
  </DPHistory>
  <HomeScreenNotice>
    <URL>https://example.org/notice</URL><ImageURL>{base}/quorvel22/images/banners/New Data Pack.png</ImageURL>
  </HomeScreenNotice>
  <Announcement>
    <Title>Welcome to the new season</Title>
    <ImageUrl>{base}/quorvel22/images/banners/Kick-off.png</ImageUrl>
    <Description>Every player, club and league here is fictional. Have a look around.</Description>
    <WebLink>https://example.org/season</WebLink>
    <ButtonImageURL>{base}/quorvel22/images/buttons/Read more.png</ButtonImageURL>
    <TimerSeconds>90</TimerSeconds>
  </Announcement>
  <Kits>
    <enabled>true</enabled><url>https://example.org/kit-maker</url>
    <ImageUrl>{base}/quorvel22/images/kits/maker.png</ImageUrl>
  </Kits>
  <footballapi><enabled>true</enabled></footballapi>
</LiveUpdate>
)";

QByteArray FeaturedGroupsFile(const Season& season)
{
    constexpr int upcomingGroups = 2;
    constexpr int listedGroups = 8;
    QString xml = "<root><TOTW>\n";
    // Age 0 is the last group of the season, so the file lists the groups from the back and stops
    // after eight.
    for (int age = 0; age < listedGroups && age < std::ssize(season.groups); ++age) {
        const Season::Group& group = season.groups.rbegin()[age];
        QString players;
        for (const PlayerId id : group.playerIDList) {
            players += QString("  <Player><PlayerID>%1</PlayerID></Player>\n").arg(id);
        }
        // With ten groups, ages 0 and 1 are upcoming and 2 to 7 are current. With one or two
        // groups none is upcoming, so a short list still has a current one.
        const bool upcoming = age < upcomingGroups && std::ssize(season.groups) > upcomingGroups;
        xml += QString("<%1><Name>%2</Name><BackgroundImage>%3</BackgroundImage>\n%4</%1>\n")
                   .arg(upcoming ? "UpcomingSpecialAgent" : "SpecialAgent", group.name.toHtmlEscaped(),
                       group.backgroundImageName, players);
    }
    return (xml + "</TOTW></root>\n").toUtf8();
}

QByteArray Feed(const char* key, const QJsonArray& entries)
{
    return QJsonDocument(QJsonObject {{key, entries}}).toJson();
}

/// Raises the caps of the newest special cards and gives them the boost of the boost feed.
QByteArray LevelCapFeed(const Season& season)
{
    constexpr int corrected = 8;
    QJsonArray players;
    for (auto card = season.cards.rbegin(); card != season.cards.rend() && players.size() < corrected; ++card) {
        // Cards that fail this test do not count toward the eight. A cap of 30 goes out as 32.
        if (card->PlayerID >= standardIdLimit && card->LevelCap > 1) {
            players.append(QJsonObject {{"PlayerID", qint64 {card->PlayerID}}, {"Name", card->Name},
                {"LevelCap", card->LevelCap + 2}, {"BoostID", shippedBoosts + 1}});
        }
    }
    return Feed("players", players);
}

QByteArray BoostFeed()
{
    // The ID has to equal the BoostID that LevelCapFeed hands out, or its cards would point at a
    // boost that this feed lacks.
    const PlayerBoost boost = SampleBoost(shippedBoosts + 1);
    QJsonObject entry {{"BoostID", qint64 {boost.BoostID}}, {"Name", boost.Name}};
    for (const Ability ability : Abilities::Keys()) {
        entry[ColumnName(ability)] = boost.increments[ability];
    }
    return Feed("playerboosts", {entry});
}

QByteArray EventFeed(const Season& season)
{
    constexpr int eventCount = 3;
    QJsonArray events;
    // Sides number their leagues from 1, while LeagueName takes an index from 0, hence the `- 1`
    // below.
    for (int league = 1; league <= std::min(season.leagueCount, eventCount); ++league) {
        QJsonArray teams;
        for (const Season::Side& side : season.sides) {
            if (side.league == league) {
                teams.append(side.manager.TeamId);
            }
        }
        const QString name = LeagueName(league - 1).plain.section(' ', 0, 0) + " Cup";
        events.append(QJsonObject {{"teamsIDs", teams}, {"Name", name}, {"imageName", name}});
    }
    return Feed("jsonevents", events);
}

QByteArray NewsFile()
{
    QString xml = "<latest_news>\n";
    for (const char* headline : {"Transfer Window", "Derby Weekend", "Training Tips"}) {
        xml += QString(
            "  <news><image>{base}%1banners/%2.png</image><web_link>https://example.org/news</web_link></news>\n")
                   .arg(imageFolder, headline);
    }
    return (xml + "</latest_news>\n").toUtf8();
}

std::optional<QByteArray> Encoded(const QImage& picture, const QString& path)
{
    // A null picture cannot be saved, so an image path that DrawSamplePicture does not know ends
    // as no answer. Names without a lower-case ".jpg" are written as PNG.
    QBuffer file;
    return picture.save(&file, path.endsWith(".jpg") ? "JPEG" : "PNG") ? std::optional(file.data()) : std::nullopt;
}

} // namespace

void GenerateSampleContent(const QString& folder, const SampleOptions& options)
{
    const QTemporaryDir scratch;
    const SeasonFiles files {scratch.filePath("current"), scratch.filePath("previous"), scratch.filePath("history")};
    if (!scratch.isValid() || !QDir().mkpath(folder)) {
        throw FileError(folder + " cannot be written");
    }
    Season season(options.cards, options.seed);
    WriteDatabases(season, files);

    // The version follows the content, so that an installed application notices a set that was made anew.
    const QByteArray database = ReadFile(files.current);
    // The fixed seed 0 keeps the hash from varying between runs, so unchanged content keeps its
    // version.
    const QString version = QString::number(qHash(database, 0), 36);
    const QString target = folder + databaseFolder;
    // The version is part of the file names, so bundles of an earlier set would stay beside the
    // new ones if they were not removed here.
    for (const QFileInfo& old : QDir(target).entryInfoList({"season-*", "previous-*", "history-*"}, QDir::Files)) {
        QFile::remove(old.filePath());
    }
    Bundle::Write(target + "season-" + version,
        {{"season-" + version + ".bytes", database}, {"TOTW.xml", FeaturedGroupsFile(season)}});
    for (const auto& [name, file] :
        {std::pair {"previous-" + version, files.previous}, {"history-" + version, files.history}}) {
        Bundle::Write(target + name, {{name + ".bytes", ReadFile(file)}});
    }
    // The three names hold the same text. They are written after the bundles, so the addresses in
    // them already lead to files.
    for (const char* name : {"database.xml", "iosdatabase.xml", "TESTdatabase.xml"}) {
        WriteFile(target + name, QString(controlFile).arg(version).toUtf8());
    }
    WriteFile(target + "jsonupdate/players.json", LevelCapFeed(season));
    WriteFile(target + "jsonupdate/playerboost.json", BoostFeed());
    WriteFile(target + "events/events.json", EventFeed(season));
    WriteFile(folder + "/latest_news/latest_news.xml", NewsFile());
    // The figures are stored because the database they come from lies in the scratch folder, which
    // is deleted on return.
    WriteFile(folder + growthFigures, GrowthFigures(files.current));

    for (const QString& name : StreamedClipNames()) {
        WriteGuideClip(name, folder + "/quorvel22/guide/videos/" + name + ".webm");
    }
    std::map<QString, QByteArray> clips;
    for (const QString& name : BundledClipNames()) {
        // The bundle takes bytes, so these clips pass through the scratch folder and do not appear
        // as files of their own.
        WriteGuideClip(name, scratch.filePath(name));
        clips.emplace(name, ReadFile(scratch.filePath(name)));
    }
    Bundle::Write(folder + "/download/videoassetbundle/videoassetbundle", clips);
    WriteFile(folder + footballSeason, FootballSeasonFile(season));
}

std::optional<QByteArray> SampleAnswer(const QString& folder, const QString& base, const QString& path)
{
    // The path is joined to `folder` further down, so it must start with a slash and have no ".."
    // part that could lead out of it.
    if (!path.startsWith('/') || path.split('/').contains("..")) {
        return std::nullopt;
    }
    if (path.startsWith(growthPage)) {
        bool isNumber = false;
        // The whole rest must be a number: "/pes2019/?id=42" asks for player 42, while "42&x=1"
        // gives no answer.
        const PlayerId id = path.sliced(qstrlen(growthPage)).toLongLong(&isNumber);
        return isNumber && QFileInfo(folder + growthFigures).isFile() ? GrowthPage(ReadFile(folder + growthFigures), id)
                                                                      : std::nullopt;
    }
    if (IsFootballPath(path)) {
        // Match days are stored relative to today, so passing the current date keeps the season
        // running however old the set is.
        return QFileInfo(folder + footballSeason).isFile()
            ? FootballAnswer(ReadFile(folder + footballSeason), path, QDate::currentDate())
            : std::nullopt;
    }
    if (path == playerSite) {
        return QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Player site</title></head>"
                          "<body><h1>Player site</h1><p>Every player of this season is fictional.</p></body></html>");
    }
    // This has to come before the path is cleaned, since folder pages are recognised by their
    // closing slash, which cleanPath removes.
    if (std::optional<QByteArray> page = SampleFolderPage(path)) {
        return page;
    }
    QString clean = QDir::cleanPath(path);
    if (clean.startsWith(imageFolder)) {
        return Encoded(DrawSamplePicture(clean.sliced(qstrlen(imageFolder))), clean);
    }
    // A shorter form of the same addresses: "/database/database.xml" reads
    // "/quorvel22/database/database.xml".
    if (clean.startsWith("/database/")) {
        clean.prepend("/quorvel22");
    }
    if (!QFileInfo(folder + clean).isFile()) {
        return std::nullopt;
    }
    QByteArray content = ReadFile(folder + clean);
    // Bundles, clips and JSON go out byte for byte, since the placeholder is written into XML
    // files alone.
    return clean.endsWith(".xml") ? content.replace(basePlaceholder, base.toUtf8()) : content;
}

} // namespace tarnix
