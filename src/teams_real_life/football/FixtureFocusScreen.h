#pragma once

#include "teams_real_life/football/FailedState.h"
#include "teams_real_life/football/FixtureCategoryGrid.h"
#include "teams_real_life/football/FootballClient.h"

namespace tarnix {

class FixtureInfoController;

/// The list of a club's or a league's matches under "Fixtures".
class FixtureFocusScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::FixtureCategoryGrid* grid READ Grid CONSTANT)
    Q_PROPERTY(tarnix::LoadingIndicator* loading READ Loading CONSTANT)
    /// The request for a list failed while none was shown for it.
    Q_PROPERTY(tarnix::FailedState* failure READ Failure CONSTANT)

public:
    /// `loading` is the list's indicator, which the detail shows too while the events of a match come.
    FixtureFocusScreen(
        FixtureInfoController& detail, NotificationController& toast, LoadingIndicator& loading, QTimeZone zone);

    /// The club whose matches get a W, D or L: the football service's id of the team shown.
    void SetTeamViewed(int id) { teamViewed = id; }
    [[nodiscard]] int TeamViewed() const { return teamViewed; }
    /// Opens the list on the matches of a fixtures body. A body that cannot be read opens nothing and keeps the list.
    bool ShowFixtureFocusScreen(const QByteArray& body);
    /// Opens the list on its failed state; `retry` asks again.
    void ShowFailure(std::function<void()> retry);
    /// A cell's tap, by its index among the grid's cells: a match under way or finished opens its detail.
    Q_INVOKABLE void ShowFixtureInfo(int cell);

    [[nodiscard]] FixtureCategoryGrid* Grid() { return &grid; }
    [[nodiscard]] LoadingIndicator* Loading() { return &loading; }
    [[nodiscard]] FailedState* Failure() { return &failure; }

signals:
    void screenWanted();

private:
    FixtureInfoController& detail;
    NotificationController& toast;
    const QTimeZone zone;
    int teamViewed = 0;
    LoadingIndicator& loading;
    FixtureCategoryGrid grid;
    FailedState failure;
};

} // namespace tarnix
