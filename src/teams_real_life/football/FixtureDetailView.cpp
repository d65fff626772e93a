/*
 * Shows an answer or a failure on one tab of the match detail, leaving the reading of the body to
 * the derived class's Fill.
 */
#include "teams_real_life/football/FixtureDetailView.h"

#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FootballClient.h"
#include "teams_real_life/football/FootballJson.h"

namespace tarnix {

FixtureDetailView::FixtureDetailView(
    FixtureInfoController& controller, NotificationController& toast, int view, const char* what)
    : controller(controller)
    , toast(toast)
    , view(view)
    , what(what)
{
}

bool FixtureDetailView::ShowBody(const QByteArray& body)
{
    if (!body.isEmpty()) {
        try {
            // Fill runs before the failed state is cleared and the tab opened, so an unreadable
            // body leaves both as they were. An empty body skips the clearing too.
            Fill(body);
        } catch (const FootballBodyError& error) {
            ReportUnreadableBody(toast, what, error);
            return false;
        }
        failure.Clear();
    }
    controller.OpenView(static_cast<FixtureInfoController::View>(view));
    return true;
}

void FixtureDetailView::ShowFailure(std::function<void()> retry)
{
    failure.Fail(std::move(retry));
    controller.OpenView(static_cast<FixtureInfoController::View>(view));
}

} // namespace tarnix
