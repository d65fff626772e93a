#pragma once

#include "platform/TaskScope.h"
#include "teams_real_life/football/FootballClient.h"

namespace tarnix {

class FixtureFocusScreen;

/// Asks the fixtures gateway for a club's or a league's matches; the latest request wins.
class RLFixtureRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// The team screen's loading indicator.
    Q_PROPERTY(tarnix::LoadingIndicator* loading READ Loading CONSTANT)

public:
    /// `loading` is the team screen's indicator, which the league tables' requests show too.
    RLFixtureRequests(FrameLoop& loop, FootballClient& client, FixtureFocusScreen& screen, LoadingIndicator& loading);

    /// The club's matches from 62 days before today to 62 after; `team` is the service's id.
    void TeamRequestPreviousAndNextFixturesByDate(int team);
    /// The league's matches from 7 days before today to 31 after.
    void LeagueRequestPreviousAndNextFixturesByDate(int league);

    [[nodiscard]] LoadingIndicator* Loading() { return &loading; }
    [[nodiscard]] bool IsBusy() const { return requests.IsBusy(); }

private:
    Task<> Request(FootballQuery query, QueryValues values);

    FootballClient& client;
    FixtureFocusScreen& screen;
    LoadingIndicator& loading;
    TaskScope requests;
};

} // namespace tarnix
