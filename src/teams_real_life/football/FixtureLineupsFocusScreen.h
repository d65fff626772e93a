#pragma once

#include "teams_real_life/football/FixtureDetailView.h"
#include "teams_real_life/football/FootballRecords.h"
#include "teams_real_life/football/RecordRows.h"

#include <QColor>

namespace tarnix {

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

/// A starting player's marker with its place: `line` of the formation from the goal outwards, `slot` in that line.
struct LineupMarker {
    LineupPlayerObject player;
    int line = 0;
    int slot = 0;
    int lineSize = 0;
};

/// One team's side as the view shows it: its formation, its starters as markers with their places, its substitutes.
class LineupSideView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The line-ups own it")
    Q_PROPERTY(QString formation READ Formation NOTIFY changed)
    /// The substitutes' names, one to a line.
    Q_PROPERTY(QString substitutes READ Substitutes NOTIFY changed)
    /// The lines of the formation that hold a starter.
    Q_PROPERTY(int lines READ Lines NOTIFY changed)
    /// Rows of `name`, `number`, `numberColor`, `shirtColor`, `line`, `slot` and `lineSize`.
    Q_PROPERTY(tarnix::RecordRows* markers READ Markers CONSTANT)

public:
    LineupSideView();

    void Show(const LineupSide& side);

    [[nodiscard]] QString Formation() const { return formation; }
    [[nodiscard]] QString Substitutes() const { return substitutes.join('\n'); }
    [[nodiscard]] int Lines() const { return lines; }
    [[nodiscard]] RecordRows* Markers() { return &markers; }

signals:
    void changed();

private:
    QString formation;
    QStringList substitutes;
    int lines = 0;
    Records<LineupMarker> markers;
};

/// The line-ups view of a match.
class FixtureLineupsFocusScreen : public tarnix::FixtureDetailView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fixture detail owns it")
    Q_PROPERTY(tarnix::LineupSideView* home READ Home CONSTANT)
    Q_PROPERTY(tarnix::LineupSideView* away READ Away CONSTANT)

public:
    FixtureLineupsFocusScreen(FixtureInfoController& controller, NotificationController& toast);

    bool ShowFixtureLineupsFocusScreen(const QByteArray& body) { return ShowBody(body); }
    void ClearLineups();

    [[nodiscard]] const std::array<LineupSide, 2>& Lineups() const { return lineups; }
    [[nodiscard]] LineupSideView* Home() { return &sides[0]; }
    [[nodiscard]] LineupSideView* Away() { return &sides[1]; }

private:
    void Fill(const QByteArray& body) override;
    void Take(std::array<LineupSide, 2> read);

    std::array<LineupSide, 2> lineups;
    std::array<LineupSideView, 2> sides;
};

} // namespace tarnix
