#pragma once

#include "teams_real_life/football/FootballRecords.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

namespace tarnix {

class FixtureInfoController;
class NotificationController;

/// A starting player's marker, in the team's shirt colours.
struct LineupPlayerObject {
    bool operator==(const LineupPlayerObject&) const = default;

    QString nameText;
    QString numberText;
    QColor numberColor;
    QColor shirtColor;
};

/// One team's side of the line-ups: rows of the formation from the goal outwards, players in the body's order.
struct LineupSide {
    QString formation;
    std::vector<std::vector<LineupPlayerObject>> rows;
    QStringList substitutes;
};

/// The first side is the home team's. A side that the body lacks is empty. A starter whose `grid` names no row from 1
/// to 9 joins one last row, so that nobody is lost.
[[nodiscard]] std::array<LineupSide, 2> LineupSides(const lineups::Root& body);

/// The line-ups view of a match.
class FixtureLineupsFocusScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fixture detail owns it")
    /// For each side a map of `formation`, `rows` (lists of maps of `name`, `number`, `numberColor`, `shirtColor`) and
    /// `substitutes`; home first.
    Q_PROPERTY(QVariantList sides READ Sides NOTIFY rowsChanged)

public:
    FixtureLineupsFocusScreen(FixtureInfoController& controller, NotificationController& toast);

    bool ShowFixtureLineupsFocusScreen(const QByteArray& body);
    void ClearLineups();

    [[nodiscard]] const std::array<LineupSide, 2>& Lineups() const { return lineups; }
    [[nodiscard]] QVariantList Sides() const;

signals:
    void rowsChanged();

private:
    FixtureInfoController& controller;
    NotificationController& toast;
    std::array<LineupSide, 2> lineups;
};

} // namespace tarnix
