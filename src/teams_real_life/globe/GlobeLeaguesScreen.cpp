/*
 * Runs the globe browser: it reads the offered leagues, matches them to the map's countries,
 * steers the flight, paints the layers and lists clubs on a timer. ShowLeague leads to the
 * ListTeams coroutine, which clears the old clubs, sets the flight, lights the country and then
 * appends one club at a time. Listing, land and highlight each have their own task scope, so one
 * can be restarted or stopped without the others. The map is loaded through Map() on first use,
 * and the painted images can be released and are rebuilt by Open from the remembered country.
 */
#include "teams_real_life/globe/GlobeLeaguesScreen.h"

#include "data/UrlHelper.h"
#include "platform/Awaitables.h"
#include "teams_real_life/globe/internal/GlobePainter.h"
#include "teams_real_life/internal/TeamsLog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tarnix {

namespace {

// A lambda inside the coroutine that awaits it would lose its captures to a fault of the compiler.
Task<QImage> PaintCountriesInBackground(std::shared_ptr<const WorldMap> map, QSize size)
{
    // The copied shared pointer keeps the map alive until the background work is done.
    return InBackground([map, size] { return PaintCountries(*map, size); });
}

Task<QImage> PaintRegionInBackground(std::shared_ptr<const WorldMap> map, int country, int region, QSize size)
{
    // Neither index is checked here; ShowRegion passes on a region only if MainRegion found one
    // for the country.
    return InBackground(
        [map, country, region, size] { return PaintRegion(map->Countries()[country].regions[region], size); });
}

} // namespace

std::optional<std::vector<LeagueButton>> ReadLeagueButtons(const QByteArray& json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(teamsLog).noquote() << "The leagues of the globe cannot be read:" << error.errorString()
                                      << "at offset" << error.offset;
        return std::nullopt;
    }
    if (!document.isArray()) {
        qCWarning(teamsLog) << "The leagues of the globe cannot be read: they are not a list";
        return std::nullopt;
    }
    std::vector<LeagueButton> buttons;
    for (const QJsonValue entry : document.array()) {
        // An entry that lacks fields still becomes a button, with league id 0, empty names and
        // country index -1.
        const QJsonObject league = entry.toObject();
        buttons.push_back({league["leagueID"].toInt(), league["name"].toString(), league["countryName"].toString(),
            league["countryIndex"].toInt(-1)});
    }
    return buttons;
}

std::optional<std::vector<LeagueButton>> OfferedLeagues()
{
    QFile file(":/teams_real_life/assets/leagues.json");
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(teamsLog) << "The leagues of the globe cannot be read:" << file.errorString();
        return std::nullopt;
    }
    return ReadLeagueButtons(file.readAll());
}

std::vector<LeagueButton> CheckedLeagues(std::vector<LeagueButton> buttons, const WorldMap& map)
{
    // An empty map knows no names, so checking against it would only log a warning for each
    // league.
    if (map.IsEmpty()) {
        return buttons;
    }
    for (LeagueButton& league : buttons) {
        // The name decides: a league listed at index 12 whose country the map has at 15 leaves
        // with 15. An unknown name keeps the index it came with.
        const std::optional<int> index = map.IndexOf(league.countryName);
        if (!index) {
            qCWarning(teamsLog) << "The league" << league.name << "names" << league.countryName
                                << ", which is not a country of the globe";
        } else if (*index != league.countryIndex) {
            qCWarning(teamsLog) << "The league" << league.name << "names" << league.countryName << "at index"
                                << league.countryIndex << "where the globe has it at" << *index;
            league.countryIndex = *index;
        }
    }
    return buttons;
}

GlobeLeaguesScreen::GlobeLeaguesScreen(FrameLoop& loop, const SimpleLeagueQuery& leagueQuery, const UrlHelper& urls,
    std::function<WorldMap()> readMap, std::optional<std::vector<LeagueButton>> buttons)
    : leagueQuery(leagueQuery)
    , urls(urls)
    , readMap(std::move(readMap))
    , leaguesUnreadable(!buttons)
    , leagues({
          {"name", [](const LeagueButton& league) { return league.name; }},
          {"emblem", [&urls](const LeagueButton& league) { return urls.GetLeagueImageUrl(league.leagueID); }},
      })
    , teams(urls)
    , listingTask(loop)
    , painting(loop)
    , highlighting(loop)
{
    // The map is not read here, so the country indices are still those of the list until Map() is
    // first called.
    leagues.Replace(std::move(buttons).value_or(std::vector<LeagueButton> {}));
}

const std::shared_ptr<const WorldMap>& GlobeLeaguesScreen::Map()
{
    if (!map) {
        map = std::make_shared<const WorldMap>(readMap());
        std::vector<LeagueButton> checked = CheckedLeagues(Buttons(), *map);
        // The index is the one field that CheckedLeagues changes, so comparing it is enough to
        // avoid replacing the rows for nothing.
        if (!std::ranges::equal(checked, Buttons(), {}, &LeagueButton::countryIndex, &LeagueButton::countryIndex)) {
            leagues.Replace(std::move(checked));
        }
    }
    return map;
}

