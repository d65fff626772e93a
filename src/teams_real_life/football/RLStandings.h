#pragma once

#include "platform/TaskScope.h"
#include "teams_real_life/football/FootballClient.h"

namespace tarnix {

class StandingsFocusScreen;

/// Asks for a league's table; the latest request wins.
class RLStandings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// The team screen's loading indicator.
    Q_PROPERTY(tarnix::LoadingIndicator* loading READ Loading CONSTANT)

public:
    /// `loading` is the team screen's indicator, which the fixtures requests show too.
    RLStandings(FrameLoop& loop, FootballClient& client, NotificationController& toast, StandingsFocusScreen& screen,
        LoadingIndicator& loading);

    /// The service's league, with the service's team whose row is highlighted (0 or less for none). A league of 0 or
    /// less says "Not Found!" and sends nothing.
    void RequestStandings(int league, int teamID);

    [[nodiscard]] LoadingIndicator* Loading() { return &loading; }
    [[nodiscard]] bool IsBusy() const { return requests.IsBusy(); }

private:
    Task<> Request(int league, int teamID);

    FootballClient& client;
    NotificationController& toast;
    StandingsFocusScreen& screen;
    LoadingIndicator& loading;
    TaskScope requests;
};

} // namespace tarnix
