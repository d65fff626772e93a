#pragma once

#include "data/WorldQueries.h"
#include "platform/TaskScope.h"
#include "teams_real_life/football/FootballClient.h"

namespace tarnix {

class RLPlayerFocusScreen;

/// Asks for the season of the player shown, found by his club and a name the service can search for.
class RLPlayerRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// The request's own spinner.
    Q_PROPERTY(tarnix::LoadingIndicator* loading READ Loading CONSTANT)

public:
    RLPlayerRequests(
        FrameLoop& loop, FootballClient& client, const SimpleTeamQuery& teams, RLPlayerFocusScreen& screen);

    /// The application's id of the player's club, and his name in the database.
    void SetSearchParams(int teamID, const QString& name);
    void GetPlayerStats();
    /// Drops the answer still awaited and hides the spinner.
    void StopGetPlayerSeasonStats();

    [[nodiscard]] int TeamId() const { return teamId; }
    [[nodiscard]] const QString& PlayerName() const { return playerName; }
    [[nodiscard]] LoadingIndicator* Loading() { return &loading; }
    [[nodiscard]] bool IsBusy() const { return requests.IsBusy(); }

private:
    Task<> Request(QueryValues values);

    FootballClient& client;
    const SimpleTeamQuery& teams;
    RLPlayerFocusScreen& screen;
    /// The service's id of the club, -1 for a club it does not know.
    int teamId = -1;
    QString playerName;
    bool running = false;
    LoadingIndicator loading;
    TaskScope requests;
};

/// The switch of the control file that offers a player's season on the player screen.
class FootballApiManager : public QObject {
    Q_OBJECT

public:
    void EnableApiRequests();
    void DisableApiRequests();
    /// The control file's switch; without one, the requests stay as they are.
    void Follow(std::optional<bool> enabled);
    [[nodiscard]] bool Enabled() const { return enableApiRequests; }

signals:
    void enabledChanged(bool enabled);

private:
    bool enableApiRequests = false;
};

} // namespace tarnix
