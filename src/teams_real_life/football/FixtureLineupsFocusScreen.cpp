/*
 * Turns the body of a line-ups answer into two sides and hands each to the object that shows it.
 * Fill reads the body, LineupSides sorts each team's starters into rows through ReadSide, and Take
 * stores the pair and passes it to the two LineupSideView objects. Show then flattens the rows
 * into one list of markers that carry their places. ClearLineups takes the same path with two
 * empty sides.
 */
#include "teams_real_life/football/FixtureLineupsFocusScreen.h"

#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FootballJson.h"

namespace tarnix {
namespace {

constexpr int formationRows = 9;

QColor ColorOf(const QString& digits, const QColor& fallback)
{
    // The digits are expected without their '#', so "ff0000" is read as "#ff0000". Text that names
    // no colour gives the fallback.
    const QColor color = QColor::fromString(QString('#' + digits));
    return color.isValid() && !digits.isEmpty() ? color : fallback;
}

/// 1 to 9 from the first character of "row:column"; 0 for anything else.
int RowOf(const QString& grid)
{
    // digitValue gives -1 for a character that is no digit, which the range test below turns into
    // 0. Only the first character counts: "4:2" gives 4.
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
        // Starters may come in any order of rows, so the list grows to the highest row met: with
        // "3:1" first it gets three rows, and the marker goes to index 2.
        if (std::ssize(side.rows) < row) {
            side.rows.resize(row);
        }
        side.rows[row - 1].push_back(std::move(marker));
    }
    // This waits until the loop is over, as a row appended earlier could be taken for a numbered
    // one.
    if (!unplaced.empty()) {
        side.rows.push_back(std::move(unplaced));
    }
    for (const lineups::Entry& substitute : team.substitutes) {
        side.substitutes.append(substitute.player.name);
    }
    return side;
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

LineupSideView::LineupSideView()
    : markers({
        {"name", [](const LineupMarker& marker) { return marker.player.nameText; }},
        {"number", [](const LineupMarker& marker) { return marker.player.numberText; }},
        {"numberColor", [](const LineupMarker& marker) { return marker.player.numberColor.name(); }},
        {"shirtColor", [](const LineupMarker& marker) { return marker.player.shirtColor.name(); }},
        {"line", [](const LineupMarker& marker) { return marker.line; }},
        {"slot", [](const LineupMarker& marker) { return marker.slot; }},
        {"lineSize", [](const LineupMarker& marker) { return marker.lineSize; }},
    })
{
}

void LineupSideView::Show(const LineupSide& side)
{
    std::vector<LineupMarker> placed;
    for (std::size_t line = 0; line < side.rows.size(); ++line) {
        const std::vector<LineupPlayerObject>& row = side.rows[line];
        for (std::size_t slot = 0; slot < row.size(); ++slot) {
            placed.push_back({row[slot], static_cast<int>(line), static_cast<int>(slot), static_cast<int>(row.size())});
        }
    }
    formation = side.formation;
    substitutes = side.substitutes;
    lines = static_cast<int>(side.rows.size());
    // The markers and the plain fields are all replaced before the signal, so a handler of changed
    // finds them in step with each other.
    markers.Replace(std::move(placed));
    emit changed();
}

FixtureLineupsFocusScreen::FixtureLineupsFocusScreen(FixtureInfoController& controller, NotificationController& toast)
    : FixtureDetailView(controller, toast, FixtureInfoController::LineupsView, "The line-ups of a match")
{
}

void FixtureLineupsFocusScreen::Fill(const QByteArray& body)
{
    // The body is read in full before Take runs, so an exception while reading leaves the former
    // line-ups in place.
    Take(LineupSides(lineups::Read(body)));
}

void FixtureLineupsFocusScreen::ClearLineups()
{
    Take({});
}

void FixtureLineupsFocusScreen::Take(std::array<LineupSide, 2> read)
{
    lineups = std::move(read);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        sides[i].Show(lineups[i]);
    }
}

} // namespace tarnix
