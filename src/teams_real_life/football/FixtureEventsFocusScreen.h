#pragma once

#include "teams_real_life/football/FootballRecords.h"

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

namespace tarnix {

class FixtureInfoController;
class NotificationController;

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
class FixtureEventsFocusScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fixture detail owns it")
    /// Maps of `minute`, `name`, `strong`, `assist`, `icon` (the name of an `EventIcon`) and `home`.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    FixtureEventsFocusScreen(FixtureInfoController& controller, NotificationController& toast);

    /// An empty body shows the rows held. False for a body that cannot be read, which changes nothing.
    bool ShowFixtureEventsFocusScreen(const QByteArray& body);
    void DestroyAllFixtureEvents();

    [[nodiscard]] const std::vector<FixtureEventObject>& Events() const { return rows; }
    [[nodiscard]] QVariantList Rows() const;

    int homeTeamID = 0;
    int awayTeamID = 0;

signals:
    void rowsChanged();

private:
    FixtureInfoController& controller;
    NotificationController& toast;
    std::vector<FixtureEventObject> rows;
};

} // namespace tarnix