QString GlobeLeaguesScreen::ChosenName() const
{
    return chosen >= 0 ? Buttons()[chosen].name : QString();
}

void GlobeLeaguesScreen::ShowLeague(int button)
{
    if (button < 0 || button >= std::ssize(Buttons())) {
        return;
    }
    // The outlines may correct the league's country index.
    Map();
    chosen = button;
    emit chosenChanged();
    // Taken only after Map(), which may replace the rows and would leave an earlier reference
    // dangling.
    const LeagueButton& league = Buttons()[button];
    ShowTeams(league.leagueID, league.countryName, league.countryIndex);
}

void GlobeLeaguesScreen::ShowTeams(int leagueID, const QString& countryName, int countryIndex)
{
    listingTask.Restart(ListTeams(leagueID, countryName, countryIndex));
}

// The name is taken by value because a coroutine can outlive its caller's arguments.
Task<> GlobeLeaguesScreen::ListTeams(int leagueID, QString countryName, int countryIndex)
{
    SetListing(true);
    DeleteTeamParentChildren();
    const std::vector<Team> clubs = leagueQuery.GetTeams(leagueID);
    FlyToPositionOnMap(countryName, listingFlight, 0);
    // The old layer goes first, so the previous country is not lit while the new one is being
    // painted.
    HideHighlights();
    // Remembered apart from the image, so that Open can light the country again after a release.
    highlightedCountry = countryIndex;
    ShowRegion(countryIndex);
    // At 800 ms this outlasts the 750 ms flight, so the clubs start to appear once the globe has
    // arrived.
    co_await Wait(listingPause);
    // At the default speed three clubs appear 800, 920 and 1040 ms after the start, and the
    // listing ends at 1160 ms.
    for (const Team& club : clubs) {
        teams.Append(club);
        co_await Wait(teamInstantiateSpeed);
    }
    SetListing(false);
}

void GlobeLeaguesScreen::SetListing(bool on)
{
    // A listing restarted midway finds the flag already set and sends no second signal.
    if (listing != on) {
        listing = on;
        emit listingChanged();
    }
}

void GlobeLeaguesScreen::ShowTeam(int index)
{
    if (index >= 0 && index < teams.Count()) {
        emit teamWanted(teams.Teams()[index].TeamId);
    }
}

void GlobeLeaguesScreen::FlyToPositionOnMap(const QString& country, Duration duration, int zoomLevel)
{
    const WorldMap& world = *Map();
    const std::optional<int> index = world.IndexOf(country);
    const std::optional<QPointF> place = index ? world.FlyTarget(*index) : std::nullopt;
    // Covers both an unknown name and a country without a fly target; the previous target and zoom
    // then stay.
    if (!place) {
        qCWarning(teamsLog) << "The globe has no country" << country;
        return;
    }
    target = *place;
    flightTime = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
    zoom = zoomLevel;
    emit flightStarted();
}

void GlobeLeaguesScreen::HideHighlights()
{
    // Stopped before the image is dropped, or a paint still under way could light the country
    // again.
    highlighting.StopAll();
    if (!highlight.isNull()) {
        highlight = QImage();
        emit highlightChanged();
    }
}

void GlobeLeaguesScreen::ShowRegion(int countryIndex)
{
    const std::optional<int> region = Map()->MainRegion(countryIndex);
    if (!region) {
        qCWarning(teamsLog) << "The globe has no country of index" << countryIndex;
        return;
    }
    highlighting.Restart(PaintHighlight(countryIndex, *region));
}

Task<> GlobeLeaguesScreen::PaintHighlight(int country, int region)
{
    highlight = co_await PaintRegionInBackground(Map(), country, region, highlightSize);
    emit highlightChanged();
}

void GlobeLeaguesScreen::DeleteTeamParentChildren()
{
    teams.Clear();
}

void GlobeLeaguesScreen::Open()
{
    // Does nothing when the land is there, when it is already being painted, or when the map has
    // no countries to paint.
    if (countries.isNull() && !painting.IsBusy() && !Map()->IsEmpty()) {
        painting.Start(PaintCountries());
    }
    // True after a release, or while the layer is still being painted, which then starts over; -1
    // means no country was chosen yet.
    if (highlight.isNull() && highlightedCountry >= 0) {
        ShowRegion(highlightedCountry);
    }
}

Task<> GlobeLeaguesScreen::PaintCountries()
{
    countries = co_await PaintCountriesInBackground(Map(), countriesSize);
    emit countriesChanged();
}

void GlobeLeaguesScreen::FollowShown(bool shown)
{
    if (shown) {
        Open();
    }
}

void GlobeLeaguesScreen::FollowKept(bool kept)
{
    // Hiding the screen alone frees nothing; the layers go only when it is no longer kept.
    if (!kept) {
        Release();
    }
}

void GlobeLeaguesScreen::Release()
{
    // Both paints are stopped first so that neither can refill an image cleared below. The target,
    // zoom and highlighted country are left as they are.
    painting.StopAll();
    highlighting.StopAll();
    countries = QImage();
    highlight = QImage();
    emit countriesChanged();
    emit highlightChanged();
}

} // namespace tarnix
