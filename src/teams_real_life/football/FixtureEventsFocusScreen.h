#pragma once

#include "teams_real_life/football/FixtureDetailView.h"
#include "teams_real_life/football/FootballRecords.h"
#include "teams_real_life/football/RecordRows.h"

namespace tarnix {

/// The icon of an event, by its `type` and `detail`, compared exactly.
enum class EventIcon { NotSure, Goal, VarGoalCancelled, VarPenalty, YellowCard, SecondYellowCard, RedCard, Sub };
[[nodiscard]] EventIcon IconOf(const QString& type, const QString& detail);

/// One row of the events: the minute, the player in bold for goals and substitutions, the assist beneath, on the side
/// of the team.
struct FixtureEventObject {
    bool operator==(const FixtureEventObject&) const = default;

    QString timeStampText;
    QString name;
    bool strong = false;
    /// Empty when the service gives none, or the text "null".
    QString assist;
    EventIcon icon = EventIcon::NotSure;
    bool homeEvent = false;
};

[[nodiscard]] std::vector<FixtureEventObject> EventRows(const events::Root& body, int homeTeamID);

/// The events view of a match.
class FixtureEventsFocusScreen : public tarnix::FixtureDetailView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fixture detail owns it")
    /// Rows of `minute`, `name`, `strong`, `assist`, `icon` (the name of an `EventIcon`) and `home`.
    Q_PROPERTY(tarnix::RecordRows* rows READ Rows CONSTANT)

public:
    FixtureEventsFocusScreen(FixtureInfoController& controller, NotificationController& toast);

    /// An empty body shows the rows held. False for a body that cannot be read, which changes nothing.
    bool ShowFixtureEventsFocusScreen(const QByteArray& body) { return ShowBody(body); }
    void DestroyAllFixtureEvents();

    [[nodiscard]] const std::vector<FixtureEventObject>& Events() const { return rows.Rows(); }
    [[nodiscard]] RecordRows* Rows() { return &rows; }

    int homeTeamID = 0;
    int awayTeamID = 0;

private:
    void Fill(const QByteArray& body) override;

    Records<FixtureEventObject> rows;
};

} // namespace tarnix
