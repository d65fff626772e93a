#pragma once

#include "data/WorldQueries.h"
#include "platform/TaskScope.h"
#include "teams_real_life/football/RecordRows.h"
#include "teams_real_life/globe/TeamButtons.h"
#include "teams_real_life/globe/WorldMap.h"

#include <QImage>

#include <functional>

namespace tarnix {

class UrlHelper;

/// A league that the globe offers, with its country as the globe spells it and that country's index there.
struct LeagueButton {
    int leagueID = 0;
    QString name;
    QString countryName;
    int countryIndex = -1;
};

/// The leagues of a list, or nothing when it cannot be read, with the reason in the log.
[[nodiscard]] std::optional<std::vector<LeagueButton>> ReadLeagueButtons(const QByteArray& json);
/// The leagues that the application offers on the globe; nothing when their list cannot be read.
[[nodiscard]] std::optional<std::vector<LeagueButton>> OfferedLeagues();
/// Each league's country index checked against its country's name on `map`: a mismatch is logged, and the index of
/// the name is taken, so that the country lit is the one the globe flies to.
[[nodiscard]] std::vector<LeagueButton> CheckedLeagues(std::vector<LeagueButton> buttons, const WorldMap& map);

/// The globe browser: a league chosen turns the globe to its country and lights it, then lists its clubs one by one.
/// A choice during a listing ends that listing where it waits.
class GlobeLeaguesScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// Rows of `name` and `emblem`.
    Q_PROPERTY(tarnix::RecordRows* leagues READ Leagues CONSTANT)
    /// The name of the league chosen, or nothing.
    Q_PROPERTY(QString chosenName READ ChosenName NOTIFY chosenChanged)
    /// The list of leagues could not be read, so none is offered.
    Q_PROPERTY(bool leaguesUnreadable READ LeaguesUnreadable CONSTANT)
    /// The league button chosen last, or -1.
    Q_PROPERTY(int chosen READ Chosen NOTIFY chosenChanged)
    Q_PROPERTY(tarnix::TeamButtons* teams READ Teams CONSTANT)
    /// A listing runs, until its last club is shown.
    Q_PROPERTY(bool listing READ IsListing NOTIFY listingChanged)
    /// The land is painted; until then the globe is a plain sphere.
    Q_PROPERTY(bool painted READ HasCountries NOTIFY countriesChanged)
    /// A country is lit.
    Q_PROPERTY(bool lit READ HasHighlight NOTIFY highlightChanged)
    /// Longitude and latitude in degrees at which the globe looks, kept while its view is released.
    Q_PROPERTY(QPointF target READ Target NOTIFY flightStarted)
    /// In milliseconds.
    Q_PROPERTY(int flightTime READ FlightTime NOTIFY flightStarted)
    /// 0 shows the whole globe.
    Q_PROPERTY(int zoom READ Zoom NOTIFY flightStarted)

public:
    static constexpr QSize countriesSize {2048, 1024};
    static constexpr QSize highlightSize {1024, 512};
    static constexpr Duration listingFlight = std::chrono::milliseconds(750);
    static constexpr Duration listingPause = std::chrono::milliseconds(800);
    /// Where the globe looks before any flight: Europe and Africa.
    static constexpr QPointF restingTarget {10, 30};

    /// `readMap` gives the country outlines, read when the globe first needs them rather than at the start. No
    /// `buttons` for a list of leagues that could not be read.
    GlobeLeaguesScreen(FrameLoop& loop, const SimpleLeagueQuery& leagueQuery, const UrlHelper& urls,
        std::function<WorldMap()> readMap, std::optional<std::vector<LeagueButton>> buttons);

    /// A league button's tap.
    Q_INVOKABLE void ShowLeague(int button);
    void ShowTeams(int leagueID, const QString& countryName, int countryIndex);
    /// A club button's tap.
    Q_INVOKABLE void ShowTeam(int index);
    void FlyToPositionOnMap(const QString& country, Duration duration = std::chrono::seconds(1), int zoomLevel = 0);
    /// Drops the lit layer.
    void HideHighlights();
    /// Lights the main region of that country, on a layer painted off the interface thread.
    void ShowRegion(int countryIndex);
    void DeleteTeamParentChildren();
    /// Paints the land, off the interface thread, unless it is there already.
    void Open();
    /// Lets go of the painted layers, which the next opening paints again.
    void Release();
    /// Its screen: shown, it opens; no longer kept, it lets go.
    void FollowShown(bool shown);
    void FollowKept(bool kept);

    [[nodiscard]] RecordRows* Leagues() { return &leagues; }
    [[nodiscard]] const std::vector<LeagueButton>& Buttons() const { return leagues.Rows(); }
    [[nodiscard]] QString ChosenName() const;
    [[nodiscard]] bool LeaguesUnreadable() const { return leaguesUnreadable; }
    [[nodiscard]] TeamButtons* Teams() { return &teams; }
    [[nodiscard]] int HighlightedCountry() const { return highlightedCountry; }
    [[nodiscard]] int Chosen() const { return chosen; }
    [[nodiscard]] bool IsListing() const { return listing; }
    [[nodiscard]] QPointF Target() const { return target; }
    [[nodiscard]] int FlightTime() const { return flightTime; }
    [[nodiscard]] int Zoom() const { return zoom; }
    /// The land, as a mask that the globe tints; none while it is being painted.
    [[nodiscard]] const QImage& Countries() const { return countries; }
    /// The lit country; none while nothing is lit.
    [[nodiscard]] const QImage& Highlight() const { return highlight; }
    [[nodiscard]] bool HasCountries() const { return !countries.isNull(); }
    [[nodiscard]] bool HasHighlight() const { return !highlight.isNull(); }

    /// The pause between two club buttons.
    Duration teamInstantiateSpeed = std::chrono::milliseconds(120);

signals:
    void teamWanted(int teamID);
    void chosenChanged();
    void listingChanged();
    void countriesChanged();
    void highlightChanged();
    void flightStarted();

private:
    Task<> ListTeams(int leagueID, QString countryName, int countryIndex);
    Task<> PaintCountries();
    Task<> PaintHighlight(int country, int region);
    void SetListing(bool on);
    /// The outlines, read on first use; each league's country index is then checked against them.
    const std::shared_ptr<const WorldMap>& Map();

    const SimpleLeagueQuery& leagueQuery;
    const UrlHelper& urls;
    std::function<WorldMap()> readMap;
    std::shared_ptr<const WorldMap> map;
    const bool leaguesUnreadable;
    Records<LeagueButton> leagues;
    TeamButtons teams;
    int chosen = -1;
    bool listing = false;
    int highlightedCountry = -1;
    QImage countries;
    QImage highlight;
    QPointF target = restingTarget;
    int flightTime = 0;
    int zoom = 0;
    TaskScope listingTask;
    TaskScope painting;
    TaskScope highlighting;
};

} // namespace tarnix
