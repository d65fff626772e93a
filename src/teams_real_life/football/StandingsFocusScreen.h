#pragma once

#include "teams_real_life/football/FailedState.h"
#include "teams_real_life/football/FootballRecords.h"
#include "teams_real_life/football/RecordRows.h"

namespace tarnix {

class NotificationController;
class RLFixtureRequests;

/// A row of the table: a group's header, or a team with its ten cells.
struct LeagueStandingsObject {
    bool operator==(const LeagueStandingsObject&) const = default;

    bool header = false;
    /// Position, team, played, won, drawn, lost, goals for, goals against, goal difference, points; a header holds its
    /// name in the second.
    std::array<QString, 10> cells;
    /// The service's id of the row's team.
    int teamID = 0;
    bool odd = false;
    bool highlighted = false;
    /// A club was asked to be highlighted, so the other rows have all their texts in normal weight.
    bool plain = false;
};

/// Every group under its header, each counted from 1. `teamID` above 0 picks the row to highlight; any but 0 sets the
/// other rows plain.
[[nodiscard]] std::vector<LeagueStandingsObject> StandingRows(const standings::Rootobject& body, int teamID);

/// A competition's table as the service gives it, by groups.
class StandingsFocusScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString title READ Title NOTIFY rowsChanged)
    /// Rows of `header`, the ten cells `position`, `team`, `played`, `won`, `drawn`, `lost`, `goalsFor`,
    /// `goalsAgainst`, `goalDifference` and `points`, and `odd`, `highlighted` and `plain`.
    Q_PROPERTY(tarnix::RecordRows* rows READ Rows CONSTANT)
    /// The request for a table failed while none was shown for it.
    Q_PROPERTY(tarnix::FailedState* failure READ Failure CONSTANT)

public:
    StandingsFocusScreen(NotificationController& toast, RLFixtureRequests& fixtures);

    /// Opens the screen on the body's table. An empty table says "Not Found!"; a body that cannot be read keeps the
    /// table shown.
    bool ShowStandingsFocusScreen(const QByteArray& body, int league, int teamID);
    /// Opens the screen on its failed state; `retry` asks again.
    void ShowFailure(std::function<void()> retry);
    /// The league's matches.
    Q_INVOKABLE void ShowLeagueFixtures();
    /// A row's tap, by its index: a team's row asks for that club's screen.
    Q_INVOKABLE void SearchTeamButton(int row);

    [[nodiscard]] int LeagueID() const { return leagueID; }
    [[nodiscard]] QString Title() const { return titleText; }
    [[nodiscard]] const std::vector<LeagueStandingsObject>& Standings() const { return rows.Rows(); }
    [[nodiscard]] RecordRows* Rows() { return &rows; }
    [[nodiscard]] FailedState* Failure() { return &failure; }

signals:
    void rowsChanged();
    void screenWanted();
    /// The club of a row, by the football service's id; the team screen maps it to the application's team.
    void teamInfoWanted(int clubID);

private:
    NotificationController& toast;
    RLFixtureRequests& fixtures;
    int leagueID = 0;
    QString titleText;
    Records<LeagueStandingsObject> rows;
    FailedState failure;
};

} // namespace tarnix
