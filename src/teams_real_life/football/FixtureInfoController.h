#pragma once

#include "platform/TaskScope.h"
#include "teams_real_life/football/FixtureEventsFocusScreen.h"
#include "teams_real_life/football/FixtureInfoFocusScreen.h"
#include "teams_real_life/football/FixtureLineupsFocusScreen.h"
#include "teams_real_life/football/RLFixtureDetailRequest.h"

namespace tarnix {

/// The detail of one match: its header and three views, each filled by its own request.
class FixtureInfoController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString homeName READ HomeName NOTIFY headerChanged)
    Q_PROPERTY(QString awayName READ AwayName NOTIFY headerChanged)
    Q_PROPERTY(QString score READ Score NOTIFY headerChanged)
    /// The view shown: 1 statistics, 2 line-ups, 3 events.
    Q_PROPERTY(int screen READ Screen NOTIFY screenChanged)
    Q_PROPERTY(tarnix::LoadingIndicator* loading READ Loading CONSTANT)
    Q_PROPERTY(tarnix::FixtureEventsFocusScreen* events READ Events CONSTANT)
    Q_PROPERTY(tarnix::FixtureInfoFocusScreen* statistics READ Statistics CONSTANT)
    Q_PROPERTY(tarnix::FixtureLineupsFocusScreen* lineups READ Lineups CONSTANT)

public:
    enum View { StatisticsView = 1, LineupsView, EventsView };

    /// `listLoading` is the fixtures list's indicator, which the events show too.
    FixtureInfoController(
        FrameLoop& loop, FootballClient& client, NotificationController& toast, LoadingIndicator& listLoading);

    void SetTeamIDs(int homeID, int awayID);
    /// The views' rows belong to the fixture before; each is asked for again.
    void SetFixtureID(int id);
    void SetTeamsAndScoreHeader(const QString& homeTeam, const QString& awayTeam, const QString& homeScore,
        const QString& awayScore);
    /// Asks for the events; the detail opens when they arrive.
    void ShowFixtureInfoEntryScreen(int id);
    /// The tab for a view: from the rows held, or by asking for them.
    Q_INVOKABLE void ShowView(int screen);
    /// Any number but 1, 2 and 3 changes nothing.
    void ScreenSwitcher(int screen);
    /// What every view does with its answer: the detail opens on it.
    void OpenView(View view);

    [[nodiscard]] QString HomeName() const { return homeNameText; }
    [[nodiscard]] QString AwayName() const { return awayNameText; }
    [[nodiscard]] QString Score() const { return scoreText; }
    [[nodiscard]] int Screen() const { return screen; }
    [[nodiscard]] LoadingIndicator* Loading() { return &loading; }
    [[nodiscard]] FixtureEventsFocusScreen* Events() { return &events; }
    [[nodiscard]] FixtureInfoFocusScreen* Statistics() { return &statistics; }
    [[nodiscard]] FixtureLineupsFocusScreen* Lineups() { return &lineups; }
    [[nodiscard]] const RLFixtureDetailRequest& RequestOf(View view) const;

    int homeTeamID = 0;
    int awayTeamID = 0;

signals:
    void headerChanged();
    void screenChanged();
    /// The detail screen must open.
    void screenWanted();

private:
    QString homeNameText;
    QString awayNameText;
    QString scoreText;
    int screen = EventsView;
    LoadingIndicator loading;
    FixtureEventsFocusScreen events;
    FixtureInfoFocusScreen statistics;
    FixtureLineupsFocusScreen lineups;
    TaskScope requests;
    RLFixtureDetailRequest eventsRequest;
    RLFixtureDetailRequest lineupsRequest;
    RLFixtureDetailRequest statisticsRequest;
};

} // namespace tarnix
