#include "teams_real_life/football/FixtureEventsFocusScreen.h"

#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FootballClient.h"
#include "teams_real_life/football/FootballJson.h"


namespace tarnix {
namespace {

const char* IconName(EventIcon icon)
{
    static constexpr std::array names {
        "notSure", "goal", "varGoalCancelled", "varPenalty", "yellowCard", "secondYellowCard", "redCard", "sub"};
    return names.at(static_cast<std::size_t>(icon));
}

} // namespace

EventIcon IconOf(const QString& type, const QString& detail)
{
    if (type == "Goal") {
        return EventIcon::Goal;
    }
    if (type == "subst") {
        return EventIcon::Sub;
    }
    if (type == "Var") {
        return detail == "Goal cancelled" ? EventIcon::VarGoalCancelled
            : detail == "Penalty confirmed" ? EventIcon::VarPenalty
                                            : EventIcon::NotSure;
    }
    if (type == "Card") {
        return detail == "Yellow Card" ? EventIcon::YellowCard
            : detail == "Second Yellow card" ? EventIcon::SecondYellowCard
            : detail == "Red Card"           ? EventIcon::RedCard
                                             : EventIcon::NotSure;
    }
    return EventIcon::NotSure;
}

std::vector<FixtureEventObject> EventRows(const events::Root& body, int homeTeamID)
{
    std::vector<FixtureEventObject> rows;
    rows.reserve(body.response.size());
    for (const events::Response& event : body.response) {
        const QString& assist = event.assist.name;
        rows.push_back({
            .timeStampText = QString::number(event.time.elapsed) + '\'',
            .name = event.player.name,
            .strong = event.type == "subst" || event.type == "Goal",
            .assist = assist == "null" ? QString() : assist,
            .icon = IconOf(event.type, event.detail),
            .homeEvent = event.team.id == homeTeamID,
        });
    }
    return rows;
}

FixtureEventsFocusScreen::FixtureEventsFocusScreen(FixtureInfoController& controller, NotificationController& toast)
    : controller(controller)
    , toast(toast)
{
}

bool FixtureEventsFocusScreen::ShowFixtureEventsFocusScreen(const QByteArray& body)
{
    if (body.isEmpty()) {
        controller.OpenView(FixtureInfoController::EventsView);
        return true;
    }
    std::vector<FixtureEventObject> read;
    try {
        read = EventRows(events::Read(body), homeTeamID);
    } catch (const FootballBodyError& error) {
        ReportUnreadableBody(toast, "The events of a match", error);
        return false;
    }
    controller.OpenView(FixtureInfoController::EventsView);
    rows = std::move(read);
    emit rowsChanged();
    return true;
}

void FixtureEventsFocusScreen::DestroyAllFixtureEvents()
{
    rows.clear();
    emit rowsChanged();
}

QVariantList FixtureEventsFocusScreen::Rows() const
{
    QVariantList list;
    for (const FixtureEventObject& row : rows) {
        list.append(QVariantMap {{"minute", row.timeStampText}, {"name", row.name}, {"strong", row.strong},
            {"assist", row.assist}, {"icon", IconName(row.icon)}, {"home", row.homeEvent}});
    }
    return list;
}

} // namespace tarnix
