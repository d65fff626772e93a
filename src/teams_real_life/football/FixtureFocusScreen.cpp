/*
 * Opens the list of fixtures from a body or on its failure, and passes a tapped match on to the
 * detail. SetTeamViewed must come before ShowFixtureFocusScreen, since the markers are worked out
 * while the cells are built.
 */
#include "teams_real_life/football/FixtureFocusScreen.h"

#include "platform/Terms.h"
#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FootballJson.h"

namespace tarnix {

FixtureFocusScreen::FixtureFocusScreen(
    FixtureInfoController& detail, NotificationController& toast, LoadingIndicator& loading, QTimeZone zone)
    : detail(detail)
    , toast(toast)
    , zone(zone)
    , loading(loading)
{
}

bool FixtureFocusScreen::ShowFixtureFocusScreen(const QByteArray& body)
{
    std::vector<CellModel2> cells;
    try {
        // The cells go into a local first, so that a throw leaves the grid and the failed state
        // untouched.
        cells = FixtureCells(fixtures::Read(body), teamViewed, zone);
    } catch (const FootballBodyError& error) {
        ReportUnreadableBody(toast, "A list of fixtures", error);
        return false;
    }
    failure.Clear();
    emit screenWanted();
    std::vector<CategoryModel2> categories;
    categories.push_back({Term(QT_TRANSLATE_NOOP("Term", "Fixtures")), std::move(cells)});
    grid.GetFixtures(std::move(categories));
    return true;
}

void FixtureFocusScreen::ShowFailure(std::function<void()> retry)
{
    failure.Fail(std::move(retry));
    emit screenWanted();
}

void FixtureFocusScreen::ShowFixtureInfo(int cell)
{
    if (cell < 0 || cell >= std::ssize(grid.Data()) || grid.Data()[cell].type != CellType::VALID) {
        return;
    }
    const CellModel2 match = grid.Data()[cell];
    // The detail gets its ids and header on the tap of any match cell, but opens only for the
    // statuses below. They are set first because the events are asked for with them in place.
    detail.SetTeamIDs(match.homeTeamID, match.awayTeamID);
    detail.SetFixtureID(match.id);
    detail.SetTeamsAndScoreHeader(
        match.homeTeam, match.awayTeam, QString::number(match.goalsHome), QString::number(match.goalsAway));
    if (IsInProgress(match.status) || IsFinished(match.status)) {
        detail.ShowFixtureInfoEntryScreen(match.id);
    }
}

} // namespace tarnix
