#include "teams_real_life/football/FixtureLineupsFocusScreen.h"

#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FootballClient.h"
#include "teams_real_life/football/FootballJson.h"

namespace tarnix {
namespace {

constexpr int formationRows = 9;

QColor ColorOf(const QString& digits, const QColor& fallback)
{
    const QColor color = QColor::fromString(QString('#' + digits));
    return color.isValid() && !digits.isEmpty() ? color : fallback;
}

/// 1 to 9 from the first character of "row:column"; 0 for anything else.
int RowOf(const QString& grid)
{
    const int row = grid.isEmpty() ? 0 : grid.front().digitValue();
    return row >= 1 && row <= formationRows ? row : 0;
}

LineupSide ReadSide(const lineups::Response& team)
{
    const lineups::Player& colours = team.team.colors.player;
    const QColor numberColor = ColorOf(colours.number, QColor(0, 0, 0));
    const QColor shirtColor = ColorOf(colours.primary, QColor::fromRgbF(0.5, 0.5, 0.5));
    LineupSide side {team.formation, {}, {}};
    std::vector<LineupPlayerObject> unplaced;
    for (const lineups::Entry& starter : team.startXI) {
        const lineups::Player& player = starter.player;
        bool isNumber = false;
        const int number = player.number.toInt(&isNumber);
        LineupPlayerObject marker {
            player.name, isNumber ? QString::number(number) : QString(), numberColor, shirtColor};
        const int row = RowOf(player.grid);
        if (row == 0) {
            unplaced.push_back(std::move(marker));
            continue;
        }
        if (std::ssize(side.rows) < row) {
            side.rows.resize(row);
        }
        side.rows[row - 1].push_back(std::move(marker));
    }
    if (!unplaced.empty()) {
        side.rows.push_back(std::move(unplaced));
    }
    for (const lineups::Entry& substitute : team.substitutes) {
        side.substitutes.append(substitute.player.name);
    }
    return side;
}

QVariantMap SideView(const LineupSide& side)
{
    QVariantList rows;
    for (const std::vector<LineupPlayerObject>& row : side.rows) {
        QVariantList players;
        for (const LineupPlayerObject& player : row) {
            players.append(QVariantMap {{"name", player.nameText}, {"number", player.numberText},
                {"numberColor", player.numberColor}, {"shirtColor", player.shirtColor}});
        }
        rows.append(QVariant(players));
    }
    return {{"formation", side.formation}, {"rows", rows}, {"substitutes", side.substitutes}};
}

} // namespace

std::array<LineupSide, 2> LineupSides(const lineups::Root& body)
{
    std::array<LineupSide, 2> sides;
    for (std::size_t i = 0; i < sides.size() && i < body.response.size(); ++i) {
        sides[i] = ReadSide(body.response[i]);
    }
    return sides;
}

FixtureLineupsFocusScreen::FixtureLineupsFocusScreen(FixtureInfoController& controller, NotificationController& toast)
    : controller(controller)
    , toast(toast)
{
}

bool FixtureLineupsFocusScreen::ShowFixtureLineupsFocusScreen(const QByteArray& body)
{
    if (body.isEmpty()) {
        controller.OpenView(FixtureInfoController::LineupsView);
        return true;
    }
    std::array<LineupSide, 2> read;
    try {
        read = LineupSides(lineups::Read(body));
    } catch (const FootballBodyError& error) {
        ReportUnreadableBody(toast, "The line-ups of a match", error);
        return false;
    }
    controller.OpenView(FixtureInfoController::LineupsView);
    lineups = std::move(read);
    emit rowsChanged();
    return true;
}

void FixtureLineupsFocusScreen::ClearLineups()
{
    lineups = {};
    emit rowsChanged();
}

QVariantList FixtureLineupsFocusScreen::Sides() const
{
    return {SideView(lineups[0]), SideView(lineups[1])};
}

} // namespace tarnix
